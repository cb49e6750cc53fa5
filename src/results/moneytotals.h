#pragma once
// MoneyTotals: the money won by each golfer of one event, read from and written back to the
// event's PersScores rows (the money totals window shows and edits them).
//
// One line per score record, in DataID order; a line is written back to its own record (by
// DataID), so two records of one golfer keep their own amounts. All lines are written in one
// transaction: either every amount is stored or none is.

#include "results/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

namespace MoneyTotals {

struct Line {
    qint64 dataID = 0;
    qint64 golferID = 0;
    Money amount;
};

// The event's lines; an empty list when there are none or they cannot be read (`error` set).
QList<Line> read(const QSqlDatabase &db, qint64 eventID, QSqlError *error = nullptr);

// Stores every line's amount. True only after the commit succeeded; on a failure nothing is
// stored and `error` tells why (a record that no longer exists included).
bool write(const QSqlDatabase &db, const QList<Line> &lines, QSqlError *error = nullptr);

// The same on the open league (DBCtrl::VextData()).
QList<Line> read(qint64 eventID, QSqlError *error = nullptr);
bool write(const QList<Line> &lines, QSqlError *error = nullptr);

// The sum of the amounts, or none when it is beyond what an amount can hold.
std::optional<Money> total(const QList<Money> &amounts);

// Whether the amounts as typed (one text per line, in order) would store anything other than
// `stored`: each is compared as it would be written, to the cent ("25" and "$25.00" alike; a
// stored 2.345 shown as "$2.35" is a change), and a text that is not an amount, or another number
// of lines, counts as a change.
bool changed(const QList<Line> &stored, const QStringList &typed);

} // namespace MoneyTotals
