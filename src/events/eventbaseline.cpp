#include "events/eventbaseline.h"

#include "events/eventtexts.h"

#include <algorithm>
#include <tuple>

namespace {

QList<EventTexts::ParticipantItem> participantSet(const QString &particList)
{
    QList<EventTexts::ParticipantItem> items = EventTexts::parseParticList(particList);
    std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return std::tie(a.golferID, a.crsHdcp) < std::tie(b.golferID, b.crsHdcp);
    });
    return items;
}

} // namespace

bool EventBaseline::differs(const EventRecord &shown) const
{
    const EventRecord &b = base_;
    if (std::tie(shown.eventName, shown.courseID, shown.eventDate, shown.eventTime, shown.holeTot, shown.groups,
                 shown.notes)
        != std::tie(b.eventName, b.courseID, b.eventDate, b.eventTime, b.holeTot, b.groups, b.notes))
        return true;
    return shown.particList != b.particList && participantSet(shown.particList) != participantSet(b.particList);
}
