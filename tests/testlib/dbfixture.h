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

// Leaves the database file `path` as a crash in the middle of a save leaves it: a child process
// (tolvane_crashwriter) begins a transaction with a tiny page cache, runs `statements` (enough
// writes to spill changed pages into the file) and is killed with SIGKILL before its commit.
// False (with a failed check) when the child did not get that far or no hot journal was left.
// No connection of the test may have the file open meanwhile.
bool leaveHotJournal(const QString &path, const QStringList &statements);

// Leaves the SQLite file at `path` damaged past its first page: every later page is overwritten
// with bytes that are no database page, while the file keeps its size and its first page (the
// header and the list of tables; its change counter moves on, so that a connection holding the
// file open reads it afresh). Such a file opens and names its tables, but none of its rows can be
// read. False (with a warning) when the file could not be read or written.
bool damageAfterFirstPage(const QString &path);
// The same for the file's last page only: a table written last, grown over many pages, then
// reads its first rows and fails on its last ones.
bool damageLastPage(const QString &path);

} // namespace TestSupport
