// The Print Selection and Score Card Games dialogs, driven through their real widgets while they
// are shown modally through the program's modal seam.

#include "printing/getrowheadings.h"
#include "printing/whattoprintscrn.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;

namespace {

// The choice of a Print Selection dialog driven by `drive`, then closed by Print (or Cancel).
int selection(bool allowParticipants, std::function<void(whatToPrintScrn *)> drive, bool cancel = false)
{
    Prompts prompts;
    prompts.pushDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<whatToPrintScrn *>(d);
        // On failure QVERIFY returns from this lambda only, so drive and the button press are
        // skipped; the failure is still recorded against the running test.
        QVERIFY(dlg);
        if (drive)
            drive(dlg);
        // Which button ends the dialog decides the result: the table rows show Cancel giving -1
        // even after another choice was clicked.
        press(cancel ? dlg->OK_CancelCtr1()->myCancelBtn() : dlg->OK_CancelCtr1()->myOKBtn());
        // Pressing Print or Cancel must already have hidden the dialog when press() returns,
        // without waiting for a later turn of the event loop.
        QVERIFY(!dlg->isVisible());
    });
    const int choice = whatToPrintScrn::ask(allowParticipants);
    // -99 lies outside every real result (0 to 2, or -1 for Cancel), so a dialog that was never
    // shown or an extra unplanned prompt fails the caller's QCOMPARE instead of passing.
    if (prompts.pending() != 0 || prompts.unexpected() != 0)
        return -99;
    return choice;
}

// The headings of a Score Card Games dialog driven by `drive` (which accepts it itself).
QStringList headings(std::function<void(getRowHeadings *)> drive)
{
    Prompts prompts;
    prompts.pushDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<getRowHeadings *>(d);
        QVERIFY(dlg);
        drive(dlg);
    });
    const QStringList h = getRowHeadings::ask();
    // A one-entry list can never equal a real three-entry answer, so a dialog that never appeared
    // or an unexpected prompt fails the caller's comparison.
    if (prompts.pending() != 0 || prompts.unexpected() != 0)
        return {"prompts left"};
    return h;
}

// Usable both as a whole drive function and as the last step of longer ones; Accept is the only
// close these tests use that fills the answer.
void accept(getRowHeadings *d) { press(d->acceptBtn()); }

// Geometry is measured against the top-level window because Label2 and the heading fields are
// children of BkgCnv, whose own geometry() would be relative to it; Label2 at 33,161 in the window
// is 3,76 inside BkgCnv at 30,85.
QRect inWindow(QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

} // namespace

class TestPrintDialogs : public QObject
{
    Q_OBJECT
private slots:
    void printSelectionLayout()
    {
        // Built directly rather than through ask(), so its layout is read without any modal loop
        // or prompt handler.
        whatToPrintScrn d;
        QCOMPARE(d.windowTitle(), QString("Print Selection"));
        QCOMPARE(d.size(), QSize(397, 313));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.Label1()->text(), QString("PRINT..."));
        QCOMPARE(d.Label1()->geometry(), QRect(30, 20, 100, 26));
        QCOMPARE(d.Label1()->font().pixelSize(), 18);
        const QStringList texts{"Score Cards by Group", "A List of Groups", "A List of Participants"};
        for (int i = 0; i < 3; ++i) {
            // Each button must be found by its object name "selectionBtn(i)" and be the same
            // object the accessor returns.
            auto *b = d.findChild<QRadioButton *>(QStringLiteral("selectionBtn(%1)").arg(i));
            QCOMPARE(b, d.selectionBtn(i));
            QCOMPARE(b->text(), texts.at(i));
            // Buttons stand 50 apart: y is 70, 120 and 170 for indices 0 to 2.
            QCOMPARE(b->geometry(), QRect(60, 70 + 50 * i, 274, 20));
            // Only the first button starts checked, which is why an untouched dialog answers 0.
            QCOMPARE(b->isChecked(), i == 0);
        }
        QCOMPARE(d.OK_CancelCtr1()->geometry(), QRect(96, 255, 280, 38));
        QCOMPARE(d.OK_CancelCtr1()->myOKBtn()->myCaption, QString("Print"));
        QVERIFY(d.OK_CancelCtr1()->myOKBtn()->isDefault);
        QCOMPARE(d.OK_CancelCtr1()->myCancelBtn()->myCaption, QString("Cancel"));
    }

    void printSelectionChoices_data()
    {
        QTest::addColumn<bool>("allowParticipants");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("choice");
        QTest::newRow("nothing touched") << true << QList<int>{} << false << 0;
        QTest::newRow("group list") << true << QList<int>{1} << false << 1;
        QTest::newRow("the last click counts") << true << QList<int>{1, 0} << false << 0;
        QTest::newRow("participants") << true << QList<int>{2} << false << 2;
        // The participants button is disabled here, so a click on it leaves the default 0 in
        // place.
        QTest::newRow("participants not offered") << false << QList<int>{2} << false << 0;
        QTest::newRow("cancel after a choice") << true << QList<int>{1} << true << -1;
    }
    void printSelectionChoices()
    {
        QFETCH(bool, allowParticipants);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, cancel);
        QFETCH(int, choice);
        const int got = selection(allowParticipants, [&](whatToPrintScrn *d) {
            // When participants are not allowed, the button is still shown but cannot be clicked.
            QCOMPARE(d->selectionBtn(2)->isEnabled(), allowParticipants);
            QVERIFY(d->selectionBtn(2)->isVisible());
            for (int i : clicks)
                QTest::mouseClick(d->selectionBtn(i), Qt::LeftButton, {}, QPoint(8, 10));
        }, cancel);
        QCOMPARE(got, choice);
    }

    // Return, Enter and Escape close nothing and change nothing; every request starts afresh.
    void keysLeaveTheSelectionOpen()
    {
        // A QPointer becomes null when the dialog is deleted, so the check after ask() can see
        // that the dialog is gone instead of holding a dangling pointer.
        QPointer<whatToPrintScrn> first;
        const int got = selection(true, [&](whatToPrintScrn *d) {
            first = d;
            QTest::mouseClick(d->selectionBtn(1), Qt::LeftButton, {}, QPoint(8, 10));
            // Every key goes both to the dialog and to the checked radio button, since either
            // could handle it.
            for (QWidget *target : {static_cast<QWidget *>(d), static_cast<QWidget *>(d->selectionBtn(1))})
                for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                    QTest::keyClick(target, k);
            QVERIFY(d->isVisible());
            // The keys have not reset the earlier click: the value is still 1.
            QCOMPARE(d->selectedVal(), 1);
            QVERIFY(d->selectionBtn(1)->isChecked());
        });
        QCOMPARE(got, 1);
        // Checked straight after ask() returns, with no wait: the dialog must already be deleted.
        QVERIFY(first.isNull());   // dropped once read
        // A second request shows a new dialog with button 0 checked again, not the earlier choice
        // of 1.
        QCOMPARE(selection(true, [](whatToPrintScrn *d) { QVERIFY(d->selectionBtn(0)->isChecked()); }), 0);
    }

    void scoreCardGamesLayout()
    {
        // Unlike the Print Selection layout test, this one reads the layout through ask() and must
        // end with accept() so that ask() returns.
        headings([](getRowHeadings *d) {
            QCOMPARE(d->windowTitle(), QString("Score Card Games"));
            QCOMPARE(d->size(), QSize(360, 387));
            QCOMPARE(d->minimumSize(), d->maximumSize());
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(d->Label1()->text(), QString("Set the row headings to be printed on each score card."));
            QCOMPARE(inWindow(d->Label1()), QRect(30, 30, 300, 40));
            QCOMPARE(inWindow(d->BkgCnv()), QRect(30, 85, 281, 152));
            QCOMPARE(d->BkgCnv()->focusPolicy(), Qt::NoFocus);
            QCOMPARE(d->Label2()->parentWidget(), d->BkgCnv());
            QCOMPARE(d->Label2()->text(), QString("Player A"));
            QCOMPARE(inWindow(d->Label2()), QRect(33, 161, 94, 20));
            QCOMPARE(d->Label2()->font().pixelSize(), 18);
            QCOMPARE(d->Label3()->text(), QString("**"));
            QCOMPARE(inWindow(d->Label3()), QRect(96, 184, 16, 20));
            for (int i = 0; i < 2; ++i) {
                QLineEdit *f = d->findChild<QLineEdit *>(QStringLiteral("rHeading(%1)").arg(i));
                QCOMPARE(f, d->rHeading(i));
                QCOMPARE(f->parentWidget(), d->BkgCnv());
                // The fields stand 24 apart: y is 183 and 207.
                QCOMPARE(inWindow(f), QRect(112, 183 + 24 * i, 80, 22));
                QVERIFY(f->alignment() & Qt::AlignRight);
                QVERIFY(f->text().isEmpty());
            }
            QCOMPARE(d->focusWidget(), d->rHeading(0));
            // Tab order runs from the first heading field to the second.
            QCOMPARE(d->rHeading(0)->nextInFocusChain(), d->rHeading(1));
            QVERIFY(d->notice()->text().startsWith("** If this row's heading = 'Net'"));
            // 29 high, or up to 38 when the font needs a third line: never over the box at 285.
            QCOMPARE(inWindow(d->notice()).topLeft(), QPoint(30, 247));
            QCOMPARE(d->notice()->width(), 281);
            QVERIFY(d->notice()->height() >= 29 && d->notice()->height() <= 38);
            QCOMPARE(d->notice()->font().pixelSize(), 10);
            QCOMPARE(inWindow(d->addTeamLineBox()), QRect(30, 288, 20, 20));
            QVERIFY(d->addTeamLineBox()->text().isEmpty() && !d->addTeamLineBox()->isChecked());
            QCOMPARE(d->addTeamLineMsg()->text(), QString("Add a line for  'Team Score' at the bottom"));
            QCOMPARE(inWindow(d->addTeamLineMsg()), QRect(54, 285, 257, 20));
            QCOMPARE(inWindow(d->acceptBtn()), QRect(116, 337, 128, 30));
            QCOMPARE(d->acceptBtn()->myCaption, QString("Accept"));
            QVERIFY(d->acceptBtn()->isDefault);
            QCOMPARE(d->rtrnArray(), QStringList({"", "", ""}));   // only accepting fills it
            accept(d);
        });
    }

    void scoreCardGamesAnswers()
    {
        // The third entry carries the team-line box as "N" or "Y"; the two headings stay empty
        // when nothing is typed.
        QCOMPARE(headings(accept), QStringList({"", "", "N"}));
        QCOMPARE(headings([](getRowHeadings *d) {
                     typeInto(d->rHeading(0), "Net");
                     // A click on the box itself ticks it, turning the third entry into "Y".
                     QTest::mouseClick(d->addTeamLineBox(), Qt::LeftButton, {}, QPoint(8, 10));
                     accept(d);
                 }),
                 QStringList({"Net", "", "Y"}));
        // Exactly as typed, blanks and all, whatever the length.
        const QString longText = QString(120, u'x');
        QCOMPARE(headings([&](getRowHeadings *d) {
                     typeInto(d->rHeading(0), "  Skins ");
                     typeInto(d->rHeading(1), longText);
                     accept(d);
                 }),
                 QStringList({"  Skins ", longText, "N"}));
        // A click on the text beside the box does not tick it.
        QCOMPARE(headings([](getRowHeadings *d) {
                     // This click lands on the label beside the box, 20,10 inside it, not on the
                     // box.
                     QTest::mouseClick(d->addTeamLineMsg(), Qt::LeftButton, {}, QPoint(20, 10));
                     accept(d);
                 }),
                 QStringList({"", "", "N"}));
    }

    void scoreCardGamesKeys()
    {
        // Return in the second field accepts at once; the first field keeps its text.
        QCOMPARE(headings([](getRowHeadings *d) {
                     typeInto(d->rHeading(0), "Net");
                     typeInto(d->rHeading(1), "Putts");
                     // Return pressed in the second field closes the dialog with both fields read.
                     QTest::keyClick(d->rHeading(1), Qt::Key_Return);
                     QVERIFY(!d->isVisible());
                 }),
                 QStringList({"Net", "Putts", "N"}));
        // Enter of the keypad, typed to the dialog itself.
        QCOMPARE(headings([](getRowHeadings *d) {
                     typeInto(d->rHeading(0), "Skins");
                     // Keypad Enter is sent with KeypadModifier, as a real keypad would send it.
                     QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier);
                     QVERIFY(!d->isVisible());
                 }),
                 QStringList({"Skins", "", "N"}));
        // Escape (in a field or the dialog) and closing the window leave it open and unchanged.
        QCOMPARE(headings([](getRowHeadings *d) {
                     typeInto(d->rHeading(1), "Dots");
                     QTest::keyClick(d->rHeading(1), Qt::Key_Escape);
                     QTest::keyClick(d, Qt::Key_Escape);
                     // close() is refused as well: the dialog stays visible.
                     d->close();
                     QVERIFY(d->isVisible());
                     QCOMPARE(d->rHeading(1)->text(), QString("Dots"));
                     // After Escape and close() the answer is still three empty strings, so it is
                     // filled only on accept.
                     QCOMPARE(d->rtrnArray(), QStringList({"", "", ""}));
                     accept(d);
                 }),
                 QStringList({"", "Dots", "N"}));
    }

    // Every print of score cards meets a new dialog: empty fields, the box off.
    void scoreCardGamesStartsAfresh()
    {
        QPointer<getRowHeadings> before;
        headings([&](getRowHeadings *d) {
            before = d;
            typeInto(d->rHeading(0), "Net");
            // The box is set directly, not clicked; only its state matters to the next dialog.
            d->addTeamLineBox()->setChecked(true);
            accept(d);
        });
        QCOMPARE(headings([&](getRowHeadings *d) {
                     // The second request gets a different dialog object, not the first one
                     // reused.
                     QVERIFY(d != before.data());
                     QVERIFY(d->rHeading(0)->text().isEmpty());
                     QVERIFY(!d->addTeamLineBox()->isChecked());
                     accept(d);
                 }),
                 QStringList({"", "", "N"}));
        // Unlike the immediate check in keysLeaveTheSelectionOpen, QTRY_VERIFY keeps processing
        // events until the pointer clears, so a deletion that happens after ask() returns is still
        // waited for.
        QTRY_VERIFY(before.isNull());
    }
};

TOLVANE_TEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
