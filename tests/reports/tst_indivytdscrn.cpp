// The "Individual Stats" window offscreen: reached from the main window's Report By Indiv.
// button on a seeded season, the golfer popup, a golfer's rounds, averages and money, the
// handicap history beside the stored index, the partners of a selected round, the graph's
// drawing data, clearing, printing, help and closing.
// With TOLVANE_SHOTS set to a folder, the window is saved there as a picture.

#include "app/globals2.h"
#include "app/menubars.h"
#include "help/helpscrn2.h"
#include "mainwindow/mainscrn.h"
#include "reports/indivytdscrn.h"
#include "reports/scoregraphcnv.h"
#include "seasonfixture.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>

using namespace SeasonFixture;
using TestSupport::Prompts;

namespace {

// The note under the handicap history while any field is marked red; clearing back to "Select
// Golfer" leaves it in place rather than blanking it.
const QString kRedNote = QStringLiteral("Numbers in RED indicate those used to calculate the current index.");
// Replaces kRedNote when no history field is red, as for golfer 4 with no rounds, or for four
// rounds while prMinScores is 5.
const QString kTooFew = QStringLiteral("Not yet enough scores to calculate a Handicap Index");
// Text colour of the differentials that go into the index; every other history field is compared
// against Qt::black.
const QColor kRed(255, 0, 0);

// Stores one round of golfer 1, group 1, dated by its event number. The gross card comes from the
// two nines, and the net card is four strokes lower on each nine: front 45 and back 45 give gross
// 90 and net 82. diff goes into weeklyHdcps, and course 4 is Hollow Pines.
void addAnnRound(qint64 event, int front, int back, const QString &diff, double winnings = 0,
                 const QString &partners = QString(), bool counted = true, qint64 course = 4)
{
    RoundRecord r;
    r.golferID = 1;
    r.courseID = course;
    r.eventID = event;
    r.groupID = 1;
    r.dateOfRound = QStringLiteral("Friday, May %1, 2026").arg(event);
    r.grossScores = card(front, back);
    // An empty net card marks a round not counted toward the handicap: the list then shows its net
    // as 0, and the net average leaves it out.
    r.netScores = counted ? card(front - 4, back - 4) : QString();
    r.weeklyHdcps = diff;
    r.partners = partners;
    r.weeklyWinnings = winnings;
    League().round(r);
}

// Ann has six rounds, one not counted toward the handicap, one on a course since removed.
void seedSeason()
{
    // Golfers 2 and 4 share a name, so popup rows can only be told apart by their item data;
    // golfer 5 has an empty first name and shows as " Solo". Only course 4 exists, so a round on
    // course 99 shows "---".
    League()
        .golfer(seasonGolfer(1, "Ann", "Lee", "12.37"))
        .golfer(seasonGolfer(2, "Bob", "Stone"))
        .golfer(seasonGolfer(3, "Cal", "Reyes"))
        .golfer(seasonGolfer(4, "Bob", "Stone", "3.0"))
        .golfer(seasonGolfer(5, "", "Solo"))
        .course({4, "Hollow Pines"});
    // The second argument marks events 1 to 4 final, so Ann's rounds in events 5 and 7 belong to
    // events that are not final and must still be listed.
    for (int e = 1; e <= 8; ++e)
        League().event(e, seasonEvent(e, e <= 4));
    // Stored in the order of events 1, 2, 3, 6, 5, 7, which is the list and graph order. Partner
    // 99 is no golfer, the event 3 card has no differential and is not counted, and event 5
    // carries the lowest differential, -1.5.
    addAnnRound(1, 45, 45, "14.2", 12.5, "2,3");
    addAnnRound(2, 43, 42, "11.8", 7.5, "4,99");
    addAnnRound(3, 44, 44, "", 0, "", false);
    addAnnRound(6, 40, 41, "9.5", 0, "2", true, 99);
    addAnnRound(5, 47, 46, "-1.5");
    addAnnRound(7, 44, 45, "13.0");
}

// Reads every row's text in order, keeping empty rows, so a partner who no longer exists still
// shows up as "".
QStringList partnerRows(QListWidget *lb)
{
    QStringList out;
    for (int i = 0; i < lb->count(); ++i)
        out << lb->item(i)->text();
    return out;
}

// A dot's rectangle is 8 x 8 with its top left 4 pixels up and left of the point, and
// QRect::center() then gives point minus (1, 1): a dot at (4, 100) has rect (0, 96, 8, 8), centre
// (3, 99), and adding one back gives (4, 100).
QList<QPoint> dotCentres(ScoreGraphCnv *cnv)
{
    QList<QPoint> out;
    for (const ScoreGraph::DrawOp &op : cnv->drawingData())
        if (op.kind == ScoreGraph::DrawOp::Dot)
            out << op.rect.center() + QPoint(1, 1);   // the 8 x 8 square's centre
    return out;
}

// Finds a row by the golfer ID in its item data, or -1 if there is none; the two "Bob Stone" rows
// cannot be told apart by their text.
int popupRow(QComboBox *pop, const QString &golferID)
{
    for (int i = 0; i < pop->count(); ++i)
        if (pop->itemData(i).toString() == golferID)
            return i;
    return -1;
}

} // namespace

// out_ lives for the whole run and holds the PDFs that the print test writes.
class TestIndivYTDScrn : public QObject
{
    Q_OBJECT

    QTemporaryDir out_;

private slots:
    // Each test starts on an empty league without saved printer settings; prMinScores 5 is the
    // number of differentials needed before any of them is marked as used.
    void init()
    {
        QVERIFY(fresh());
        Globals2::gPrinterSettings.clear();
        Globals2::gPrefs->prMinScores = 5;
    }
    // Posted deferred deletes are run first so windows already closed are gone before the report,
    // the main window and any help windows are deleted, and no window carries over into the next
    // test.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (indivYTDScrn::isOpen())
            delete indivYTDScrn::instance();
        delete mainScrn::existing();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<helpScrn2 *>(top))
                delete top;
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // Ann's season is walked from the empty window through selecting her, her rounds and golfer 4,
    // and back to "Select Golfer".
    void aGolfersSeason()
    {
        seedSeason();
        Prompts prompts;
        auto *w = qobject_cast<indivYTDScrn *>(openFromMainWindow(3, "indivYTDScrn"));
        QVERIFY(w);
        QCOMPARE(indivYTDScrn::instance(), w);
        QCOMPARE(w->windowTitle(), QString("Individual Stats"));
        QCOMPARE(w->centralWidget()->size(), QSize(880, 708));
        QVERIFY(w->menuBarOfWindow()->item("FilePrint"));

        // the popup: every golfer in stored order, names joined by a blank
        QComboBox *pop = w->findChild<QComboBox *>("selectGolferPop");
        QVERIFY(pop);
        QStringList rows;
        for (int i = 0; i < pop->count(); ++i)
            rows << pop->itemText(i);
        QCOMPARE(rows, (QStringList{"Select Golfer", "Ann Lee", "Bob Stone", "Cal Reyes", "Bob Stone", " Solo"}));
        QCOMPARE(pop->currentIndex(), 0);
        QCOMPARE(w->curPlID, QString());
        // With no golfer chosen, the partner label, the partner list and Label(6) are all hidden.
        QVERIFY(!w->partnerLbl()->isVisible() && !w->partnersLB()->isVisible() && !w->Label(6)->isVisible());
        QCOMPARE(w->whichUsedLbl()->text(), kRedNote);

        // choosing Ann lists her rounds in stored order, finalised or not
        pop->setCurrentIndex(1);
        QCOMPARE(w->curPlID, QString("1"));
        printingLB *lb = w->findChild<printingLB *>("eventsLB");
        QCOMPARE(lb->headings(), (QStringList{"ID#", "Course", "Date of Round", "Gross Score", "Net Score", "$$ Earned"}));
        QCOMPARE(lb->rowCount(), 6);
        // The money column carries a "/" before the amount; the net 82 is card(41, 41).
        QCOMPARE(lb->rowData(0), (QStringList{"1", "Hollow Pines", "Friday, May 1, 2026", "90", "82", "/$12.50"}));
        // The round not counted shows net 0 but is still listed.
        QCOMPARE(lb->rowData(2), (QStringList{"3", "Hollow Pines", "Friday, May 3, 2026", "88", "0", "/$0.00"}));
        QCOMPARE(lb->rowData(3), (QStringList{"6", "---", "Friday, May 6, 2026", "81", "73", "/$0.00"}));
        QCOMPARE(w->scoresArray, (QList<int>{90, 85, 88, 81, 93, 89}));
        // gross 526 / 6; net leaves out the card not counted: 398 / 5
        QCOMPARE(w->totFld(0)->text(), QString("87"));
        QCOMPARE(w->totFld(1)->text(), QString("79"));
        QCOMPARE(w->totFld(2)->text(), QString("$20.00"));
        // The money field is labelled as a total, not an average.
        QCOMPARE(w->FldLbl(2)->text(), QString("Tot"));

        // the history: five differentials, lowest first, the empty one neither shown nor used
        QStringList history;
        // With prMinScores 5 and five differentials, only the lowest, -1.5, is red, matching the
        // "5 rounds" row of the data-driven test below.
        for (int i = 0; i < indivYTDScrn::kHistoryFields; ++i)
            history << w->hdcpFld(i)->text();
        QCOMPARE(history.mid(0, 6), (QStringList{"-1.5", "9.5", "11.8", "13.0", "14.2", ""}));
        QCOMPARE(w->hdcpFld(0)->palette().color(QPalette::Text), kRed);
        QCOMPARE(w->hdcpFld(1)->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(w->whichUsedLbl()->text(), kRedNote);
        // The index comes from the golfer's stored 12.37, shown as 12.3, and not from the
        // differentials above.
        QCOMPARE(w->hdcpIndxLbl()->text(), QString("12.3"));
        QVERIFY(w->partnerLbl()->isVisible());
        // Choosing a golfer shows the partner label only; the list waits for a round to be
        // selected.
        QVERIFY(!w->partnersLB()->isVisible());

        // the graph draws the gross totals in list order
        QCOMPARE(dotCentres(w->scoreGraphCnv()),
                 (QList<QPoint>{QPoint(4, 64), QPoint(80, 74), QPoint(160, 68), QPoint(240, 82), QPoint(320, 58),
                                QPoint(400, 66)}));

        // selecting a round shows its partners; a deleted partner is an empty row
        TestSupport::clickRow(lb, 0);
        QVERIFY(w->partnersLB()->isVisible() && w->Label(6)->isVisible());
        QCOMPARE(partnerRows(w->partnersLB()), (QStringList{"B.  Stone", "C.  Reyes"}));
        TestSupport::clickRow(lb, 1);
        QCOMPARE(partnerRows(w->partnersLB()), (QStringList{"B.  Stone", ""}));
        TestSupport::clickRow(lb, 2);   // played alone
        QCOMPARE(partnerRows(w->partnersLB()), QStringList{});
        // Row 0 is selected again so the saved picture shows a round with its partners.
        TestSupport::clickRow(lb, 0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/indivytd.png");

        // the second "Bob Stone" row shows its own golfer; the selected round's partners go
        pop->setCurrentIndex(popupRow(pop, "4"));
        QCOMPARE(w->curPlID, QString("4"));
        QVERIFY(!w->partnersLB()->isVisible() && !w->Label(6)->isVisible());
        QCOMPARE(lb->rowCount(), 0);
        // With no cards the averages stay empty, while money still shows $0.00.
        QCOMPARE(w->totFld(0)->text(), QString());   // nothing to average
        QCOMPARE(w->totFld(2)->text(), QString("$0.00"));
        QCOMPARE(w->hdcpIndxLbl()->text(), QString("3.0"));
        QCOMPARE(w->whichUsedLbl()->text(), kTooFew);
        QVERIFY(dotCentres(w->scoreGraphCnv()).isEmpty());

        // back to Ann, then "Select Golfer" clears everything but the note
        pop->setCurrentIndex(1);
        QCOMPARE(w->hdcpFld(0)->palette().color(QPalette::Text), kRed);
        pop->setCurrentIndex(0);
        QCOMPARE(w->curPlID, QString());
        QCOMPARE(lb->rowCount(), 0);
        QVERIFY(w->scoresArray.isEmpty() && w->mHdcps.isEmpty());
        for (int i = 0; i < indivYTDScrn::kHistoryFields; ++i) {
            QCOMPARE(w->hdcpFld(i)->text(), QString());
            QCOMPARE(w->hdcpFld(i)->palette().color(QPalette::Text), QColor(Qt::black));
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->totFld(i)->text(), QString());
        QCOMPARE(w->hdcpIndxLbl()->text(), QString());
        QCOMPARE(w->whichUsedLbl()->text(), kRedNote);
        QVERIFY(!w->partnerLbl()->isVisible());
        // No dialog came up during the whole walk.
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Columns: rounds stored, history fields filled, and fields marked red. The history keeps at
    // most 20 differentials, so 25 rounds fill 20 fields with 10 red.
    void historyMarksWhatTheIndexUses_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("red");
        QTest::newRow("4 rounds") << 4 << 4 << 0;
        QTest::newRow("5 rounds") << 5 << 5 << 1;
        QTest::newRow("9 rounds") << 9 << 9 << 3;
        QTest::newRow("25 rounds") << 25 << 20 << 10;
    }
    void historyMarksWhatTheIndexUses()
    {
        QFETCH(int, rounds);
        QFETCH(int, shown);
        QFETCH(int, red);
        League()
            .golfer(seasonGolfer(1, "Ann", "Lee"))
            .event(1, seasonEvent(1, true));
        // Later rounds get lower differentials, as 30 - i. With 25 rounds, the last 20 are i = 6
        // to 25, running from 24.4 down to 5.4, and field 0 holds 5.4.
        for (int i = 1; i <= rounds; ++i)
            addAnnRound(1, 40, 40, QString::number(30 - i) + ".4");
        // The window is opened directly, without the main window.
        indivYTDScrn *w = indivYTDScrn::instance();
        w->selectGolferPop()->setCurrentIndex(1);
        for (int i = 0; i < indivYTDScrn::kHistoryFields; ++i) {
            QCOMPARE(w->hdcpFld(i)->text().isEmpty(), i >= shown);
            QCOMPARE(w->hdcpFld(i)->palette().color(QPalette::Text), i < red ? kRed : QColor(Qt::black));
            // what the red says is told to a screen reader as well
            QCOMPARE(w->hdcpFld(i)->accessibleDescription().isEmpty(), i >= red);
        }
        // the newest rounds have the lowest differentials: the last 20 start at 30 - rounds
        QCOMPARE(w->hdcpFld(0)->text(), QString::number(30 - rounds) + ".4");
        QCOMPARE(w->whichUsedLbl()->text(), red ? kRedNote : kTooFew);
        // Three fixed steps (fill, frame, red line of 72), one dot per round and one line between
        // each pair of neighbours: 5 rounds give 3 + 5 + 4 = 12.
        QCOMPARE(w->scoreGraphCnv()->drawingData().size(), 3 + rounds + rounds - 1);
    }

    void printSetupAndHelp()
    {
        seedSeason();
        Prompts prompts;
        indivYTDScrn *w = indivYTDScrn::instance();
        w->show();
        {
            // Each block installs its own script, so the dialogs recorded in the second block are
            // only those of its own print.
            TestSupport::PrintScript script;
            script.pdf = out_.filePath("nobody.pdf");
            script.install();
            w->menuBarOfWindow()->item("FilePrint")->trigger();
            const QString text = TestSupport::pdfText(script.pdf, false);
            // With no golfer selected, the printout carries the popup's "Select Golfer" and the
            // empty list's text.
            QVERIFY(text.contains("Select Golfer"));
            QVERIFY(text.contains("No items in list."));
        }
        w->selectGolferPop()->setCurrentIndex(1);
        {
            TestSupport::PrintScript script;
            script.pdf = out_.filePath("ann.pdf");
            script.install();
            w->menuBarOfWindow()->item("FilePrint")->trigger();
            QCOMPARE(script.kinds(), QList<Modal::Kind>{Modal::Kind::Print});   // page setup kept for the run
            const QString text = TestSupport::pdfText(script.pdf, true);
            QVERIFY(text.contains("Ann Lee"));
            QVERIFY(text.contains("Date of Round"));
            QVERIFY(text.contains("Hollow Pines"));
            QVERIFY(text.contains("/$12.50"));

            // Print Setup shows the page setup again, so paper and orientation can be changed
            w->menuBarOfWindow()->item("FilePrintSetup")->trigger();
            // Print Setup adds exactly one page setup to what the script recorded.
            QCOMPARE(script.kinds().count(Modal::Kind::PageSetup), 1);
        }

        // The help window is found among the visible top-level windows. It must open at topic 13
        // without its index.
        w->menuBarOfWindow()->item("HelpOnlineHelp")->trigger();
        helpScrn2 *help = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<helpScrn2 *>(top); h && h->isVisible())
                help = h;
        QVERIFY(help);
        QCOMPARE(help->topic(), 13);
        QVERIFY(!help->indexVisible);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The four ways the window can be closed, each of which must return to the main window.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return in the list") << "return";
        QTest::newRow("Enter in the popup") << "enter";
        QTest::newRow("Close Screen") << "button";
        QTest::newRow("close box") << "box";
    }
    void closing()
    {
        QFETCH(QString, how);
        League().golfer(seasonGolfer(1, "Ann", "Lee"));
        indivYTDScrn *w = indivYTDScrn::instance();
        // The check is given the window and its events list, and the lambda performs the chosen
        // way of closing. Enter on the popup is sent with the keypad modifier.
        checkClosesToMainWindow(w, w->eventsLB(), [&] {
            if (how == "return")
                QTest::keyClick(w->eventsLB(), Qt::Key_Return);
            else if (how == "enter")
                QTest::keyClick(w->selectGolferPop(), Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == "button")
                TestSupport::press(w->closeBtn());
            else
                w->close();
        });
    }
};

TOLVANE_TEST_MAIN(TestIndivYTDScrn)
#include "tst_indivytdscrn.moc"
