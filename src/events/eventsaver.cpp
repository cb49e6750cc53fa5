/*
 * Writes Events rows for the event window: missingEntry checks the three required entries in
 * order, insert stores a new row under EventStore::nextID, and update rewrites a stored row after
 * reading it again. Each write opens a DBCtrl::Transaction and copies a failure into `error`;
 * every early return skips the commit.
 */
#include "events/eventsaver.h"

#include "store/dbctrl.h"
#include "store/eventstore.h"

EventSaver EventSaver::league() { return EventSaver(DBCtrl::VextData()); }

namespace {
void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}
} // namespace

EventSaver::Missing EventSaver::missingEntry(const EventRecord &rec)
{
    if (rec.eventName.isEmpty())
        return Missing::Name;
    if (rec.courseID.isEmpty())
        return Missing::Course;
    if (rec.eventDate.isEmpty())
        return Missing::Date;
    return Missing::None;
}

bool EventSaver::insert(EventRecord &rec, QSqlError *error) const
{
    DBCtrl::Transaction tx(db_);
    if (!tx.isActive()) {
        setError(error, tx.lastError());
        return false;
    }
    const EventStore store(db_);
    // nextID gets `error` directly, so its own failure is already reported there.
    const qint64 id = store.nextID(error);
    if (id < 1)
        return false;
    EventRecord row = rec;
    row.isFinal = false;
    if (const Sql::WriteOutcome out = store.insert(row, id); !out) {
        setError(error, out.error());
        return false;
    }
    if (!tx.commit()) {
        setError(error, tx.lastError());
        return false;
    }
    // The caller's record takes the written row only after the commit, so a failed insert leaves
    // it as it was.
    rec = row;
    return true;
}

EventSaver::Update EventSaver::update(const EventRecord &rec, QSqlError *error) const
{
    DBCtrl::Transaction tx(db_);
    if (!tx.isActive()) {
        setError(error, tx.lastError());
        return Update::Failed;
    }
    const EventStore store(db_);
    QSqlError readError;
    // A recID of 0 or less skips the read and ends as Missing; readError tells a read failure
    // apart from a missing row.
    const std::optional<EventRecord> stored = rec.recID > 0 ? store.find(rec.recID, &readError) : std::nullopt;
    if (readError.isValid()) {
        setError(error, readError);
        return Update::Failed;
    }
    if (!stored)
        return Update::Missing;
    // A finalised row is left alone, so a save from the window never clears isFinal.
    if (stored->isFinal)
        return Update::Final;
    EventRecord row = rec;
    row.isFinal = false;
    if (const Sql::WriteOutcome out = store.update(row); !out) {
        setError(error, out.error());
        return Update::Failed;
    }
    if (!tx.commit()) {
        setError(error, tx.lastError());
        return Update::Failed;
    }
    return Update::Saved;
}
