#include "help/helpscrn2.h"

helpScrn2::helpScrn2(int topic, QWidget *parent)
    : PendingDialog(QStringLiteral("helpScrn2"), QStringLiteral("Help"), QSize(1100, 600), parent),
      indexVisible(topic <= 0), topic_(topic)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setMinimumSize(800, 580);
}
