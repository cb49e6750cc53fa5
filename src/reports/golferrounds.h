#pragma once
// GolferRounds: one golfer's season for the "Individual Stats" window: every stored round of the
// golfer (finalised or not) in DataID order, the averages and the money total under the list,
// the handicap history, the stored index and the partners of one round.
//
// Reads only; every value is bound; a failed read sets `error` (when given) and answers nothing.

#include "store/roundrecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <optional>

struct GolferRound
{
    qint64 dataID = 0;
    qint64 eventID = 0;
    QString course;          // the course's name, "---" when it is no longer in the course database
    QString date;
    int gross = 0;           // the sum of the hole scores; 0 for a card without scores
    int net = 0;             // 0 for a card not counted toward the handicap
    double winnings = 0.0;
    QString differential;    // WeeklyHdcps as stored
    QString partners;        // the partners' golfer ids as stored

    // The cells of the rounds list: ID#, Course, Date of Round, Gross Score, Net Score, $$ Earned.
    QStringList cells() const;
};

class GolferRounds
{
public:
    // Every round of the golfer in DataID order; course names from `courses` (which may be closed).
    static QList<GolferRound> load(const QSqlDatabase &league, const QSqlDatabase &courses, qint64 golferID,
                                   QSqlError *error = nullptr);

    // Whole-number mean of the totals, the remainder dropped; totals of 0 (a card without those
    // scores) are left out. "" when nothing is left to average.
    static QString averageText(const QList<int> &totals);
    // The money total under the list ("$20.00") and a round's winnings cell ("/$12.50").
    static QString moneyText(double amount);
    static QString winningsText(double amount);

    // The handicap history: the differentials the handicap calculation looks at for these
    // rounds (stored WeeklyHdcps texts, oldest first), lowest first, cut to one decimal, and how
    // many of the lowest it averages (0: not yet enough scores for an index).
    struct History {
        QStringList values;
        int used = 0;
    };
    static History history(const QStringList &differentialsOldestFirst, int minScores);

    // The golfer's stored HdcpIndex as a number; none when the golfer has no PersData row.
    static std::optional<double> storedIndex(const QSqlDatabase &league, qint64 golferID,
                                             QSqlError *error = nullptr);

    // The golfer ids on the card of the golfer's round in the event (the first such round), in
    // card order; none when the golfer has no round in that event.
    static std::optional<QStringList> partnersIn(const QSqlDatabase &league, qint64 golferID, qint64 eventID,
                                                 QSqlError *error = nullptr);

    // The same on the open league (DBCtrl::VextData()) and course library (DBCtrl::CourseData()).
    static QList<GolferRound> load(qint64 golferID, QSqlError *error = nullptr);
    static std::optional<double> storedIndex(qint64 golferID, QSqlError *error = nullptr);
    static std::optional<QStringList> partnersIn(qint64 golferID, qint64 eventID, QSqlError *error = nullptr);
};
