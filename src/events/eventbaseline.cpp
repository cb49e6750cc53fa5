#include "events/eventbaseline.h"

#include "events/eventdraft.h"

// EventDraft makes the comparison between the stored baseline and the shown record.
bool EventBaseline::differs(const EventRecord &shown) const
{
    return EventDraft::differs(base_, shown);
}
