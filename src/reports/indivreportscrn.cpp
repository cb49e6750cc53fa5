#include "reports/indivreportscrn.h"

namespace {
QPointer<IndivReportScrn> g_instance;
}

IndivReportScrn *IndivReportScrn::instance() { return singleInstanceOf(g_instance); }

IndivReportScrn::IndivReportScrn(QWidget *parent)
    : PendingActivityScrn(QStringLiteral("IndivReportScrn"), QStringLiteral("Individual Results"), QSize(1200, 770), parent)
{
}
