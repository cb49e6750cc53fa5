#pragma once
// CardRounds: the stored PersScores rows of one score card, read and written in one go.
//
// A card's players are found by golfer, course and event; scores and money come from that one
// row. Saving writes every given round in one transaction: a round whose row is still stored
// (dataID above 0) is rewritten, any other round is inserted, and the new ids are handed back
// only once the commit succeeded. On any failure nothing is written and the ids stay as they were.
//
//     CardRounds store = CardRounds::league();   // or CardRounds(db)
//     QList<std::optional<RoundRecord>> found = store.load(ids, courseID, evID, &err);
//     QList<RoundRecord> rounds = ...;                 // dataID from the loaded rows, 0 for new
//     if (!store.save(rounds, &err)) show(err);       // rounds[i].dataID holds the stored ids

#include "store/roundrecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <optional>

class CardRounds
{
public:
    explicit CardRounds(const QSqlDatabase &db) : db_(db) {}
    // The card rounds of the open league (DBCtrl::VextData()).
    static CardRounds league();

    // The stored round of each golfer (ids as text) on the course in the event; none where the
    // golfer has no row. An unreadable database gives the error and no rows.
    QList<std::optional<RoundRecord>> load(const QStringList &golferIDs, qint64 courseID, qint64 eventID,
                                           QSqlError *error = nullptr) const;

    // Writes the rounds in one transaction (see above). Refuses rounds of event 0 (an event that
    // was never stored) without writing anything.
    bool save(QList<RoundRecord> &rounds, QSqlError *error = nullptr) const;

private:
    QSqlDatabase db_;
};
