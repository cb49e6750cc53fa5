#include "store/eventstore.h"

#include "store/dbctrl.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}

QSqlError missingRow()
{
    return QSqlError(QString(), QStringLiteral("The event no longer exists."), QSqlError::StatementError,
                     QStringLiteral("0"));
}

// Prepares `sql`, binds `values` and runs it; false with the error filled on failure.
bool run(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error)
{
    if (!q.prepare(sql)) {
        setError(error, q.lastError());
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    setError(error, q.lastError());
    return false;
}

QVariantList columnValues(const EventRecord &r)
{
    return {r.eventName, r.courseID, r.eventDate, r.eventTime, r.holeTot, r.particList, r.groups, r.notes,
            r.isFinal ? 1 : 0};
}

} // namespace

EventRecord EventStore::fromQuery(const QSqlQuery &q)
{
    const QSqlRecord rec = q.record();
    auto value = [&](const char *name) { return q.value(rec.indexOf(QLatin1String(name))); };
    EventRecord r;
    r.recID = value("recID").toLongLong();
    r.eventName = value("EventName").toString();
    r.courseID = value("CourseID").toString();
    r.eventDate = value("EventDate").toString();
    r.eventTime = value("EventTime").toString();
    r.holeTot = value("HoleTot").toInt();
    r.particList = value("ParticList").toString();
    r.groups = value("Groups").toString();
    r.notes = value("Notes").toString();
    r.isFinal = DBCtrl::sqlBool(value("isFinal"));
    return r;
}

EventStore EventStore::league() { return EventStore(DBCtrl::VextData()); }

QList<EventRecord> EventStore::all(QSqlError *error) const
{
    QList<EventRecord> out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!run(q, QStringLiteral("SELECT * FROM Events ORDER BY recID"), {}, error))
        return out;
    while (q.next())
        out << fromQuery(q);
    return out;
}

std::optional<EventRecord> EventStore::find(qint64 recID, QSqlError *error) const
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!run(q, QStringLiteral("SELECT * FROM Events WHERE recID = ?"), {recID}, error) || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

qint64 EventStore::nextID(QSqlError *error) const
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    qint64 m = 0;
    for (const char *sql : {"SELECT MAX(recID) FROM Events", "SELECT MAX(EvID) FROM PersScores"}) {
        if (!run(q, QString::fromLatin1(sql), {}, error))
            return -1;
        if (q.next())
            m = qMax(m, q.value(0).toLongLong());
    }
    // AUTOINCREMENT keeps the largest id ever handed out; older files may lack the table.
    if (run(q, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Events'"), {}, nullptr) && q.next())
        m = qMax(m, q.value(0).toLongLong());
    return m + 1;
}

bool EventStore::insert(EventRecord &rec, qint64 newID, QSqlError *error) const
{
    QSqlQuery q(db_);
    QVariantList values{newID};
    values += columnValues(rec);
    if (!run(q, QStringLiteral("INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, "
                               "ParticList, Groups, Notes, isFinal) VALUES (?,?,?,?,?,?,?,?,?,?)"),
             values, error))
        return false;
    rec.recID = newID;
    return true;
}

bool EventStore::update(const EventRecord &rec, QSqlError *error) const
{
    QSqlQuery q(db_);
    QVariantList values = columnValues(rec);
    values << rec.recID;
    if (!run(q, QStringLiteral("UPDATE Events SET EventName = ?, CourseID = ?, EventDate = ?, EventTime = ?, "
                               "HoleTot = ?, ParticList = ?, Groups = ?, Notes = ?, isFinal = ? WHERE recID = ?"),
             values, error))
        return false;
    if (q.numRowsAffected() < 1) {
        setError(error, missingRow());
        return false;
    }
    return true;
}

bool EventStore::setFinal(qint64 recID, bool isFinal, QSqlError *error) const
{
    QSqlQuery q(db_);
    if (!run(q, QStringLiteral("UPDATE Events SET isFinal = ? WHERE recID = ?"), {isFinal ? 1 : 0, recID}, error))
        return false;
    if (q.numRowsAffected() < 1) {
        setError(error, missingRow());
        return false;
    }
    return true;
}

bool EventStore::remove(qint64 recID, QSqlError *error) const
{
    QSqlQuery q(db_);
    return run(q, QStringLiteral("DELETE FROM Events WHERE recID = ?"), {recID}, error);
}
