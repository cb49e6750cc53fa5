#pragma once
// EventStats: the statistics of one event, computed from its score records (PersScores rows).
//
// Every statistic returns result entries, one text each: the golfer id, the whole-number value
// and the hole text joined by "," ("12,85," or, for a skin, "7,3,#5"). The statistics panel
// turns them into its rows.
//
// A card is one score record as the statistics read it: for each of the 18 holes whether it was
// played and the score that counts (gross, or net with "Use NET Score"). A hole is played when
// its gross score is above 0; empty fields and the "X" of holes 10-18 on a 9-hole card are not.
// The net text holds values only for the played holes, in hole order, so the net score of each
// played hole is taken from it in turn: a card with an unscored hole keeps every net score on
// its own hole. A card whose net text is empty (not counted toward the handicap) has no net
// scores at all.
//
// Every sum holds at the largest (smallest) whole number rather than wrapping round
// (Globals2::gAddWhole), so a card of absurd stored scores can never come out low.
//
//   Low Score, Low Front 9, Low Back 9, Low Total Par 3's/4's/5's
//       the sum of the played holes (of the nine, of the holes of that par); a golfer with no
//       played hole there is left out rather than listed with 0. Low Back 9 only reads 18-hole
//       cards. The par totals need the pars of the golfer's tee: a golfer without a tee with pars
//       is left out.
//   Skins
//       each hole goes to the single lowest score below 12; a tie voids the hole, and the next
//       hole is played for one skin (no carry-over). Entries in hole order; "No Skins" alone
//       when the event has no score records.
//   Stableford
//       each played hole earns scale[score - par + 3] points (positions 0-5 of the points scale;
//       results outside that range earn nothing); one entry per card with a tee with pars, 0 for a
//       card without scores.

#include "store/roundrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace EventStats {

// The statistics panel's popup items, by index.
enum Stat : int {
    SelectStat = 0,
    LowScore = 1,
    LowFront9 = 2,
    LowBack9 = 3,
    LowPar3 = 4,
    LowPar4 = 5,
    LowPar5 = 6,
    Skins = 7,
    Stableford = 8,
};
inline constexpr int kStatCount = 9;

// The popup item texts, index 0 to 8.
const QStringList &statNames();
// Whether the panel sorts the statistic's rows by Result (every one but Skins).
bool isSorted(int stat);

inline constexpr int kHoles = 18;
inline constexpr int kSkinsLimit = 12;   // a hole score of 12 or more never wins a skin
inline constexpr char kNoSkins[] = "No Skins";

struct Card {
    qint64 golferID = 0;
    std::array<qint64, kHoles> value{};   // as stored: a 20-digit score is the largest number
    std::array<bool, kHoles> played{};
    bool nineHole = false;   // "X" on the back nine

    // Whether any hole from `first` to `last` (0-based, both included) was played.
    bool anyPlayed(int first, int last) const;
};

Card makeCard(const RoundRecord &record, bool useNet);
QList<Card> makeCards(const QList<RoundRecord> &records, bool useNet);

// The pars of the tee a golfer plays, hole 1 first (0 for a hole without a par); an empty list
// when the golfer has no tee with pars. The tee is his first preferred tee whose pars are set
// on the event's course, else his second (DBCtrl::getPlayersTeeWithPars): a tee's slope plays
// no part, so rounds stored before a slope was cleared still count.
using ParsOf = std::function<QList<int>(qint64 golferID)>;

// A tee's pars text ("4,5,3,...") as numbers.
QList<int> parList(const QString &parsText);
// The pars of tee number `teeNumber` ("1" to "5") among a course's five pars texts; empty for
// any other tee text ("0": no tee with pars, "": unknown golfer) or a tee without pars.
QList<int> parsOfTee(const std::array<QString, 5> &teePars, const QString &teeNumber);

QString entry(qint64 golferID, qint64 value, int hole = 0);

QStringList findScores(const QList<Card> &cards);
QStringList findScoresByRange(const QList<Card> &cards, int first, int last);
QStringList findScoresByPar(const QList<Card> &cards, int par, const ParsOf &parsOf);
QStringList findSkins(const QList<Card> &cards);
QStringList findStablefordPts(const QList<Card> &cards, const QString &scale, const ParsOf &parsOf);

// The statistic `stat` (1 to 8) of an event's records; anything else gives no entries.
QStringList compute(int stat, const QList<RoundRecord> &records, bool useNet, const ParsOf &parsOf,
                    const QString &scale);

} // namespace EventStats
