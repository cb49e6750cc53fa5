#pragma once
// EventStore: the Events rows of one league database.
//
// Built from the connection it works on; every value is bound; errors go to `error` (when
// given) and nothing prompts. Writes do not open a transaction of their own: callers wrap
// several writes (an event and its score rows, the new indexes and the final flag) in one
// Sql::Transaction.

#include "store/eventrecord.h"
#include "store/sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <optional>

class QSqlQuery;

class EventStore
{
public:
    explicit EventStore(const QSqlDatabase &db) : db_(db) {}
    // The store of the open league (Connections::league()).
    static EventStore league();

    // Every event, in recID order.
    QList<EventRecord> all(QSqlError *error = nullptr) const;
    std::optional<EventRecord> find(qint64 recID, QSqlError *error = nullptr) const;

    // The id for a new event (NextIds::event): one more than every recID stored, every EvID
    // score rows still carry and every id the table ever handed out, so an id is never reused;
    // -1 when the database cannot be read.
    qint64 nextID(QSqlError *error = nullptr) const;

    // Inserts the event under `newID` (callers take it from nextID) and sets rec.recID to it.
    Sql::WriteOutcome insert(EventRecord &rec, qint64 newID) const;
    // Rewrites every column but recID of the row rec.recID; Gone when it is no longer there.
    Sql::WriteOutcome update(const EventRecord &rec) const;
    Sql::WriteOutcome setFinal(qint64 recID, bool isFinal) const;
    // Deletes the event row only (its score rows: ScoreStore::removeEvent, in the same transaction).
    Sql::WriteOutcome remove(qint64 recID) const;

    static EventRecord fromQuery(const QSqlQuery &q);

private:
    QSqlDatabase db_;
};
