#pragma once
// The ground under the stores: transactions, bound statements, the "Database Error: " texts and
// the one outcome every record write hands back. Knows no table and no connection by name.
//
//   Sql::Transaction t(db);                 // a savepoint when one is already open on db
//   QSqlQuery q(db);
//   if (!Sql::execBound(q, "UPDATE ... WHERE id = ?", {v, id}, &err)) return Sql::WriteOutcome::failed(err);
//   return t.commitOutcome();               // Written only after the commit succeeded
//
// Everything runs on the user-interface thread.

#include "app/notice.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Sql {

// "Database Error: " + code + two line ends + message (the code is the database's own number;
// an error without one shows its kind's number).
QString dbErrorText(const QSqlError &error);
Notice dbErrorNotice(const QSqlError &error);   // the same text for the plain message box
// The database's own error with the file it concerns, so the user knows which file it is
// (a file left unfinished by a crash that cannot be undone, because the file or its folder
// cannot be written, says so and what to do about it, naming the file or the folder).
QSqlError aboutFile(const QSqlError &error, const QString &path);

// What a record write came to. A write reports Written only after its commit (or the release of
// its savepoint into the caller's transaction) succeeded; the other kinds say why nothing of it
// is stored, so that a window can tell the user the right thing without decoding error codes.
class WriteOutcome
{
public:
    enum class Kind {
        Written,   // stored
        Failed,    // the database refused: error() holds its code and message
        Gone,      // the row to rewrite is no longer there: text() says which record
        NoNewId,   // no id could be had for a new row: text() says why ("" when there is nothing to say)
        NotOpen    // there is no open database to write to: text() says which
    };

    WriteOutcome() = default;   // Written
    static WriteOutcome written() { return WriteOutcome(); }
    static WriteOutcome failed(const QSqlError &error);
    static WriteOutcome gone(const QString &what);
    static WriteOutcome noNewId(const QString &cause = QString());
    static WriteOutcome notOpen(const QString &what);

    Kind kind() const { return kind_; }
    bool ok() const { return kind_ == Kind::Written; }
    explicit operator bool() const { return ok(); }
    QString text() const { return text_; }
    // The database's error (Failed); for the other failures an error without a database code
    // ("0") that carries text(), so code that shows errors as "Database Error: " shows them too.
    QSqlError error() const;
    // "Database Error: " + code + two line ends + message, as dbErrorText shows error().
    QString errorText() const { return dbErrorText(error()); }

private:
    WriteOutcome(Kind kind, const QString &text, const QSqlError &error = QSqlError())
        : kind_(kind), text_(text), error_(error) {}
    Kind kind_ = Kind::Written;
    QString text_;
    QSqlError error_;
};

// One unit of writes. Transactions nest: one begun while another is open on the same connection
// is a savepoint inside it, so writes of several classes (every new index and the final flag of
// an event) form one unit that the outermost transaction commits or rolls back. An inner
// commit() releases its savepoint (its writes become part of the outer unit); an inner
// rollback() undoes only its own writes.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);   // begins the transaction (or savepoint)
    ~Transaction();                                 // rolls back unless committed
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool isActive() const { return active_; }       // false when it could not begin
    bool isNested() const { return !savepoint_.isEmpty(); }
    bool commit();                                  // true only after a successful commit / release
    void rollback();
    // Why it could not begin, or why its commit failed (NotOpen for a closed connection).
    WriteOutcome outcome() const { return outcome_; }
    QSqlError lastError() const { return outcome_.error(); }
    // Commits and says how that went: Written, or why not.
    WriteOutcome commitOutcome();
    // How many transactions are open on the connection (0: none of this class).
    static int depth(const QSqlDatabase &db);
    // Forgets the count of a connection that is being closed or replaced.
    static void forget(const QString &connectionName);
private:
    void end();
    QSqlDatabase db_;
    QString savepoint_;   // "" for the outermost transaction
    bool active_ = false;
    WriteOutcome outcome_;
};

// A value as it is bound: a null text becomes '' (Qt binds a null QString as NULL, and a text
// column never holds NULL); every other value, an invalid QVariant included, is bound as it is.
// Every statement of the stores binds its values through this.
QVariant boundValue(const QVariant &value);

// Prepares `sql` on `q`, binds `values` in order and runs it, without a transaction of its own
// (writes through it belong to the caller's Transaction). False with `error` set when it failed.
bool execBound(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error = nullptr);

// Runs a read with its bound values on `q` (forward only), positioned before the first row.
// False with `error` set when it failed.
bool execRead(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error = nullptr);
// After the rows of a read were stepped through (next() until false): false, with `error` set,
// when the read stopped on an error (a damaged page met halfway) rather than after its last row.
bool readToEnd(const QSqlQuery &q, QSqlError *error = nullptr);

// Runs one statement with its bound values as one unit (nested in the caller's Transaction when
// there is one). `rowsAffected` gets the count of changed rows. False with `error` set when the
// statement or the commit failed: nothing of it is stored then.
bool execWrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QSqlError *error = nullptr,
               int *rowsAffected = nullptr);
// The same as an outcome: Written, Failed, or NotOpen for a closed connection.
WriteOutcome write(const QSqlDatabase &db, const QString &sql, const QVariantList &values, int *rowsAffected = nullptr);

// Runs a one-value statement (no bound values); `out` gets 0 when it returns no row. False (with
// `error` set, when given) when it fails.
bool scalar(const QSqlDatabase &db, const QString &sql, qint64 *out, QSqlError *error = nullptr);

// Booleans as stored (1/0; older texts "True"/"False" read as well).
bool sqlBool(const QVariant &v);

// Whether changes can be written through `db`: false for a file that SQLite could only open
// read-only (file or folder without write permission, read-only medium).
bool isWritable(const QSqlDatabase &db);
// When `db` was just opened read-only: `problem` (when given) gets the caution that `what`
// ("The league database", ...) can be looked at but not changed.
void cautionIfReadOnly(const QSqlDatabase &db, const QString &what, Notice *problem);

// Whether `error` is the database saying that a file's content cannot be read as a database:
// damaged pages (SQLITE_CORRUPT) or no database at all (SQLITE_NOTADB).
bool isDamage(const QSqlError &error);
// Reads every page of `db` (PRAGMA quick_check): no error when each one is sound; otherwise the
// database's own error, or an SQLITE_CORRUPT one naming the first fault found. Run when a file
// is opened, so that a damaged file is never written to.
QSqlError damageIn(const QSqlDatabase &db);

// What the user is told when `what` ("The league file", ...) at `path` could not be read:
// `what` + " could not be read: " + the file, and the database's error below; for damage
// (isDamage) the way out too: "Restore it from a backup."
Notice unreadableNotice(const QString &what, const QString &path, const QSqlError &error);

// The names of the tables of `db`, in lower case; `error` set when they cannot be read.
QStringList tableNames(const QSqlDatabase &db, QSqlError *error = nullptr);
// Whether `names` (from tableNames) hold every table of `wanted` (letter case ignored).
bool hasTables(const QStringList &names, const QStringList &wanted);

// A short-lived connection of its own, closed and removed when it goes out of scope.
//   Create    read-write; makes the file when it is missing.
//   Existing  an existing file only (a missing one is not made): read-write when the file may be
//             written, so that SQLite rolls back the journal a crash left before anything is read;
//             read-only where the file itself is read-only.
class TempConnection
{
public:
    enum Mode { Create, Existing };
    TempConnection(const QString &path, Mode mode);
    ~TempConnection();
    TempConnection(const TempConnection &) = delete;
    TempConnection &operator=(const TempConnection &) = delete;
    bool isOpen() const { return open_; }
    QSqlDatabase db() const;
    QSqlError error() const { return error_; }
private:
    QString name_;
    bool open_ = false;
    QSqlError error_;
};

} // namespace Sql
