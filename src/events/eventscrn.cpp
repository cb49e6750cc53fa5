#include "events/eventscrn.h"

namespace {
QPointer<EventScrn> g_instance;
}

EventScrn *EventScrn::instance() { return singleInstanceOf(g_instance); }

EventScrn::EventScrn(QWidget *parent)
    : PendingActivityScrn(QStringLiteral("EventScrn"), QStringLiteral("Vext Events"), QSize(1130, 770), parent)
{
}
