/*
 * Brings the program's windows up for tests and tears them down again: the main window opened at
 * once, keystroke helpers for the course editor, screenshots, and a final close of every window
 * and both databases.
 */
#include "testlib/windows.h"

#include "courses/courseinfoctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/gestures.h"

#include <QApplication>
#include <QLineEdit>

#include <QTabWidget>
#include <QtTest>

#include <QTimer>

namespace TestSupport {

mainScrn *openMainWindow()
{
    mainScrn *w = mainScrn::instance();
    // Stopped first so the opening sequence runs here, now, and not a second time when the timer
    // fires.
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
    // Golfers is the tab the window opens on; any other page is clicked, the enum value being the
    // tab index.
    if (page != MainPage::Golfers)
        clickTab(w->TabPanel1, int(page));
    return w;
}

mainScrn *visibleMainWindow()
{
    mainScrn *w = mainScrn::existing();
    return w && w->isVisible() ? w : nullptr;
}

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS");
    if (!dir.isEmpty() && w)
        w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

void typeCoursePars(CourseInfoCtr *ed, const QString &pars)
{
    ed->parFld(0)->setFocus(Qt::TabFocusReason);
    // Only the first character of each entry is typed, so "4,3,5" gives the keys 4, 3 and 5.
    for (const QString &p : pars.split(u','))
        QTest::keyClick(QApplication::focusWidget(), p.at(0).toLatin1());
}

bool typeCourseRanks(const QString &ranks)
{
    for (const QString &r : ranks.split(u',')) {
        auto *f = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!f)
            return false;
        // Selecting all first makes the typed rank replace the field's text.
        f->selectAll();
        QTest::keyClicks(f, r);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return true;
}

void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow()) {
            // Set on every window so closing also deletes it.
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
    // Gives the event loop a turn so the closes and deletions are processed before the databases
    // close.
    QTest::qWait(1);
    DBCtrl::closeAll();
}

} // namespace TestSupport
