#include "store/nextids.h"

#include "store/sql.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace NextIds {

namespace {

// The id a text names when it is one ("12", " 12 ", "12^8^3"); 0 when it names none.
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
    for (const char u : text) {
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

// The SQL functions that read ids the way the forms say, so a row counts the same whether it is
// read by a walk or by a trigger as it is written.
//   tolvane_golfer_ref(value, ...)  the largest id among integers and list texts (Form::IdList)
//   tolvane_leading_id(value)       the id an integer or a text is (Form::LeadingId)
const char kListFunction[] = "tolvane_golfer_ref";
const char kLeadingFunction[] = "tolvane_leading_id";

void sqlListRef(sqlite3_context *ctx, int argc, sqlite3_value **argv)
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

void sqlLeadingId(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    qint64 v = 0;
    if (argc == 1) {
        if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
            v = sqlite3_value_int64(argv[0]);
        } else if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
            if (bytes)
                v = leadingId(QString::fromUtf8(bytes, sqlite3_value_bytes(argv[0])));
        }
    }
    sqlite3_result_int64(ctx, v);
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Makes the two functions known to the connection; false when they cannot be.
bool defineFunctions(const QSqlDatabase &db)
{
    sqlite3 *conn = sqliteHandle(db);
    return conn
           && sqlite3_create_function_v2(conn, kListFunction, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         sqlListRef, nullptr, nullptr, nullptr)
                  == SQLITE_OK
           && sqlite3_create_function_v2(conn, kLeadingFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         sqlLeadingId, nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

QString readerOf(const Reference &r)
{
    switch (r.form) {
    case Form::Key:
    case Form::Id:
        return r.column;
    case Form::LeadingId:
        return QString::fromLatin1(kLeadingFunction) + u'(' + r.column + u')';
    case Form::IdList:
        break;
    }
    return QString::fromLatin1(kListFunction) + u'(' + r.column + u')';
}

// The tables of `refs`, each once, in the order they first appear.
QStringList tablesOf(const QList<Reference> &refs)
{
    QStringList tables;
    for (const Reference &r : refs)
        if (!tables.contains(r.table))
            tables << r.table;
    return tables;
}

// --- the largest golfer id, kept current --------------------------------------------------------
// Reading every golfer reference takes a walk over every round record, so it is done once per
// opened league connection; afterwards temporary triggers on that connection keep the largest id
// in the temporary table below current as rows are written, by whichever class writes them (a
// rolled-back write takes its raise back with it). A commit by any other connection changes the
// file's data_version, after which the walk is done again.
const char kRefsTable[] = "tolvane_golfer_refs";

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
// the connection cannot keep it (then every call walks the league).
bool keepGolferRef(const QSqlDatabase &db, qint64 m, qint64 dataVersion)
{
    const QString table = QStringLiteral("temp.") + QString::fromLatin1(kRefsTable);
    QSqlQuery q(db);
    // Refresh only: the table and its triggers are in place (ids handed out before stay counted).
    if (q.exec(QStringLiteral("SELECT 1 FROM ") + table)) {
        q.finish();
        QSqlQuery set(db);
        return Sql::execBound(set, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET m = max(m, ?), version = ?"),
                              {m, dataVersion})
               && set.numRowsAffected() == 1;
    }
    q.finish();
    // The triggers call the function: it is there before any trigger is.
    if (!defineFunctions(db))
        return false;
    // Each table's referencing columns raise the kept id when a row is inserted or they change.
    // (a trigger's statements name their table without its schema: the temporary one is found first)
    const QList<Reference> refs = golferReferences();
    QStringList statements{QStringLiteral("CREATE TEMP TABLE ") + QString::fromLatin1(kRefsTable)
                           + QStringLiteral(" (m INTEGER NOT NULL, version INTEGER NOT NULL)")};
    for (const QString &watched : tablesOf(refs)) {
        QStringList columns;
        for (const Reference &r : refs)
            if (r.table == watched)
                columns << r.column;
        const QString name = QStringLiteral("CREATE TEMP TRIGGER tolvane_refs_") + watched.toLower();
        const QString on = QStringLiteral(" ON main.") + watched;
        const QString raise = QStringLiteral(" BEGIN UPDATE ") + QString::fromLatin1(kRefsTable)
                              + QStringLiteral(" SET m = max(m, ") + QString::fromLatin1(kListFunction)
                              + QStringLiteral("(NEW.") + columns.join(QStringLiteral(", NEW."))
                              + QStringLiteral(")); END");
        statements << name + QStringLiteral("_ins AFTER INSERT") + on + raise
                   << name + QStringLiteral("_upd AFTER UPDATE OF ") + columns.join(QStringLiteral(", ")) + on
                          + raise;
    }
    // All or nothing: a trigger without its table would make every write fail.
    Sql::Transaction t(db);
    if (!t.isActive())
        return false;
    for (const QString &sql : statements)
        if (!q.exec(sql))
            return false;
    if (!Sql::execBound(q, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (m, version) VALUES (?, ?)"),
                        {m, dataVersion}))
        return false;
    q.finish();
    return t.commit();
}

// The largest course id that the league file at `path` (not the open league) refers to: 0 for
// an SQLite database without the league tables; an error naming the file when it cannot be read.
QSqlError fileCourseRefs(const QString &path, qint64 *out)
{
    *out = 0;
    auto naming = [&path](const QSqlError &e) { return Sql::aboutFile(e, path); };
    Sql::TempConnection other(path, Sql::TempConnection::Existing);
    if (!other.isOpen())
        return naming(other.error());
    QSqlError err;
    const QStringList names = Sql::tableNames(other.db(), &err);
    if (!err.isValid() && Sql::hasTables(names, tablesOf(courseReferencesInLeague())))
        largest(other.db(), courseReferencesInLeague(), out, &err);
    return err.isValid() ? naming(err) : QSqlError();
}

} // namespace

QList<Reference> golferReferences()
{
    return {{QStringLiteral("PersData"), QStringLiteral("GolferID"), Form::Key},
            {QStringLiteral("PersScores"), QStringLiteral("GolferID"), Form::Id},
            {QStringLiteral("PersScores"), QStringLiteral("Partners"), Form::IdList},
            {QStringLiteral("Events"), QStringLiteral("ParticList"), Form::IdList},
            {QStringLiteral("Events"), QStringLiteral("Groups"), Form::IdList}};
}

QList<Reference> eventReferences()
{
    return {{QStringLiteral("Events"), QStringLiteral("recID"), Form::Key},
            {QStringLiteral("PersScores"), QStringLiteral("EvID"), Form::Id}};
}

QList<Reference> roundReferences() { return {{QStringLiteral("PersScores"), QStringLiteral("DataID"), Form::Key}}; }

QList<Reference> courseReferencesInCourses()
{
    return {{QStringLiteral("Courses"), QStringLiteral("CourseID"), Form::Key}};
}

QList<Reference> courseReferencesInLeague()
{
    return {{QStringLiteral("PersScores"), QStringLiteral("plCourseID"), Form::Id},
            {QStringLiteral("Events"), QStringLiteral("CourseID"), Form::LeadingId}};
}

qint64 largestInList(const QString &text) { return maxIdInList(text.toUtf8()); }

bool largest(const QSqlDatabase &db, const QList<Reference> &refs, qint64 *out, QSqlError *error)
{
    *out = 0;
    if (!defineFunctions(db)) {
        if (error)
            *error = QSqlError(QString(), QStringLiteral("The database cannot be read for new identifiers."),
                               QSqlError::ConnectionError, QStringLiteral("0"));
        return false;
    }
    qint64 m = 0;
    // One walk per table, every column of it read on the way.
    for (const QString &table : tablesOf(refs)) {
        QStringList readers;
        bool key = false;
        for (const Reference &r : refs)
            if (r.table == table) {
                readers << QStringLiteral("MAX(") + readerOf(r) + u')';
                key = key || r.form == Form::Key;
            }
        QSqlQuery q(db);
        if (!Sql::execRead(q, QStringLiteral("SELECT ") + readers.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table,
                           {}, error))
            return false;
        if (q.next())
            for (int i = 0; i < readers.size(); ++i)
                m = qMax(m, q.value(i).toLongLong());
        // AUTOINCREMENT keeps the largest key a table ever handed out; other tables (and older
        // files) have no record of it.
        QSqlQuery seq(db);
        if (key && Sql::execRead(seq, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table})
            && seq.next())
            m = qMax(m, seq.value(0).toLongLong());
    }
    *out = m;
    return true;
}

qint64 golfer(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return -1;
    qint64 dataVersion = 0;
    if (!Sql::scalar(db, QStringLiteral("PRAGMA data_version"), &dataVersion))
        return -1;
    qint64 m = 0;
    if (const std::optional<qint64> kept = keptGolferRef(db, dataVersion)) {
        m = *kept;
    } else {
        if (!largest(db, golferReferences(), &m))
            return -1;
        if (!keepGolferRef(db, m, dataVersion))
            return m + 1;
        m = keptGolferRef(db, dataVersion).value_or(m);   // with the ids handed out before
    }
    // The id handed out counts as referenced, so two callers never get the same one.
    const qint64 id = m + 1;
    QSqlQuery q(db);
    Sql::execBound(q, QStringLiteral("UPDATE temp.") + QString::fromLatin1(kRefsTable) + QStringLiteral(" SET m = max(m, ?)"),
                   {id});
    return id;
}

qint64 event(const QSqlDatabase &db, QSqlError *error)
{
    qint64 m = 0;
    return largest(db, eventReferences(), &m, error) ? m + 1 : -1;
}

qint64 round(const QSqlDatabase &db, QSqlError *error)
{
    qint64 m = 0;
    return largest(db, roundReferences(), &m, error) ? m + 1 : -1;
}

qint64 course(const QSqlDatabase &courses, const QSqlDatabase &league, const QString &leagueFolder, QString *cause)
{
    if (!courses.isOpen())
        return -1;
    qint64 m = 0;
    if (!largest(courses, courseReferencesInCourses(), &m))
        return -1;
    // Every league of the folder may refer to a course, also to one that has been deleted since;
    // a league that cannot be read might refer to any, so then no number is handed out at all.
    if (league.isOpen()) {
        qint64 refs = 0;
        if (!largest(league, courseReferencesInLeague(), &refs))
            return -1;
        m = qMax(m, refs);
    }
    const QString open = league.isOpen() ? QFileInfo(league.databaseName()).absoluteFilePath() : QString();
    if (!leagueFolder.isEmpty()) {
        const QFileInfoList items = QDir(leagueFolder).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files);
        for (const QFileInfo &fi : items) {
            if (!open.isEmpty() && fi.absoluteFilePath() == open)
                continue;
            qint64 refs = 0;
            const QSqlError err = fileCourseRefs(fi.absoluteFilePath(), &refs);
            if (err.isValid()) {
                if (cause)
                    *cause = QStringLiteral("The league database \"%1\" could not be read, and a new course must not "
                                            "take a number that its events still use. Nothing was saved.\n\n%2")
                                 .arg(fi.fileName(), Sql::dbErrorText(err));
                return -1;
            }
            m = qMax(m, refs);
        }
    }
    return m + 1;
}

} // namespace NextIds
