/*
 * Keeps the group sizes between the two calls the event window makes and runs one GroupingEngine
 * per acquireGroups. The facts come from the constructor when given, and otherwise from the league
 * database for that call alone.
 */
#include "grouping/groupcreator.h"

#include "grouping/golferfacts.h"
#include "grouping/groupingengine.h"
#include "store/dbctrl.h"

groupCreator::groupCreator() : rng_(QRandomGenerator::global()->generate()) {}

groupCreator::groupCreator(std::unique_ptr<GolferFacts> facts, quint32 seed) : facts_(std::move(facts)), rng_(seed) {}

groupCreator::~groupCreator() = default;

int groupCreator::getTotalGroupsNeeded(qint64 n)
{
    // groupSizes also writes numOfThreesomes_.
    groupTotals_ = GroupingEngine::groupSizes(n, &numOfThreesomes_);
    totalGroups_ = int(groupTotals_.size());
    return totalGroups_;
}

std::optional<QStringList> groupCreator::acquireGroups(const QStringList &participants, const groupOptions &options,
                                                       const QStringList &prevPlaced)
{
    StoredGolferFacts stored(DBCtrl::VextData());
    // stored is only read when no facts were given; it lives just for this call.
    GolferFacts &facts = facts_ ? *facts_ : static_cast<GolferFacts &>(stored);
    GroupingEngine engine(facts, rng_);
    std::optional<QStringList> groups = engine.run(participants, options, prevPlaced, groupTotals_);
    // The engine's error is kept so lastError can report it after a run gives none.
    error_ = engine.lastError();
    return groups;
}
