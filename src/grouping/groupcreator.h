#pragma once
// groupCreator: the event window's automatic grouping (EventScrn::myGroups).
//
//     const int boxes = myGroups.getTotalGroupsNeeded(golfers);        // boxes to show
//     std::optional<QStringList> groups =
//         myGroups.acquireGroups(ids, options, prevPlaced);             // none: error
//     // box i gets groups->at(i) through groupCtr::setMyPlayers
//
// getTotalGroupsNeeded must have been called for the golfers (those ticked in the participant
// list plus those already in the shown boxes) before acquireGroups; acquireGroups keeps the group
// sizes in the order a run left them ("threesomes last" / "scattered" reorder them). The golfers'
// indexes and partner histories are read from the open league database, or from the facts given
// to the constructor. On none, lastError() says why.

#include "grouping/groupoptions.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class GolferFacts;

class groupCreator
{
public:
    groupCreator();                                            // league database, random seed
    groupCreator(std::unique_ptr<GolferFacts> facts, quint32 seed);
    ~groupCreator();

    int getTotalGroupsNeeded(qint64 n);
    std::optional<QStringList> acquireGroups(const QStringList &participants, const groupOptions &options,
                                             const QStringList &prevPlaced);

    const QList<int> &groupTotals() const { return groupTotals_; }
    int numOfThreesomes() const { return numOfThreesomes_; }
    QString lastError() const { return error_; }

private:
    QList<int> groupTotals_;
    int totalGroups_ = 0;
    int numOfThreesomes_ = 0;
    std::unique_ptr<GolferFacts> facts_;
    QRandomGenerator rng_;
    QString error_;
};
