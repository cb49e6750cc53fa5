/*
 * Reads and writes a score card's rows through ScoreStore on the database connection the object
 * holds. load runs one query for the whole group and then, for each requested golfer in order,
 * keeps the last matching row. save refuses the whole list if any round has no stored event, then
 * in one transaction looks up whether each round's row still exists, updates or inserts it, and
 * copies the written list back to the caller only after the commit succeeds.
 */
#include "scorecard/cardrounds.h"

#include "store/dbctrl.h"
#include "store/scorestore.h"

CardRounds CardRounds::league() { return CardRounds(DBCtrl::VextData()); }

namespace {

// Callers may pass a null error pointer; the error is then dropped.
void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}

} // namespace

QList<std::optional<RoundRecord>> CardRounds::load(const QStringList &golferIDs, qint64 courseID, qint64 eventID,
                                                   QSqlError *error) const
{
    QList<qint64> ids;
    for (const QString &id : golferIDs) {
        bool ok = false;
        const qint64 golferID = id.trimmed().toLongLong(&ok);
        // An ID that cannot be read becomes -1 instead of being dropped, so the output stays
        // aligned position by position with golferIDs.
        ids << (ok ? golferID : -1);
    }
    // One walk of the table serves the whole group.
    QSqlError e;
    const QList<RoundRecord> rows = ScoreStore(db_).byEventGolfers(eventID, courseID, ids, &e);
    if (e.isValid()) {
        setError(error, e);
        // A failed query gives an empty list, not a list of empty entries.
        return {};
    }
    QList<std::optional<RoundRecord>> out;
    for (qint64 golferID : ids) {
        std::optional<RoundRecord> found;
        for (const RoundRecord &r : rows)   // in DataID order: the newest row wins
            if (r.golferID == golferID)
                found = r;
        // An empty optional marks a golfer with no row.
        out << found;
    }
    return out;
}

bool CardRounds::save(QList<RoundRecord> &rounds, QSqlError *error) const
{
    // Every round is checked before the transaction begins, so one bad round means nothing is
    // written.
    for (const RoundRecord &r : rounds)
        if (r.eventID <= 0) {
            setError(error, QSqlError(QString(), QStringLiteral("The event has not been stored yet."),
                                      QSqlError::StatementError, QStringLiteral("0")));
            return false;
        }

    DBCtrl::Transaction tx(db_);
    if (!tx.isActive()) {
        setError(error, tx.lastError());
        return false;
    }
    const ScoreStore store(db_);
    // Work is done on a copy, so on any failure the caller's rounds, ids included, stay as they
    // were.
    QList<RoundRecord> written = rounds;
    for (RoundRecord &r : written) {
        QSqlError e;
        bool stored = false;
        if (r.dataID > 0) {
            // A positive dataID is only trusted if the row can still be found; a dataID of 0 or
            // less always leads to an insert.
            stored = store.byId(r.dataID, &e).has_value();
            if (e.isValid()) {
                setError(error, e);
                return false;
            }
        }
        // A row deleted since the card was opened is written anew.
        const Sql::WriteOutcome out = stored ? store.update(r) : store.insert(r);
        if (!out) {
            setError(error, out.error());
            return false;
        }
    }
    if (!tx.commit()) {
        setError(error, tx.lastError());
        return false;
    }
    rounds = written;
    return true;
}
