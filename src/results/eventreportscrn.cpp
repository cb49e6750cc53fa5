#include "results/eventreportscrn.h"

namespace {
QPointer<EventReportScrn> g_instance;
}

EventReportScrn *EventReportScrn::instance() { return singleInstanceOf(g_instance); }

EventReportScrn::EventReportScrn(QWidget *parent)
    : PendingActivityScrn(QStringLiteral("EventReportScrn"), QStringLiteral("Report For A Single Event"), QSize(854, 770), parent)
{
}
