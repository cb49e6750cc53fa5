/*
 * Checks OK_CancelCtr, the strip holding a Cancel button at its left and a default OK button kept
 * 4 pixels from its right end. positionMe moves the strip and captions both buttons, hiding Cancel
 * when its caption is empty, while setVisibles shows or hides them directly. Event_KeyDown maps
 * Return and Enter to OKClicked only while OK is shown, and Escape to CancelClicked in every row
 * tested. The same mapping must hold for keys typed anywhere in the host window. Clicks raise the
 * events through the buttons' release, even when the mouse is released off the strip.
 */
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>

class TestOKCancelCtr : public QObject
{
    Q_OBJECT
private slots:
    void layoutOfANewStrip()
    {
        // A fresh strip at its design size 350 by 38: Cancel at 4 and OK at 350 - 4 - 120 = 226,
        // both captions empty.
        OK_CancelCtr s;
        QCOMPARE(s.size(), QSize(350, 38));
        QCOMPARE(s.myCancelBtn()->geometry(), QRect(4, 4, 120, 30));
        QCOMPARE(s.myOKBtn()->geometry(), QRect(226, 4, 120, 30));
        QCOMPARE(s.myOKBtn()->objectName(), QString("myOKBtn"));
        QCOMPARE(s.myCancelBtn()->objectName(), QString("myCancelBtn"));
        QCOMPARE(s.focusPolicy(), Qt::NoFocus);
        QVERIFY(s.myOKBtn()->myCaption.isEmpty());
        QVERIFY(!s.myOKBtn()->isDefault);
    }

    void positionMe_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("cancelCaption");
        QTest::addColumn<int>("okLeft");
        QTest::addColumn<bool>("cancelShown");
        // okLeft is width - 4 - 120: 302 gives 178 and 280 gives 156, while Cancel stays at 4.
        QTest::newRow("notice box width") << 302 << "Cancel" << 178 << true;
        QTest::newRow("design width") << 350 << "Cancel" << 226 << true;
        QTest::newRow("narrow") << 280 << "Cancel" << 156 << true;
        // An empty Cancel caption hides Cancel but does not move OK.
        QTest::newRow("no cancel: OK stays at the right end") << 302 << "" << 178 << false;
    }
    void positionMe()
    {
        QFETCH(int, width);
        QFETCH(QString, cancelCaption);
        QFETCH(int, okLeft);
        QFETCH(bool, cancelShown);
        QWidget host;
        auto *s = new OK_CancelCtr(&host);
        // positionMe runs after the resize, and OK must already sit at the right end of the new
        // width.
        s->resize(width, 38);
        s->positionMe(140, 137, "OK", cancelCaption);
        QCOMPARE(s->pos(), QPoint(140, 137));
        QCOMPARE(s->myOKBtn()->x(), okLeft);
        QCOMPARE(s->myCancelBtn()->x(), 4);
        QCOMPARE(s->myOKBtn()->myCaption, QString("OK"));
        QVERIFY(s->myOKBtn()->isDefault);
        // isVisibleTo is used because the host is never shown.
        QVERIFY(s->myOKBtn()->isVisibleTo(&host));
        QCOMPARE(s->myCancelBtn()->isVisibleTo(&host), cancelShown);
        if (cancelShown) {
            QCOMPARE(s->myCancelBtn()->myCaption, cancelCaption);
            QVERIFY(!s->myCancelBtn()->isDefault);
        }
    }

    void visibilityRules()
    {
        QWidget host;
        auto *s = new OK_CancelCtr(&host);
        s->positionMe(0, 0, "OK", "");
        QVERIFY(!s->myCancelBtn()->isVisibleTo(&host));
        // Visibility follows the latest Cancel caption, not the first call.
        s->positionMe(0, 0, "Done", "Back");   // a later caption brings Cancel back
        QVERIFY(s->myCancelBtn()->isVisibleTo(&host));
        QCOMPARE(s->myCancelBtn()->myCaption, QString("Back"));

        // setVisibles hides OK; positionMe leaves that alone while still showing Cancel for its
        // caption.
        s->setVisibles(false, true);
        s->positionMe(0, 0, "OK", "Cancel");    // positionMe never shows OK again
        QVERIFY(!s->myOKBtn()->isVisibleTo(&host));
        QVERIFY(s->myCancelBtn()->isVisibleTo(&host));
        s->setVisibles(true, false);
        QVERIFY(s->myOKBtn()->isVisibleTo(&host));
        QVERIFY(!s->myCancelBtn()->isVisibleTo(&host));
    }

    void okStaysAtTheRightEdge()
    {
        QWidget host;
        auto *s0 = new OK_CancelCtr(&host);
        OK_CancelCtr &s = *s0;
        s.resize(300, 38);
        host.show();
        // OK follows a resize: its right edge stays 4 short of the width, so 300 gives 296 and 340
        // gives 336.
        QCOMPARE(s.myOKBtn()->geometry().right() + 1, 296);
        s.resize(340, 38);
        QCOMPARE(s.myOKBtn()->geometry().right() + 1, 336);
        QCOMPARE(s.myCancelBtn()->x(), 4);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("okShown");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("cancel");
        // Keys arrive as the text of the key event, and the row names give the key each control
        // character stands for; an arrow key has no text.
        QTest::newRow("Return") << QString(QChar(13)) << true << 1 << 0;
        QTest::newRow("Enter") << QString(QChar(3)) << true << 1 << 0;
        // Return stands for the OK button: not while it is hidden
        QTest::newRow("Return, OK hidden") << QString(QChar(13)) << false << 0 << 0;
        QTest::newRow("Enter, OK hidden") << QString(QChar(3)) << false << 0 << 0;
        QTest::newRow("Escape") << QString(QChar(27)) << true << 0 << 1;
        // Escape raises Cancel even with Cancel hidden.
        QTest::newRow("Escape, Cancel hidden") << QString(QChar(27)) << false << 0 << 1;
        QTest::newRow("Tab") << QString(QChar(9)) << true << 0 << 0;
        QTest::newRow("letter") << "a" << true << 0 << 0;
        QTest::newRow("digit") << "7" << true << 0 << 0;
        QTest::newRow("blank") << " " << true << 0 << 0;
        QTest::newRow("arrow (no text)") << "" << true << 0 << 0;
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(bool, okShown);
        QFETCH(int, ok);
        QFETCH(int, cancel);
        OK_CancelCtr s;
        s.setVisibles(okShown, false);   // Escape does not look at the Cancel button
        QSignalSpy okSpy(&s, &OK_CancelCtr::OKClicked);
        QSignalSpy cancelSpy(&s, &OK_CancelCtr::CancelClicked);
        // The return value says whether the key was taken: true exactly when one of the events was
        // raised.
        QCOMPARE(s.Event_KeyDown(key), ok + cancel > 0);   // handled even with no host handler
        QCOMPARE(okSpy.count(), ok);
        QCOMPARE(cancelSpy.count(), cancel);
    }

    void keysTypedInTheHostWindow()
    {
        // A QDialog host and a focused line edit: keys typed in the field, not at the strip, must
        // still reach the strip's mapping.
        QDialog host;
        host.resize(360, 120);
        auto *field = new QLineEdit(&host);
        field->setGeometry(10, 10, 200, 24);
        auto *s = new OK_CancelCtr(&host);
        s->positionMe(5, 70, "OK", "Cancel");
        QSignalSpy okSpy(s, &OK_CancelCtr::OKClicked);
        QSignalSpy cancelSpy(s, &OK_CancelCtr::CancelClicked);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        field->setFocus();

        QTest::keyClicks(field, "ab");
        QCOMPARE(field->text(), QString("ab"));   // ordinary keys stay with the field
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(okSpy.count(), 1);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(okSpy.count(), 2);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(cancelSpy.count(), 1);
        QVERIFY(host.isVisible());   // the strip took Escape: the host decides what it means
        // An arrow raises nothing, so the total stays at two OK plus one Cancel.
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(okSpy.count() + cancelSpy.count(), 3);

        // with OK hidden, Return typed in the window raises nothing: the host's own handling gets it
        int hostReturns = 0;
        // Counts Return reaching the field itself, to show it passes through once OK is hidden.
        connect(field, &QLineEdit::returnPressed, &host, [&hostReturns] { ++hostReturns; });
        s->setVisibles(false, true);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(okSpy.count(), 2);
        QCOMPARE(hostReturns, 1);
        QVERIFY(host.isVisible());
        // Showing OK again restores the Return mapping.
        s->setVisibles(true, true);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(okSpy.count(), 3);
    }

    void clicksRaiseTheEventsAndReleaseTheButton()
    {
        QWidget host;
        host.resize(360, 120);
        auto *s = new OK_CancelCtr(&host);
        s->positionMe(5, 40, "OK", "Cancel");
        QSignalSpy okSpy(s, &OK_CancelCtr::OKClicked);
        QSignalSpy cancelSpy(s, &OK_CancelCtr::CancelClicked);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWindow *win = host.windowHandle();
        // Button centres are mapped into host coordinates because the clicks go through the
        // window.
        const QPoint ok = s->mapTo(&host, s->myOKBtn()->geometry().center());
        const QPoint cancel = s->mapTo(&host, s->myCancelBtn()->geometry().center());

        QTest::mouseClick(win, Qt::LeftButton, {}, ok);
        QCOMPARE(okSpy.count(), 1);
        // The click must also leave OK drawn unpressed, so the strip answers its button's release
        // itself.
        QVERIFY(!s->myOKBtn()->isDepressed);

        // press Cancel, drag off the strip, release elsewhere: still Cancel
        QTest::mousePress(win, Qt::LeftButton, {}, cancel);
        QVERIFY(s->myCancelBtn()->isDepressed);
        // The strip spans y 40 to 77, so (350, 5) lies above it; the grab from the press keeps the
        // release with Cancel.
        QTest::mouseMove(win, QPoint(350, 5));
        QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(350, 5));
        QCOMPARE(cancelSpy.count(), 1);
        QVERIFY(!s->myCancelBtn()->isDepressed);
        QCOMPARE(okSpy.count(), 1);
    }
};

TOLVANE_TEST_MAIN(TestOKCancelCtr)
#include "tst_okcancelctr.moc"
