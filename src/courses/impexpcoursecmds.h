#pragma once
// The File menu's Export Course and Import Course commands (GUI library): they ask for the file
// and tell the user how it went; the file format and the insert are in courses/impexpcourse.h.

#include <QString>

namespace ImpExpCourse {

// ---- the two commands of the File menu ------------------------------------------------------
// Asks where to save and writes the file for the stored course `courseID`.
void exportCrs(const QString &courseID);
// Asks for a course file and adds its course to the course database as a new row.
// True only when the new row was committed.
bool importCourse();

} // namespace ImpExpCourse
