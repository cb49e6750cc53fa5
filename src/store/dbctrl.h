#pragma once
// DBCtrl: the program's data on disk (apart from the settings file), as the windows reach it.
// It keeps the two connections and the folders, and answers the shared lookups; the work is
// done by the layers below it:
//   store/sql.h          transactions, bound statements, "Database Error: " texts, WriteOutcome
//   store/connections.h  the two named connections and their kept statements
//   store/nextids.h      the id of a new row (one rule for every table)
//   store/leaguefiles.h  the league files of the league folder: list, create, open, leftovers, copy
//   store/*store.h       the rows of each table
//
// Folders and files
//   base data folder   GenericDataLocation + "/MRW/Vext"
//   league folder      <base>/DBFiles            -> dataFol()   (one "*.sqlite" file per league and season)
//   course database    <base>/VextCourses.sqlite  -> crsFol()
//
// Connections (named Qt connections, opened once and kept)
//   VextData()    the league database   (tables PersData, PersScores, Events)
//   CourseData()  the course database   (table Courses)
//   hasVextData() / hasCourseData()  - the connection object exists (it may still be unconnected)
//   isVextDataOpen() / isCourseDataOpen() - it is connected to a file
//   vextDataFile() - full path of the league file VextData points at ("" when none)
//
// Opening sequence (main window)
//   if (!hasCourseData()) check4CoursesDB(&notice);     // opens or creates VextCourses.sqlite
//   names = check4DataDB(&notice);                      // fresh unconnected VextData + league file names
//   name  = OpenDBScrn::getUserDB(names);               // store/opendbscrn.h ("" = no choice)
//   if (!name.isEmpty()) { prefs: prLastDB = name, prefsDirty = true;
//                          if (!openLeagueDB(name, &notice)) ...report the notice... }
//   createNewDBFile(name) makes a new league file (the chooser calls it); the chooser's answer
//   after a create is the new file's name, which openLeagueDB opens like any other.
//   Nothing here prompts or quits: each check hands back a Notice (app/notice.h) for the window to
//   show; the window (and only the application) decides that the program cannot go on.
//
// Lookups (values are always bound, never spliced into SQL; each answers a fixed value when nothing is found)
//   Result sets are returned as std::optional<QSqlQuery>, positioned on the first row (walk the rest
//   with do { ... } while (q->next());) and owned by the caller; std::nullopt = none.
//   Identifiers travel as decimal text. getCourseRec("0") / getPersRec("0") still mean "every row";
//   getAllCourseRecs() / getAllPersRecs() say so explicitly. A record by id comes from a statement
//   prepared once per connection, and is handed out as rows held in memory: it stays as read, and
//   keeps no read lock on the file however long the caller keeps it.
//
// New identifiers (never reused): nextGolferID(), nextCourseID(), nextEventID() (store/nextids.h);
//   -1 when the database cannot be read (for a course: also any league file of the folder).
//
// Writes: Transaction runs several statements as one unit; commit() reports success only after
//   the commit succeeded. dbErrorText() gives the program's "Database Error: " message; the GUI
//   library's reportDBError() (store/dbctrlgui.h) shows it.
//
// Everything runs on the user-interface thread.

#include "app/notice.h"
#include "store/connections.h"
#include "store/leaguefiles.h"
#include "store/sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class myCourse;

namespace DBCtrl {

inline constexpr const char *kVextDataName = Connections::kLeagueName;
inline constexpr const char *kCourseDataName = Connections::kCoursesName;
inline constexpr char kCourseFileName[] = "VextCourses.sqlite";
inline constexpr const char *kLeagueFolderName = LeagueFiles::kFolderName;

// --- connections and folders -------------------------------------------------------------------
QSqlDatabase VextData();     // invalid QSqlDatabase while absent
QSqlDatabase CourseData();
bool hasVextData();
bool hasCourseData();
bool isVextDataOpen();
bool isCourseDataOpen();
QString vextDataFile();
QString dataFol();           // the league folder; "" until check4DataDB (or createNewDBFile) set it
QString crsFol();            // the course database file; "" until check4CoursesDB set it

// The base data folder (leagueFolder false) or the league folder DBFiles (true), creating each
// missing level. "" when a level cannot be had as a folder.
QString CreateDefaultDataLoc(bool leagueFolder);

// Replaces VextData by a fresh unconnected connection, sets dataFol to the league folder,
// removes the leftovers of interrupted creations there (removeLeftoversOfCreations) and
// returns the file names of its league databases ("*.sqlite"), in the folder's name order.
// When the folder cannot be had, `failure` gets "Unable to access the database folders." and the
// list is empty: the program cannot go on.
QStringList check4DataDB(Notice *failure = nullptr);

// Opens the course database, creating it (and its Courses table) when the file does not exist.
// False when the data folder cannot be had (the program cannot go on). `problem` gets what the
// user is to be told: a failure, or (answering true) that the database opened read-only or could
// not be opened (also when a page of it cannot be read: it is then left closed, and untouched).
// CourseData exists afterwards in every case.
bool check4CoursesDB(Notice *problem = nullptr);
bool createNewCourseDB(Notice *problem = nullptr);

// Creates the league database `name` (".sqlite" appended when missing) in the league folder with
// its three tables and connects VextData to it. An existing file is replaced only with
// `replaceExisting` (the window asks first: store/dbctrlgui.h). False with `problem` set when the
// file exists (and is kept), the name is not a plain file name, or the creation failed.
bool createNewDBFile(const QString &name, Notice *problem = nullptr, bool replaceExisting = false);
// Whether the league file `name` (".sqlite" appended when missing) exists in the league folder.
bool leagueFileExists(const QString &name);

// Points VextData at the league file `name` inside dataFol and connects it. Never creates a file:
// a missing file, a file without the league tables or a failed connect answers false with
// `problem` set to "Database Error: " + code + two line ends + message; a file with a page that
// cannot be read answers false with "The league file could not be read: ..." (every page is
// read first, so nothing is ever written into a damaged league). A file that opened read-only
// answers true with a caution in `problem`.
bool openLeagueDB(const QString &name, Notice *problem = nullptr);

// A read of the open league's (course database's) rows failed with `error`: what the user is
// told ("The league file could not be read: ..."). When the database says the file is damaged
// (Sql::isDamage), the connection is closed first, so that nothing is written into the file
// from then on; the program goes on as without a league (without courses).
Notice leagueReadFailed(const QSqlError &error);
Notice coursesReadFailed(const QSqlError &error);

// Whether `name` can name a file directly inside the league folder (no separators, "..",
// control characters, ...). `why` receives a sentence for the user when it cannot.
bool isPlainFileName(const QString &name, QString *why = nullptr);
// The same for the name of a league file still to be created, which must also leave room for
// the files SQLite makes beside it while it is built: at most kMaxNewLeagueFileNameBytes bytes
// (".sqlite" included).
inline constexpr int kMaxNewLeagueFileNameBytes = LeagueFiles::kMaxNewFileNameBytes;
bool isNewLeagueFileName(const QString &name, QString *why = nullptr);
// Full path of the league file `name` inside dataFol ("" when the name is not a plain file name).
QString leagueFilePath(const QString &name);
// Whether changes can be written through `db`: false for a file that SQLite could only open
// read-only (file or folder without write permission, read-only medium).
bool isWritableDB(const QSqlDatabase &db);

// Whether `fileName` is what an interrupted creation of a league leaves in the league folder:
// the hidden ".<league>.sqlite.new" it was built under, or that file's "-journal".
bool isLeftoverOfACreation(const QString &fileName);
// Removes those files (and no other) from `folder`; returns how many went.
int removeLeftoversOfCreations(const QString &folder);

// Whether the SQLite file at `path` exists and holds the tables PersData, PersScores and Events.
bool isLeagueFile(const QString &path);

// Copies every golfer (PersData row, ids kept) of the league database `fromName` (in the league
// folder) into the open league database, in one transaction; the attached file is always detached.
using TransferResult = LeagueFiles::TransferResult;
TransferResult transferGolfers(const QString &fromName, QSqlError *error = nullptr);

// Closes and forgets both connections and the folders: start state. The program never calls it;
// tests and the benchmark do.
void closeAll();

// --- messages and writes (store/sql.h) ---------------------------------------------------------
using Sql::dbErrorNotice;
using Sql::dbErrorText;
using Sql::execBound;
using Sql::execRead;
using Sql::execWrite;
using Sql::sqlBool;
using Sql::Transaction;

// --- shared lookups ----------------------------------------------------------------------------
std::optional<QSqlQuery> getCourseRec(const QString &courseID);     // "0": every course
std::optional<QSqlQuery> getAllCourseRecs();
std::optional<QSqlQuery> getPersRec(const QString &golferID);       // "0": every golfer
std::optional<QSqlQuery> getAllPersRecs();
std::optional<QSqlQuery> getPlayRecFromGolferID(const QString &golferID);
bool checkForDuplName(const QString &firstName, const QString &lastName);
qint64 getTeePos(const QString &golferID, int which);               // which 1: TeePref1, else TeePref2; 0 none
double getHdcpIndex(const QString &golferID);                       // 0 none
QString getPartnerList(const QString &golferID);                    // "" none
QString getGolferNameFromIdx(const QString &golferID);              // FName + " " + LName; "" none
QString getPlayersSCName(const QString &golferID);                  // "J.  Smith"; "" none or "0"
// "1".."5", "0" no usable tee on `course` (none: no tee is usable), "" no such golfer. The form
// without a course reads the course in use (Globals2::gCurCourse): it lives in the GUI library
// (store/dbctrlgui.cpp).
QString getPlayersTeePref(const QString &golferID, const myCourse *course);
QString getPlayersTeePref(const QString &golferID);
// The same choice by pars alone: the golfer's first preferred tee whose pars text (of a course's
// five) is set, else his second; "0" when neither, "" no such golfer. The statistics of stored
// rounds play by it, so a slope cleared after the rounds were stored drops none of them.
QString getPlayersTeeWithPars(const QString &golferID, const std::array<QString, 5> &teePars);
std::optional<QStringList> getSelectedCrsPars(const QString &courseID, const QString &teeNumber);
std::optional<QStringList> getSelectedCrsRanks(const QString &courseID, const QString &teeNumber);
bool isEventFinalized(const QString &eventID);
// The event and its PersScores rows (EventStore::remove, ScoreStore::removeEvent) in one
// transaction; false with `error` set when not deleted.
bool deleteEvent(const QString &eventID, QSqlError *error = nullptr);
int countACourseInEvents(const QString &courseID);
std::optional<QStringList> getGrossScsByEvID(const QString &eventID, int groupNumber);
std::optional<QStringList> getAllGolfersFullName();                 // FName TAB LName TAB GolferID
QString getCourseName(const QString &courseID);                     // "---" none
int countFinalEvents();

// --- identifiers for new rows (store/nextids.h) ------------------------------------------------
qint64 nextGolferID();
qint64 nextGolferID(const QSqlDatabase &leagueDB);   // the same for any league connection
// -1 also when a league file of the folder cannot be read (it might refer to any course):
// `cause` then says which, for the user.
qint64 nextCourseID(QString *cause = nullptr);
qint64 nextEventID();

} // namespace DBCtrl
