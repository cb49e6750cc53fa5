/*
 * Moves an event's money amounts between its score records and Money lines. read turns each
 * record's stored winnings double into Money, and write turns each line back into a double and
 * updates its record by DataID inside one transaction. The overloads without a database use
 * DBCtrl::VextData(). total and changed work on amounts only and touch no database.
 */
#include "results/moneytotals.h"

#include "store/dbctrl.h"
#include "store/scorestore.h"

namespace MoneyTotals {

QList<Line> read(const QSqlDatabase &db, qint64 eventID, QSqlError *error)
{
    QList<Line> out;
    const QList<RoundRecord> rows = ScoreStore(db).byEvent(eventID, error);
    out.reserve(rows.size());
    for (const RoundRecord &r : rows)
        out << Line{r.dataID, r.golferID, Money::fromDouble(r.weeklyWinnings)};
    return out;
}

bool write(const QSqlDatabase &db, const QList<Line> &lines, QSqlError *error)
{
    // The transaction is opened before any update; if it cannot start, nothing is written and
    // false is returned.
    DBCtrl::Transaction tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.lastError();
        return false;
    }
    const ScoreStore store(db);
    for (const Line &line : lines)
        if (const Sql::WriteOutcome out = store.updateWinnings(line.dataID, line.amount.toDouble()); !out) {
            if (error)
                *error = out.error();
            return false;   // the transaction rolls back as it goes
        }
    // A failed commit is reported the same way as a failed update.
    if (!tx.commit()) {
        if (error)
            *error = tx.lastError();
        return false;
    }
    return true;
}

QList<Line> read(qint64 eventID, QSqlError *error) { return read(DBCtrl::VextData(), eventID, error); }

bool write(const QList<Line> &lines, QSqlError *error) { return write(DBCtrl::VextData(), lines, error); }

// Adds from zero and stops at the first sum plus refuses; an empty list totals $0.00.
std::optional<Money> total(const QList<Money> &amounts)
{
    Money sum;
    for (const Money &m : amounts) {
        const std::optional<Money> next = sum.plus(m);
        if (!next)
            return std::nullopt;
        sum = *next;
    }
    return sum;
}

bool changed(const QList<Line> &stored, const QStringList &typed)
{
    if (stored.size() != typed.size())
        return true;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const std::optional<Money> amount = Money::parse(typed.at(i));
        // Only the typed side is rounded to cents, so a stored 23450 units against a typed "$2.35"
        // (23500 units) compares unequal.
        if (!amount || amount->roundedToCents() != stored.at(i).amount)
            return true;
    }
    return false;
}

} // namespace MoneyTotals
