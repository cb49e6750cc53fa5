#include "settings/backupdlog.h"

namespace {
QPointer<backUpDlog> g_instance;
}

backUpDlog *backUpDlog::instance() { return singleInstanceOf(g_instance); }

backUpDlog::backUpDlog(QWidget *parent)
    : PendingDialog(QStringLiteral("backUpDlog"), QStringLiteral("Backing Up"), QSize(364, 202), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Tool);
}
