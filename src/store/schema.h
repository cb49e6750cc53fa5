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
// The same columns as a season roll-over reads them from an earlier league: a text column that
// an older copy of the program left NULL reads '' (stored texts are never NULL).
QString persDataColumnsAsStored();

} // namespace Schema
