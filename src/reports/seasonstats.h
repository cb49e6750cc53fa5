#pragma once
// SeasonStats: the season table of the "Individual Results" window. One row per golfer of the
// roster who has at least one round in a finalised event, in ascending GolferID order, with his
// number of such rounds, his average strokes on par 3, 4 and 5 holes, the distribution of his
// hole scores against par and his average gross, front-nine, back-nine and net totals.
//
// Only rounds of finalised events count; a round whose event is gone counts as not finalised.
// The whole table comes from one pass over the PersScores rows (and one read of Events), read
// straight through SQLite: a season has tens of thousands of rows.
//
// Averages leave out what a round does not have: a card without gross scores is not averaged
// into "Score", one without net scores (not counted toward the handicap) not into "Net", a nine
// of no strokes not into "Front9"/"Back9", and a card without scores by par not into the par
// averages. A golfer with nothing to average in a column gets an empty cell.

#include "store/roundrecord.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct SeasonRow
{
    qint64 golferID = 0;
    QString name;
    int rounds = 0;                                  // rounds in finalised events
    std::array<std::optional<double>, 3> parAvg;     // strokes per par-3, par-4, par-5 hole
    std::array<int, 7> dist{};                       // 2+ under, 1 under, par, 1 over ... 4+ over
    std::optional<double> score, front9, back9, net; // average totals

    // The 16 cells of the window's list: Golfer, #Rnds, Par3-Par5, -2 ... "+4 or >", Score,
    // Front9, Back9, Net. Averages are cut (not rounded) to one decimal; none gives "".
    QStringList cells() const;
};

class SeasonStats
{
public:
    // The list texts of one round the table reads.
    struct RoundTexts {
        QStringView gross, net, byPar, dist;
    };

    // One golfer's figures while the rounds are walked.
    class Golfer
    {
    public:
        void add(const RoundRecord &round);
        void add(const RoundTexts &round);
        SeasonRow row(qint64 golferID, const QString &name) const;
        int rounds() const { return rounds_; }

    private:
        int rounds_ = 0;
        qint64 grossSum_ = 0, frontSum_ = 0, backSum_ = 0, netSum_ = 0;
        int grossN_ = 0, frontN_ = 0, backN_ = 0, netN_ = 0;
        std::array<qint64, 3> parHoles_{}, parStrokes_{};
        std::array<qint64, 7> dist_{};
    };

    // recID -> isFinal of every event of the league.
    static QHash<qint64, bool> finalFlags(const QSqlDatabase &db, QSqlError *error = nullptr);

    // The table: golfers with a round in an event that `evDict` marks final and a name in
    // `names` (golfer id -> display name), in ascending golfer id order. On a read failure
    // `error` is set and the rows read so far are not returned.
    static QList<SeasonRow> rows(const QSqlDatabase &db, const QHash<qint64, bool> &evDict,
                                 const QHash<qint64, QString> &names, QSqlError *error = nullptr);

    // The same for the open league (DBCtrl::VextData()).
    static QHash<qint64, bool> finalFlags(QSqlError *error = nullptr);
    static QList<SeasonRow> rows(const QHash<qint64, bool> &evDict, const QHash<qint64, QString> &names,
                                 QSqlError *error = nullptr);

    // Figures of one round, as the table uses them.
    struct Gross {
        int total = 0;
        int front = 0;   // holes 1-9; 0 when the card has fewer than 9 fields
        int back = 0;    // holes 10-18; 0 when it has fewer than 18 fields
    };
    static Gross grossOf(QStringView grossScores);
    // Holes and strokes per par (3, 4, 5); none for a text of fewer than three fields.
    struct ByPar {
        std::array<int, 3> holes{};
        std::array<int, 3> strokes{};
    };
    static std::optional<ByPar> byParOf(QStringView scoresByPar);
    // The seven distribution counts; none unless the text has exactly seven fields.
    static std::optional<std::array<int, 7>> distOf(QStringView scoreDist);

    // An average cell: cut to one decimal, "" for none.
    static QString averageText(const std::optional<double> &value);
};
