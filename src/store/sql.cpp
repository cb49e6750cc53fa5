/*
 * Backs the stores' database work: error texts built from a QSqlError's code and words, a write
 * outcome that turns each failure kind into an error, nested transactions, bound statements and
 * checks on the file. Transaction keeps one count per connection in a shared table. The outermost
 * unit begins a real transaction, and every unit opened while the count is above zero becomes a
 * savepoint. Each commit or rollback lowers the count again through end(). write() wraps one bound
 * statement in such a unit, so a caller's open Transaction absorbs it as a savepoint.
 */
#include "store/sql.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

namespace Sql {

namespace {

// Open Transactions per connection name (see Transaction: the inner ones are savepoints).
QHash<QString, int> &txDepths()
{
    // One count per connection name, shared by every Transaction; a name not in the table reads as
    // 0 through value().
    static QHash<QString, int> depths;
    return depths;
}

} // namespace

// --- texts ----------------------------------------------------------------------------------------

namespace {
// The error's code as the database gave it (else the kind of error), and its words (the
// driver's where the database has none).
QString codeOf(const QSqlError &error)
{
    // Native codes are text; an error without one falls back to the number of its
    // QSqlError::ErrorType, so the shown code is never empty.
    const QString code = error.nativeErrorCode();
    return code.isEmpty() ? QString::number(int(error.type())) : code;
}

QString wordsOf(const QSqlError &error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.driverText() : text;
}
} // namespace

QString dbErrorText(const QSqlError &error)
{
    // With code C and words W the text is "Database Error: C", a blank line, then W.
    return QStringLiteral("Database Error: ") + codeOf(error) + QStringLiteral("\n\n") + wordsOf(error);
}

Notice dbErrorNotice(const QSqlError &error) { return Notice::plain(dbErrorText(error)); }

namespace {
// SQLITE_READONLY_ROLLBACK: a crash left the file's last change unfinished (a hot journal), and
// a connection that may not write cannot undo it, so nothing of the file can be read.
constexpr int kReadOnlyRollback = 776;
} // namespace

QSqlError aboutFile(const QSqlError &error, const QString &path)
{
    // The full extended code is compared first, because its low byte (8, SQLITE_READONLY) alone
    // would not single out the unfinished-change case.
    const QString code = codeOf(error);
    if (code.toInt() == kReadOnlyRollback)
        return QSqlError(QString(),
                         QStringLiteral("A crash left the last change to this file unfinished, and the file is "
                                        "read-only, so the change cannot be undone and the file cannot be "
                                        "opened. Make the file writable, then open it again: ")
                             + QDir::toNativeSeparators(path),
                         QSqlError::ConnectionError, code);
    // Undoing the unfinished change ends with deleting its journal, which a folder that cannot be
    // written refuses (SQLite then cannot open the file, or fails deleting).
    const int primary = code.toInt() & 0xff;
    const QString folder = QFileInfo(path).absolutePath();
    // Only a journal file beside the database together with a folder that cannot be written gets
    // the folder message; CANTOPEN or IOERR without both falls through to the plain message.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && QFileInfo::exists(path + QStringLiteral("-journal"))
        && !QFileInfo(folder).isWritable())
        return QSqlError(QString(),
                         QStringLiteral("A crash left the last change to the file \"%1\" unfinished, and its folder "
                                        "cannot be written, so the change cannot be undone and the file cannot be "
                                        "opened. Make the folder writable, then open the file again. The folder: %2")
                             .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder)),
                         QSqlError::ConnectionError, code);
    // Any other error keeps its code and words, gets the native path appended and is typed as a
    // connection error.
    return QSqlError(QString(), wordsOf(error) + QStringLiteral(": ") + QDir::toNativeSeparators(path),
                     QSqlError::ConnectionError, code);
}

// --- the outcome of a write -----------------------------------------------------------------------

WriteOutcome WriteOutcome::failed(const QSqlError &error) { return WriteOutcome(Kind::Failed, QString(), error); }
WriteOutcome WriteOutcome::gone(const QString &what) { return WriteOutcome(Kind::Gone, what); }
WriteOutcome WriteOutcome::noNewId(const QString &cause) { return WriteOutcome(Kind::NoNewId, cause); }
WriteOutcome WriteOutcome::notOpen(const QString &what) { return WriteOutcome(Kind::NotOpen, what); }

QSqlError WriteOutcome::error() const
{
    // Only Failed carries a stored error. NoNewId gets a fixed text; Gone and NotOpen share the
    // last return with text() as the message, and only NotOpen is typed as a connection error. The
    // code "0" makes dbErrorText show "Database Error: 0".
    switch (kind_) {
    case Kind::Written:
        return QSqlError();
    case Kind::Failed:
        return error_;
    case Kind::NoNewId:
        return QSqlError(QString(), QStringLiteral("Unable to create a new record."), QSqlError::StatementError,
                         QStringLiteral("0"));
    case Kind::Gone:
    case Kind::NotOpen:
        break;
    }
    return QSqlError(QString(), text_, kind_ == Kind::NotOpen ? QSqlError::ConnectionError : QSqlError::StatementError,
                     QStringLiteral("0"));
}

// --- transactions ---------------------------------------------------------------------------------

Transaction::Transaction(const QSqlDatabase &db) : db_(db)
{
    // A closed connection cannot begin: its last error is kept when it has one, else NotOpen.
    // active_ stays false, so the destructor does nothing and the count is not raised.
    if (!db_.isOpen()) {
        outcome_ = db_.lastError().isValid() ? WriteOutcome::failed(db_.lastError())
                                             : WriteOutcome::notOpen(QStringLiteral("The database is not open."));
        return;
    }
    int &depth = txDepths()[db_.connectionName()];
    // At depth 0 a real transaction is tried first; if the driver refuses it (one begun by other
    // means is open), the else branch falls back to a savepoint.
    if (depth == 0 && db_.transaction()) {
        active_ = true;
    } else {
        // Inside a transaction of ours, or one begun by other means: a savepoint within it.
        const QString name = QStringLiteral("tolvane_sp") + QString::number(depth + 1);
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("SAVEPOINT ") + name)) {
            // At depth 0 the connection's last error, left by the refused begin, is reported;
            // deeper, the savepoint statement's own error.
            outcome_ = WriteOutcome::failed(depth == 0 ? db_.lastError() : q.lastError());
            return;
        }
        savepoint_ = name;
        active_ = true;
    }
    // Raised only after a begin succeeded; end() lowers it on every commit or rollback.
    ++depth;
}

Transaction::~Transaction()
{
    // A unit still active when it leaves scope is rolled back, including one whose statement
    // failed inside write().
    if (active_)
        rollback();
}

int Transaction::depth(const QSqlDatabase &db) { return txDepths().value(db.connectionName()); }

void Transaction::forget(const QString &connectionName) { txDepths().remove(connectionName); }

void Transaction::end()
{
    active_ = false;
    auto it = txDepths().find(db_.connectionName());
    // Erasing at zero keeps depth() at 0 and the table free of finished units; a name removed by
    // forget() is simply not found.
    if (it != txDepths().end() && --it.value() <= 0)
        txDepths().erase(it);
}

bool Transaction::commit()
{
    if (!active_)
        return false;
    // An inner unit only releases its savepoint, which makes its writes part of the outer unit;
    // nothing is committed until the outermost commit.
    if (isNested()) {
        QSqlQuery q(db_);
        if (q.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_)) {
            end();
            return true;
        }
        // A failed release or commit records its error and rolls back, so active_ is false and the
        // count is lowered before false is returned.
        outcome_ = WriteOutcome::failed(q.lastError());
        rollback();
        return false;
    }
    if (db_.commit()) {
        end();
        return true;
    }
    outcome_ = WriteOutcome::failed(db_.lastError());
    rollback();
    return false;
}

WriteOutcome Transaction::commitOutcome()
{
    // A unit that already ended with no recorded failure (committed or rolled back) answers a
    // TransactionError. One that failed to begin falls through: commit() returns false and
    // outcome_ gives the reason.
    if (!active_ && outcome_.ok())
        return WriteOutcome::failed(QSqlError(QString(), QStringLiteral("The transaction has ended."),
                                              QSqlError::TransactionError, QStringLiteral("0")));
    return commit() ? WriteOutcome::written() : outcome_;
}

void Transaction::rollback()
{
    if (!active_)
        return;
    if (isNested()) {
        QSqlQuery q(db_);
        // Rolling back to a savepoint leaves it open, so it is released afterwards to take it off
        // the stack.
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
        q.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    } else {
        db_.rollback();
    }
    end();
}

// --- statements -----------------------------------------------------------------------------------

QVariant boundValue(const QVariant &value)
{
    // Example: QString() is bound as '', while QString("") and an invalid QVariant pass unchanged.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));   // empty, not null
    return value;
}

bool execBound(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error)
{
    bool ok = q.prepare(sql);
    // Values are bound by position in list order, matching the ? placeholders; a failed prepare
    // skips both binding and exec.
    for (int i = 0; ok && i < values.size(); ++i)
        q.addBindValue(boundValue(values.at(i)));
    ok = ok && q.exec();
    if (!ok && error)
        *error = q.lastError();
    return ok;
}

bool execRead(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error)
{
    // Forward-only must be set before the query runs; rows are then stepped through without being
    // kept for moving back.
    q.setForwardOnly(true);
    return execBound(q, sql, values, error);
}

bool readToEnd(const QSqlQuery &q, QSqlError *error)
{
    // next() returning false looks the same at the last row and on an error; only lastError()
    // tells them apart.
    if (!q.lastError().isValid())
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

WriteOutcome write(const QSqlDatabase &db, const QString &sql, const QVariantList &values, int *rowsAffected)
{
    // Becomes a savepoint when the caller has a transaction open on db; a unit that could not
    // begin answers its reason before any statement runs.
    Transaction t(db);
    if (!t.isActive())
        return t.outcome();
    QSqlQuery q(db);
    QSqlError error;
    // The early return leaves t active, so its destructor rolls the statement back.
    if (!execBound(q, sql, values, &error))
        return WriteOutcome::failed(error);
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    // The statement is finished before the commit, so none is left running on the connection while
    // it commits.
    q.finish();
    return t.commitOutcome();
}

bool execWrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QSqlError *error,
               int *rowsAffected)
{
    const WriteOutcome out = write(db, sql, values, rowsAffected);
    // out.error() turns NotOpen into a QSqlError too, so callers of this bool form still get a
    // text.
    if (!out && error)
        *error = out.error();
    return out.ok();
}

bool scalar(const QSqlDatabase &db, const QString &sql, qint64 *out, QSqlError *error)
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

bool sqlBool(const QVariant &v)
{
    // Examples: " true " and "TRUE" give true, and so do "1" and "0.5"; "0", "False" and "abc"
    // give false, integer 2 gives true, and NULL gives false.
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

bool isWritable(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    // SQLite falls back to read-only quietly when the file cannot be opened for writing, and it
    // tells so for the connection; nothing is written or locked to find out. (Another program
    // holding the file locked is no reason to call it read-only.)
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Only a handle of the SQLite driver's type is read; for another driver or no handle the check
    // goes on to the folder.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *conn = *static_cast<sqlite3 *const *>(handle.constData());
        // sqlite3_db_readonly answers 1 for read-only, 0 for read-write and -1 when "main" names
        // no database on the connection; only 1 counts.
        if (conn && sqlite3_db_readonly(conn, "main") == 1)
            return false;
    }
    // A change also needs its journal beside the file.
    const QString file = db.databaseName();
    // An empty name or ":memory:" has no file on disk and counts as writable; otherwise the file's
    // folder must be writable to hold a journal.
    return file.isEmpty() || file == QStringLiteral(":memory:") || QFileInfo(QFileInfo(file).absolutePath()).isWritable();
}

void cautionIfReadOnly(const QSqlDatabase &db, const QString &what, Notice *problem)
{
    if (!problem || isWritable(db))
        return;
    *problem = Notice::caution(what + QStringLiteral(" \"") + QFileInfo(db.databaseName()).fileName()
                                   + QStringLiteral("\" is read-only."),
                               QStringLiteral("Its data can be looked at, but changes to it cannot be saved."));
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

bool isDamage(const QSqlError &error)
{
    // The primary result code is the low byte of an extended one (SQLITE_CORRUPT_INDEX is 779).
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Example: 779 & 0xff is 11, SQLITE_CORRUPT, so the index variant counts as damage; an empty
    // or non-numeric code never does.
    return ok && ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB);
}

QSqlError damageIn(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // quick_check(1) stops after the first problem it finds; a sound file answers a single row
    // "ok".
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return q.lastError();
    const QString first = q.next() ? q.value(0).toString() : QString();
    if (first == QLatin1String("ok"))
        return QSqlError();
    // The error built here carries SQLITE_CORRUPT as its code, so isDamage recognizes it and
    // unreadableNotice adds the backup advice.
    return QSqlError(QString(),
                     QStringLiteral("database disk image is malformed")
                         + (first.isEmpty() ? QString() : QStringLiteral(" (") + first.simplified() + u')'),
                     QSqlError::StatementError, QString::number(SQLITE_CORRUPT));
}

Notice unreadableNotice(const QString &what, const QString &path, const QSqlError &error)
{
    QString explanation =
        QStringLiteral("Database Error: ") + codeOf(error) + QStringLiteral(", ") + wordsOf(error) + u'.';
    if (isDamage(error))
        explanation += QStringLiteral(" Restore it from a backup.");
    return Notice::stop(what + QStringLiteral(" could not be read: ") + QDir::toNativeSeparators(path), explanation);
}

bool hasTables(const QStringList &names, const QStringList &wanted)
{
    // An empty `wanted` gives true; each wanted name is lowered to match the lowered list.
    for (const QString &w : wanted)
        if (!names.contains(w.toLower()))
            return false;
    return true;
}

// --- a connection of its own ----------------------------------------------------------------------

TempConnection::TempConnection(const QString &path, Mode mode)
    : name_(QStringLiteral("tolvane-tmp-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QFileInfo fi(path);
    // A missing file is refused before any connection is added, so no empty file is made and the
    // destructor finds nothing to remove.
    if (mode == Existing && !fi.isFile()) {
        // SQLITE_CANTOPEN, as SQLite itself answers for a file it cannot open
        error_ = QSqlError(QString(), QStringLiteral("The database file could not be found"),
                           QSqlError::ConnectionError, QStringLiteral("14"));
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // Read-only only where the file cannot be written; a writable file opens read-write, so SQLite
    // can roll back a journal left by a crash before anything is read.
    if (mode == Existing && !fi.isWritable())
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(path);
    open_ = db.open();
    if (!open_)
        error_ = db.lastError();
}

TempConnection::~TempConnection()
{
    if (!QSqlDatabase::contains(name_))
        return;
    {
        // The handle is fetched without opening it and dropped at the end of this block, so no
        // QSqlDatabase copy is alive when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

// Looked up by the instance's own name without opening again; after a failed open the connection
// handed back is not open.
QSqlDatabase TempConnection::db() const { return QSqlDatabase::database(name_, false); }

} // namespace Sql
