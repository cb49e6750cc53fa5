#pragma once
// RoundCalc: the arithmetic of one score card, without a window or a database.
//
// The card's grid row holds 23 cells: holes 1-9 in columns 0-8, "out" in 9, holes 10-18 in
// 10-18, then "in" (19), "tot" (20), "net" (21) and "$$" (22). Hole h lies in column h - 1 up
// to hole 9 and in column h from hole 10 (holeColumn). A cell's number is its leading number
// (Globals2::gItemValue): 0 for an empty text, "X" and anything that does not start with one.
//
// Lists are texts of fields joined by "," without a trailing separator (the scores by par excepted,
// whose three pairs each end in ","):
//   gross list   18 fields, hole 1 first; an empty or "0" cell gives an empty field, the "X" of
//                holes 10-18 of a 9-hole event stays "X"; the whole text is empty when hole 1 is
//   net list     the net score of every played hole (gross above 0), in hole order
//   adjusted     the gross fields capped by equitable stroke control, each a whole number
//
// The functions never prompt. Where the card tells the organiser about bad course data, the
// result carries a Notice (stop icon: message and explanation) for the window to show.
//
//     RoundCalc::CardSheet sheet = ...;           // what the window reads off its grid
//     RoundCalc::RowResult r = RoundCalc::roundRecord(sheet, 0);
//     for (const auto &n : r.notices) showStop(n.message, n.explanation);
//     if (r.hasScores) store(r.record);

#include "store/roundrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class myCourse;

class RoundCalc
{
public:
    static constexpr int kColumns = 23;
    static constexpr int kOutCol = 9;
    static constexpr int kInCol = 19;
    static constexpr int kTotCol = 20;
    static constexpr int kNetCol = 21;
    static constexpr int kMoneyCol = 22;

    struct Notice {
        QString message;
        QString explanation;
        bool operator==(const Notice &) const = default;
    };

    // ---- grid positions and sums -----------------------------------------------------------
    // Grid column of hole 1..18.
    static int holeColumn(int hole) { return hole <= 9 ? hole - 1 : hole; }
    // Grid column of item k (0..17) of a per-hole list.
    static int itemColumn(int k) { return k <= 8 ? k : k + 1; }
    static bool isHoleColumn(int column) { return column >= 0 && column <= 18 && column != kOutCol; }
    // A column's heading: "1".."9", "out", "10".."18", "in", "tot", "net", "$$"; "" beyond.
    static QString columnHeading(int column);
    // Truncating sums of columns 0-8 and 10-18 of a row (missing cells count 0).
    static int CalcFrontNine(const QStringList &row);
    static int CalcBackNine(const QStringList &row);
    // The 18 hole cells of a row (columns 0-8, 10-18), hole 1 first.
    static QStringList holeCells(const QStringList &row);
    // Splits a stored list: an empty text gives no items.
    static QStringList splitList(const QString &text);
    // Truncating sum of the numbers of a list's items; "0" for none.
    static QString getNetScoresTotal(const QStringList &netItems);

    // ---- one player's round ----------------------------------------------------------------
    // Strokes a course handicap receives on the hole of stroke-index rank k (1..18): above 18
    // one on every hole plus a second where k <= c - 18; otherwise one where k <= c. 0 and
    // plus (negative) handicaps receive none, 37 and above two everywhere. A rank below 1 is
    // unknown and gives none.
    static int strokesReceived(int courseHdcp, qint64 rank);

    static QString CalcGrossScores(const QStringList &row);

    struct NetResult {
        QString list;
        bool ranksUnset = false;   // a played hole has no rank: the list is empty
    };
    // `holes`: the gross fields; `ranks`: the stroke-index ranks of the player's tee, hole 1 first.
    static NetResult CalcNetScores(const QStringList &holes, int courseHdcp, const QList<qint64> &ranks);
    static Notice ranksUnsetNotice();

    // Equitable stroke control's cap on a hole: below 10 the hole's par + 2, then 7, 8, 9 and
    // from 40 on 10.
    static int escCap(int courseHdcp, double par);
    // The gross fields capped hole by hole. `pars`: the pars row's 18 hole cells (the card's
    // most common tee). On an 18-hole card a hole left empty counts as its par plus the strokes
    // received on it (`ranks` of the player's tee); on a 9-hole card holes without a score
    // count 0.
    static QStringList adjustGrossByESC(const QStringList &holes, int courseHdcp, const QStringList &pars,
                                   const QList<qint64> &ranks, bool is9);

    struct DiffResult {
        QString text;              // "" when the tee gives no differential
        bool teeUnset = false;     // the tee has no rating or no slope
    };
    // (total - rating) x 113 / slope, where a 9-hole card's total is doubled to its 18-hole
    // equivalent; written "00.0" with the sign kept ("-02.7").
    static DiffResult CalcWeeklyDifferential(int adjustedTotal, double rating, qint64 slope, bool is9);
    static QString formatDifferential(double d);
    static Notice teeUnsetNotice();

    // ---- statistics columns ------------------------------------------------------------------
    struct TextResult {
        QString text;
        bool courseInfoBad = false;   // the tee's pars or the gross list lack 18 fields
    };
    // "holes/strokes," for par 3, par 4 and other pars over the played holes, compared with the
    // pars of the player's own tee (`tee` the "T" cell, 1..5). "ERR" without a course or with a
    // tee outside 1..5; "" with courseInfoBad when a list lacks 18 fields.
    static TextResult CalcScoresByPar(const myCourse *course, const QString &tee, const QString &gross);
    static Notice courseInfoNotice();
    // Seven counts: 2+ under, 1 under, par, 1 over, 2 over, 3 over, 4+ over. "" where the
    // scores by par fail (no course, tee outside 1..5, a list lacking 18 fields).
    static QString CalcScoreDist(const myCourse *course, const QString &tee, const QString &gross);
    // The other players' golfer ids, in row order.
    static QString CalcPartners(const QStringList &playerIDs, int row);
    // The "$$" cell, "0" when empty.
    static QString CalcWinnings(const QString &cell);
    // A stored money value as the card shows it: "12.5", "100", "0".
    static QString moneyText(double amount);

    // ---- the row to store ----------------------------------------------------------------------
    // What the save reads off the card.
    struct CardSheet {
        const myCourse *course = nullptr;   // the event's course, as the event window handed it in
        qint64 courseID = 0;
        qint64 eventID = 0;
        int groupID = 0;
        QString evDate;
        bool is9 = false;
        bool noCountTowardHdcp = false;     // "Do NOT count scores toward handicap" ticked
        QStringList playerIDs;              // one per player row
        QList<QStringList> rows;            // the player rows' 23 cells
        QStringList tees;                   // the players list's "T" cells
        QStringList hdcps;                  // the players list's "H" cells
        QStringList parsRow;                // grid row 4 (23 cells)
    };
    struct RowResult {
        RoundRecord record;                 // dataID left 0: the card knows the stored row
        QList<Notice> notices;              // in the order the computations raised them
        bool hasScores = false;             // hole 1 holds a score
    };
    static RowResult roundRecord(const CardSheet &sheet, int row);

    // Whether two sheets of one card hold the same entries, so that saving the one would store
    // nothing other than the other: every player's hole cells ("0" and an empty cell alike) and
    // money (by amount), and the "not counted" tick once some player has a score. The sums, the
    // net totals and the course rows are the card's own and do not count.
    static bool sameEntries(const CardSheet &a, const CardSheet &b);

    // The net total a row's "net" cell shows: "0" when hole 1 is empty or the ranks are unset.
    static QString rowNetTotal(const CardSheet &sheet, int row, QList<Notice> *notices = nullptr);

    // The players' tee number in a "T" or tee text (1..5; anything else as read).
    static int teeNumber(const QString &tee);
    static int courseHdcp(const QString &cell);
    // The stroke-index ranks of tee number `tee` (1..5) of the event's course; none without a
    // course, for a tee outside 1..5 or for a tee whose ranks are not set.
    static QList<qint64> teeRanks(const myCourse *course, int tee);
};
