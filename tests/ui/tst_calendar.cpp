/*
 * Tests the Calendar date picker, a modal dialog whose GetDate call blocks until the window closes
 * and returns the chosen date. Each test calls pick, which queues a handler with
 * TestSupport::Prompts so the handler runs against the open dialog while GetDate is still waiting.
 * The handler inspects or drives the window, and the returned QDateTime is then checked. The grid
 * is 37 day buttons, seven to a row, starting with Sunday, and only the buttons that hold a day of
 * the shown month are visible.
 */
#include "testlib/testenv.h"
#include "ui/calendar.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Fixed time of day passed into every GetDate call, so the results show the time carried through
// unchanged, apart from the current-month button.
const QTime kTime(14, 35, 12);

// Runs GetDate with `start`, letting `driver` work the open window.
QDateTime pick(const QDateTime &start, const std::function<void(Calendar *)> &driver)
{
    // The queued handler must be registered before GetDate opens the dialog, and `prompts` has to
    // outlive that blocking call.
    TestSupport::Prompts prompts;
    prompts.pushDialog([&](QDialog *d) {
        auto *cal = qobject_cast<Calendar *>(d);
        // QVERIFY returns from the lambda only; the failure is still recorded for the running
        // test.
        QVERIFY(cal);
        driver(cal);
    });
    return Calendar::instance()->GetDate(start);
}

// Day numbers on the visible buttons as "index:caption".
QStringList grid(Calendar *cal)
{
    QStringList out;
    // 37 buttons cover the worst case: a first day in column 6 plus 31 days ends at index 36.
    for (int i = 0; i < 37; ++i)
        if (!cal->BevelButton1(i)->isHidden())
            out << QStringLiteral("%1:%2").arg(i).arg(cal->BevelButton1(i)->text());
    // Hidden buttons are skipped, so the list holds only the shown month's days, in button order,
    // e.g. April 2025 gives "2:1" through "31:30".
    return out;
}

QString shown(Calendar *cal)
{
    // Gives e.g. "April 2025"; navigation compares against this format.
    return cal->PopupMonth()->currentText() + u' ' + cal->PopupYear()->currentText();
}

void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

} // namespace

class TestCalendar : public QObject
{
    Q_OBJECT
private slots:
    void windowAndControls()
    {
        pick(QDateTime(QDate(2025, 4, 9), kTime), [](Calendar *cal) {
            QCOMPARE(cal->windowTitle(), QString("Choose a Date"));
            QCOMPARE(cal->size(), QSize(213, 229));
            QCOMPARE(cal->PopupMonth()->count(), 12);
            QCOMPARE(cal->PopupMonth()->itemText(0), QString("January"));
            QCOMPARE(cal->PopupYear()->itemText(0), QString("2000"));
            // The year list runs from 2000 to lastYear inclusive, so a lastYear of 2039 gives 40
            // items.
            QCOMPARE(cal->PopupYear()->count(), Calendar::lastYear() - 2000 + 1);
            QVERIFY(Calendar::lastYear() >= 2039);
            QVERIFY(cal->PopupYear()->findText(QString::number(QDate::currentDate().year())) >= 0);
            // Button 36 is row 5, column 1, so its offsets match one 27-pixel column step and five
            // 23-pixel row steps from the grid origin at (13, 61).
            QCOMPARE(cal->findChild<QPushButton *>("BevelButton1(36)")->geometry(), QRect(13 + 27, 61 + 115, 24, 22));
            // Weekday label 6 sits six 27-pixel columns right of the left edge, in line with the
            // button columns.
            QCOMPARE(cal->findChild<QLabel *>("StaticText1(6)")->geometry(), QRect(13 + 162, 41, 24, 16));
            QCOMPARE(cal->StaticText1(0)->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x02));
            QCOMPARE(cal->StaticText1(3)->palette().color(QPalette::WindowText), QColor(0x47, 0x50, 0xFF));
            QCOMPARE(cal->findChild<QPushButton *>("PushButton1")->text(), QString(">"));
            QCOMPARE(cal->BevelButton1(3)->focusPolicy(), Qt::TabFocus);
        });
    }

    void monthGrids_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("firstButton");
        QTest::addColumn<int>("days");
        // Each row gives a date in the month, the button index holding day 1 (Sunday is 0), and
        // the day count, covering leap and non-leap Februaries.
        QTest::newRow("January 2000, Saturday, 31 days") << QDate(2000, 1, 20) << 6 << 31;
        QTest::newRow("February 2015, Sunday, 28 days") << QDate(2015, 2, 3) << 0 << 28;
        QTest::newRow("February 2026, Sunday, 28 days") << QDate(2026, 2, 28) << 0 << 28;
        QTest::newRow("April 2025, Tuesday, 30 days") << QDate(2025, 4, 30) << 2 << 30;
        QTest::newRow("February 2000, 29 days") << QDate(2000, 2, 1) << 2 << 29;
        QTest::newRow("February 2024, 29 days") << QDate(2024, 2, 1) << 4 << 29;
        QTest::newRow("February 2036, 29 days") << QDate(2036, 2, 1) << 5 << 29;
        QTest::newRow("February 2025, 28 days") << QDate(2025, 2, 1) << 6 << 28;
        QTest::newRow("September 2029, Saturday, 30 days") << QDate(2029, 9, 1) << 6 << 30;
    }
    void monthGrids()
    {
        QFETCH(QDate, month);
        QFETCH(int, firstButton);
        QFETCH(int, days);
        QStringList expected;
        for (int n = 1; n <= days; ++n)
            expected << QStringLiteral("%1:%2").arg(firstButton + n - 1).arg(n);
        const QDateTime result = pick(QDateTime(month, kTime), [&](Calendar *cal) {
            QCOMPARE(grid(cal), expected);
            QCOMPARE(cal->PopupMonth()->currentIndex(), month.month() - 1);
            QCOMPARE(cal->PopupYear()->currentText(), QString::number(month.year()));
        });
        // Closed without a pick: the first of the month shown, at the time passed in.
        QCOMPARE(result, QDateTime(QDate(month.year(), month.month(), 1), kTime));
    }

    void navigation_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        const QDate lastDec(Calendar::lastYear(), 12, 5);
        QTest::newRow("> December 2024") << QDate(2024, 12, 5) << "PushButton1" << "January 2025";
        QTest::newRow("> June 2024") << QDate(2024, 6, 5) << "PushButton1" << "July 2024";
        // Next on the last month of the list stays put instead of wrapping or leaving the list.
        QTest::newRow("> at the end of the list") << lastDec << "PushButton1"
                                                  << "December " + QString::number(lastDec.year());
        QTest::newRow("< January 2025") << QDate(2025, 1, 5) << "PushButton2" << "December 2024";
        QTest::newRow("< March 2025") << QDate(2025, 3, 5) << "PushButton2" << "February 2025";
        // Previous on the first month of the list likewise stays on January 2000.
        QTest::newRow("< January 2000") << QDate(2000, 1, 5) << "PushButton2" << "January 2000";
    }
    void navigation()
    {
        QFETCH(QDate, start);
        QFETCH(QString, button);
        QFETCH(QString, after);
        pick(QDateTime(start, kTime), [&](Calendar *cal) {
            click(cal->findChild<QPushButton *>(button));
            QCOMPARE(shown(cal), after);
            QVERIFY(cal->isVisible());
            // The grid follows: the first of the month shown is button (weekday - 1).
            const QDate first = cal->whichDate().date();
            QCOMPARE(first.day(), 1);
            QCOMPARE(shown(cal), QLocale(QLocale::English).monthName(first.month()) + u' ' + QString::number(first.year()));
            // QDate::dayOfWeek runs Monday 1 to Sunday 7, so % 7 maps Sunday to column 0; January
            // 2025 starts on a Wednesday (3), so its "1" is on button 3.
            QCOMPARE(cal->BevelButton1(first.dayOfWeek() % 7)->text(), QString("1"));
        });
    }

    void popupsRedrawAtOnce()
    {
        const QDateTime result = pick(QDateTime(QDate(2025, 4, 9), kTime), [](Calendar *cal) {
            // Changing the year combo alone must rebuild the grid at once, with no other call
            // needed.
            cal->PopupYear()->setCurrentText("2026");        // April 2026 begins on a Wednesday
            QCOMPARE(grid(cal).first(), QString("3:1"));
            cal->PopupMonth()->setCurrentIndex(2);           // March 2026: a Sunday, 31 days
            QCOMPARE(grid(cal).first(), QString("0:1"));
            QCOMPARE(grid(cal).last(), QString("30:31"));
            QVERIFY(cal->isVisible());
        });
        // Closing without a pick returns the first of whatever month the combos were left on, not
        // the start month.
        QCOMPARE(result, QDateTime(QDate(2026, 3, 1), kTime));
    }

    void clickingADayPicksIt()
    {
        const QDateTime result = pick(QDateTime(QDate(2025, 4, 9), kTime), [](Calendar *cal) {
            QPushButton *fifteen = nullptr;
            // The button is found by caption, since its index depends on the month's first
            // weekday.
            for (int i = 0; i < 37; ++i)
                if (!cal->BevelButton1(i)->isHidden() && cal->BevelButton1(i)->text() == "15")
                    fifteen = cal->BevelButton1(i);
            QVERIFY(fifteen);
            click(fifteen);
            QVERIFY(!cal->isVisible());
        });
        QCOMPARE(result, QDateTime(QDate(2025, 4, 15), kTime));
    }

    // Tab reaches the days, each announced by its whole date, and Space picks the focused one.
    void keyboardPicksADay()
    {
        const QDateTime result = pick(QDateTime(QDate(2025, 4, 9), kTime), [](Calendar *cal) {
            cal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(cal));
            QPushButton *fifteen = nullptr;
            // Tab is pressed up to 60 times, so focus can pass the other controls and wrap before
            // reaching the "15" button; if nothing has focus, the key goes to the dialog.
            for (int i = 0; i < 60 && !fifteen; ++i) {
                auto *b = qobject_cast<QPushButton *>(QApplication::focusWidget());
                if (b && b->text() == "15")
                    fifteen = b;
                else
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cal, Qt::Key_Tab);
            }
            QVERIFY(fifteen);
            // Each day button's accessible name is the full date in the system locale's long
            // format.
            QCOMPARE(fifteen->accessibleName(), QLocale::system().toString(QDate(2025, 4, 15), QLocale::LongFormat));
            QTest::keyClick(fifteen, Qt::Key_Space);
            QVERIFY(!cal->isVisible());
        });
        QCOMPARE(result, QDateTime(QDate(2025, 4, 15), kTime));
    }

    void currentMonthButton()
    {
        QDateTime pressedAt;
        const QDateTime result = pick(QDateTime(QDate(2003, 7, 9), kTime), [&](Calendar *cal) {
            // Moving away first means the current-month button has to change the view, not leave
            // it as it was.
            click(cal->PushButton2());
            // Taken just before the press, since that button sets the returned time to the clock
            // time at the press rather than kTime.
            pressedAt = QDateTime::currentDateTime();
            click(cal->PushButton3());
            const QDate today = QDate::currentDate();
            QCOMPARE(shown(cal), QLocale(QLocale::English).monthName(today.month()) + u' ' + QString::number(today.year()));
            QVERIFY(cal->isVisible());
        });
        QCOMPARE(result.date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        // Up to two seconds between the recorded time and the stored time is allowed.
        QVERIFY(qAbs(result.time().secsTo(pressedAt.time())) <= 2);
    }

    void yearOutsideTheListShowsNearestYear()
    {
        // 1999 is below the list's first year, so the view clamps to the nearest year while
        // keeping the month.
        const QDateTime result = pick(QDateTime(QDate(1999, 5, 9), kTime), [](Calendar *cal) {
            QCOMPARE(shown(cal), QString("May 2000"));
        });
        QCOMPARE(result, QDateTime(QDate(2000, 5, 1), kTime));
    }

    void everyUseIsANewWindow()
    {
        QPointer<Calendar> first = Calendar::instance();
        // instance() returns the same object until that dialog has been used.
        QCOMPARE(Calendar::instance(), first.data());   // while open: the same picker
        pick(QDateTime(QDate(2025, 1, 1), kTime), [](Calendar *) {});
        // The dialog is deleted through deferred deletion after GetDate returns, so posted
        // DeferredDelete events must run before the pointer goes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }
};

TOLVANE_TEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
