/*
 * Fills StoredGolferFacts for one set of golfers from three queries: PersData for handicap
 * indexes, PersScores for partner texts and Events for the count of final events. Rows of golfers
 * not asked for are skipped. load clears everything first, so it can be called again for a new
 * set. A failed query returns false with its error, leaving whatever was read before it.
 */
#include "grouping/golferfacts.h"

#include "store/dbctrl.h"

#include <QSet>
#include <QSqlQuery>

namespace {
bool run(QSqlQuery &q, const QString &sql, QSqlError *error)
{
    // Forward-only suits the single pass each loop makes over its results.
    q.setForwardOnly(true);
    if (q.prepare(sql) && q.exec())
        return true;
    if (error)
        *error = q.lastError();
    return false;
}
} // namespace

bool StoredGolferFacts::load(const QStringList &golferIDs, QSqlError *error)
{
    indexes_.clear();
    partners_.clear();
    finalEvents_ = 0;
    const QSet<QString> wanted(golferIDs.begin(), golferIDs.end());

    QSqlQuery q(db_);
    if (!run(q, QStringLiteral("SELECT GolferID, HdcpIndex FROM PersData"), error))
        return false;
    QSet<QString> seenTwice;
    while (q.next()) {
        const QString id = q.value(0).toString();
        if (!wanted.contains(id))
            continue;
        // A golfer must have exactly one row to have an index, as for DBCtrl::getHdcpIndex.
        if (indexes_.contains(id))
            seenTwice.insert(id);
        indexes_.insert(id, q.value(1).toDouble());
    }
    for (const QString &id : seenTwice)
        indexes_.remove(id);

    // Ordering by DataID keeps each golfer's Partners texts in record order when they are joined.
    if (!run(q, QStringLiteral("SELECT GolferID, Partners FROM PersScores ORDER BY DataID"), error))
        return false;
    QHash<QString, QStringList> lists;
    while (q.next()) {
        const QString id = q.value(0).toString();
        if (wanted.contains(id))
            lists[id] << q.value(1).toString();
    }
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        partners_.insert(it.key(), it.value().join(u','));

    if (!run(q, QStringLiteral("SELECT isFinal FROM Events"), error))
        return false;
    // Each Events row whose isFinal reads true through DBCtrl::sqlBool adds one.
    while (q.next())
        if (DBCtrl::sqlBool(q.value(0)))
            ++finalEvents_;
    return true;
}
