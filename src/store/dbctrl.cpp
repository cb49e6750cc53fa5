#include "store/dbctrl.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "store/schema.h"
#include "store/eventstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStandardPaths>
#include <QUuid>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace DBCtrl {

namespace {

// --- module state ------------------------------------------------------------------------------
QString g_dataFol;
QString g_crsFol;

// Prepared statements kept per connection, so hot lookups prepare once.
using StmtPtr = std::shared_ptr<QSqlQuery>;
QHash<QString, QHash<QString, StmtPtr>> &stmtCache()
{
    static QHash<QString, QHash<QString, StmtPtr>> cache;
    return cache;
}

// Open Transactions per connection name (see Transaction: the inner ones are savepoints).
QHash<QString, int> &txDepths()
{
    static QHash<QString, int> depths;
    return depths;
}

void dropCache(const QString &conn)
{
    stmtCache().remove(conn);
    txDepths().remove(conn);
}

void removeConnection(const char *name)
{
    dropCache(QString::fromLatin1(name));
    if (!QSqlDatabase::contains(QString::fromLatin1(name)))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(name), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(name));
}

QSqlDatabase freshConnection(const char *name)
{
    removeConnection(name);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(name));
}

// The named connection (made when absent), closed and without its kept statements, ready to be
// pointed at another file.
QSqlDatabase releasedConnection(const char *name)
{
    if (!QSqlDatabase::contains(QString::fromLatin1(name)))
        freshConnection(name);
    dropCache(QString::fromLatin1(name));
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(name), false);
    db.close();
    return db;
}

// A short-lived connection of its own, closed and removed when it goes out of scope.
//   Create    read-write; makes the file when it is missing.
//   Existing  an existing file only (a missing one is not made): read-write when the file may be
//             written, so that SQLite rolls back the journal a crash left before anything is read;
//             read-only where the file itself is read-only.
class TempConnection
{
public:
    enum Mode { Create, Existing };
    TempConnection(const QString &path, Mode mode)
        : name_(QStringLiteral("tolvane-tmp-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        const QFileInfo fi(path);
        if (mode == Existing && !fi.isFile()) {
            error_ = QSqlError(QString(), QStringLiteral("The database file could not be found"),
                               QSqlError::ConnectionError, QStringLiteral("14"));
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (mode == Existing && !fi.isWritable())
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        open_ = db.open();
        if (!open_)
            error_ = db.lastError();
    }
    ~TempConnection()
    {
        if (!QSqlDatabase::contains(name_))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    TempConnection(const TempConnection &) = delete;
    TempConnection &operator=(const TempConnection &) = delete;
    bool isOpen() const { return open_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    QSqlError error() const { return error_; }
private:
    QString name_;
    bool open_ = false;
    QSqlError error_;
};

// A cached prepared statement run with bound values; finished (read lock released) when done.
class Stmt
{
public:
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
            StmtPtr q = stmtCache()[connName].value(sql);
            const bool fresh = !q;
            if (fresh) {
                q = std::make_shared<QSqlQuery>(db);
                q->setForwardOnly(true);
                if (!q->prepare(sql)) {
                    error_ = q->lastError();
                    return;
                }
                stmtCache()[connName].insert(sql, q);
            }
            int i = 0;
            for (const QVariant &v : values)
                q->bindValue(i++, v);
            if (q->exec()) {
                q_ = q;
                return;
            }
            error_ = q->lastError();
            q->finish();
            stmtCache()[connName].remove(sql);
            if (fresh)
                return;
        }
    }
    ~Stmt()
    {
        if (q_)
            q_->finish();
    }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    bool ok() const { return q_ != nullptr; }
    bool next() { return q_ && q_->next(); }
    QVariant value(int i) const { return q_ ? q_->value(i) : QVariant(); }
    QSqlRecord record() const { return q_ ? q_->record() : QSqlRecord(); }
    const QSqlDriver *driver() const { return q_ ? q_->driver() : nullptr; }
    QSqlError error() const { return error_; }
private:
    StmtPtr q_;
    QSqlError error_;
};

// The rows of a finished read, held in memory: a result set that keeps no statement running and
// no read transaction open on its database however long its owner keeps it.
class HeldRows : public QSqlResult
{
public:
    HeldRows(const QSqlDriver *driver, const QSqlRecord &columns, QList<QVariantList> rows)
        : QSqlResult(driver), columns_(columns), rows_(std::move(rows))
    {
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override { return rows_.value(at()).value(i); }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }   // it runs no statement
    bool fetch(int i) override
    {
        if (i < 0 || i >= rows_.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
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
    bool ok = false;
    const qint64 v = id.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(id);
}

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
    QSqlQuery q(new HeldRows(s.driver(), columns, std::move(rows)));
    q.next();
    return q;
}

QStringList tableNames(const QSqlDatabase &db, QSqlError *error)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        if (error)
            *error = q.lastError();
        return names;
    }
    while (q.next())
        names << q.value(0).toString().toLower();
    return names;
}

bool hasTables(const QStringList &names, std::initializer_list<const char *> wanted)
{
    for (const char *w : wanted)
        if (!names.contains(QString::fromLatin1(w).toLower()))
            return false;
    return true;
}

QSqlError makeError(const QString &code, const QString &text)
{
    return QSqlError(QString(), text, QSqlError::ConnectionError, code);
}

// SQLITE_READONLY_ROLLBACK: a crash left the file's last change unfinished (a hot journal), and
// a connection that may not write cannot undo it, so nothing of the file can be read.
constexpr int kReadOnlyRollback = 776;

// The database's own error with the file it concerns, so the user knows which file is damaged.
QSqlError naming(const QSqlError &error, const QString &path)
{
    QString code = error.nativeErrorCode();
    if (code.isEmpty())
        code = QString::number(int(error.type()));
    if (code.toInt() == kReadOnlyRollback)
        return makeError(code, QStringLiteral("A crash left the last change to this file unfinished, and the file is "
                                              "read-only, so the change cannot be undone and the file cannot be "
                                              "opened. Make the file writable, then open it again: ")
                                   + QDir::toNativeSeparators(path));
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return makeError(code, text + QStringLiteral(": ") + QDir::toNativeSeparators(path));
}

// What keeps the file at `path` from being opened as a league database; no error when nothing.
QSqlError leagueFileProblem(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        return makeError(QStringLiteral("14"), QStringLiteral("The database file could not be found: ")
                                                  + QDir::toNativeSeparators(path));
    TempConnection check(path, TempConnection::Existing);
    if (!check.isOpen())
        return naming(check.error(), path);
    QSqlError err;
    const QStringList names = tableNames(check.db(), &err);
    if (err.isValid())
        return naming(err, path);
    if (!hasTables(names, {"PersData", "PersScores", "Events"}))
        return makeError(QStringLiteral("26"), QStringLiteral("The file is not a league database: ")
                                                  + QDir::toNativeSeparators(path));
    return QSqlError();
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

// The leading integer of a list item ("12^8^3" -> 12); 0 when it has none.
qint64 leadingId(QStringView item)
{
    const qsizetype caret = item.indexOf(u'^');
    if (caret >= 0)
        item = item.left(caret);
    bool ok = false;
    const qint64 v = item.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The largest leading id of the items of a list text in UTF-8 (items split at "," and TAB, fields
// at "^"). Walks the bytes once: it runs over every round record when a league's largest golfer
// id is first needed. (A byte of a character outside ASCII is no digit, as the character is none.)
qint64 maxIdInList(QByteArrayView text)
{
    qint64 m = 0;
    qint64 cur = 0;
    bool inFirstField = true, digits = false, valid = true;
    auto endItem = [&] {
        if (inFirstField && digits && valid)
            m = qMax(m, cur);
        cur = 0;
        digits = false;
        valid = true;
        inFirstField = true;
    };
    for (const char c : text) {
        const char u = c;
        if (u == ',' || u == '\t') {
            endItem();
        } else if (!inFirstField) {
            continue;
        } else if (u == '^') {
            if (digits && valid)
                m = qMax(m, cur);
            inFirstField = false;
        } else if (u >= '0' && u <= '9') {
            if (cur > (std::numeric_limits<qint64>::max() - 9) / 10)
                valid = false;
            else
                cur = cur * 10 + (u - '0');
            digits = true;
        } else if (u != ' ') {
            valid = false;   // not a plain number: not an id
        }
    }
    endItem();
    return m;
}

// Runs a one-value statement; false (with `error` set, when given) when it fails.
bool scalar(const QSqlDatabase &db, const QString &sql, qint64 *out, QSqlError *error = nullptr)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        if (error)
            *error = q.lastError();
        return false;
    }
    *out = q.next() ? q.value(0).toLongLong() : 0;
    return true;
}

// The largest course id that the league database `db` refers to; false (with `error` set, when
// given) when it cannot be read.
bool maxCourseRefs(const QSqlDatabase &db, qint64 *out, QSqlError *error = nullptr)
{
    qint64 a = 0, b = 0;
    if (!scalar(db, QStringLiteral("SELECT MAX(plCourseID) FROM PersScores"), &a, error))
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT CourseID FROM Events"))) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next())
        b = qMax(b, leadingId(q.value(0).toString()));
    *out = qMax(a, b);
    return true;
}

// The largest course id that the league file at `path` (not the open league) refers to: 0 for
// an SQLite database without the league tables; an error naming the file when it cannot be read.
QSqlError fileCourseRefs(const QString &path, qint64 *out)
{
    *out = 0;
    TempConnection other(path, TempConnection::Existing);
    if (!other.isOpen())
        return naming(other.error(), path);
    QSqlError err;
    const QStringList names = tableNames(other.db(), &err);
    if (!err.isValid() && hasTables(names, {"PersScores", "Events"}))
        maxCourseRefs(other.db(), out, &err);
    return err.isValid() ? naming(err, path) : QSqlError();
}

// The caution that a database just opened cannot take changes; it stays open for reading.
void cautionIfReadOnly(const QSqlDatabase &db, const QString &what, Notice *problem)
{
    if (!problem || isWritableDB(db))
        return;
    *problem = Notice::caution(what + QStringLiteral(" \"") + QFileInfo(db.databaseName()).fileName()
                                   + QStringLiteral("\" is read-only."),
                               QStringLiteral("Its data can be looked at, but changes to it cannot be saved."));
}

} // namespace

// --- connections and folders -------------------------------------------------------------------

QSqlDatabase VextData() { return QSqlDatabase::database(QString::fromLatin1(kVextDataName), false); }
QSqlDatabase CourseData() { return QSqlDatabase::database(QString::fromLatin1(kCourseDataName), false); }
bool hasVextData() { return QSqlDatabase::contains(QString::fromLatin1(kVextDataName)); }
bool hasCourseData() { return QSqlDatabase::contains(QString::fromLatin1(kCourseDataName)); }
bool isVextDataOpen() { return hasVextData() && VextData().isOpen(); }
bool isCourseDataOpen() { return hasCourseData() && CourseData().isOpen(); }
QString vextDataFile() { return hasVextData() ? VextData().databaseName() : QString(); }
QString dataFol() { return g_dataFol; }
QString crsFol() { return g_crsFol; }

QString CreateDefaultDataLoc(bool leagueFolder)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        return QString();
    QStringList levels{QStringLiteral("MRW"), QStringLiteral("Vext")};
    if (leagueFolder)
        levels << QString::fromLatin1(kLeagueFolderName);
    QDir().mkpath(dir);
    for (const QString &level : levels) {
        const QString next = dir + u'/' + level;
        if (!QFileInfo(next).exists())
            QDir(dir).mkdir(level);
        if (!QFileInfo(next).isDir())
            return QString();
        dir = next;
    }
    return QDir::cleanPath(dir);
}

QStringList check4DataDB(Notice *failure)
{
    freshConnection(kVextDataName);
    g_dataFol = CreateDefaultDataLoc(true);
    if (g_dataFol.isEmpty()) {
        refuse(failure, folderError(QStringLiteral("Unable to access the database folders.")));
        return {};
    }
    // A creation that was interrupted (the program killed while it built a new season) leaves
    // its hidden file and journal behind; they are of no use to anyone.
    removeLeftoversOfCreations(g_dataFol);
    QStringList names;
    const QFileInfoList items = QDir(g_dataFol).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : items)
        if (fi.suffix().compare(QStringLiteral("sqlite"), Qt::CaseInsensitive) == 0)
            names << fi.fileName();
    return names;
}

bool check4CoursesDB(Notice *problem)
{
    QSqlDatabase db = freshConnection(kCourseDataName);
    const QString base = CreateDefaultDataLoc(false);
    if (base.isEmpty())
        return refuse(problem, folderError(QStringLiteral("Unable to access the Courses Database.")));
    g_crsFol = base + u'/' + QString::fromLatin1(kCourseFileName);
    if (!QFileInfo::exists(g_crsFol)) {
        createNewCourseDB(problem);
        return true;
    }
    db.setDatabaseName(g_crsFol);
    if (!db.open()) {
        refuse(problem, dbErrorNotice(naming(db.lastError(), g_crsFol)));
        return true;
    }
    QSqlError err;
    const QStringList names = tableNames(db, &err);
    if (err.isValid()) {   // not a database, or unreadable: leave the file alone
        refuse(problem, dbErrorNotice(naming(err, g_crsFol)));
        db.close();
        return true;
    }
    if (!hasTables(names, {"Courses"})) {
        // An empty database file (for example left by an interrupted first start) gets its table.
        QSqlQuery q(db);
        if (!q.exec(Schema::createCourses()))
            refuse(problem, dbErrorNotice(q.lastError()));
        return true;
    }
    cautionIfReadOnly(db, QStringLiteral("The course database"), problem);
    return true;
}

bool createNewCourseDB(Notice *problem)
{
    QSqlDatabase db = releasedConnection(kCourseDataName);
    db.setDatabaseName(g_crsFol);
    if (g_crsFol.isEmpty() || !db.open())
        return refuse(problem, createError(g_crsFol));
    QSqlQuery q(db);
    if (!q.exec(Schema::createCourses())) {
        q.finish();
        db.close();
        QFile::remove(g_crsFol);
        return refuse(problem, createError(g_crsFol));
    }
    return true;
}

namespace {
QString tooLongText() { return QStringLiteral("The league name is too long for a file name."); }
} // namespace

bool isPlainFileName(const QString &name, QString *why)
{
    auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const QString rule = QStringLiteral(
        "The league name and the year make up the database's file name, so they cannot contain "
        "\"/\", \"\\\", \"..\" or control characters, and the name cannot begin with \".\".");
    if (name.trimmed().isEmpty())
        return refuse(QStringLiteral("Please provide a name for the new database."));
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")) || name.startsWith(u'.'))
        return refuse(rule);
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format)
            return refuse(rule);
    if (QFile::encodeName(name).size() > 250)
        return refuse(tooLongText());
    return true;
}

bool isNewLeagueFileName(const QString &name, QString *why)
{
    if (!isPlainFileName(name, why))
        return false;
    // A new league is built as ".<name>.new" beside its place, and SQLite adds "-journal" to
    // that: every one of these names must stay within the file system's 255 bytes.
    if (QFile::encodeName(name).size() > kMaxNewLeagueFileNameBytes) {
        if (why)
            *why = tooLongText();
        return false;
    }
    return true;
}

QString leagueFilePath(const QString &name)
{
    if (!isPlainFileName(name))
        return QString();
    if (g_dataFol.isEmpty())
        g_dataFol = CreateDefaultDataLoc(true);
    if (g_dataFol.isEmpty())
        return QString();
    const QString path = QDir::cleanPath(g_dataFol + u'/' + name);
    if (QFileInfo(path).absolutePath() != QFileInfo(g_dataFol).absoluteFilePath())
        return QString();
    return path;
}

bool isLeagueFile(const QString &path) { return !leagueFileProblem(path).isValid(); }

bool isWritableDB(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    // SQLite falls back to read-only quietly when the file cannot be opened for writing. Storing the
    // file's own user version again, in a transaction rolled back at once, finds out without
    // changing anything. (Another program holding the file locked is no reason to call it read-only.)
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return true;
    const qint64 version = q.value(0).toLongLong();
    q.finish();
    if (!q.exec(QStringLiteral("BEGIN")))
        return true;
    const bool wrote = q.exec(QStringLiteral("PRAGMA user_version = ") + QString::number(version));
    const int code = wrote ? 0 : (q.lastError().nativeErrorCode().toInt() & 0xff);
    q.exec(QStringLiteral("ROLLBACK"));
    if (code == 8 || code == 14)   // SQLITE_READONLY, SQLITE_CANTOPEN (no journal can be made)
        return false;
    const QString file = db.databaseName();
    return file.isEmpty() || file == QStringLiteral(":memory:") || QFileInfo(QFileInfo(file).absolutePath()).isWritable();
}


namespace {
QString withSuffix(const QString &name)
{
    return name.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".sqlite");
}

// A new league file `name` is built under this hidden name in the league folder and moved into
// place once complete; SQLite keeps its "-journal" beside it meanwhile.
QString buildingName(const QString &name) { return u'.' + name + QStringLiteral(".new"); }
const QString kJournal = QStringLiteral("-journal");
} // namespace

bool isLeftoverOfACreation(const QString &fileName)
{
    QString name = fileName;
    if (name.endsWith(kJournal))
        name.chop(kJournal.size());
    if (!name.startsWith(u'.') || !name.endsWith(QStringLiteral(".new")))
        return false;
    const QString league = name.mid(1, name.size() - 5);
    return league.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive) && isPlainFileName(league)
           && buildingName(league) == name;
}

int removeLeftoversOfCreations(const QString &folder)
{
    int removed = 0;
    const QFileInfoList items = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &fi : items)
        if (!fi.isSymLink() && fi.isFile() && isLeftoverOfACreation(fi.fileName()) && QFile::remove(fi.absoluteFilePath()))
            ++removed;
    return removed;
}

bool leagueFileExists(const QString &name)
{
    const QString path = leagueFilePath(withSuffix(name));
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool createNewDBFile(const QString &givenName, Notice *problem, bool replaceExisting)
{
    const QString name = withSuffix(givenName);
    QString why;
    if (!isNewLeagueFileName(name, &why))
        return refuse(problem, Notice::plain(why));
    const QString path = leagueFilePath(name);
    if (path.isEmpty())
        return refuse(problem, folderError(QStringLiteral("Unable to access the database folders.")));
    if (QFileInfo::exists(path) && !replaceExisting)
        return refuse(problem, Notice::stop(QStringLiteral("That database already exists."),
                                            QDir::toNativeSeparators(path)));

    // Build the new file beside the old one and move it into place only once it is complete,
    // so a failed creation leaves whatever was there.
    const QString tmpPath = g_dataFol + u'/' + buildingName(name);
    QFile::remove(tmpPath);
    QFile::remove(tmpPath + kJournal);
    bool built = false;
    {
        TempConnection tmp(tmpPath, TempConnection::Create);
        if (tmp.isOpen()) {
            QSqlDatabase db = tmp.db();
            Transaction t(db);
            QSqlQuery q(db);
            built = t.isActive() && q.exec(Schema::createPersData())
                    && q.exec(Schema::createPersScores()) && q.exec(Schema::createEvents());
            q.finish();
            built = built && t.commit();
        }
    }
    if (!built) {
        QFile::remove(tmpPath);
        QFile::remove(tmpPath + kJournal);
        return refuse(problem, createError(path));
    }

    QSqlDatabase vext = releasedConnection(kVextDataName);
    for (const char *side : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(side));   // they belonged to the file being replaced
    if (std::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmpPath);
        return refuse(problem, createError(path));
    }
    vext.setConnectOptions(QString());
    vext.setDatabaseName(path);
    if (!vext.open())
        return refuse(problem, createError(path));
    return true;
}

bool openLeagueDB(const QString &name, Notice *problem)
{
    const QString path = leagueFilePath(name);
    if (path.isEmpty())
        return refuse(problem, dbErrorNotice(makeError(
                                   QStringLiteral("14"),
                                   QStringLiteral("\"") + name + QStringLiteral("\" does not name a league database file."))));
    const QSqlError fileProblem = leagueFileProblem(path);
    if (fileProblem.isValid())
        return refuse(problem, dbErrorNotice(fileProblem));
    QSqlDatabase db = releasedConnection(kVextDataName);
    db.setConnectOptions(QString());
    db.setDatabaseName(path);
    if (!db.open())
        return refuse(problem, dbErrorNotice(db.lastError()));
    cautionIfReadOnly(db, QStringLiteral("The league database"), problem);
    return true;
}

TransferResult transferGolfers(const QString &fromName, QSqlError *error)
{
    const QString src = leagueFilePath(fromName);
    if (src.isEmpty() || !QFileInfo(src).isFile())
        return TransferResult::CannotOpen;
    {
        TempConnection check(src, TempConnection::Existing);
        if (!check.isOpen())
            return TransferResult::CannotOpen;
        QSqlError err;
        if (!hasTables(tableNames(check.db(), &err), {"PersData"}) || err.isValid())
            return TransferResult::CannotOpen;
    }
    if (!isVextDataOpen())
        return TransferResult::CopyFailed;

    QSqlDatabase db = VextData();
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS attachDB"));
    attach.addBindValue(src);
    if (!attach.exec()) {
        if (error)
            *error = attach.lastError();
        return TransferResult::CopyFailed;
    }
    attach.finish();

    bool copied = false;
    {
        Transaction t(db);
        QSqlQuery q(db);
        const QString cols = Schema::persDataColumns();
        copied = t.isActive()
                 && q.exec(QStringLiteral("INSERT INTO PersData (") + cols + QStringLiteral(") SELECT ") + cols
                           + QStringLiteral(" FROM attachDB.PersData"));
        if (!copied && error)
            *error = t.isActive() ? q.lastError() : t.lastError();
        q.finish();
        if (copied) {
            copied = t.commit();
            if (!copied && error)
                *error = t.lastError();
        }
    }
    QSqlQuery detach(db);
    detach.exec(QStringLiteral("DETACH DATABASE attachDB"));
    return copied ? TransferResult::Copied : TransferResult::CopyFailed;
}

void closeAll()
{
    removeConnection(kVextDataName);
    removeConnection(kCourseDataName);
    stmtCache().clear();
    g_dataFol.clear();
    g_crsFol.clear();
}

// --- messages and writes -----------------------------------------------------------------------

QString dbErrorText(const QSqlError &error)
{
    QString code = error.nativeErrorCode();
    if (code.isEmpty())
        code = QString::number(int(error.type()));
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return QStringLiteral("Database Error: ") + code + QStringLiteral("\n\n") + text;
}

Notice dbErrorNotice(const QSqlError &error) { return Notice::plain(dbErrorText(error)); }

Transaction::Transaction(const QSqlDatabase &db) : db_(db)
{
    if (!db_.isOpen()) {
        error_ = db_.lastError();
        if (!error_.isValid())
            error_ = makeError(QStringLiteral("21"), QStringLiteral("The database is not open."));
        return;
    }
    int &depth = txDepths()[db_.connectionName()];
    if (depth == 0 && db_.transaction()) {
        active_ = true;
    } else {
        // Inside a transaction of ours, or one begun by other means: a savepoint within it.
        const QString name = QStringLiteral("tolvane_sp") + QString::number(depth + 1);
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("SAVEPOINT ") + name)) {
            error_ = depth == 0 ? db_.lastError() : q.lastError();
            return;
        }
        savepoint_ = name;
        active_ = true;
    }
    ++depth;
}

Transaction::~Transaction()
{
    if (active_)
        rollback();
}

int Transaction::depth(const QSqlDatabase &db) { return txDepths().value(db.connectionName()); }

void Transaction::end()
{
    active_ = false;
    auto it = txDepths().find(db_.connectionName());
    if (it != txDepths().end() && --it.value() <= 0)
        txDepths().erase(it);
}

bool Transaction::commit()
{
    if (!active_)
        return false;
    if (isNested()) {
        QSqlQuery q(db_);
        if (q.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_)) {
            end();
            return true;
        }
        error_ = q.lastError();
        rollback();
        return false;
    }
    if (db_.commit()) {
        end();
        return true;
    }
    error_ = db_.lastError();
    rollback();
    return false;
}

void Transaction::rollback()
{
    if (!active_)
        return;
    if (isNested()) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
        q.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    } else {
        db_.rollback();
    }
    end();
}

bool execBound(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error)
{
    bool ok = q.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        q.addBindValue(values.at(i));
    ok = ok && q.exec();
    if (!ok && error)
        *error = q.lastError();
    return ok;
}

bool execRead(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error)
{
    q.setForwardOnly(true);
    return execBound(q, sql, values, error);
}

bool execWrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QSqlError *error,
               int *rowsAffected)
{
    auto fail = [error](const QSqlError &e) {
        if (error)
            *error = e;
        return false;
    };
    Transaction t(db);
    if (!t.isActive())
        return fail(t.lastError());
    QSqlQuery q(db);
    if (!execBound(q, sql, values, error))
        return false;
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    q.finish();
    if (!t.commit())
        return fail(t.lastError());
    return true;
}

bool sqlBool(const QVariant &v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    return v.toLongLong() != 0;
}

// --- shared lookups ----------------------------------------------------------------------------

std::optional<QSqlQuery> getAllCourseRecs() { return resultSet(kCourseDataName, QStringLiteral("SELECT * FROM Courses"), {}); }

std::optional<QSqlQuery> getCourseRec(const QString &courseID)
{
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
    Stmt s(kVextDataName, QStringLiteral("SELECT FName FROM PersData WHERE LName = ?"), {lastName});
    while (s.next())
        if (s.value(0).toString().compare(firstName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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
    const qsizetype n = (first.size() > 1 && first.at(0).isHighSurrogate()) ? 2 : 1;
    return first.left(n) + QStringLiteral(".  ") + s.value(1).toString();
}

QString getPlayersTeePref(const QString &golferID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT TeePref1, TeePref2 FROM PersData WHERE GolferID = ?"),
           {idValue(golferID)});
    if (!s.next())
        return QString();
    const auto &course = Globals2::gCurCourse;
    auto usable = [&course](const QVariant &v) {
        if (!course || v.isNull())
            return false;
        bool ok = false;
        const qint64 slot = v.toLongLong(&ok);
        if (!ok || slot < 0 || slot > 4)
            return false;
        return course->isTeeUsable(int(slot));
    };
    if (usable(s.value(0)))
        return QString::number(s.value(0).toLongLong() + 1);
    if (usable(s.value(1)))
        return QString::number(s.value(1).toLongLong() + 1);
    return QStringLiteral("0");
}

namespace {
std::optional<QStringList> teeColumn(const char *column, const QString &courseID, const QString &teeNumber)
{
    bool ok = false;
    const int tee = teeNumber.trimmed().toInt(&ok);
    if (!ok || tee < 1 || tee > 5)
        return std::nullopt;
    Stmt s(kCourseDataName,
           QStringLiteral("SELECT ") + QString::fromLatin1(column) + QString::number(tee)
               + QStringLiteral(" FROM Courses WHERE CourseID = ?"),
           {idValue(courseID)});
    if (!s.next())
        return std::nullopt;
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
    auto fail = [error](const QSqlError &e) {
        if (error)
            *error = e;
        return false;
    };
    if (!isVextDataOpen())
        return fail(makeError(QStringLiteral("21"), QStringLiteral("No league database is open.")));
    const QSqlDatabase db = VextData();
    Transaction t(db);
    if (!t.isActive())
        return fail(t.lastError());
    const QVariant id = idValue(eventID);
    const QVariantList values{id};
    QSqlQuery q(db);
    if (!execBound(q, QStringLiteral("DELETE FROM PersScores WHERE EvID = ?"), values, error)
        || !execBound(q, QStringLiteral("DELETE FROM Events WHERE recID = ?"), values, error))
        return false;   // the transaction rolls back
    q.finish();
    if (!t.commit())
        return fail(t.lastError());
    return true;
}

int countACourseInEvents(const QString &courseID)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT COUNT(*) FROM Events WHERE CourseID = ?"), {courseID});
    return s.next() ? s.value(0).toInt() : 0;
}

std::optional<QStringList> getGrossScsByEvID(const QString &eventID, int groupNumber)
{
    Stmt s(kVextDataName, QStringLiteral("SELECT GrossScores FROM PersScores WHERE EvID = ? AND GroupID = ?"),
           {idValue(eventID), qint64(groupNumber)});
    QStringList out;
    while (s.next())
        out << s.value(0).toString();
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QStringList> getAllGolfersFullName()
{
    Stmt s(kVextDataName, QStringLiteral("SELECT GolferID, FName, LName FROM PersData"), {});
    QStringList out;
    while (s.next())
        out << s.value(1).toString() + u'\t' + s.value(2).toString() + u'\t' + s.value(0).toString();
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString getCourseName(const QString &courseID)
{
    Stmt s(kCourseDataName, QStringLiteral("SELECT Name FROM Courses WHERE CourseID = ?"), {idValue(courseID)});
    return s.next() ? s.value(0).toString() : QStringLiteral("---");
}

int countFinalEvents()
{
    Stmt s(kVextDataName, QStringLiteral("SELECT isFinal FROM Events"), {});
    int n = 0;
    while (s.next())
        if (sqlBool(s.value(0)))
            ++n;
    return n;
}

// --- identifiers for new rows ------------------------------------------------------------------

QSqlError noNewIdError(const QString &cause)
{
    return QSqlError(cause, QStringLiteral("Unable to create a new record."), QSqlError::StatementError,
                     QStringLiteral("no-new-id"));
}

qint64 nextGolferID()
{
    if (!isVextDataOpen())
        return -1;
    return nextGolferID(VextData());
}

namespace {

// --- the largest golfer id a league refers to ---------------------------------------------------
// Golfer ids are referenced by PersData.GolferID, PersScores.GolferID and Partners, and the
// ParticList and Groups texts of Events. Reading them all takes a walk over every round record,
// so it is done once per opened league connection; afterwards temporary triggers on that
// connection keep the largest id in the temporary table below current as rows are written, by
// whichever class writes them (a rolled-back write takes its raise back with it). A commit by any
// other connection changes the file's data_version, after which the walk is done again.
const char kRefsTable[] = "tolvane_golfer_refs";
const char kRefsFunction[] = "tolvane_golfer_ref";

// tolvane_golfer_ref(value, ...): the largest golfer id among integers and list texts.
void sqlGolferRef(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    qint64 m = 0;
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_INTEGER:
            m = qMax(m, sqlite3_value_int64(argv[i]));
            break;
        case SQLITE_TEXT: {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
            if (bytes)
                m = qMax(m, maxIdInList(QByteArrayView(bytes, sqlite3_value_bytes(argv[i]))));
            break;
        }
        default:
            break;
        }
    }
    sqlite3_result_int64(ctx, m);
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Makes tolvane_golfer_ref known to the connection; false when it cannot be.
bool defineGolferRef(sqlite3 *conn)
{
    return conn
           && sqlite3_create_function_v2(conn, kRefsFunction, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         sqlGolferRef, nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

// The walk over every reference, inside SQLite with the triggers' own function (so a row counts
// the same whether it was there at the walk or written after it); false when the league cannot
// be read.
bool scanGolferRefs(const QSqlDatabase &db, qint64 *out)
{
    if (!defineGolferRef(sqliteHandle(db)))
        return false;
    const QString f = QString::fromLatin1(kRefsFunction);
    qint64 a = 0, b = 0, c = 0;
    if (!scalar(db, QStringLiteral("SELECT MAX(GolferID) FROM PersData"), &a)
        || !scalar(db, QStringLiteral("SELECT MAX(") + f + QStringLiteral("(GolferID, Partners)) FROM PersScores"), &b)
        || !scalar(db, QStringLiteral("SELECT MAX(") + f + QStringLiteral("(ParticList, Groups)) FROM Events"), &c))
        return false;
    *out = qMax(a, qMax(b, c));
    return true;
}

// The kept largest id of the connection, when it is still true for the file as it stands.
std::optional<qint64> keptGolferRef(const QSqlDatabase &db, qint64 dataVersion)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT m, version FROM temp.") + QString::fromLatin1(kRefsTable)) || !q.next()
        || q.value(1).toLongLong() != dataVersion)
        return std::nullopt;
    return q.value(0).toLongLong();
}

// Sets up (or refreshes) the kept largest id and the triggers that keep it current; false when
// the connection cannot keep it (then every call walks the league, as it always did).
bool keepGolferRef(const QSqlDatabase &db, qint64 m, qint64 dataVersion)
{
    sqlite3 *conn = sqliteHandle(db);
    if (!conn)
        return false;
    const QString table = QStringLiteral("temp.") + QString::fromLatin1(kRefsTable);
    QSqlQuery q(db);
    // Refresh only: the table and its triggers are in place (ids handed out before stay counted).
    if (q.exec(QStringLiteral("SELECT 1 FROM ") + table)) {
        q.finish();
        QSqlQuery set(db);
        return execBound(set, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET m = max(m, ?), version = ?"),
                         {m, dataVersion})
               && set.numRowsAffected() == 1;
    }
    q.finish();
    // The triggers call the function: it is there before any trigger is.
    if (!defineGolferRef(conn))
        return false;
    // Each table's referencing columns raise the kept id when a row is inserted or they change.
    // (a trigger's statements name their table without its schema: the temporary one is found first)
    struct Watched {
        const char *tag;
        const char *table;
        QStringList columns;
    };
    const Watched watched[] = {
        {"pd", "PersData", {QStringLiteral("GolferID")}},
        {"ps", "PersScores", {QStringLiteral("GolferID"), QStringLiteral("Partners")}},
        {"ev", "Events", {QStringLiteral("ParticList"), QStringLiteral("Groups")}},
    };
    QStringList statements{QStringLiteral("CREATE TEMP TABLE ") + QString::fromLatin1(kRefsTable)
                           + QStringLiteral(" (m INTEGER NOT NULL, version INTEGER NOT NULL)")};
    for (const Watched &w : watched) {
        const QString name = QStringLiteral("CREATE TEMP TRIGGER tolvane_refs_") + QLatin1String(w.tag);
        const QString on = QStringLiteral(" ON main.") + QLatin1String(w.table);
        const QString raise = QStringLiteral(" BEGIN UPDATE ") + QString::fromLatin1(kRefsTable)
                              + QStringLiteral(" SET m = max(m, ") + QString::fromLatin1(kRefsFunction)
                              + QStringLiteral("(NEW.") + w.columns.join(QStringLiteral(", NEW."))
                              + QStringLiteral(")); END");
        statements << name + QStringLiteral("_ins AFTER INSERT") + on + raise
                   << name + QStringLiteral("_upd AFTER UPDATE OF ") + w.columns.join(QStringLiteral(", ")) + on
                          + raise;
    }
    // All or nothing: a trigger without its table would make every write fail.
    Transaction t(db);
    if (!t.isActive())
        return false;
    for (const QString &sql : statements)
        if (!q.exec(sql))
            return false;
    if (!execBound(q, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (m, version) VALUES (?, ?)"),
                   {m, dataVersion}))
        return false;
    q.finish();
    return t.commit();
}

} // namespace

qint64 nextGolferID(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return -1;
    qint64 dataVersion = 0;
    if (!scalar(db, QStringLiteral("PRAGMA data_version"), &dataVersion))
        return -1;
    qint64 m = 0;
    if (const std::optional<qint64> kept = keptGolferRef(db, dataVersion)) {
        m = *kept;
    } else {
        if (!scanGolferRefs(db, &m))
            return -1;
        if (!keepGolferRef(db, m, dataVersion))
            return m + 1;
        m = keptGolferRef(db, dataVersion).value_or(m);   // with the ids handed out before
    }
    // The id handed out counts as referenced, so two callers never get the same one.
    const qint64 id = m + 1;
    QSqlQuery q(db);
    execBound(q, QStringLiteral("UPDATE temp.") + QString::fromLatin1(kRefsTable) + QStringLiteral(" SET m = max(m, ?)"),
              {id});
    return id;
}

qint64 nextCourseID(QString *cause)
{
    if (!isCourseDataOpen())
        return -1;
    qint64 m = 0;
    if (!scalar(CourseData(), QStringLiteral("SELECT MAX(CourseID) FROM Courses"), &m))
        return -1;
    // Every league of the folder may refer to a course, also to one that has been deleted since;
    // a league that cannot be read might refer to any, so then no number is handed out at all.
    const QString open = QFileInfo(vextDataFile()).absoluteFilePath();
    if (isVextDataOpen()) {
        qint64 refs = 0;
        if (!maxCourseRefs(VextData(), &refs))
            return -1;
        m = qMax(m, refs);
    }
    const QString folder = g_dataFol.isEmpty() ? CreateDefaultDataLoc(true) : g_dataFol;
    if (!folder.isEmpty()) {
        const QFileInfoList items = QDir(folder).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files);
        for (const QFileInfo &fi : items) {
            if (isVextDataOpen() && fi.absoluteFilePath() == open)
                continue;
            qint64 refs = 0;
            const QSqlError err = fileCourseRefs(fi.absoluteFilePath(), &refs);
            if (err.isValid()) {
                if (cause)
                    *cause = QStringLiteral("The league database \"%1\" could not be read, and a new course must not "
                                            "take a number that its events still use. Nothing was saved.\n\n%2")
                                 .arg(fi.fileName(), dbErrorText(err));
                return -1;
            }
            m = qMax(m, refs);
        }
    }
    return m + 1;
}

qint64 nextEventID()
{
    if (!isVextDataOpen())
        return -1;
    return EventStore(VextData()).nextID();
}

} // namespace DBCtrl
