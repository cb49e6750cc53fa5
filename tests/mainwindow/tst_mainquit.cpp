// Quitting while an activity window is open: the activity window closes and no main window
// comes back, so the program ends.

#include "app/menubars.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"

#include <QMainWindow>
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
        QPointer<mainScrn> w = TestSupport::openMainWindow();

        auto *btn = w->myActivitiesCtr->activityBtnAt(1);   // "Report By Event"
        QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(w.isNull());
        QVERIFY(!mainScrn::existing());

        mainScrn::quitApp();
        QVERIFY(!mainScrn::isQuitting());   // only while the windows close
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(!mainScrn::existing() || !mainScrn::existing()->isVisible());
    }

    void quitFromAnotherWindowsMenu()
    {
        // The Quit item of an activity window's own menu bar works the same way.
        QMainWindow other;
        other.setObjectName(QStringLiteral("otherScrn"));
        auto *bar = new MenuBar1(&other);
        other.setMenuBar(bar);
        struct Closer : QObject {
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Close && mainScrn::isQuitting() == false)
                    sawUnmarked = true;
                if (e->type() == QEvent::Close)
                    mainScrn::instance()->show();   // what an activity window's close does
                return false;
            }
            bool sawUnmarked = false;
        } closer;
        other.installEventFilter(&closer);
        other.show();
        bar->item(QStringLiteral("FileQuit"))->trigger();
        QTRY_VERIFY(!other.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closer.sawUnmarked);
        QVERIFY(!mainScrn::existing() || !mainScrn::existing()->isVisible());
        QTRY_VERIFY(!mainScrn::isQuitting());
    }
};

TOLVANE_TEST_MAIN(TestMainQuit)
#include "tst_mainquit.moc"
