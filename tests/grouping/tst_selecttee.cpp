/*
 * Tests the tee chooser dialog against a course built with the grouping fixture's setCourse. Each
 * case queues a handler with the prompt stub. The handler gets the chooser once it opens, works
 * its controls and presses Accept. setInfo then answers the chosen tee's number as text. The cases
 * cover the layout, which tees are offered given each tee's pars, that only Accept ends the
 * dialog, and that with nothing to offer no dialog appears and the answer is empty.
 */
#include "grouping/selectteescrn.h"
#include "groupingfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"

#include <QComboBox>
#include <QLabel>

using namespace GroupingFixture;

namespace {
// Runs the chooser for `name`, letting `drive` work the window; answers its result.
QString choose(TestSupport::Prompts &prompts, const QString &name, std::function<void(SelectTeeScrn *)> drive)
{
    // The handler is queued before setInfo runs, so it is waiting when the chooser opens; a failed
    // cast means some other dialog was shown.
    prompts.pushDialog([drive](QDialog *d) {
        auto *w = qobject_cast<SelectTeeScrn *>(d);
        QVERIFY(w);
        drive(w);
    });
    // The chooser reads the fixture's current course; setInfo fills in the player name and answers
    // only the tee number, e.g. "2" for the row "2 Senior".
    return SelectTeeScrn(Globals2::gCurCourse).setInfo(name);
}
// Lists the popup's rows in order, e.g. {"2 Senior", "4 Pro"} when only tees 2 and 4 have pars.
QStringList rowsOf(SelectTeeScrn *w)
{
    QStringList rows;
    for (int i = 0; i < w->teeSelPop()->count(); ++i)
        rows << w->teeSelPop()->itemText(i);
    return rows;
}
} // namespace

class TestSelectTee : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        // All five tees have pars, so all five rows are offered.
        setCourse("Merrowind", {kPars, kPars, kPars, kPars, kPars}, {120, 125, 130, 135, 140});
        TestSupport::Prompts prompts;
        choose(prompts, "Ann Lee", [](SelectTeeScrn *w) {
            QCOMPARE(w->windowTitle(), QString("Select A Tee"));
            QCOMPARE(w->size(), QSize(300, 274));
            // With no close button, Accept is the only way out of the window (see noCancel).
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(w->playerFld()->geometry(), QRect(20, 20, 260, 20));
            QCOMPARE(w->courseFld()->geometry(), QRect(20, 57, 260, 20));
            QCOMPARE(w->Label3()->text(), QString("Please select a tee position for this player from those available."));
            QCOMPARE(w->teeSelPop()->geometry(), QRect(80, 154, 140, 20));
            QCOMPARE(w->acceptBtn()->geometry(), QRect(86, 211, 128, 30));
            QCOMPARE(w->acceptBtn()->myCaption, QString("Accept"));
            QVERIFY(w->acceptBtn()->isDefault);
            QCOMPARE(w->playerFld()->text(), QString("Ann Lee"));
            QCOMPARE(w->courseFld()->text(), QString("Merrowind"));
            QCOMPARE(rowsOf(w), QStringList({"1 Forward", "2 Senior", "3 Regular", "4 Pro", "5 Championship"}));
            // A screenshot is saved only when the variable names a folder.
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
                w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/selectteescrn.png");
            // Accept must be pressed, or choose would not return.
            TestSupport::press(w->acceptBtn());
        });
    }

    void results_data()
    {
        QTest::addColumn<QStringList>("pars");
        QTest::addColumn<QStringList>("picks");   // rows selected in turn before Accept
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("result");
        // With no picks the first offered row stays selected, so tee 2 is the answer.
        QTest::newRow("tees 2 and 4, no change") << QStringList{"", kPars, "", kPars, ""} << QStringList()
                                                 << QStringList{"2 Senior", "4 Pro"} << "2";
        QTest::newRow("4 Pro") << QStringList{"", kPars, "", kPars, ""} << QStringList{"4 Pro"}
                               << QStringList{"2 Senior", "4 Pro"} << "4";
        // Picks are applied in turn, so the last one, "2 Senior", is the one accepted.
        QTest::newRow("4 Pro then 2 Senior") << QStringList{"", kPars, "", kPars, ""}
                                             << QStringList{"4 Pro", "2 Senior"} << QStringList{"2 Senior", "4 Pro"}
                                             << "2";
        QTest::newRow("5 Championship: number only")
            << QStringList{kPars, kPars, kPars, kPars, kPars} << QStringList{"5 Championship"}
            << QStringList{"1 Forward", "2 Senior", "3 Regular", "4 Pro", "5 Championship"} << "5";
        // One rule for a usable tee everywhere: pars set, and "0" is no pars.
        QTest::newRow("pars \"0\" not offered") << QStringList{"0", "", kPars, "", ""} << QStringList()
                                                << QStringList{"3 Regular"} << "3";
    }
    void results()
    {
        QFETCH(QStringList, pars);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, offered);
        QFETCH(QString, result);
        // Each entry of `pars` becomes one tee's pars, e.g. {"", kPars, "", kPars, ""} makes tees
        // 2 and 4 usable.
        auto c = setCourse("Merrowind", {pars[0], pars[1], pars[2], pars[3], pars[4]}, {120, 125, 130, 135, 140});
        // A tee with pars and no ranks is offered as well.
        for (int i = 0; i < 5; ++i)
            c->teeRanks[size_t(i)].clear();
        TestSupport::Prompts prompts;
        QCOMPARE(choose(prompts, "Ann Lee",
                        [&](SelectTeeScrn *w) {
                            QCOMPARE(rowsOf(w), offered);
                            // Every chooser opens on its first offered row.
                            QCOMPARE(w->teeSelPop()->currentIndex(), 0);
                            for (const QString &pick : picks)
                                w->teeSelPop()->setCurrentText(pick);
                            TestSupport::press(w->acceptBtn());
                            // Accept both records the choice and hides the window.
                            QVERIFY(!w->isVisible());
                        }),
                 result);
    }

    void noCancel()
    {
        setCourse("Merrowind", {"", kPars, "", kPars, ""}, {120, 125, 130, 135, 140});
        TestSupport::Prompts prompts;
        QCOMPARE(choose(prompts, "",
                        [](SelectTeeScrn *w) {
                            QCOMPARE(w->playerFld()->text(), QString());
                            // Row 1 of {"2 Senior", "4 Pro"} is tee 4, the answer expected below.
                            w->teeSelPop()->setCurrentIndex(1);
                            // Escape, Return and a close request all leave the chooser open, with
                            // 4 Pro still selected.
                            QTest::keyClick(w, Qt::Key_Escape);
                            QTest::keyClick(w, Qt::Key_Return);
                            w->close();
                            QVERIFY(w->isVisible());
                            // A press on Accept released elsewhere still accepts.
                            QTest::mousePress(w->acceptBtn(), Qt::LeftButton, {}, QPoint(5, 5));
                            // The release lands well outside the button, yet it still counts as a
                            // click.
                            QTest::mouseRelease(w->acceptBtn(), Qt::LeftButton, {}, QPoint(-40, 90));
                            QVERIFY(!w->isVisible());
                        }),
                 QString("4"));
        // Each golfer gets a new chooser that starts on the first tee again.
        QCOMPARE(choose(prompts, "Bob Ray", [](SelectTeeScrn *w) { TestSupport::press(w->acceptBtn()); }),
                 QString("2"));
    }

    void nothingToOffer()
    {
        // Tee 2's "0" counts as no pars, so no tee at all can be offered.
        setCourse("Merrowind", {"", "0", "", "", ""}, {120, 125, 130, 135, 140});
        TestSupport::Prompts prompts;
        // With nothing to offer, setInfo answers empty without opening the chooser, so no prompt
        // is seen.
        QCOMPARE(SelectTeeScrn(Globals2::gCurCourse).setInfo("Ann Lee"), QString());
        QVERIFY(prompts.seen().isEmpty());
        // With no current course at all, the outcome is the same: empty and no dialog.
        Globals2::gCurCourse.reset();
        QCOMPARE(SelectTeeScrn(Globals2::gCurCourse).setInfo("Ann Lee"), QString());
        QVERIFY(prompts.seen().isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestSelectTee)
#include "tst_selecttee.moc"
