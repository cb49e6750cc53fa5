#pragma once
// The automatic grouping: golfers into groups of three and four.
//
//   QList<int> sizes = GroupingEngine::groupSizes(n);        // threesomes first: 10 -> 3, 3, 4
//   GroupingEngine engine(facts, rng);                       // GolferFacts, QRandomGenerator
//   std::optional<QStringList> groups = engine.run(participants, options, prevPlaced, sizes);
//
// participants  the ids of the golfers to place, in participant-list order
// prevPlaced    entry i: the ids already standing in box i + 1, joined by "," ("" for none)
// sizes         the groups' sizes; reordered in place for "threesomes last" / "scattered"
// result        entry i: group i's ids joined by ",", the golfers already in the box first
//
// Every golfer given (participant or already placed) ends in exactly one group, no group holds
// more than four, and there are never more than 30 groups: when that cannot be (more than 120
// golfers) the result is none. The random source is only used to shuffle the participants
// (doScramble 0) and the group sizes (place3s 2), so the same seed gives the same groups.
//
// How a group is filled (the golfers already in its box come first):
//   - a box that already holds its size keeps its golfers and takes no one;
//   - when the pool holds four golfers or fewer, the group takes from its front what still fits;
//   - otherwise by the options: no criterion takes the pool in order; one criterion takes the
//     pool's front golfer, then each time the front-most golfer closest to the criterion
//     (handicap near / far from the front golfer's, or partners met least / most often);
//     both criteria widen a handicap and a partner standard together until each admits a full
//     group, and take the front-most golfers that both admit, round after round.

#include "grouping/groupoptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class GolferFacts;
class QRandomGenerator;

class GroupingEngine
{
public:
    static constexpr int kMaxGroups = 30;
    static constexpr int kMaxGroupSize = 4;

    GroupingEngine(GolferFacts &facts, QRandomGenerator &rng) : facts_(facts), rng_(rng) {}

    // The sizes of the groups n golfers need: threesomes first, then fours; 5 -> 3, 3. At most
    // 30 groups (121 golfers and more: 30 fours). `threesomes` receives their number.
    static QList<int> groupSizes(qint64 n, int *threesomes = nullptr);
    // Moves every threesome behind the fours, keeping the fours' order.
    static void reverseTotalsArray(QList<int> &sizes);

    std::optional<QStringList> run(const QStringList &participants, const groupOptions &options,
                                   const QStringList &prevPlaced, QList<int> &sizes);

    // Why the last run gave none ("" after a good run).
    QString lastError() const { return error_; }

private:
    struct Golfer {
        QString id;
        qint64 key = -1;                  // the id as a number (-1: not a number)
        double index = 0;
        qint64 rounded = 0;               // index rounded, halves away from zero
        QHash<qint64, int> partners;      // partner id -> rounds played together
    };
    using Group = QList<qint64>;          // the keys of a group's golfers, parallel to its ids

    Golfer makeGolfer(const QString &id) const;
    template <typename T> void shuffle(QList<T> &list);
    void reorderSizes(QList<int> &sizes);

    static qint64 keyOf(QStringView id);

    QStringList buildAGroup_1Crit(int size, QStringList group);
    QStringList buildAGroup_bothCrit(int size, QStringList group);
    // The start both builders share: true when `group` is finished already.
    bool commonStart(int size, QStringList &group, Group &keys);
    void addSingleMember(QStringList &group, Group &keys, int pos);
    void addMultipleMembers(QStringList &group, Group &keys, const QList<int> &positions, int size);

    // The searches: a pool position, or -1.
    int findSimilarHdcps(qint64 target) const;
    int findVariedHdcps(qint64 target) const;
    int findPartners(const Group &group, bool mostFrequent) const;
    // How often `candidate` met the group's golfers: the most (fewest) meetings with one of them.
    static int mostMeetings(const Golfer &candidate, const Group &group);
    static int fewestMeetings(const Golfer &candidate, const Group &group);

    GolferFacts &facts_;
    QRandomGenerator &rng_;
    groupOptions options_;
    QList<Golfer> pool_;
    QHash<QString, double> placedIndexes_;   // index of every golfer of the run
    int finalEvents_ = 0;
    QString error_;
};
