#pragma once
// EventStore: the Events rows of one league database.
//
// Built from the connection it works on; every value is bound; errors go to `error` (when
// given) and nothing prompts. Writes do not open a transaction of their own: callers wrap
// several writes (an event and its score rows, the new indexes and the final flag) in one
// DBCtrl::Transaction.

#include "store/eventrecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <optional>

class QSqlQuery;

class EventStore
{
public:
    explicit EventStore(const QSqlDatabase &db) : db_(db) {}
    // The store of the open league (DBCtrl::VextData()).
    static EventStore league();

    // Every event, in recID order.
    QList<EventRecord> all(QSqlError *error = nullptr) const;
    std::optional<EventRecord> find(qint64 recID, QSqlError *error = nullptr) const;

    // The id for a new event: one more than every recID stored, every EvID score rows still
    // carry and every id the table ever handed out, so an id is never reused; -1 when the
    // database cannot be read.
    qint64 nextID(QSqlError *error = nullptr) const;

    // Inserts the event under `newID` (callers take it from nextID) and sets rec.recID to it.
    bool insert(EventRecord &rec, qint64 newID, QSqlError *error = nullptr) const;
    // Rewrites every column but recID of the row rec.recID; false (with an error) when it is gone.
    bool update(const EventRecord &rec, QSqlError *error = nullptr) const;
    bool setFinal(qint64 recID, bool isFinal, QSqlError *error = nullptr) const;
    // Deletes the event row only (its score rows: ScoreStore::removeEvent, in the same transaction).
    bool remove(qint64 recID, QSqlError *error = nullptr) const;

    static EventRecord fromQuery(const QSqlQuery &q);

private:
    QSqlDatabase db_;
};
