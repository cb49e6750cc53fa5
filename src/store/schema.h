#pragma once
// The tables of the program's two database files, as they are created. The file format is
// shared with earlier copies of the program: column names, types and order never change.
//
//   league database (one file per league and season): PersData, PersScores, Events
//   course database VextCourses.sqlite:                Courses

#include <QString>

namespace Schema {

QString createPersData();
QString createPersScores();
QString createEvents();
QString createCourses();

// The PersData columns in table order (the season roll-over copies by these names).
QString persDataColumns();

} // namespace Schema
