/*
 * Tests for the grouping options dialog: its captions and layout, the groupOptions it returns for
 * different choices, and what Cancel or Escape does. ask queues a handler on Prompts before
 * calling GroupingOptsScrn::getMyOptions. The handler receives the dialog once it is shown and
 * drives it. getMyOptions returns the chosen options, or no value when the dialog is cancelled.
 */
#include "grouping/groupingoptsscrn.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// Lets groupOptions be a column of the data-driven rows.
Q_DECLARE_METATYPE(groupOptions)

namespace {
// Runs drive on the dialog that getMyOptions shows and returns what getMyOptions gives back.
std::optional<groupOptions> ask(TestSupport::Prompts &prompts, std::function<void(GroupingOptsScrn *)> drive)
{
    // Pushed first, so the handler is waiting when the dialog appears.
    prompts.pushDialog([drive](QDialog *d) {
        // qobject_cast yields null if the shown dialog is not the options screen, and QVERIFY then
        // fails the test.
        auto *w = qobject_cast<GroupingOptsScrn *>(d);
        QVERIFY(w);
        drive(w);
    });
    return GroupingOptsScrn::getMyOptions();
}
} // namespace

class TestGroupingOpts : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        TestSupport::Prompts prompts;
        ask(prompts, [](GroupingOptsScrn *w) {
            QCOMPARE(w->windowTitle(), QString("Grouping Options"));
            QCOMPARE(w->size(), QSize(480, 666));
            QCOMPARE(w->Label1()->text(), QString("Grouping Options"));
            QCOMPARE(w->Label1()->pos(), QPoint(40, 30));
            const QStringList titles{"Order", "Frequency of Partnership", "Handicaps", "Handling Threesomes"};
            const QList<QRect> boxes{{40, 78, 400, 80}, {40, 178, 400, 120}, {40, 313, 400, 120}, {40, 448, 400, 120}};
            for (int n = 1; n <= 4; ++n) {
                QCOMPARE(w->GroupBox(n)->title(), titles.at(n - 1));
                QCOMPARE(w->GroupBox(n)->geometry(), boxes.at(n - 1));
            }
            const QList<QPair<QRadioButton *, QString>> buttons{
                {w->orderBtn(0), "Scramble Participant List Order"},
                {w->orderBtn(1), "Group By Participant List Order"},
                {w->partnersBtn(0), "Ignore Previous Playing Partners"},
                {w->partnersBtn(1), "Group By Less Frequently Played"},
                {w->partnersBtn(2), "Group With Most Frequently Played"},
                {w->hdcpBtn(0), "Ignore Handicaps"},
                {w->hdcpBtn(1), "Group By Similar Handicaps"},
                {w->hdcpBtn(2), "Create Groups With Dissimilar Handicaps"},
                {w->hndl3sBtn(0), "Place Threesomes at Beginning"},
                {w->hndl3sBtn(1), "Place Threesomes Last"},
                {w->hndl3sBtn(2), "Scatter Threesomes Randomly"}};
            for (const auto &b : buttons)
                QCOMPARE(b.first->text(), b.second);
            // Each button's object name matches its accessor, which results relies on to find
            // buttons by name.
            QCOMPARE(w->findChild<QRadioButton *>("hdcpBtn(2)"), w->hdcpBtn(2));
            // Positions are mapped into dialog coordinates, so they include the group box offsets.
            QCOMPARE(w->orderBtn(1)->mapTo(w, QPoint(0, 0)), QPoint(60, 132));
            QCOMPARE(w->hndl3sBtn(2)->mapTo(w, QPoint(0, 0)), QPoint(60, 531));
            QCOMPARE(w->OK_CancelCtr1()->geometry(), QRect(148, 595, 291, 38));
            QCOMPARE(w->OK_CancelCtr1()->myOKBtn()->myCaption, QString("Set Options"));
            QCOMPARE(w->OK_CancelCtr1()->myCancelBtn()->myCaption, QString("Cancel"));
            QCOMPARE(w->OK_CancelCtr1()->myCancelBtn()->mapTo(w, QPoint(0, 0)).x(), 152);
            // A screenshot is saved only when TOLVANE_SHOTS names a directory.
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
                w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/groupingoptsscrn.png");
        });
    }

    void results_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<groupOptions>("expected");
        // No clicks: the first button of each box is checked, and every field is 0.
        QTest::newRow("untouched") << QStringList() << groupOptions{0, 0, 0, 0};
        // A button's index becomes the field's value, so the second or third button of each box
        // gives 1 or 2.
        QTest::newRow("one of each")
            << QStringList{"orderBtn(1)", "partnersBtn(2)", "hdcpBtn(2)", "hndl3sBtn(2)"} << groupOptions{1, 2, 2, 2};
        // Within one box the later click wins: partnersBtn(1) after partnersBtn(2) gives 1.
        QTest::newRow("changed twice")
            << QStringList{"partnersBtn(2)", "partnersBtn(1)", "hdcpBtn(1)", "hndl3sBtn(1)"} << groupOptions{0, 1, 1, 1};
    }
    void results()
    {
        QFETCH(QStringList, clicks);
        QFETCH(groupOptions, expected);
        TestSupport::Prompts prompts;
        // "Set Options" pressed.
        QCOMPARE(ask(prompts,
                     [&clicks](GroupingOptsScrn *w) {
                         // Real mouse clicks inside each button, found by object name.
                         for (const QString &name : clicks)
                             QTest::mouseClick(w->findChild<QRadioButton *>(name), Qt::LeftButton, {}, QPoint(4, 10));
                         TestSupport::press(w->OK_CancelCtr1()->myOKBtn());
                     }),
                 std::optional<groupOptions>(expected));
        // Return does the same.
        QCOMPARE(ask(prompts,
                     [&clicks](GroupingOptsScrn *w) {
                         // Checks the buttons directly, then presses Return to accept the dialog.
                         for (const QString &name : clicks)
                             w->findChild<QRadioButton *>(name)->setChecked(true);
                         QTest::keyClick(w, Qt::Key_Return);
                     }),
                 std::optional<groupOptions>(expected));
    }

    void cancel()
    {
        TestSupport::Prompts prompts;
        // Cancel returns no options even after a choice was changed.
        QVERIFY(!ask(prompts, [](GroupingOptsScrn *w) {
            w->hdcpBtn(2)->setChecked(true);
            TestSupport::press(w->OK_CancelCtr1()->myCancelBtn());
        }));
        // Escape cancels in the same way.
        QVERIFY(!ask(prompts, [](GroupingOptsScrn *w) {
            w->partnersBtn(1)->setChecked(true);
            QTest::keyClick(w, Qt::Key_Escape);
        }));
        // A new showing starts on the first button of every box again.
        ask(prompts, [](GroupingOptsScrn *w) {
            // A choice left over from a cancelled showing must not carry into the next one.
            QVERIFY(w->orderBtn(0)->isChecked() && w->partnersBtn(0)->isChecked() && w->hdcpBtn(0)->isChecked()
                    && w->hndl3sBtn(0)->isChecked());
            TestSupport::press(w->OK_CancelCtr1()->myCancelBtn());
        });
        // Counts any dialog that showed with no queued handler; none are expected.
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestGroupingOpts)
#include "tst_groupingopts.moc"
