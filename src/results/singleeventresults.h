#pragma once
// SingleEventResults: what the single-event report reads of the league database, as plain
// functions: the finalised events to choose from, the golfers of an event's stored groups, and
// each golfer's gross total, net total and winnings.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace SingleEventResults {

struct EventChoice {
    qint64 recID = 0;
    QString name;
};

// The finalised events in recID order; empty when there are none or they cannot be read.
QList<EventChoice> finalisedEvents(const QSqlDatabase &db, QSqlError *error = nullptr);
QList<EventChoice> finalisedEvents(QSqlError *error = nullptr);   // of the open league

// The golfer ids of a stored Groups text (groups separated by TAB, golfers by ",", the id the
// first "^" field of each golfer), in text order; empty groups and entries give no ids.
QStringList golferIDsOfGroups(const QString &groups);

struct PlayerResult {
    bool found = false;     // the golfer has a score record for the event
    QString score;          // gross total
    QString netScore;       // net total
    QString winnings;       // "$12.50"; "$" when no amount is stored
};

// The golfer's first score record of the event (the lowest DataID) turned into the three result
// cells; `found` false (cells empty) when there is none or it cannot be read.
PlayerResult playerResult(const QSqlDatabase &db, const QString &eventID, const QString &golferID,
                          QSqlError *error = nullptr);
// The same in the open league (DBCtrl::VextData()).
PlayerResult playerResult(const QString &eventID, const QString &golferID, QSqlError *error = nullptr);

} // namespace SingleEventResults
