/*
 * Reads event and score data through EventStore, ScoreStore and a direct PersScores query and
 * turns it into the text the single-event report shows. finalisedEvents filters EventStore's list
 * by isFinal, and golferIDsOfGroups splits a stored groups text without touching the database.
 * playerResult looks up one golfer's first record and builds the three cells; the winnings come
 * from the raw query value rather than the RoundRecord, so a missing or non-numeric amount is
 * shown as it is stored.
 */
#include "results/singleeventresults.h"

#include "app/globals2.h"
#include "results/money.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace SingleEventResults {

QList<EventChoice> finalisedEvents(const QSqlDatabase &db, QSqlError *error)
{
    QList<EventChoice> out;
    for (const EventRecord &e : EventStore(db).all(error))
        if (e.isFinal)
            out << EventChoice{e.recID, e.eventName};
    return out;
}

QList<EventChoice> finalisedEvents(QSqlError *error) { return finalisedEvents(DBCtrl::VextData(), error); }

QStringList golferIDsOfGroups(const QString &groups)
{
    QStringList ids;
    if (groups.isEmpty())
        return ids;
    for (const QString &group : groups.split(u'\t')) {
        if (group.isEmpty())
            continue;
        for (const QString &golfer : group.split(u',')) {
            // The text before the first "^" is the id, or the whole entry when it has none:
            // "12^Smith,15^Jones\t\t20" yields "12", "15", "20".
            const QString id = golfer.section(u'^', 0, 0).trimmed();
            if (!id.isEmpty())
                ids << id;
        }
    }
    return ids;
}

namespace {

// The winnings cell: the stored amount as money, "$" alone when none is stored, and a stored
// text that is not a number as it stands.
QString winningsText(const QVariant &stored)
{
    // Null or blank gives "$"; "n/a" gives "$n/a"; 12.5 gives "$12.50".
    if (stored.isNull())
        return QStringLiteral("$");
    const QString text = stored.toString().trimmed();
    if (text.isEmpty())
        return QStringLiteral("$");
    bool ok = false;
    const double amount = stored.toDouble(&ok);
    if (!ok)
        return QStringLiteral("$") + text;
    return Money::fromDouble(amount).format();
}

} // namespace

PlayerResult playerResult(const QSqlDatabase &db, const QString &eventID, const QString &golferID,
                          QSqlError *error)
{
    PlayerResult out;
    bool evOk = false;
    bool golferOk = false;
    // Ids that are not whole numbers leave `found` false and skip the query.
    const qint64 ev = eventID.trimmed().toLongLong(&evOk);
    const qint64 golfer = golferID.trimmed().toLongLong(&golferOk);
    if (!evOk || !golferOk)
        return out;
    QSqlQuery q(db);
    // A failed query or no matching row also leaves `found` false with empty cells.
    if (!DBCtrl::execRead(q,
                          QStringLiteral("SELECT * FROM PersScores WHERE EvID = ? AND GolferID = ? ORDER BY DataID LIMIT 1"),
                          {ev, golfer}, error)
        || !q.next())
        return out;
    const RoundRecord r = ScoreStore::fromQuery(q);
    // Sums a comma-separated list with gParseTotalsOfArray; an empty text is passed as an empty
    // list rather than one empty item.
    auto listTotal = [](const QString &text) {
        return QString::number(Globals2::gParseTotalsOfArray(text.isEmpty() ? QStringList() : text.split(u',')));
    };
    out.found = true;
    out.score = listTotal(r.grossScores);
    out.netScore = listTotal(r.netScores);
    // The column is looked up by name in this query's record, since SELECT * fixes no column
    // order.
    out.winnings = winningsText(q.value(q.record().indexOf(QStringLiteral("WeeklyWinnings"))));
    return out;
}

PlayerResult playerResult(const QString &eventID, const QString &golferID, QSqlError *error)
{
    return playerResult(DBCtrl::VextData(), eventID, golferID, error);
}

} // namespace SingleEventResults
