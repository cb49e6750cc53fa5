#pragma once
// Closing an event's books.
//
// MissingScoreCheck: before finalising (and before the money totals), every golfer of every
// group box in use must have a score record of this event and his box (PersScores EvID, GroupID,
// GolferID) whose first 9 (9-hole event) or 18 holes all hold positive whole numbers. The first
// box that fails is named.
//
// EventFinalizer: recomputes the handicap index of every golfer placed in a box from his newest
// stored differentials (HdcpCalculator::indexFromStored) and marks the event final; the new
// indexes and isFinal are written in one transaction, so either all of it is stored or nothing.

#include "store/roundrecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>

class MissingScoreCheck
{
public:
    enum class Kind {
        None,            // every golfer has a complete card
        NoScores,        // the box's group has no score record at all
        GolferWithout,   // at least one golfer of the box has no score record
        Incomplete       // a golfer's record lacks a score on one of the event's holes
    };
    struct Result
    {
        Kind kind = Kind::None;
        int group = 0;   // the failing box's number (1 to 30)
        bool operator==(const Result &) const = default;
    };

    // `boxes`: the golfer ids of each box in use, box 1 first; empty boxes are passed over.
    static Result check(const QList<RoundRecord> &eventRounds, const QList<QList<qint64>> &boxes, bool is9);
    // Reads the event's rounds from `league` first; a read error is a failure with `error` set.
    static std::optional<Result> run(const QSqlDatabase &league, qint64 eventID,
                                     const QList<QList<qint64>> &boxes, bool is9, QSqlError *error = nullptr);
    // The same on the open league (DBCtrl::VextData()).
    static std::optional<Result> run(qint64 eventID, const QList<QList<qint64>> &boxes, bool is9,
                                     QSqlError *error = nullptr);
    // Whether a stored GrossScores text holds positive whole numbers on its first `holes` holes.
    static bool isComplete(const QString &grossScores, int holes);
};

class EventFinalizer
{
public:
    EventFinalizer(const QSqlDatabase &league, int minScores) : db_(league), minScores_(minScores) {}
    // The finaliser of the open league (DBCtrl::VextData()).
    static EventFinalizer league(int minScores);

    enum class Outcome { Finalised, NotStored, AlreadyFinal, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QSqlError error;                 // Failed: what the database said
        QList<qint64> indexesWritten;    // golfers whose index was stored
        QList<qint64> notOnRoster;       // golfers without a PersData row (nothing written for them)
    };

    // `golferIDs`: every golfer placed in a box in use.
    Result finalize(qint64 recID, const QList<qint64> &golferIDs) const;

private:
    QSqlDatabase db_;
    int minScores_;
};
