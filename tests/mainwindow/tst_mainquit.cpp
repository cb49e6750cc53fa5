// Quitting while an activity window is open: the activity window closes and no main window
// comes back, so the program ends.

#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/testenv.h"

#include <QPointer>

class TestMainQuit : public QObject
{
    Q_OBJECT

private slots:
    void activityClosingDuringQuitBringsNoMainWindow()
    {
        mainScrn::setVersionFileUrl(QUrl(QStringLiteral("http://127.0.0.1:9/none.txt")));
        DBCtrl::check4CoursesDB();
        DBCtrl::check4DataDB();
        QVERIFY(DBCtrl::createNewDBFile(QStringLiteral("Quit_2026")));
        QPointer<mainScrn> w = mainScrn::instance();
        w->openTimer->stop();
        w->ManageOpeningDB();

        auto *btn = w->myActivitiesCtr->activityBtnAt(1);   // "Report By Event"
        QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(w.isNull());
        QVERIFY(!mainScrn::existing());

        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        mainScrn::quitApp();
        QVERIFY(mainScrn::isQuitting());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(!mainScrn::existing() || !mainScrn::existing()->isVisible());
    }
};

TOLVANE_TEST_MAIN(TestMainQuit)
#include "tst_mainquit.moc"
