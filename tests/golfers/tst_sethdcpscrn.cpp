/*
 * Tests the handicap-index prompt: a table of texts checks which ones isValidIndex accepts, and
 * each other case queues a handler on TestSupport::Prompts, then calls getNewHdcp, whose window
 * the handler works before the call returns the text it ends with. The layout case checks the
 * fixed size, captions and strip position, and saves a screenshot when TOLVANE_SHOTS names a
 * folder. The results case checks that Return, keypad Enter and the strip's OKClicked give back
 * the typed text only while it is a valid index, and that Cancel, an empty field or a window
 * closed otherwise gives an empty string.
 */
#include "golfers/sethdcpscrn.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Runs getNewHdcp with `drive` working the window; returns the result.
QString ask(TestSupport::Prompts &prompts, std::function<void(SetHdcpScrn *)> drive)
{
    // The handler is queued before getNewHdcp opens the window, so it is waiting when the dialog
    // appears.
    prompts.pushDialog([drive](QDialog *d) {
        auto *w = qobject_cast<SetHdcpScrn *>(d);
        // QVERIFY returns from the lambda on failure, so drive is never called with a window of
        // another type.
        QVERIFY(w);
        drive(w);
    });
    return SetHdcpScrn::getNewHdcp();
}
// isVisibleTo judges the button against the window alone, so the answer is the same whether or not
// the window is on screen.
bool acceptShown(SetHdcpScrn *w) { return w->myOK_CancelCtr()->myOKBtn()->isVisibleTo(w); }
} // namespace

class TestSetHdcpScrn : public QObject
{
    Q_OBJECT
private slots:
    // The accepted range is -10.0 to 54.0 with at most one decimal digit; the lowest, highest, too
    // high and too low rows sit just either side of those ends.
    void valid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one decimal") << "12.3" << true;
        QTest::newRow("whole") << "12" << true;
        QTest::newRow("plus handicap") << "-3.2" << true;
        QTest::newRow("lowest") << "-10.0" << true;
        QTest::newRow("highest") << "54.0" << true;
        QTest::newRow("too high") << "54.1" << false;
        QTest::newRow("too low") << "-10.1" << false;
        QTest::newRow("two decimals") << "12.34" << false;
        QTest::newRow("trailing point") << "12." << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("number then letters") << "12a" << false;
        // A leading blank is refused rather than trimmed, and a comma is not taken as the decimal
        // point.
        QTest::newRow("blank around") << " 12.3" << false;
        QTest::newRow("comma decimal") << "12,3" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three digits") << "100" << false;
    }
    void valid()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(SetHdcpScrn::isValidIndex(text), valid);
    }

    void layout()
    {
        TestSupport::Prompts prompts;
        ask(prompts, [](SetHdcpScrn *w) {
            QCOMPARE(w->windowTitle(), QString("Set Handicap"));
            QCOMPARE(w->size(), QSize(505, 316));
            QCOMPARE(w->titleLbl()->text(), QString("CAUTION"));
            QVERIFY(w->Label2()->text().startsWith("Tolvane will calculate each player's Handicap Index"));
            QCOMPARE(w->hdcpFld()->placeholderText(), QString("00.0"));
            // Accept starts hidden because the empty field holds no valid index yet, while Cancel
            // is offered at once.
            QVERIFY(!acceptShown(w));
            QVERIFY(w->myOK_CancelCtr()->myCancelBtn()->isVisibleTo(w));
            QCOMPARE(w->myOK_CancelCtr()->myOKBtn()->myCaption, QString("Accept"));
            QCOMPARE(w->myOK_CancelCtr()->myCancelBtn()->myCaption, QString("Cancel"));
            QCOMPARE(w->myOK_CancelCtr()->pos(), QPoint(180, 258));
            // The screenshot is taken after typing "12.3", so it shows the window with Accept
            // visible.
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
                QTest::keyClicks(w->hdcpFld(), "12.3");
                w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/sethdcpscrn.png");
            }
        });
    }

    void results()
    {
        TestSupport::Prompts prompts;
        // Return accepts a valid index.
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "12.3");
                     QVERIFY(acceptShown(w));
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Return);
                 }),
                 QString("12.3"));
        // Keypad Enter too; Accept by the strip.
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "-1.5");
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Enter, Qt::KeypadModifier);
                 }),
                 QString("-1.5"));
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "40");
                     // Emitting OKClicked stands for pressing Accept on the strip without clicking
                     // the button itself.
                     emit w->myOK_CancelCtr()->OKClicked();
                 }),
                 QString("40"));
        // Cancel after typing: nothing.
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "12.3");
                     emit w->myOK_CancelCtr()->CancelClicked();
                 }),
                 QString());
        // Return on the empty field closes with nothing.
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Return);
                     // By the time Return on the empty field is handled, the window is already
                     // hidden, so the check runs inside the handler.
                     QVERIFY(!w->isVisible());
                 }),
                 QString());
        // Not an index: Accept stays hidden and Return does not close the window.
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "abc");
                     QVERIFY(!acceptShown(w));
                     // Neither Return nor OKClicked closes the window while the text is not an
                     // index.
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Return);
                     emit w->myOK_CancelCtr()->OKClicked();
                     QVERIFY(w->isVisible());
                     // Mended to a valid index, it is accepted.
                     w->hdcpFld()->setText("12.5");
                     QVERIFY(acceptShown(w));
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Return);
                 }),
                 QString("12.5"));
        QCOMPARE(ask(prompts, [](SetHdcpScrn *w) {
                     QTest::keyClicks(w->hdcpFld(), "12.34");
                     QVERIFY(!acceptShown(w));
                     // Backspace turns "12.34" into "12.3", and Accept appears again as soon as
                     // the text is valid.
                     QTest::keyClick(w->hdcpFld(), Qt::Key_Backspace);
                     QVERIFY(acceptShown(w));
                     // Closed some other way: nothing.
                 }),
                 QString());
    }
};

TOLVANE_TEST_MAIN(TestSetHdcpScrn)
#include "tst_sethdcpscrn.moc"
