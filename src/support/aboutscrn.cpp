#include "support/aboutscrn.h"

namespace {
QPointer<AboutScrn> g_instance;
}

AboutScrn *AboutScrn::instance() { return singleInstanceOf(g_instance); }

AboutScrn::AboutScrn(QWidget *parent)
    : PendingDialog(QStringLiteral("AboutScrn"), QStringLiteral("About"), QSize(378, 260), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(378, 260);
}
