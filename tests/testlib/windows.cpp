#include "testlib/windows.h"

#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/gestures.h"

#include <QApplication>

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

void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow()) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
    QTest::qWait(1);
    DBCtrl::closeAll();
}

} // namespace TestSupport
