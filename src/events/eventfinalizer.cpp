/*
 * Checks stored scores and finalises league events. MissingScoreCheck matches an event's stored
 * rounds against the golfers in each box and reports the first group with no cards, with a golfer
 * lacking a card, or with only incomplete cards. EventFinalizer::finalize reads the event inside
 * one transaction, stops if it is missing or already final, and writes a newly computed handicap
 * index for each listed golfer who is on the roster and has enough differentials. It then marks
 * the event final and commits.
 */
#include "events/eventfinalizer.h"

#include "app/globals2.h"
#include "golfers/hdcpcalculator.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/golferstore.h"
#include "store/scorestore.h"

#include <QHash>
#include <QVariant>

// ---- missing scores -------------------------------------------------------------------------------

bool MissingScoreCheck::isComplete(const QString &grossScores, int holes)
{
    // A card is complete when its first `holes` comma-separated fields are all whole numbers above
    // 0. Later fields are ignored, so an 18-field card passes a nine-hole check if its first nine
    // are filled; a blank or "0" fails.
    const QStringList f = grossScores.split(u',');
    if (f.size() < holes)
        return false;
    for (int i = 0; i < holes; ++i) {
        bool ok = false;
        const qint64 v = f.at(i).trimmed().toLongLong(&ok);
        if (!ok || v <= 0)
            return false;
    }
    return true;
}

MissingScoreCheck::Result MissingScoreCheck::check(const QList<RoundRecord> &eventRounds,
                                                   const QList<QList<qint64>> &boxes, bool is9)
{
    const int holes = is9 ? 9 : 18;
    // (group, golfer) -> whether some record of that golfer in that group is complete
    QHash<int, QHash<qint64, bool>> cards;
    for (const RoundRecord &r : eventRounds) {
        // One complete record is enough: the flag is ORed over every record of the same golfer in
        // the same group.
        bool &complete = cards[r.groupID][r.golferID];
        complete = complete || isComplete(r.grossScores, holes);
    }
    // Box i is group i + 1, and empty boxes are skipped. The first failing group decides, and
    // within it a group with no cards comes before a golfer without one, which comes before an
    // incomplete card.
    for (int i = 0; i < boxes.size(); ++i) {
        const QList<qint64> &golfers = boxes.at(i);
        if (golfers.isEmpty())
            continue;
        const int group = i + 1;
        const auto groupCards = cards.constFind(group);
        if (groupCards == cards.constEnd())
            return {Kind::NoScores, group};
        for (qint64 id : golfers)
            if (!groupCards->contains(id))
                return {Kind::GolferWithout, group};
        for (qint64 id : golfers)
            if (!groupCards->value(id))
                return {Kind::Incomplete, group};
    }
    // A default Result means every filled group passed.
    return {};
}

std::optional<MissingScoreCheck::Result> MissingScoreCheck::run(const QSqlDatabase &league, qint64 eventID,
                                                                const QList<QList<qint64>> &boxes, bool is9,
                                                                QSqlError *error)
{
    QSqlError readError;
    const QList<RoundRecord> rounds = ScoreStore(league).byEvent(eventID, &readError);
    // A read error gives no result at all rather than a check made on partial rounds.
    if (readError.isValid()) {
        if (error)
            *error = readError;
        return std::nullopt;
    }
    return check(rounds, boxes, is9);
}

std::optional<MissingScoreCheck::Result> MissingScoreCheck::run(qint64 eventID, const QList<QList<qint64>> &boxes,
                                                                bool is9, QSqlError *error)
{
    // Uses the league connection from DBCtrl::VextData().
    return run(DBCtrl::VextData(), eventID, boxes, is9, error);
}

// ---- finalising -----------------------------------------------------------------------------------

EventFinalizer EventFinalizer::league(int minScores) { return EventFinalizer(DBCtrl::VextData(), minScores); }

EventFinalizer::Result EventFinalizer::finalize(qint64 recID, const QList<qint64> &golferIDs) const
{
    Result result;
    DBCtrl::Transaction tx(db_);
    if (!tx.isActive()) {
        result.error = tx.lastError();
        return result;
    }
    const EventStore events(db_);
    // A recID of 0 or less is treated as not stored, without reading.
    const std::optional<EventRecord> event = recID > 0 ? events.find(recID, &result.error) : std::nullopt;
    if (result.error.isValid())
        return result;
    if (!event) {
        result.outcome = Outcome::NotStored;
        return result;
    }
    if (event->isFinal) {
        result.outcome = Outcome::AlreadyFinal;
        return result;
    }

    // Every golfer's newest differentials in one read; each index is written through the golfer
    // store, inside this transaction.
    const QHash<qint64, QStringList> newest = HdcpCalculator::newestStoredOf(db_, golferIDs, &result.error);
    if (result.error.isValid())
        return result;
    const GolferStore golfers(db_);
    for (qint64 id : golferIDs) {
        // Golfers missing from the roster are listed in the result and skipped; they do not stop
        // the event from being finalised.
        const bool onRoster = golfers.exists(id, &result.error);
        if (result.error.isValid())
            return result;
        if (!onRoster) {
            result.notOnRoster << id;
            continue;
        }
        // minScores_ sets the least number of differentials needed; below it the text is empty.
        const QString index = HdcpCalculator::indexFromStored(newest.value(id), minScores_);
        if (index.isEmpty())
            continue;   // too few differentials: the index stays as it is
        if (const Sql::WriteOutcome out = golfers.setHdcpIndex(id, Globals2::gItemValue(index)); !out) {
            result.error = out.error();
            return result;
        }
        result.indexesWritten << id;
    }
    if (const Sql::WriteOutcome out = events.setFinal(recID, true); !out) {
        result.error = out.error();
        return result;
    }
    if (!tx.commit()) {
        result.error = tx.lastError();
        // After a failed commit the result names no written indexes.
        result.indexesWritten.clear();
        return result;
    }
    result.outcome = Outcome::Finalised;
    return result;
}
