/*
 * Places a run's golfers into groups of three and four. run drops duplicate ids from the boxes and
 * the participant list, then loads their handicap indexes and partner histories through
 * GolferFacts. It builds the pool, settles the group sizes and fills the groups one after another.
 * Each builder begins with commonStart, which keeps a full box or hands out a short pool's rest.
 * After that a builder takes golfers off the pool's front or through the searches. The pool, the
 * options, the run's indexes and the count of final events are members that run resets first and
 * that the builders and searches share, so a builder only works after that setup.
 */
#include "grouping/groupingengine.h"

#include "grouping/coursehandicap.h"
#include "grouping/golferfacts.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringTokenizer>
#include <QSqlError>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Handicap indexes outside this range can only come from damaged data; they count as the
// nearest end, which keeps every widening of a standard short.
constexpr double kLowestIndex = -100.0;
constexpr double kHighestIndex = 200.0;

double saneIndex(double index)
{
    // A non-finite index counts as 0, and a finite one is clamped: 250 becomes 200.
    return std::isfinite(index) ? std::clamp(index, kLowestIndex, kHighestIndex) : 0.0;
}

// How many steps of `step` take `from` to at least `to`; at least one.
qint64 stepsTo(qint64 from, qint64 to, qint64 step)
{
    // Example: from 1 to 8 by 2 gives (7 + 1) / 2 = 4 steps, which reaches 9. When `to` is at or
    // below from + step, even below `from`, the answer is still one, so a standard moved by it
    // always grows.
    return to - from <= step ? 1 : (to - from + step - 1) / step;
}

// The k-th smallest (k from 1) of `values`.
qint64 kthSmallest(QList<qint64> values, int k)
{
    // `values` is a copy, so the caller's list, which runs parallel to the pool, keeps its order;
    // k must lie in 1..size.
    std::nth_element(values.begin(), values.begin() + (k - 1), values.end());
    return values.at(k - 1);
}

qint64 kthLargest(QList<qint64> values, int k)
{
    std::nth_element(values.begin(), values.begin() + (k - 1), values.end(), std::greater<qint64>());
    return values.at(k - 1);
}

} // namespace

// --- sizes ------------------------------------------------------------------------------------------

QList<int> GroupingEngine::groupSizes(qint64 n, int *threesomes)
{
    qint64 groups = n > 0 ? n / 4 : 0;
    qint64 three = 0;
    // Example: n = 10 is two fours with 2 left over, so three = 2 and groups = 3, giving 3, 3, 4.
    // n = 5 gives three = 3 but only two groups, so both are threesomes.
    if (n > 0 && n % 4 != 0) {
        three = 4 - n % 4;
        ++groups;
    }
    // Example: 121 golfers would need 31 groups, so the sizes become 30 fours.
    if (groups > kMaxGroups) {   // more golfers than thirty fours can take
        groups = kMaxGroups;
        three = 0;
    }
    QList<int> sizes;
    for (qint64 i = 0; i < groups; ++i)
        sizes << (i < three ? 3 : 4);
    if (threesomes)
        *threesomes = int(sizes.count(3));
    return sizes;
}

void GroupingEngine::reverseTotalsArray(QList<int> &sizes)
{
    // Example: 3, 4, 3, 4 becomes 4, 4, 3, 3, because removeAll leaves the fours in their order.
    const qsizetype threes = sizes.count(3);
    sizes.removeAll(3);
    for (qsizetype i = 0; i < threes; ++i)
        sizes << 3;
}

template <typename T> void GroupingEngine::shuffle(QList<T> &list)
{
    // Each position, from the back, swaps with a position drawn from 0 up to itself.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, qsizetype(rng_.bounded(quint32(i + 1))));
}

// --- a run ------------------------------------------------------------------------------------------

qint64 GroupingEngine::keyOf(QStringView id)
{
    bool ok = false;
    const qint64 key = id.trimmed().toLongLong(&ok);
    // Surrounding spaces are ignored. An id that is not a number gets -1, which matches no partner
    // entry, because makeGolfer skips such entries.
    return ok ? key : -1;
}

GroupingEngine::Golfer GroupingEngine::makeGolfer(const QString &id) const
{
    Golfer g;
    g.id = id;
    g.key = keyOf(id);
    g.index = facts_.hdcpIndex(id);
    g.rounded = CourseHandicap::roundIndex(saneIndex(g.index));
    const QString history = facts_.partnerList(id);
    // Each occurrence of an id in the history counts as one more meeting with that golfer.
    for (QStringView entry : QStringTokenizer(history, u',', Qt::SkipEmptyParts))
        if (const qint64 key = keyOf(entry); key >= 0)
            ++g.partners[key];
    return g;
}

std::optional<QStringList> GroupingEngine::run(const QStringList &participants, const groupOptions &options,
                                               const QStringList &prevPlaced, QList<int> &sizes)
{
    error_.clear();
    options_ = options;
    pool_.clear();
    placedIndexes_.clear();

    // Every golfer once: a golfer already in a box stays there; a box keeps at most four, and
    // golfers beyond the fourth join the pool.
    QSet<QString> seen;
    QList<QStringList> boxes;
    QStringList poolIDs;
    QStringList everyone;
    // Box golfers are marked as seen first, so a golfer who is both in a box and on the
    // participant list stays in his box. A fifth or later golfer of a box goes to the overflow.
    for (const QString &entry : prevPlaced) {
        QStringList box;
        for (const QString &raw : entry.split(u',', Qt::SkipEmptyParts)) {
            const QString id = raw.trimmed();
            if (id.isEmpty() || seen.contains(id))
                continue;
            seen.insert(id);
            everyone << id;
            (box.size() < kMaxGroupSize ? box : poolIDs) << id;
        }
        boxes << box;
    }
    QStringList fromList;
    for (const QString &raw : participants) {
        const QString id = raw.trimmed();
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        everyone << id;
        fromList << id;
    }
    // The pool is the list's new golfers followed by the box overflow. Example: list 5, 6 and a
    // box 1, 2, 3, 4, 9 give the pool 5, 6, 9.
    poolIDs = fromList + poolIDs;
    // The limit is 30 x 4 = 120, so 121 golfers return none before the database is read.
    if (everyone.size() > kMaxGroups * kMaxGroupSize) {
        error_ = QStringLiteral("%1 golfers do not fit into %2 groups of %3.")
                     .arg(everyone.size())
                     .arg(kMaxGroups)
                     .arg(kMaxGroupSize);
        return std::nullopt;
    }

    QSqlError dbError;
    if (!facts_.load(everyone, &dbError)) {
        error_ = dbError.text();
        return std::nullopt;
    }
    finalEvents_ = facts_.countFinalEvents();
    // Every golfer of the run is stored, box members included, because the two-criteria builder
    // measures against a group's first golfer, who may come from a box.
    for (const QString &id : everyone)
        placedIndexes_.insert(id, facts_.hdcpIndex(id));

    // Option 0 is the dialog's first order button, which scrambles; any other value keeps the list
    // order.
    if (options_.doScramble == 0)
        shuffle(poolIDs);
    for (const QString &id : poolIDs)
        pool_ << makeGolfer(id);
    reorderSizes(sizes);

    // Boxes beyond the sizes keep the golfers they hold.
    qsizetype lastBox = boxes.size() - 1;
    while (lastBox >= 0 && boxes.at(lastBox).isEmpty())
        --lastBox;
    auto groupsFor = [&boxes, lastBox](const QList<int> &s) {
        QList<int> work = s;
        while (work.size() <= lastBox)
            work << int(boxes.at(work.size()).size());
        return work;
    };
    QList<int> work = groupsFor(sizes);
    // Sizes made for fewer golfers than there are now: the sizes of the golfers present.
    qsizetype room = 0;
    // Each group counts at its size, or at its box's count when the box holds more. Example: sizes
    // 4, 4 for 10 golfers give room 8 < 10, so the sizes become groupSizes(10) = 3, 3, 4, then
    // reordered.
    for (qsizetype i = 0; i < work.size(); ++i)
        room += qMax<qsizetype>(work.at(i), i < boxes.size() ? boxes.at(i).size() : 0);
    if (room < everyone.size()) {
        sizes = groupSizes(everyone.size());
        reorderSizes(sizes);
        work = groupsFor(sizes);
    }

    // Only with both criteria set does the combined builder run; with one criterion or none,
    // buildAGroup_1Crit takes the pool by that criterion or in order.
    const bool both = options_.considerHdcp >= 1 && options_.considerPartners >= 1;
    QStringList result;
    // The loop runs through every size and goes on while golfers remain, appending sizes for the
    // pool's rest; a 31st group fails the run. A group with an empty box and an empty pool comes
    // back as an empty entry.
    for (qsizetype i = 0; i < work.size() || !pool_.isEmpty(); ++i) {
        if (i >= work.size())
            work << groupSizes(pool_.size());
        if (i >= kMaxGroups) {
            error_ = QStringLiteral("The golfers do not fit into %1 groups.").arg(kMaxGroups);
            return std::nullopt;
        }
        const QStringList start = i < boxes.size() ? boxes.at(i) : QStringList();
        // The size is capped at four, and a box already holding its size or more keeps all its
        // golfers (commonStart).
        const int size = qMin(work.at(i), kMaxGroupSize);
        const QStringList group = both ? buildAGroup_bothCrit(size, start) : buildAGroup_1Crit(size, start);
        result << group.join(u',');
    }
    return result;
}

void GroupingEngine::reorderSizes(QList<int> &sizes)
{
    // place3s 0 leaves threesomes first, 1 moves them last, and 2 shuffles all sizes.
    if (options_.place3s == 1)
        reverseTotalsArray(sizes);
    else if (options_.place3s == 2)
        shuffle(sizes);
}

// --- building one group -------------------------------------------------------------------------

bool GroupingEngine::commonStart(int size, QStringList &group, Group &keys)
{
    // The keys include the starting box golfers, so the partner searches also weigh meetings with
    // them.
    for (const QString &id : group)
        keys << keyOf(id);
    if (group.size() >= size)
        return true;
    // Example: size 4, a box with one golfer and a pool of three: all three join, and later groups
    // hold only their box golfers.
    if (pool_.size() <= 4) {
        // The rest: only what still fits, so no group grows past its size and nobody is placed twice.
        while (group.size() < size && !pool_.isEmpty())
            addSingleMember(group, keys, 0);
        return true;
    }
    return false;
}

void GroupingEngine::addSingleMember(QStringList &group, Group &keys, int pos)
{
    group << pool_.at(pos).id;
    keys << pool_.at(pos).key;
    pool_.removeAt(pos);
}

void GroupingEngine::addMultipleMembers(QStringList &group, Group &keys, const QList<int> &positions, int size)
{
    QList<int> taken;
    for (int pos : positions) {
        group << pool_.at(pos).id;
        keys << pool_.at(pos).key;
        taken << pos;
        if (group.size() >= size)
            break;
    }
    // Removal runs from the highest position down. Removing a lower position first would shift the
    // later positions onto other golfers.
    std::sort(taken.begin(), taken.end(), std::greater<int>());
    for (int pos : taken)
        pool_.removeAt(pos);
}

QStringList GroupingEngine::buildAGroup_1Crit(int size, QStringList group)
{
    Group keys;
    if (commonStart(size, group, keys))
        return group;
    // The target is the front golfer's handicap, read before he joins. It stays fixed for the
    // whole group, even when box golfers are already in it.
    const qint64 target = pool_.first().rounded;
    addSingleMember(group, keys, 0);
    while (group.size() < size && !pool_.isEmpty()) {
        int pos = 0;
        // Only one criterion can be set here. With none, every pick is position 0, the pool order,
        // and a search's -1 also falls back to the front.
        if (options_.considerHdcp == 1)
            pos = findSimilarHdcps(target);
        else if (options_.considerHdcp == 2)
            pos = findVariedHdcps(target);
        else if (options_.considerPartners == 1)
            pos = findPartners(keys, false);
        else if (options_.considerPartners == 2)
            pos = findPartners(keys, true);
        addSingleMember(group, keys, pos < 0 ? 0 : pos);
    }
    return group;
}

// Each search answers what widening its tolerance or standard one step per empty pass would:
// the front-most golfer among those that the first successful pass admits.

int GroupingEngine::findSimilarHdcps(qint64 target) const
{
    // Tolerance 1, 2, 3 ...: admitted when |target - h| <= tolerance.
    qint64 nearest = LLONG_MAX;
    for (const Golfer &g : pool_)
        nearest = qMin(nearest, qAbs(target - g.rounded));
    // Example: target 12, pool 20, 15, 9: the nearest distance is 3 and the tolerance 3, so 15 at
    // position 1 is picked before the equally near 9. A nearest distance of 0 still uses tolerance
    // 1.
    const qint64 tolerance = qMax<qint64>(1, nearest);
    for (int p = 0; p < pool_.size(); ++p)
        if (qAbs(target - pool_.at(p).rounded) <= tolerance)
            return p;
    return -1;
}

int GroupingEngine::findVariedHdcps(qint64 target) const
{
    // Tolerance 1, 2, 3 ...: admitted when |h - target| >= 30 - tolerance.
    qint64 farthest = 0;
    for (const Golfer &g : pool_)
        farthest = qMax(farthest, qAbs(g.rounded - target));
    // Example: target 10, distances 4, 25, 25: farthest 25, threshold 25, position 1. A distance
    // of 29 or more caps the threshold at 29, and distances of 0 everywhere give threshold 0 and
    // the front golfer.
    const qint64 threshold = qMin<qint64>(29, farthest);
    for (int p = 0; p < pool_.size(); ++p)
        if (qAbs(pool_.at(p).rounded - target) >= threshold)
            return p;
    return -1;
}

int GroupingEngine::mostMeetings(const Golfer &candidate, const Group &group)
{
    // An empty group gives 0, and a member absent from the history counts 0 meetings.
    int most = 0;
    for (const qint64 member : group)
        most = qMax(most, candidate.partners.value(member));
    return most;
}

int GroupingEngine::fewestMeetings(const Golfer &candidate, const Group &group)
{
    // An empty group gives INT_MAX.
    int fewest = INT_MAX;
    for (const qint64 member : group)
        fewest = qMin(fewest, candidate.partners.value(member));
    return fewest;
}

int GroupingEngine::findPartners(const Group &group, bool mostFrequent) const
{
    if (pool_.isEmpty())
        return -1;
    if (!mostFrequent) {
        // Standard 1, 2, 3 ...: admitted when no member was met more often than the standard.
        int least = INT_MAX;
        for (const Golfer &g : pool_)
            least = qMin(least, mostMeetings(g, group));
        // Example: most meetings 3, 0, 2 give least 0 and standard 1, so position 1 is picked. A
        // golfer met once also passes standard 1.
        const int standard = qMax(1, least);
        for (int p = 0; p < pool_.size(); ++p)
            if (mostMeetings(pool_.at(p), group) <= standard)
                return p;
        return -1;
    }
    // Standard F - 1, F - 2 ... (F: final events): admitted when every member was met at least
    // that often; from 0 down everyone is.
    int best = 0;
    for (const Golfer &g : pool_)
        best = qMax(best, fewestMeetings(g, group));
    // Example: F = 5, fewest meetings 2, 4, 4: best 4, standard 4, position 1. With F = 3 the
    // standard is 2 and position 0 passes. A standard of 0 or below takes the front golfer.
    const qint64 standard = qMin<qint64>(qint64(finalEvents_) - 1, best);
    for (int p = 0; p < pool_.size(); ++p)
        if (standard <= 0 || fewestMeetings(pool_.at(p), group) >= standard)
            return p;
    return -1;
}

QStringList GroupingEngine::buildAGroup_bothCrit(int size, QStringList group)
{
    Group keys;
    if (commonStart(size, group, keys))
        return group;
    const bool varied = options_.considerHdcp == 2;
    const bool mostFrequent = options_.considerPartners == 2;
    // Both standards start at 1 and only grow through this group's rounds.
    qint64 hdcpStandard = 1;
    qint64 partnerStandard = 1;
    while (group.size() < size && !pool_.isEmpty()) {
        qint64 target = 0;
        if (group.isEmpty()) {
            target = pool_.first().rounded;
            addSingleMember(group, keys, 0);
            if (pool_.isEmpty())
                break;
        } else {
            // After the first round the target is the first golfer's index cut toward zero, not
            // rounded like the pool's values. Example: 12.7 gives 12, while a pool golfer at 12.7
            // has 13.
            target = qint64(std::trunc(saneIndex(placedIndexes_.value(group.first()))));
        }
        // The passes wait for a full group's worth of candidates (never more than the pool holds).
        const int need = int(qMin<qsizetype>(size, pool_.size()));

        // Handicap pass: the standard grows by 2 until it admits `need` golfers.
        QList<qint64> diffs;
        for (const Golfer &g : pool_)
            diffs << qAbs(g.rounded - target);
        if (!varied)
            hdcpStandard += 2 * stepsTo(hdcpStandard, kthSmallest(diffs, need), 2);
        else
            hdcpStandard += 2 * stepsTo(hdcpStandard, 30 - kthLargest(diffs, need), 2);
        const qint64 limit = varied ? 30 - hdcpStandard : hdcpStandard;
        QList<int> hdcpCandidates;
        for (int p = 0; p < pool_.size(); ++p)
            if (varied ? diffs.at(p) >= limit : diffs.at(p) <= limit)
                hdcpCandidates << p;

        // Partner pass: the standard grows by 1 until it admits `need` golfers.
        QList<qint64> meetings;
        for (const Golfer &g : pool_)
            meetings << (mostFrequent ? fewestMeetings(g, keys) : mostMeetings(g, keys));
        if (!mostFrequent)
            partnerStandard += stepsTo(partnerStandard, kthSmallest(meetings, need), 1);
        else
            partnerStandard += stepsTo(partnerStandard, finalEvents_ - kthLargest(meetings, need), 1);
        QSet<int> partnerCandidates;
        const qint64 required = finalEvents_ - partnerStandard;   // most frequently: meetings needed
        for (int p = 0; p < pool_.size(); ++p)
            if (mostFrequent ? (required <= 0 || meetings.at(p) >= required) : meetings.at(p) <= partnerStandard)
                partnerCandidates.insert(p);

        QList<int> common;
        for (int p : hdcpCandidates)
            if (partnerCandidates.contains(p))
                common << p;
        // Common candidates keep their pool order, so the front-most join first, and an empty
        // intersection adds nobody this round.
        if (!common.isEmpty())
            addMultipleMembers(group, keys, common, size);
        // The standards widen again after every round, so each next round admits at least as many
        // golfers.
        hdcpStandard += 2;
        partnerStandard += 1;
    }
    return group;
}
