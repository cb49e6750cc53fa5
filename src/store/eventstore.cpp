#include "store/eventstore.h"

#include "store/dbctrl.h"
#include "store/writeerrors.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

QSqlError missingRow()
{
    return QSqlError(QString(), QStringLiteral("The event no longer exists."), QSqlError::StatementError,
                     QStringLiteral("0"));
}

QVariantList columnValues(const EventRecord &r)
{
    return {r.eventName, r.courseID, r.eventDate, r.eventTime, r.holeTot, DBCtrl::storedText(r.particList),
            DBCtrl::storedText(r.groups), r.notes,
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
    if (!DBCtrl::execRead(q, QStringLiteral("SELECT * FROM Events ORDER BY recID"), {}, error))
        return out;
    while (q.next())
        out << fromQuery(q);
    return out;
}

std::optional<EventRecord> EventStore::find(qint64 recID, QSqlError *error) const
{
    QSqlQuery q(db_);
    if (!DBCtrl::execRead(q, QStringLiteral("SELECT * FROM Events WHERE recID = ?"), {recID}, error) || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

qint64 EventStore::nextID(QSqlError *error) const
{
    QSqlQuery q(db_);
    qint64 m = 0;
    for (const char *sql : {"SELECT MAX(recID) FROM Events", "SELECT MAX(EvID) FROM PersScores"}) {
        if (!DBCtrl::execRead(q, QString::fromLatin1(sql), {}, error))
            return -1;
        if (q.next())
            m = qMax(m, q.value(0).toLongLong());
    }
    // AUTOINCREMENT keeps the largest id ever handed out; older files may lack the table.
    if (DBCtrl::execRead(q, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Events'"), {}) && q.next())
        m = qMax(m, q.value(0).toLongLong());
    return m + 1;
}

bool EventStore::insert(EventRecord &rec, qint64 newID, QSqlError *error) const
{
    QSqlQuery q(db_);
    QVariantList values{newID};
    values += columnValues(rec);
    if (!DBCtrl::execBound(q, QStringLiteral("INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, "
                               "ParticList, Groups, Notes, isFinal) VALUES (?,?,?,?,?,?,?,?,?,?)"),
             values, error))
        return false;
    rec.recID = newID;
    return true;
}

bool EventStore::update(const EventRecord &rec, QSqlError *error) const
{
    QVariantList values = columnValues(rec);
    values << rec.recID;
    return WriteErrors::rewriteBound(db_,
                                     QStringLiteral("UPDATE Events SET EventName = ?, CourseID = ?, EventDate = ?, "
                                                    "EventTime = ?, HoleTot = ?, ParticList = ?, Groups = ?, "
                                                    "Notes = ?, isFinal = ? WHERE recID = ?"),
                                     values, missingRow(), error);
}

bool EventStore::setFinal(qint64 recID, bool isFinal, QSqlError *error) const
{
    return WriteErrors::rewriteBound(db_, QStringLiteral("UPDATE Events SET isFinal = ? WHERE recID = ?"),
                                     {isFinal ? 1 : 0, recID}, missingRow(), error);
}

bool EventStore::remove(qint64 recID, QSqlError *error) const
{
    QSqlQuery q(db_);
    return DBCtrl::execBound(q, QStringLiteral("DELETE FROM Events WHERE recID = ?"), {recID}, error);
}
