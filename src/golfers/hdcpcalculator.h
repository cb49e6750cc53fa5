#pragma once
// HdcpCalculator: turns a golfer's stored differentials into a handicap index and stores it in the
// golfer's PersData row.
//
// The index is the mean of the lowest few of the golfer's newest differentials (the 20 newest
// PersScores rows by DataID), times 0.96, cut toward zero to one decimal. How many of the lowest
// count depends on how many there are (calcNumScoresToUse); nothing is computed before the golfer
// has the minimum number set in the preferences.
//
// A stored WeeklyHdcps value that is empty, "0" (the tee had no rating or slope) or not a number
// carries no differential: its row uses up one of the 20 newest without adding a value.

#include "app/notice.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <optional>

class HdcpCalculator
{
public:
    // The smallest number of differentials from which an index is computed (the settings'
    // prMinScores); kept for the life of the calculator.
    explicit HdcpCalculator(int minScores) : minScores_(minScores) {}
    // minScores from the settings in use (Globals2::gPrefs, 5 without them). Lives in the GUI
    // library (hdcpcalculatorprefs.cpp), which hands the settings to the core.
    HdcpCalculator();

    // Recomputes the golfer's index and stores it; writes nothing when too few differentials exist.
    // False when the index could not be stored, with `problem` set to the notice for the user.
    bool calcNewIndex(const QString &golferID, Notice *problem = nullptr);

    // How many of the lowest differentials are averaged for `count` differentials (1 to 10).
    int calcNumScoresToUse(int count) const;

    int minScores() const { return minScores_; }

    // --- the calculation without the database -------------------------------------------------
    // The differential a stored WeeklyHdcps text carries; none for "", "0" and non-numbers.
    static std::optional<double> differentialOf(const QString &stored);
    // The index text ("-#0.0") for stored values newest first (only the first 20 are looked at),
    // or an empty text when fewer than `minScores` differentials (or none) are among them.
    static QString indexFromStored(const QStringList &newestFirst, int minScores);
    // The differentials the index looks at for stored values newest first (the same rows and
    // the same skipping as indexFromStored), lowest first, and how many of the lowest it
    // averages: 0 when fewer than `minScores` (or none) are there, so no index is computed.
    struct UsedDifferentials {
        QList<double> values;
        int used = 0;
    };
    static UsedDifferentials usedDifferentials(const QStringList &newestFirst, int minScores);
    static int numScoresToUse(int count);

    // The stored WeeklyHdcps texts of the golfer's 20 newest PersScores rows (by DataID), newest
    // first: what indexFromStored reads. Empty, with `error` set, when they cannot be read.
    static QStringList newestStored(const QSqlDatabase &league, qint64 golferID, QSqlError *error = nullptr);
    // The same for many golfers at once, in one walk of PersScores from its newest row (the table
    // has no index on GolferID, so a read per golfer would walk it once per golfer). Golfers
    // without rows are missing from the result. Empty, with `error` set, when it cannot be read.
    static QHash<qint64, QStringList> newestStoredOf(const QSqlDatabase &league, const QList<qint64> &golferIDs,
                                                     QSqlError *error = nullptr);

private:
    // Sets the golfer's HdcpIndex to the numeric value of `index`; true after the commit.
    bool saveNewHdcp(const QString &golferID, const QString &index, Notice *problem);

    int minScores_ = 5;
};
