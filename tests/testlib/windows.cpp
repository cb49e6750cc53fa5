#include "testlib/windows.h"

#include "mainwindow/mainscrn.h"
#include "testlib/gestures.h"

#include <QTabWidget>
#include <QtTest>

#include <QTimer>

namespace TestSupport {

mainScrn *openMainWindow()
{
    mainScrn *w = mainScrn::instance();
    w->openTimer->stop();
    w->ManageOpeningDB();
    return w;
}

mainScrn *openMainWindow(MainPage page)
{
    mainScrn *w = openMainWindow();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("The main window did not become active");
    if (page != MainPage::Golfers)
        clickTab(w->TabPanel1, int(page));
    return w;
}

} // namespace TestSupport
