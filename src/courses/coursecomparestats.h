#pragma once
// The numbers of the course comparison: per course the events with scores, the par, and the
// low, high and average of the qualifying gross totals; per picked course the histogram counts.
//
// A round's total is the sum of the leading numbers of its GrossScores fields ("X" and empty
// fields count 0). Only totals of 60 or more qualify, which leaves out 9-hole and unfinished
// cards. The histogram has one slot per total from 60 to 129.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

class CourseCompareStats
{
public:
    static constexpr qint64 kFirstTotal = 60;   // total of slot 0
    static constexpr int kSlots = 70;           // totals 60..129

    struct CourseRow {
        qint64 courseID = 0;
        QString name;
        QString par;          // decimal text, "0" when neither tee 3 nor tee 2 has pars
        QString userRating;   // URating as text
    };
    struct Summary {
        QString low, high, avg; // all empty: no score rows; all "---": no qualifying total
    };

    static qint64 roundTotal(const QString &grossScores);
    static bool isQualifying(qint64 total) { return total >= kFirstTotal; }
    // Par of tee 3 ("3 - Standard"), or of tee 2 when tee 3 sums to 0.
    static qint64 coursePar(const QString &teePars3, const QString &teePars2);

    // A query that fails leaves its result as for no rows and, when `error` is given, stores
    // the database's error there (an error already stored is kept).

    // Every course of the course database, in stored order.
    static QList<CourseRow> courses(const QSqlDatabase &courseDb, QSqlError *error = nullptr);
    // Number of distinct events with score rows at the course, as text.
    static QString totEvents(const QSqlDatabase &leagueDb, qint64 courseID, QSqlError *error = nullptr);
    // The course's qualifying totals in query order; std::nullopt when it has no score rows.
    static std::optional<QList<qint64>> scoresByCourse(const QSqlDatabase &leagueDb, qint64 courseID,
                                                       QSqlError *error = nullptr);
    // The same on the program's course database and open league.
    static QList<CourseRow> courses(QSqlError *error = nullptr);
    static QString totEvents(qint64 courseID, QSqlError *error = nullptr);
    static std::optional<QList<qint64>> scoresByCourse(qint64 courseID, QSqlError *error = nullptr);
    // Low, high and the average cut (never rounded) to one decimal.
    static Summary summarize(const std::optional<QList<qint64>> &scores);
    // Counts each total 60..129 into its slot of `drawScores` (70 slots). Totals beyond the last
    // slot have no bar and are left out. False (nothing written) when there are no score rows.
    static bool fillDrawScores(const std::optional<QList<qint64>> &scores, QList<qint64> &drawScores);
};
