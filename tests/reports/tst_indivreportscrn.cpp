// The "Individual Results" window offscreen: reached from the main window's Full Report button
// on a seeded season, its rows and headings, sorting by heading, printing wide to PDF, both
// exports, an empty season, an unreadable league and every way of closing it.
// With TOLVANE_SHOTS set to a folder, the window is saved there as a picture.

#include "app/globals2.h"
#include "app/menubars.h"
#include "mainwindow/mainscrn.h"
#include "reports/indivreportscrn.h"
#include "seasonfixture.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/listprintlayout.h"
#include "ui/printinglb.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

using namespace SeasonFixture;
using TestSupport::Prompts;

namespace {

// A round of group 1 on course 1. Net is five strokes under gross on each half, so R(…, 45, 45)
// has gross 90 and net 80. byPar and dist are stored as given and stay empty when left out.
RoundRecord R(qint64 golfer, qint64 event, int front, int back, const QString &byPar = QString(),
              const QString &dist = QString())
{
    RoundRecord r;
    r.golferID = golfer;
    r.courseID = 1;
    r.eventID = event;
    r.groupID = 1;
    r.grossScores = card(front, back);
    r.netScores = card(front - 5, back - 5);
    r.scoresByPar = byPar;
    r.scoreDist = dist;
    return r;
}

// Ann: 10 rounds, Bob: 9, Cy: 2 (one of them a card not counted toward the handicap), Di: 1;
// Ed only plays in the open event 12.
void seedSeason()
{
    // Events 1 to 10 are final and 11 and 12 are open, so Ed's only round, in event 12, keeps him
    // off the report.
    League()
        .golfer(seasonGolfer(1, "Ann", "Lee"))
        .golfer(seasonGolfer(2, "Bob", "Stone"))
        .golfer(seasonGolfer(3, "Cy", "Reyes"))
        .golfer(seasonGolfer(4, "Di", "Adams"))
        .golfer(seasonGolfer(5, "Ed", "Moss"));
    for (int e = 1; e <= 12; ++e)
        League().event(e, seasonEvent(e, e <= 10));
    for (int e = 1; e <= 10; ++e)
        League().round(R(1, e, 45, 45, "4/15,10/45,4/21,", "0,1,8,6,2,1,0"));
    for (int e = 1; e <= 9; ++e)
        League().round(R(2, e, 40, 40, "4/13,10/42,4/20,", "1,0,9,5,3,0,0"));
    League().round(R(3, 1, 50, 52, "4/16,10/50,4/24,", "0,0,4,6,4,2,2"));
    // Cy's second round has gross scores but no net. It still counts in #Rnds (2) and the gross
    // averages: (102+98)/2 = 100.0. His Net 92.0 comes only from round 1 (45+47). Its empty byPar
    // and dist texts add nothing to the par and distribution figures.
    RoundRecord notCounted = R(3, 2, 48, 50);
    notCounted.netScores.clear();
    League()
        .round(notCounted)
        .round(R(4, 3, 39, 38))
        .round(R(5, 12, 44, 44));
}

// The cell texts of column `c`, top row first.
QStringList column(printingLB *lb, int c)
{
    QStringList out;
    for (int r = 0; r < lb->rowCount(); ++r)
        out << lb->cell(r, c);
    return out;
}

// Clicks 10 points inside the left edge of heading `c`, halfway down the header, in viewport
// coordinates.
void clickHeading(printingLB *lb, int c)
{
    QHeaderView *h = lb->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 10, h->height() / 2));
}

// The file's text decoded as UTF-8, or an empty string when it cannot be opened.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The 16 report headings. The text export writes them tab-joined with a trailing tab.
const QStringList kHeadings{"Golfer", "#Rnds", "Par3", "Par4", "Par5", "-2", "-1", "Par", "+1", "+2", "+3",
                            "+4 or >", "Score", "Front9", "Back9", "Net"};

} // namespace

// Drives the "Individual Results" window: its rows, sorting, printing, exports and closing.
class TestIndivReportScrn : public QObject
{
    Q_OBJECT

    QTemporaryDir out_;

private slots:
    // Printer settings are cleared and the HTML location points at the temporary folder, so every
    // export lands in `out_`.
    void init()
    {
        QVERIFY(fresh());
        Globals2::gPrinterSettings.clear();
        Globals2::gPrefs->prHTMLLoc = out_.path();
    }
    // Posted deletions run first, so a window closed by the test is really gone before isOpen() is
    // asked. Then any report window and the main window left open are deleted before the next
    // test.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (IndivReportScrn::isOpen())
            delete IndivReportScrn::instance();
        delete mainScrn::existing();
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // Activity button 2 replaces the main window with the report window.
    void reachedFromTheMainWindow()
    {
        seedSeason();
        Prompts prompts;
        auto *w = qobject_cast<IndivReportScrn *>(openFromMainWindow(2, "IndivReportScrn"));
        QVERIFY(w);
        QCOMPARE(IndivReportScrn::instance(), w);
        QCOMPARE(w->windowTitle(), QString("Individual Results"));
        QCOMPARE(w->centralWidget()->size(), QSize(1200, 770));
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(128, 128, 128));
        QVERIFY(w->menuBarOfWindow()->item("FileClose"));

        printingLB *lb = w->findChild<printingLB *>("DataLB");
        QVERIFY(lb);
        QCOMPARE(lb->geometry(), QRect(25, 36, 1150, 680));
        QCOMPARE(lb->headings(), kHeadings);
        QCOMPARE(lb->rowCount(), 4);   // Ed has no round in a finalised event
        // Ann's par averages come from "4/15,10/45,4/21," and are cut to one decimal: 15/4 = 3.75
        // shows "3.7" and 21/4 = 5.25 shows "5.2". Her distribution "0,1,8,6,2,1,0" is summed over
        // her ten rounds to 0, 10, 80, 60, 20, 10, 0.
        QCOMPARE(lb->rowData(0), (QStringList{"Ann Lee", "10", "3.7", "4.5", "5.2", "0", "10", "80", "60", "20", "10",
                                              "0", "90.0", "45.0", "45.0", "80.0"}));
        QCOMPARE(lb->rowData(2), (QStringList{"Cy Reyes", "2", "4.0", "5.0", "6.0", "0", "0", "4", "6", "4", "2", "2",
                                              "100.0", "49.0", "51.0", "92.0"}));
        // Di's round has no byPar text, so her three par cells stay blank and her distribution is
        // all zeros.
        QCOMPARE(lb->rowData(3), (QStringList{"Di Adams", "1", "", "", "", "0", "0", "0", "0", "0", "0", "0", "77.0",
                                              "39.0", "38.0", "67.0"}));
        // The row tag holds the golfer's id, here Bob's 2.
        QCOMPARE(lb->rowTag(1).toString(), QString("2"));
        // evDict maps event ids to whether the event is final.
        QCOMPARE(w->evDict.value(10), true);
        QCOMPARE(w->evDict.value(11), false);
        QCOMPARE(w->TFLabel(1)->text(), QString("Averages By Par"));
        QCOMPARE(w->TFLabel(2)->text(), QString("Score Distribution"));
        QCOMPARE(w->TFLabel(3)->text(), QString("Scoring Averages"));
        QVERIFY(w->TFLabel(2)->isReadOnly());
        QCOMPARE(w->Label1()->text(), QString("** Results are from FINALIZED EVENTS only."));
        QCOMPARE(w->closeBtn()->myCaption, QString("Close"));
        QVERIFY(w->closeBtn()->isDefault);
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/indivreport.png");

        // sorting by a heading orders by number (10 after 9), a second click turns the order;
        // the figures stay with their golfers
        clickHeading(lb, 1);
        QCOMPARE(column(lb, 1), (QStringList{"1", "2", "9", "10"}));
        clickHeading(lb, 1);
        QCOMPARE(column(lb, 1), (QStringList{"10", "9", "2", "1"}));
        QCOMPARE(lb->rowData(0).at(12), QString("90.0"));
        clickHeading(lb, 2);   // an empty par cell sorts as 0
        QCOMPARE(column(lb, 0), (QStringList{"Di Adams", "Bob Stone", "Ann Lee", "Cy Reyes"}));
        clickHeading(lb, 0);
        QCOMPARE(column(lb, 0), (QStringList{"Ann Lee", "Bob Stone", "Cy Reyes", "Di Adams"}));

        // the close button brings the main window back
        TestSupport::press(w->closeBtn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!IndivReportScrn::isOpen());
        QVERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
    }

    // Numeric columns compare as numbers: "9" comes before "10", and "4.0" against "4" is not
    // before. A blank counts as 0. For the name column the comparison declines, leaving the order
    // to the list itself.
    void compareRows_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("result");   // -1: declines, 0: not before, 1: before
        QTest::newRow("numbers, not text") << "9" << "10" << 1 << 1;
        QTest::newRow("decimals") << "87.6" << "87.5" << 12 << 0;
        QTest::newRow("empty counts as 0") << "" << "0.1" << 3 << 1;
        QTest::newRow("equal") << "4.0" << "4" << 3 << 0;
        QTest::newRow("golfer names: the list's text order") << "Bo" << "Al" << 0 << -1;
    }
    void compareRows()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, column);
        QFETCH(int, result);
        // No value means declined, so it is mapped to -1; true and false map to 1 and 0.
        const std::optional<bool> r = IndivReportScrn::DataLB_CompareRows(a, b, column);
        QCOMPARE(r.has_value() ? int(*r) : -1, result);
    }

    // The list is sorted by #Rnds ascending before printing and exporting. Di, with one round,
    // therefore comes first and Ann, with ten, fourth.
    void printsWideAndExports()
    {
        seedSeason();
        Prompts prompts;
        IndivReportScrn *w = IndivReportScrn::instance();
        QToolButton *btn = w->PrintResultsBtrn();
        QCOMPARE(btn->text(), QString("List Actions"));
        QStringList items;
        for (QAction *a : btn->menu()->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Print List", "Export As Text File", "Export for Web"}));
        clickHeading(w->DataLB(), 1);   // printed and exported in the list's order

        {
            // half-inch margins: 732 points of columns do not fit 720, the organiser is asked
            TestSupport::PrintScript script;
            // Answer 0 goes to the too-wide question. The PDF then comes out as a 792 x 612 page.
            script.pdf = out_.filePath("results.pdf");
            script.answers = {0};
            script.install();
            btn->menu()->actions().at(0)->trigger();
            QTRY_VERIFY(QFile::exists(script.pdf));
            QCOMPARE(script.kinds(), (QList<Modal::Kind>{Modal::Kind::PageSetup, Modal::Kind::Question,
                                                          Modal::Kind::Print}));
            QVERIFY(script.seen.at(1).message.startsWith("The output is too wide to fit on one page."));
            QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("792 x 612"));
            const QString text = TestSupport::pdfText(script.pdf, true);
            QVERIFY(text.contains("Individual Results"));
            QVERIFY(text.contains(ListPrintLayout::shortDate()));
            QVERIFY(text.contains("+4 or >"));
            QVERIFY(text.indexOf("Di Adams") < text.indexOf("Ann Lee"));
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
                QFile::copy(script.pdf, qEnvironmentVariable("TOLVANE_SHOTS") + "/indivreport.pdf");
        }

        // the same item twice acts twice
        const QString txt = out_.filePath("Player_Results.txt");
        // The file is removed before each run, so each trigger must write it afresh.
        for (int i = 0; i < 2; ++i) {
            QFile::remove(txt);
            btn->menu()->actions().at(1)->trigger();
            QTRY_VERIFY(QFile::exists(txt));
        }
        const QStringList lines = readFile(txt).split('\n');
        QCOMPARE(lines.at(0), QString("Individual Results"));
        QVERIFY(lines.at(1).startsWith(" Printed On: "));
        QCOMPARE(lines.at(2), kHeadings.join('\t') + '\t');
        QCOMPARE(lines.at(3), QString("Di Adams\t1\t\t\t\t0\t0\t0\t0\t0\t0\t0\t77.0\t39.0\t38.0\t67.0\t"));
        QVERIFY(lines.at(6).startsWith("Ann Lee\t10\t"));

        btn->menu()->actions().at(2)->trigger();
        QTRY_VERIFY(QFile::exists(out_.filePath("Player_Results.html")));
        const QString html = readFile(out_.filePath("Player_Results.html"));
        QVERIFY(html.contains("<H4>Individual Results</H4>"));
        QVERIFY(html.contains("Bob Stone"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The only round is in an open event, so the list is empty.
    void emptySeason()
    {
        League()
            .golfer(seasonGolfer(1, "Ann", "Lee"))
            .event(1, seasonEvent(1, false))
            .round(R(1, 1, 45, 45));
        Prompts prompts;
        IndivReportScrn *w = IndivReportScrn::instance();
        QCOMPARE(w->DataLB()->rowCount(), 0);

        TestSupport::PrintScript script;
        script.pdf = out_.filePath("empty.pdf");
        // With 18-point margins the columns fit, so no question comes between page setup and
        // print. The PDF still carries the title, headings and "No Data Available".
        script.margins = QMarginsF(18, 18, 18, 18);   // wide enough: no question
        script.install();
        w->PrintResultsBtrn_Action(0);
        QCOMPARE(script.kinds(), (QList<Modal::Kind>{Modal::Kind::PageSetup, Modal::Kind::Print}));
        const QString text = TestSupport::pdfText(script.pdf, false);
        QVERIFY(text.contains("Individual Results"));
        QVERIFY(text.contains("Golfer"));
        QVERIFY(text.contains("No Data Available"));

        w->PrintResultsBtrn_Action(1);
        // Empty lines are skipped, leaving only the title, the printed-on line and the headings.
        const QStringList lines = readFile(out_.filePath("Player_Results.txt")).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(2), kHeadings.join('\t') + '\t');
        // Choice 7 matches no menu item and does nothing.
        w->PrintResultsBtrn_Action(7);   // no choice: nothing
    }

    // With the scores table renamed, the window opens empty and shows a single prompt. That prompt
    // starts "Database Error: " and names the missing table.
    void unreadableLeagueIsTold()
    {
        seedSeason();
        TestSupport::execSql(DBCtrl::VextData(), "ALTER TABLE PersScores RENAME TO OldScores");
        Prompts prompts;
        IndivReportScrn *w = IndivReportScrn::instance();
        QCOMPARE(w->DataLB()->rowCount(), 0);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.seen().at(0).message.startsWith("Database Error: "));
        QVERIFY(prompts.seen().at(0).message.contains("PersScores"));
    }

    // Four ways to close the window: Return, keypad Enter, File > Close and the window's close
    // box.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return") << "return";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("File > Close") << "menu";
        QTest::newRow("close box") << "box";
    }
    void closing()
    {
        QFETCH(QString, how);
        League().golfer(seasonGolfer(1, "Ann", "Lee"));
        IndivReportScrn *w = IndivReportScrn::instance();
        // The shared check first shows that Escape leaves the window open, then runs the chosen
        // way of closing. It expects the report window deleted and the main window shown again.
        checkClosesToMainWindow(w, w->DataLB(), [&] {
            if (how == "return")
                QTest::keyClick(w->DataLB(), Qt::Key_Return);
            else if (how == "enter")
                QTest::keyClick(w->DataLB(), Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == "menu")
                w->menuBarOfWindow()->item("FileClose")->trigger();
            else
                w->close();
        });
    }
};

TOLVANE_TEST_MAIN(TestIndivReportScrn)
#include "tst_indivreportscrn.moc"
