/*
 * Answers the windows' database calls by keeping the league folder and course file paths as module
 * state and handing the real work to Connections, LeagueFiles, NextIds and the row stores.
 * Single-value lookups run through Stmt, which reuses one prepared statement per connection and
 * SQL text, so repeated lookups by id are not prepared again. Row lookups hand back a QSqlQuery,
 * either live on the statement (resultSet) or on rows copied into memory (heldResultSet).
 * check4CoursesDB sets g_crsFol, which createNewCourseDB and coursesReadFailed read afterwards;
 * g_dataFol is set by check4DataDB or filled on first use by leagueFiles().
 */
#include "store/dbctrl.h"

#include "courses/mycourse.h"
#include "store/eventstore.h"
#include "store/golferstore.h"
#include "store/nextids.h"
#include "store/schema.h"
#include "store/scorestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <initializer_list>
#include <memory>

namespace DBCtrl {

namespace {

// --- module state ------------------------------------------------------------------------------
QString g_dataFol;
// Full path of the course database file; empty until check4CoursesDB has found the base folder,
// and createNewCourseDB refuses while it is empty.
QString g_crsFol;

// A cached prepared statement run with bound values; finished (read lock released) when done.
class Stmt
{
public:
    // An unknown or closed connection returns at once, leaving q_ null and error_ invalid, so ok()
    // and next() answer false as if nothing matched.
    Stmt(const char *conn, const QString &sql, std::initializer_list<QVariant> values)
    {
        const QString connName = QString::fromLatin1(conn);
        if (!QSqlDatabase::contains(connName))
            return;
        QSqlDatabase db = QSqlDatabase::database(connName, false);
        if (!db.isOpen())
            return;
        // A kept statement can go stale when the connection was reopened behind our back:
        // then it is prepared afresh once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::shared_ptr<QSqlQuery> q = Connections::kept(connName).value(sql);
            const bool fresh = !q;
            if (fresh) {
                q = std::make_shared<QSqlQuery>(db);
                q->setForwardOnly(true);
                if (!q->prepare(sql)) {
                    error_ = q->lastError();
                    return;
                }
                Connections::kept(connName).insert(sql, q);
            }
            // Values bind by position 0, 1, ... in the order of the initializer list, so it must
            // follow the order of the "?" marks in sql.
            int i = 0;
            for (const QVariant &v : values)
                q->bindValue(i++, Sql::boundValue(v));
            if (q->exec()) {
                q_ = q;
                return;
            }
            error_ = q->lastError();
            // Finished before it is dropped, so the failed run keeps no read lock on the file.
            q->finish();
            Connections::kept(connName).remove(sql);
            if (fresh)
                return;
        }
    }
    // Finishing here releases the read lock even when rows were left unread; heldResultSet copies
    // the rows before this runs for that reason.
    ~Stmt()
    {
        if (q_)
            q_->finish();
    }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    bool ok() const { return q_ != nullptr; }
    // False on a failed Stmt, so every caller treats a failed read like a read that found no row.
    bool next() { return q_ && q_->next(); }
    QVariant value(int i) const { return q_ ? q_->value(i) : QVariant(); }
    QSqlRecord record() const { return q_ ? q_->record() : QSqlRecord(); }
    const QSqlDriver *driver() const { return q_ ? q_->driver() : nullptr; }
    QSqlError error() const { return error_; }
private:
    std::shared_ptr<QSqlQuery> q_;
    QSqlError error_;
};

// The rows of a finished read, held in memory: a result set that keeps no statement running and
// no read transaction open on its database however long its owner keeps it.
class HeldRows : public QSqlResult
{
public:
    // The columns arrive with their values cleared; starting before the first row makes the first
    // next() land on row 0, as with a live query.
    HeldRows(const QSqlDriver *driver, const QSqlRecord &columns, QList<QVariantList> rows)
        : QSqlResult(driver), columns_(columns), rows_(std::move(rows))
    {
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    // Before the first row or past the last, rows_.value(at()) gives an empty list and so an
    // invalid QVariant rather than a crash.
    QVariant data(int i) override { return rows_.value(at()).value(i); }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }   // it runs no statement
    // Positions outside 0..size-1 are refused without moving, so next() past the last row answers
    // false.
    bool fetch(int i) override
    {
        if (i < 0 || i >= rows_.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // With no rows this asks for row -1, which fetch refuses.
    bool fetchLast() override { return fetch(int(rows_.size()) - 1); }
    int size() override { return int(rows_.size()); }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return columns_; }

private:
    QSqlRecord columns_;
    QList<QVariantList> rows_;
};

// Identifiers arrive as decimal text: bound as integers when they are, as the text otherwise
// (which then matches no integer key).
QVariant idValue(const QString &id)
{
    // Example: " 42 " binds as the integer 42; "4a" binds as the text "4a".
    bool ok = false;
    const qint64 v = id.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(id);
}

// Unlike heldResultSet, the query stays live on the database until the caller drops it; a failed
// exec or no row at all answers none, otherwise it sits on the first row.
std::optional<QSqlQuery> resultSet(const char *conn, const QString &sql, std::initializer_list<QVariant> values)
{
    const QString connName = QString::fromLatin1(conn);
    if (!QSqlDatabase::contains(connName))
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connName, false);
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery q(db);
    if (!execRead(q, sql, QVariantList(values)) || !q.next())
        return std::nullopt;
    return q;
}

// A lookup by key through a kept statement: its rows are read, the statement finished, and the
// rows handed out as a result set of their own, positioned on the first; none when nothing matched.
std::optional<QSqlQuery> heldResultSet(const char *conn, const QString &sql, std::initializer_list<QVariant> values)
{
    Stmt s(conn, sql, values);
    if (!s.next())
        return std::nullopt;
    // The record's values are cleared so the held column list does not carry the first row's
    // values; each copied row has exactly n values.
    QSqlRecord columns = s.record();
    const int n = columns.count();
    columns.clearValues();
    QList<QVariantList> rows;
    do {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << s.value(i);
        rows << row;
    } while (s.next());
    // The QSqlQuery takes over the HeldRows; next() lands on row 0, which exists because the do
    // loop ran at least once.
    QSqlQuery q(new HeldRows(s.driver(), columns, std::move(rows)));
    q.next();
    return q;
}

Notice createError(const QString &path)
{
    return Notice::stop(QStringLiteral("Database Error\nThere was an error when creating the database at <")
                            + QDir::toNativeSeparators(path) + QStringLiteral(">."),
                        QStringLiteral("No data can be saved."));
}

Notice folderError(const QString &what)
{
    return Notice::stop(what, QStringLiteral("Permissions may not allow access."));
}

} // namespace

// --- connections and folders -------------------------------------------------------------------

QSqlDatabase VextData() { return Connections::league(); }
QSqlDatabase CourseData() { return Connections::courses(); }
bool hasVextData() { return Connections::hasLeague(); }
bool hasCourseData() { return Connections::hasCourses(); }
bool isVextDataOpen() { return Connections::isLeagueOpen(); }
bool isCourseDataOpen() { return Connections::isCoursesOpen(); }
QString vextDataFile() { return Connections::leagueFile(); }
QString dataFol() { return g_dataFol; }
QString crsFol() { return g_crsFol; }

QString CreateDefaultDataLoc(bool leagueFolder) { return LeagueFiles::defaultFolder(leagueFolder); }

namespace {

// The league files of the league folder, which is looked for when it has not been yet.
LeagueFiles leagueFiles()
{
    if (g_dataFol.isEmpty())
        g_dataFol = CreateDefaultDataLoc(true);
    return LeagueFiles(g_dataFol);
}

// Passed to LeagueFiles as the way to get the league connection, closed, before it points it at a
// file.
QSqlDatabase releasedVextData() { return Connections::released(kVextDataName); }

} // namespace

QStringList check4DataDB(Notice *failure)
{
    // Done before the folder is looked for, so VextData exists unconnected even when the folder
    // fails.
    Connections::fresh(kVextDataName);
    g_dataFol = CreateDefaultDataLoc(true);
    if (g_dataFol.isEmpty()) {
        refuse(failure, folderError(QStringLiteral("Unable to access the database folders.")));
        return {};
    }
    // A creation that was interrupted (the program killed while it built a new season) leaves
    // its hidden file and journal behind; they are of no use to anyone.
    const LeagueFiles files(g_dataFol);
    files.removeLeftovers();
    return files.names();
}

// Only a missing base folder answers false; every other outcome answers true, with any trouble in
// `problem`.
bool check4CoursesDB(Notice *problem)
{
    QSqlDatabase db = Connections::fresh(kCourseDataName);
    const QString base = CreateDefaultDataLoc(false);
    if (base.isEmpty())
        return refuse(problem, folderError(QStringLiteral("Unable to access the Courses Database.")));
    g_crsFol = base + u'/' + QString::fromLatin1(kCourseFileName);
    // The result of the creation is not passed on: a failed creation still answers true, with the
    // notice set.
    if (!QFileInfo::exists(g_crsFol)) {
        createNewCourseDB(problem);
        return true;
    }
    db.setDatabaseName(g_crsFol);
    if (!db.open()) {
        refuse(problem, dbErrorNotice(Sql::aboutFile(db.lastError(), g_crsFol)));
        return true;
    }
    QSqlError err;
    const QStringList names = Sql::tableNames(db, &err);
    // The page scan runs only when the Courses table exists; a file without it skips the scan and
    // gets the table created below.
    if (!err.isValid() && Sql::hasTables(names, {QStringLiteral("Courses")}))
        err = Sql::damageIn(db);   // every page, before anything is written into it
    if (err.isValid()) {   // not a database, damaged or unreadable: leave the file alone
        refuse(problem, Sql::isDamage(err) ? Sql::unreadableNotice(QStringLiteral("The course database"), g_crsFol, err)
                                           : dbErrorNotice(Sql::aboutFile(err, g_crsFol)));
        db.close();
        return true;
    }
    if (!Sql::hasTables(names, {QStringLiteral("Courses")})) {
        // An empty database file (for example left by an interrupted first start) gets its table.
        QSqlQuery q(db);
        if (!q.exec(Schema::createCourses()))
            refuse(problem, dbErrorNotice(q.lastError()));
        return true;
    }
    Sql::cautionIfReadOnly(db, QStringLiteral("The course database"), problem);
    return true;
}

// Works on the released course connection, so the file is opened afresh at g_crsFol.
bool createNewCourseDB(Notice *problem)
{
    QSqlDatabase db = Connections::released(kCourseDataName);
    db.setDatabaseName(g_crsFol);
    if (g_crsFol.isEmpty() || !db.open())
        return refuse(problem, createError(g_crsFol));
    QSqlQuery q(db);
    // When the table cannot be made, the half-made file is closed and deleted, so the next start
    // finds no file and tries the creation again.
    if (!q.exec(Schema::createCourses())) {
        q.finish();
        db.close();
        QFile::remove(g_crsFol);
        return refuse(problem, createError(g_crsFol));
    }
    return true;
}

bool isPlainFileName(const QString &name, QString *why) { return LeagueFiles::isPlainFileName(name, why); }

bool isNewLeagueFileName(const QString &name, QString *why) { return LeagueFiles::isNewFileName(name, why); }

QString leagueFilePath(const QString &name)
{
    // Keeps a name with separators or ".." from being joined onto the league folder.
    if (!isPlainFileName(name))
        return QString();
    return leagueFiles().pathOf(name);
}

bool isLeagueFile(const QString &path) { return !LeagueFiles::problemWith(path).isValid(); }

bool isWritableDB(const QSqlDatabase &db) { return Sql::isWritable(db); }

bool isLeftoverOfACreation(const QString &fileName) { return LeagueFiles::isLeftoverOfACreation(fileName); }

int removeLeftoversOfCreations(const QString &folder) { return LeagueFiles(folder).removeLeftovers(); }

bool leagueFileExists(const QString &name) { return leagueFiles().exists(name); }

bool createNewDBFile(const QString &name, Notice *problem, bool replaceExisting)
{
    QString why;
    // The suffix is added before the check, so the byte limit counts ".sqlite" too.
    if (!isNewLeagueFileName(LeagueFiles::withSuffix(name), &why))
        return refuse(problem, Notice::plain(why));
    const LeagueFiles files = leagueFiles();
    if (files.folder().isEmpty())
        return refuse(problem, folderError(QStringLiteral("Unable to access the database folders.")));
    return files.create(name, releasedVextData, problem, replaceExisting);
}

bool openLeagueDB(const QString &name, Notice *problem)
{
    // A name that is not plain goes to a LeagueFiles with no folder, whose open refuses it and
    // fills `problem`.
    if (!isPlainFileName(name))
        return LeagueFiles(QString()).open(name, releasedVextData, problem);   // tells why
    return leagueFiles().open(name, releasedVextData, problem);
}

namespace {
// The notice for a read of `connection` (the file at `path`) that failed; a damaged file's
// connection is closed first.
Notice readFailed(const QSqlError &error, const char *connection, const QString &what, const QString &path)
{
    // Only a damage error closes the connection; any other failed read leaves it open.
    if (Sql::isDamage(error))
        Connections::released(connection);
    return Sql::unreadableNotice(what, path, error);
}
} // namespace

Notice leagueReadFailed(const QSqlError &error)
{
    return readFailed(error, kVextDataName, QStringLiteral("The league file"), Connections::leagueFile());
}

Notice coursesReadFailed(const QSqlError &error)
{
    return readFailed(error, kCourseDataName, QStringLiteral("The course database"), g_crsFol);
}

TransferResult transferGolfers(const QString &fromName, QSqlError *error)
{
    return leagueFiles().transferGolfers(fromName, VextData(), error);
}

void closeAll()
{
    // Connections go first, then the kept statements of both are dropped, then both paths are
    // cleared so dataFol() and crsFol() answer "".
    Connections::remove(kVextDataName);
    Connections::remove(kCourseDataName);
    Connections::dropAllKept();
    g_dataFol.clear();
    g_crsFol.clear();
}

// --- shared lookups ----------------------------------------------------------------------------

std::optional<QSqlQuery> getAllCourseRecs() { return resultSet(kCourseDataName, QStringLiteral("SELECT * FROM Courses"), {}); }

std::optional<QSqlQuery> getCourseRec(const QString &courseID)
{
    // Only the exact text "0" means every course; " 0" goes through idValue and binds 0.
    if (courseID == QStringLiteral("0"))
        return getAllCourseRecs();
    return heldResultSet(kCourseDataName, QStringLiteral("SELECT * FROM Courses WHERE CourseID = ?"), {idValue(courseID)});
}

std::optional<QSqlQuery> getAllPersRecs() { return resultSet(kVextDataName, QStringLiteral("SELECT * FROM PersData"), {}); }

std::optional<QSqlQuery> getPersRec(const QString &golferID)
{
    if (golferID == QStringLiteral("0"))
        return getAllPersRecs();
    return heldResultSet(kVextDataName, QStringLiteral("SELECT * FROM PersData WHERE GolferID = ?"), {idValue(golferID)});
}

std::optional<QSqlQuery> getPlayRecFromGolferID(const QString &golferID)
{
    return resultSet(kVextDataName, QStringLiteral("SELECT * FROM PersScores WHERE GolferID = ?"), {idValue(golferID)});
}

bool checkForDuplName(const QString &firstName, const QString &lastName)
{
    return GolferStore::league().hasName(firstName, lastName);
}

// 0 for no row and also for more than one; example: two PersData rows with the same GolferID give
// 0.
qint64 getTeePos(const QString &golferID, int which)
{
    Stmt s(kVextDataName,
           which == 1 ? QStringLiteral("SELECT TeePref1 FROM PersData WHERE GolferID = ?")
                      : QStringLiteral("SELECT TeePref2 FROM PersData WHERE GolferID = ?"),
           {idValue(golferID)});
    if (!s.next())
        return 0;
    const qint64 v = s.value(0).toLongLong();
    return s.next() ? 0 : v;
}

double getHdcpIndex(const QString &golferID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT HdcpIndex FROM PersData WHERE GolferID = ?"), {idValue(golferID)});
    if (!s.next())
        return 0;
    const double v = s.value(0).toDouble();
    return s.next() ? 0 : v;
}

// One PersScores row per round, each Partners text joined with commas; no rows give "".
QString getPartnerList(const QString &golferID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT Partners FROM PersScores WHERE GolferID = ?"), {idValue(golferID)});
    QStringList parts;
    while (s.next())
        parts << s.value(0).toString();
    return parts.join(u',');
}

QString getGolferNameFromIdx(const QString &golferID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT FName, LName FROM PersData WHERE GolferID = ?"), {idValue(golferID)});
    if (!s.next())
        return QString();
    const QString name = s.value(0).toString() + u' ' + s.value(1).toString();
    return s.next() ? QString() : name;
}

QString getPlayersSCName(const QString &golferID)
{
    if (golferID == QStringLiteral("0"))
        return QString();
    Stmt s(kVextDataName, QStringLiteral("SELECT FName, LName FROM PersData WHERE GolferID = ?"), {idValue(golferID)});
    if (!s.next())
        return QString();
    const QString first = s.value(0).toString();
    // A first character outside the basic plane takes two UTF-16 units, so both are kept; example:
    // FName "Jan", LName "Smith" gives "J.  Smith".
    const qsizetype n = (first.size() > 1 && first.at(0).isHighSurrogate()) ? 2 : 1;
    return first.left(n) + QStringLiteral(".  ") + s.value(1).toString();
}

namespace {
// The tee number "1".."5" of the golfer's first preferred tee that `usable` takes (a slot 0 to 4),
// else of his second; "0" when neither is, "" when there is no such golfer.
template <class Usable>
QString preferredTee(const QString &golferID, const Usable &usable)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT TeePref1, TeePref2 FROM PersData WHERE GolferID = ?"),
           {idValue(golferID)});
    if (!s.next())
        return QString();
    // TeePref1 is tried before TeePref2; a stored slot 0 to 4 becomes the tee number slot + 1.
    // Example: TeePref1 2 usable gives "3"; TeePref1 NULL or 7 falls through to TeePref2.
    for (int i = 0; i < 2; ++i) {
        const QVariant v = s.value(i);
        bool ok = false;
        // A NULL column leaves ok false, so it is skipped like a non-number.
        const qint64 slot = v.isNull() ? -1 : v.toLongLong(&ok);
        if (ok && slot >= 0 && slot <= 4 && usable(int(slot)))
            return QString::number(slot + 1);
    }
    return QStringLiteral("0");
}
} // namespace

QString getPlayersTeePref(const QString &golferID, const myCourse *course)
{
    // With no course no slot is usable, so an existing golfer gets "0".
    return preferredTee(golferID, [course](int slot) { return course && course->isTeeUsable(slot); });
}

QString getPlayersTeeWithPars(const QString &golferID, const std::array<QString, 5> &teePars)
{
    return preferredTee(golferID, [&teePars](int slot) { return myCourse::isUsablePars(teePars[size_t(slot)]); });
}

namespace {
std::optional<QStringList> teeColumn(const char *column, const QString &courseID, const QString &teeNumber)
{
    bool ok = false;
    // Only 1 to 5 pass, so the column name can only be one of five, such as "TeePars3"; anything
    // else answers none without a query.
    const int tee = teeNumber.trimmed().toInt(&ok);
    if (!ok || tee < 1 || tee > 5)
        return std::nullopt;
    Stmt s(kCourseDataName,
           QStringLiteral("SELECT ") + QString::fromLatin1(column) + QString::number(tee)
               + QStringLiteral(" FROM Courses WHERE CourseID = ?"),
           {idValue(courseID)});
    if (!s.next())
        return std::nullopt;
    // The column text is split on commas as stored; an empty text gives a list of one empty
    // string.
    return s.value(0).toString().split(u',');
}
} // namespace

std::optional<QStringList> getSelectedCrsPars(const QString &courseID, const QString &teeNumber)
{
    return teeColumn("TeePars", courseID, teeNumber);
}

std::optional<QStringList> getSelectedCrsRanks(const QString &courseID, const QString &teeNumber)
{
    return teeColumn("TeeRanks", courseID, teeNumber);
}

bool isEventFinalized(const QString &eventID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT isFinal FROM Events WHERE recID = ?"), {idValue(eventID)});
    return s.next() && sqlBool(s.value(0));
}

bool deleteEvent(const QString &eventID, QSqlError *error)
{
    // Copies the failing outcome's error into `error` and answers false, for every failure path
    // below.
    auto fail = [error](const Sql::WriteOutcome &out) {
        if (error)
            *error = out.error();
        return false;
    };
    if (!isVextDataOpen())
        return fail(Sql::WriteOutcome::notOpen(QStringLiteral("No league database is open.")));
    const QSqlDatabase db = VextData();
    // An id that is no number names no event: nothing is deleted, and that is no failure.
    bool isNumber = false;
    const qint64 id = eventID.trimmed().toLongLong(&isNumber);
    // The transaction is opened before the id is judged, so a closed or busy database reports its
    // failure even for a non-numeric id.
    Transaction t(db);
    if (!t.isActive())
        return fail(t.outcome());
    // A non-numeric id runs no statement and answers true.
    if (!isNumber)
        return true;
    if (const Sql::WriteOutcome out = ScoreStore(db).removeEvent(id); !out)
        return fail(out);   // the transaction rolls back
    if (const Sql::WriteOutcome out = EventStore(db).remove(id); !out)
        return fail(out);
    const Sql::WriteOutcome out = t.commitOutcome();
    // True only when the commit succeeded; otherwise the commit's error goes to `error`.
    return out.ok() || fail(out);
}

int countACourseInEvents(const QString &courseID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT COUNT(*) FROM Events WHERE CourseID = ?"), {courseID});
    return s.next() ? s.value(0).toInt() : 0;
}

std::optional<QStringList> getGrossScsByEvID(const QString &eventID, int groupNumber)
{
    // The group number is bound as an integer; one GrossScores text per matching row.
    Stmt s(kVextDataName, QStringLiteral("SELECT GrossScores FROM PersScores WHERE EvID = ? AND GroupID = ?"),
           {idValue(eventID), qint64(groupNumber)});
    QStringList out;
    while (s.next())
        out << s.value(0).toString();
    // No matching row is none rather than an empty list.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QStringList> getAllGolfersFullName()
{
    QStringList out;
    for (const GolferStore::ListEntry &g : GolferStore::league().list())
        out << g.firstName + u'\t' + g.lastName + u'\t' + QString::number(g.id);
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString getCourseName(const QString &courseID)
{
    Stmt s(kCourseDataName, QStringLiteral("SELECT Name FROM Courses WHERE CourseID = ?"), {idValue(courseID)});
    // "---" when the course is missing, the database closed or the read failed.
    return s.next() ? s.value(0).toString() : QStringLiteral("---");
}

int countFinalEvents()
{
    const QList<EventRecord> events = EventStore::league().all();
    // Counts in memory over every event row the store returns.
    return int(std::count_if(events.cbegin(), events.cend(), [](const EventRecord &e) { return e.isFinal; }));
}

// --- identifiers for new rows ------------------------------------------------------------------

qint64 nextGolferID() { return isVextDataOpen() ? nextGolferID(VextData()) : -1; }

qint64 nextGolferID(const QSqlDatabase &db) { return NextIds::golfer(db); }

qint64 nextCourseID(QString *cause)
{
    // A closed course database answers -1 without setting `cause`.
    if (!isCourseDataOpen())
        return -1;
    // The league folder is worked out without storing it, so g_dataFol stays as it was; a closed
    // league is passed as an invalid QSqlDatabase.
    const QString folder = g_dataFol.isEmpty() ? CreateDefaultDataLoc(true) : g_dataFol;
    return NextIds::course(CourseData(), isVextDataOpen() ? VextData() : QSqlDatabase(), folder, cause);
}

// -1 when no league is open, as for nextGolferID().
qint64 nextEventID() { return isVextDataOpen() ? NextIds::event(VextData()) : -1; }

} // namespace DBCtrl
