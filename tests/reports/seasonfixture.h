#pragma once
// A seeded season for the report tests: golfers, events (final or not), courses and round
// records written through the stores into a fresh league, and the card texts a round holds.

#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/league.h"
#include "testlib/windows.h"

#include <QApplication>
#include <QPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>
#include <functional>

namespace SeasonFixture {

inline bool fresh() { return TestSupport::freshDatabases(QStringLiteral("Reports_2026"), QStringLiteral("/MRW")); }

using TestSupport::League;

// A season golfer: index 10.0 unless given, both tee preferences on slot 2.
inline League::Golfer seasonGolfer(qint64 id, const QString &first, const QString &last,
                                   const QString &index = QStringLiteral("10.0"))
{
    return {id, first, last, index, 2, 2};
}

// Event `id` of the season, on course 1 and dated Friday, May `id`, 2026.
inline EventRecord seasonEvent(qint64 id, bool isFinal, const QString &name = QString())
{
    EventRecord e;
    e.eventName = name.isEmpty() ? QStringLiteral("Week %1").arg(id) : name;
    e.courseID = QStringLiteral("1");
    e.eventDate = QStringLiteral("Friday, May %1, 2026").arg(id);
    e.isFinal = isFinal;
    return e;
}

// 18 hole scores: `front` spread over holes 1-9, `back` over holes 10-18.
inline QString card(int front, int back)
{
    QStringList holes;
    for (int i = 0; i < 9; ++i)
        holes << QString::number(front / 9 + (i < front % 9 ? 1 : 0));
    for (int i = 0; i < 9; ++i)
        holes << QString::number(back / 9 + (i < back % 9 ? 1 : 0));
    return holes.join(u',');
}

inline QString card(int total) { return card(total / 2 + total % 2, total / 2); }

// A 9-hole card: nine scores and "X" on holes 10 to 18.
inline QString nine(int front)
{
    QStringList holes = card(front, 0).split(u',').mid(0, 9);
    for (int i = 0; i < 9; ++i)
        holes << QStringLiteral("X");
    return holes.join(u',');
}

// The visible top-level window of that name, or none.
inline QWidget *visibleWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

// Brings up the main window on the open league, presses its activity button `button` and
// returns the window called `name` that opens in its place (none when the main window stayed).
inline QWidget *openFromMainWindow(int button, const QString &name)
{
    QPointer<mainScrn> main = TestSupport::openMainWindow();
    main->show();
    TestSupport::press(main->myActivitiesCtr->activityBtnAt(button));
    if (!QTest::qWaitFor([&main] { return main.isNull(); }))
        return nullptr;
    return visibleWindow(name);
}

// Shows the report window `window` in the main window's place, checks that Escape on `keyTarget`
// leaves it open, closes it with `closeIt` and checks that it is gone and the main window back.
inline void checkClosesToMainWindow(QWidget *window, QWidget *keyTarget, const std::function<void()> &closeIt)
{
    QPointer<QWidget> w = window;
    w->show();
    QVERIFY(!mainScrn::existing());
    QTest::keyClick(keyTarget, Qt::Key_Escape);   // other keys leave it open
    QVERIFY(w && w->isVisible());
    closeIt();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QVERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
}

} // namespace SeasonFixture
