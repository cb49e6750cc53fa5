#pragma once
// The course file: one Courses row (without its CourseID) as XML, so that a course can travel
// from one installation's course database to another's.
//
//   <VextCourse><cData Name="..." Street="..." ... CrsNotes="..."/></VextCourse>
//
// The file is outside input: the reader takes only the known attributes, checks their types
// and ranges, and stores them with bound values. Anything it does not know is ignored.

#include "store/courserecord.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ImpExpCourse {

// The 34 attributes of the data element, in the order they are written.
const QStringList &attributeNames();

// Files larger than this are not course files (a course is a few kilobytes).
inline constexpr qint64 kMaxFileSize = 1024 * 1024;
// No single value of a course comes anywhere near this many characters.
inline constexpr qsizetype kMaxValueLength = 64 * 1024;

// ---- writing --------------------------------------------------------------------------------
// The file name offered for a course: its name without characters that file names cannot hold,
// then ".xml".
QString suggestedFileName(const QString &courseName);
// The whole document for one stored course (each attribute is the column's text as stored).
QByteArray courseXml(const CourseRecord &course);
// Writes the document for `course` to `path`; on failure `error` says why.
bool writeCourseFile(const QString &path, const CourseRecord &course, QString *error = nullptr);

// ---- reading --------------------------------------------------------------------------------
enum class ReadStatus {
    Ok,
    NotXml,          // not well-formed XML
    NotCourseFile,   // well-formed, but not a course file we accept (root, data element, values)
};
// The Courses columns of a course read from a file: texts as QString, URating and the slopes
// as qint64, the ratings as double. Keys are the column names.
using CourseValues = QHash<QString, QVariant>;

ReadStatus parseCourseXml(const QByteArray &xml, CourseValues *values, QString *why = nullptr);

// The course the values of a file describe (id 0: not stored).
CourseRecord courseRecord(const CourseValues &values);

// Inserts the course as a new row with id `newId` (through CourseStore, one unit). False with
// `error` set when the database refused it (nothing is stored then).
bool insertCourse(QSqlDatabase db, qint64 newId, const CourseValues &values, QSqlError *error);

// The File menu's two commands that ask for files: courses/impexpcoursecmds.h.

} // namespace ImpExpCourse
