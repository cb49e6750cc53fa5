#pragma once
// Real league and course databases for tests: a fresh data folder with a new course database
// and a new league, and small helpers to put rows into them and read them back.

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

namespace TestSupport {

// Closes every database, removes `folder` (below the data home; the program's own data folder
// by default) with all in it, opens a new course database and makes the new league `league`,
// connected as the open one. False when the league could not be made.
bool freshDatabases(const QString &league, const QString &folder = QStringLiteral("/MRW/Vext"));

// Runs one statement with its bound values; a failed prepare or run fails the running test.
void execSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// The stored courses: how many (-1 when they cannot be read), and one course's row (empty when
// the course is missing).
int courseCount();
QSqlRecord courseRow(qint64 id);

} // namespace TestSupport
