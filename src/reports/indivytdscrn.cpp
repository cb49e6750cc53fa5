#include "reports/indivytdscrn.h"

namespace {
QPointer<indivYTDScrn> g_instance;
}

indivYTDScrn *indivYTDScrn::instance() { return singleInstanceOf(g_instance); }

indivYTDScrn::indivYTDScrn(QWidget *parent)
    : PendingActivityScrn(QStringLiteral("indivYTDScrn"), QStringLiteral("Individual Stats"), QSize(880, 708), parent)
{
}
