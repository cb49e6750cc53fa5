#include "settings/prefscrn.h"

#include "app/modal.h"

namespace {
QPointer<PrefScrn> g_instance;
}

PrefScrn *PrefScrn::instance() { return singleInstanceOf(g_instance); }

PrefScrn::PrefScrn(QWidget *parent)
    : PendingDialog(QStringLiteral("PrefScrn"), QStringLiteral("Preferences"), QSize(580, 616), parent)
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void PrefScrn::ShowModal()
{
    Modal::exec(this);
    deleteLater();
}
