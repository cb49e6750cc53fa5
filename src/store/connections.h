#pragma once
// The program's two named database connections, opened once and kept for the whole run:
//   "VextData"    the league database   (tables PersData, PersScores, Events)
//   "CourseData"  the course database   (table Courses)
// The stores take the open ones from here (GolferStore::league(), CourseStore::library(), ...);
// DBCtrl points them at their files. Statements prepared once per connection are kept with it
// and dropped whenever it is closed or replaced.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace Connections {

inline constexpr char kLeagueName[] = "VextData";
inline constexpr char kCoursesName[] = "CourseData";

QSqlDatabase league();    // invalid QSqlDatabase while absent
QSqlDatabase courses();
bool hasLeague();         // the connection object exists (it may still be unconnected)
bool hasCourses();
bool isLeagueOpen();      // it is connected to a file
bool isCoursesOpen();
QString leagueFile();     // full path of the league file the connection points at ("" when none)

// Starts loading the database driver and the SQLite library on a worker thread, so that the
// first connection made later finds them ready (it waits for the loading when it is still under
// way). Once per run; the worker is waited for when the application object goes.
void loadDriverAhead();

// The named connection made anew (a previous one is closed and removed first).
QSqlDatabase fresh(const char *name);
// The named connection (made when absent), closed and without its kept statements, ready to be
// pointed at another file.
QSqlDatabase released(const char *name);
// Closes and removes the named connection.
void remove(const char *name);

// The statements kept for the connection `name`, by their SQL text.
using KeptStatements = QHash<QString, std::shared_ptr<QSqlQuery>>;
KeptStatements &kept(const QString &name);
// Forgets every kept statement of every connection.
void dropAllKept();

} // namespace Connections
