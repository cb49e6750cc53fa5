#include "testlib/windows.h"

#include "mainwindow/mainscrn.h"

#include <QTimer>

namespace TestSupport {

mainScrn *openMainWindow()
{
    mainScrn *w = mainScrn::instance();
    w->openTimer->stop();
    w->ManageOpeningDB();
    return w;
}

} // namespace TestSupport
