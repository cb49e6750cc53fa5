/*
 * Reads and writes Events rows through the connection held in db_. fromQuery maps each row to an
 * EventRecord by column name. Reads go through Sql::execRead and Sql::readToEnd, so a failed read
 * yields an empty list or none, with error filled. Writes bind their values through
 * WriteErrors::bound or rewriteBound and answer a Sql::WriteOutcome. insert and update share
 * columnValues, so that list's order must match the column order of both statements.
 */
#include "store/eventstore.h"

#include "store/connections.h"
#include "store/nextids.h"
#include "store/writeerrors.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const QString kGoneText = QStringLiteral("The event no longer exists.");

// The order matches INSERT's columns after recID and UPDATE's SET list before the WHERE. isFinal
// is bound as 1 or 0.
QVariantList columnValues(const EventRecord &r)
{
    // (an empty text is bound as '': Sql::boundValue)
    return {r.eventName, r.courseID, r.eventDate, r.eventTime, r.holeTot, r.particList, r.groups, r.notes,
            r.isFinal ? 1 : 0};
}

} // namespace

EventRecord EventStore::fromQuery(const QSqlQuery &q)
{
    const QSqlRecord rec = q.record();
    // Columns are looked up by name, so the column order of SELECT * does not matter here.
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
    r.isFinal = Sql::sqlBool(value("isFinal"));
    return r;
}

EventStore EventStore::league() { return EventStore(Connections::league()); }

QList<EventRecord> EventStore::all(QSqlError *error) const
{
    QList<EventRecord> out;
    QSqlQuery q(db_);
    if (!Sql::execRead(q, QStringLiteral("SELECT * FROM Events ORDER BY recID"), {}, error))
        return out;
    while (q.next())
        out << fromQuery(q);
    // If the read fails part way, the rows gathered so far are dropped and an empty list is
    // returned, never a partial one.
    return Sql::readToEnd(q, error) ? out : QList<EventRecord>();
}

std::optional<EventRecord> EventStore::find(qint64 recID, QSqlError *error) const
{
    QSqlQuery q(db_);
    // A missing row and a failed read both give nullopt; only error tells them apart.
    if (!Sql::execRead(q, QStringLiteral("SELECT * FROM Events WHERE recID = ?"), {recID}, error) || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

qint64 EventStore::nextID(QSqlError *error) const { return NextIds::event(db_, error); }

Sql::WriteOutcome EventStore::insert(EventRecord &rec, qint64 newID) const
{
    QVariantList values{newID};
    values += columnValues(rec);
    const Sql::WriteOutcome out =
        WriteErrors::bound(db_, QStringLiteral("INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, "
                                               "HoleTot, ParticList, Groups, Notes, isFinal) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                           values);
    // rec.recID changes only after the write succeeded, so a failed insert leaves a new record at
    // id 0.
    if (out)
        rec.recID = newID;
    return out;
}

Sql::WriteOutcome EventStore::update(const EventRecord &rec) const
{
    QVariantList values = columnValues(rec);
    // recID is appended last to bind the WHERE placeholder.
    values << rec.recID;
    return WriteErrors::rewriteBound(db_,
                                     QStringLiteral("UPDATE Events SET EventName = ?, CourseID = ?, EventDate = ?, "
                                                    "EventTime = ?, HoleTot = ?, ParticList = ?, Groups = ?, "
                                                    "Notes = ?, isFinal = ? WHERE recID = ?"),
                                     values, kGoneText);
}

Sql::WriteOutcome EventStore::setFinal(qint64 recID, bool isFinal) const
{
    return WriteErrors::rewriteBound(db_, QStringLiteral("UPDATE Events SET isFinal = ? WHERE recID = ?"),
                                     {isFinal ? 1 : 0, recID}, kGoneText);
}

Sql::WriteOutcome EventStore::remove(qint64 recID) const
{
    // Unlike update and setFinal, this passes no text for a row that is no longer there.
    return WriteErrors::bound(db_, QStringLiteral("DELETE FROM Events WHERE recID = ?"), {recID});
}
