#include "support/checkversscrn.h"

checkVersScrn::checkVersScrn(const QStringList &versionLines, QWidget *parent)
    : PendingDialog(QStringLiteral("checkVersScrn"), QStringLiteral("New Version"), QSize(480, 300), parent),
      lines(versionLines)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}
