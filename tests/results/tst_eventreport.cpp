// "Report For A Single Event" on a seeded season: finalised events in the popup, the grouped
// golfers' totals and winnings, numeric sorting of the scores, the statistics panel bound to the
// chosen event, printing to PDF, the "Player_Results" exports, and the road from the main window.
// With TOLVANE_SHOTS set to a folder, the road saves a picture of the screen there.

#include "app/menubars.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "results/eventreportscrn.h"
#include "results/singleeventresults.h"
#include "results/statresultsctr.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include "resultsfixture.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

using TestSupport::execSql;

namespace {

// Flattens the list box into one text per row, its cells joined with '|', so a whole report can be
// checked with a single QCOMPARE against lists such as kWeek3Rows.
QStringList rows(const printingLB *lb)
{
    QStringList out;
    for (int r = 0; r < lb->rowCount(); ++r)
        out << lb->rowData(r).join(u'|');
    return out;
}

// Returns the file's bytes decoded as UTF-8, or an empty string when the file cannot be opened, so
// a missing export shows up as failed comparisons on its content.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Lists every entry text of the popup in order, including the leading "Select Event" prompt at
// index 0.
QStringList popupItems(const QComboBox *pop)
{
    QStringList out;
    for (int i = 0; i < pop->count(); ++i)
        out << pop->itemText(i);
    return out;
}

// Pending deferred deletions are processed before the main window returned by mainScrn::existing()
// is deleted; when there is none, deleting a null pointer does nothing.
void closeMainWindow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete mainScrn::existing();
}

// A fresh report window (any open one is closed first).
EventReportScrn *openReport()
{
    // Posted deferred deletions are processed right after closing, so any deletion the close
    // scheduled happens before instance() is asked for the window again.
    if (EventReportScrn *old = EventReportScrn::instance()) {
        old->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main window is removed as well, so each test starts with no main window; the closing
    // tests rely on this when they check that closing the report brings one back.
    closeMainWindow();
    EventReportScrn *w = EventReportScrn::instance();
    w->show();
    return w;
}

// Expected rows for event 3 in group order: name, gross total, net total and winnings with two
// decimals, so 2.345 shows as $2.35, Dee's empty net as 0 and Cy's zero winnings as $0.00.
const QStringList kWeek3Rows{"Ann Lee|76|68|$12.50", "Bob Ray|100|81|$2.35", "Cy Dunn|79|79|$0.00",
                             "Dee Fox|90|0|$0.00"};

} // namespace

// The temporary folder is a member, so it lasts for the whole test object and each test's exports
// land in the same place that init gives to the preferences.
class TestEventReport : public QObject
{
    Q_OBJECT

    QTemporaryDir exports;

private slots:
    // Each test starts from newly seeded databases, with no current course and with exports
    // written to the temporary folder.
    void init()
    {
        ResultsFixture::seed(QStringLiteral("Report_2026"));
        // Clearing the course lets the tests see that choosing an event is what makes its course
        // current.
        Globals2::gCurCourse.reset();
        Globals2::gPrefs->prHTMLLoc = exports.path();
    }
    // Closes any report window and the main window, so the next test's openReport starts clean.
    void cleanup()
    {
        if (EventReportScrn *w = EventReportScrn::instance())
            w->close();
        closeMainWindow();
    }

    // Two ways of having no finalised event: a table with no events, and events that all have
    // isFinal cleared.
    void noFinalisedEvents_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("empty table") << "DELETE FROM Events";
        QTest::newRow("none final") << "UPDATE Events SET isFinal = 0";
    }
    void noFinalisedEvents()
    {
        QFETCH(QString, sql);
        execSql(DBCtrl::VextData(), sql);
        EventReportScrn *w = openReport();
        // The popup holds only the prompt, the warning label shows and printing stays off while
        // nothing can be chosen.
        QCOMPARE(popupItems(w->selectEventPop()), QStringList{"Select Event"});
        QVERIFY(w->noEvLbl()->isVisible());
        QCOMPARE(w->noEvLbl()->text(), QStringLiteral("** No FINALIZED Events **"));
        QVERIFY(!w->PrintResultsBtrn()->isEnabled());
    }

    void choosingAnEventShowsItsResults()
    {
        // A second final event with the same name but id 7, so the popup must tell the two apart
        // by the id stored as item data.
        ResultsFixture::addEvent(7, QStringLiteral("Week 3"), true, QStringLiteral("1^5^3"));
        EventReportScrn *w = openReport();
        QCOMPARE(w->windowTitle(), QStringLiteral("Report For A Single Event"));
        // The fixed sizes and geometry of the window's central widget, results list and statistics
        // panel.
        QCOMPARE(w->centralWidget()->size(), QSize(854, 770));
        QCOMPARE(w->PlayerResultsLB()->size(), QSize(400, 634));
        QCOMPARE(w->myStatResultsCtr()->geometry(), QRect(484, 74, 320, 634));
        QCOMPARE(w->PlayerResultsLB()->headings(), (QStringList{"Golfer", "Score", "Net Score", "Winnings"}));
        QCOMPARE(w->PlayerResultsLB()->columnWidths(), QStringLiteral("175,75,75,75"));
        // Two finalised events of one name, told apart by their ids; Week 4 is not final.
        QCOMPARE(popupItems(w->selectEventPop()), (QStringList{"Select Event", "Week 3", "Week 3"}));
        // The item data holds the event id, so index 2 is event 7 and index 1 is event 3.
        QCOMPARE(w->selectEventPop()->itemData(2).toLongLong(), qint64(7));
        QVERIFY(!w->noEvLbl()->isVisible());
        QVERIFY(!w->PrintResultsBtrn()->isEnabled());

        // Choosing index 1 loads event 3: its id becomes curEvID, the labels show its course and
        // date, and Maple Run becomes the current course.
        w->selectEventPop()->setCurrentIndex(1);
        QCOMPARE(w->curEvID, QStringLiteral("3"));
        QCOMPARE(w->CourseLbl()->text(), QStringLiteral("Maple Run"));
        QCOMPARE(w->dateLbl()->text(), QStringLiteral("Saturday, May 2, 2026"));
        QVERIFY(Globals2::gCurCourse);
        QCOMPARE(Globals2::gCurCourse->CrsID, qint64(2));
        // Group order; Eve took part but was never placed in a group.
        QCOMPARE(rows(w->PlayerResultsLB()), kWeek3Rows);
        // Each row is tagged with its golfer id as text, so row 2 carries "3" for Cy Dunn.
        QCOMPARE(w->PlayerResultsLB()->rowTag(2).toString(), QStringLiteral("3"));
        QVERIFY(w->PrintResultsBtrn()->isEnabled());
        statResultsCtr *panel = w->myStatResultsCtr();
        QCOMPARE(panel->stats_curEvID, QStringLiteral("3"));
        QCOMPARE(panel->stats_curEvName, QStringLiteral("Week 3"));
        // The panel works on the chosen event, with its course's pars.
        panel->selectStatPop()->setCurrentIndex(EventStats::LowPar3);
        // Three rows rather than four: Dee has no tee with pars, so she has no par-3 total.
        QCOMPARE(panel->statResultsLB()->rowCount(), 3);

        // Back to the prompt: empty report, the course stays, the panel keeps its event.
        w->selectEventPop()->setCurrentIndex(0);
        // Going back to the prompt clears the labels, the rows and the statistics panel, sets its
        // popup back to its first entry and turns printing off, while the current course is left
        // in place.
        QCOMPARE(w->CourseLbl()->text(), QString());
        QCOMPARE(w->dateLbl()->text(), QString());
        QCOMPARE(w->PlayerResultsLB()->rowCount(), 0);
        QCOMPARE(panel->statResultsLB()->rowCount(), 0);
        QCOMPARE(panel->selectStatPop()->currentIndex(), 0);
        QVERIFY(!w->PrintResultsBtrn()->isEnabled());
        QCOMPARE(Globals2::gCurCourse->CrsID, qint64(2));
        panel->selectStatPop()->setCurrentIndex(EventStats::LowScore);
        // Four rows, one for each golfer of event 3 with a gross card, showing that the panel
        // still works on event 3 after the report went back to the prompt.
        QCOMPARE(panel->statResultsLB()->rowCount(), 4);

        // The other Week 3 holds only Ann, who has no score record there.
        w->selectEventPop()->setCurrentIndex(2);
        // Ann's row has her name and three empty cells, because there is no score record to total.
        QCOMPARE(rows(w->PlayerResultsLB()), QStringList{"Ann Lee|||"});

        // The course stays the current course after the window closes.
        w->close();
        // Closing the report does not reset gCurCourse.
        QCOMPARE(Globals2::gCurCourse->CrsID, qint64(2));
    }

    // Expected rows: Ann's nine holes total 37 and her net 33, with X fields ignored; Bob's empty
    // card and NULL winnings give 0, 0 and a bare "$"; golfer 88 has no roster row, so no name;
    // Cy's first record (nine 6s, 54, $20.00) is shown; the empty group entry adds no row.
    void cardsOfEveryKind()
    {
        using ResultsFixture::addRound;
        // A 9-hole card, an empty card without money, a golfer no longer on the roster, two records
        // of one golfer (the first is shown), an empty entry inside a group.
        ResultsFixture::addEvent(5, QStringLiteral("Nine"), true, QStringLiteral("1^5^3,,2^1^3\t88^2^3\t3^0^3"));
        addRound(1, 5, QStringLiteral("4,4,3,5,4,4,3,4,6,X,X,X,X,X,X,X,X,X"), QStringLiteral("4,3,3,4,4,3,3,4,5"), 1);
        execSql(DBCtrl::VextData(), "INSERT INTO PersScores (GolferID, EvID, GrossScores, WeeklyWinnings) "
                                    "VALUES (2, 5, '', NULL)");
        addRound(88, 5, QStringLiteral("5,5,5,5,5,5,5,5,5,X,X,X,X,X,X,X,X,X"), QString(), 0.5);
        addRound(3, 5, QStringLiteral("6,6,6,6,6,6,6,6,6,X,X,X,X,X,X,X,X,X"), QString(), 20);
        addRound(3, 5, QStringLiteral("3,3,3,3,3,3,3,3,3,X,X,X,X,X,X,X,X,X"), QString(), 99);
        EventReportScrn *w = openReport();
        // Index 2 is "Nine" because only events 3 and 5 are final and the popup lists them after
        // the prompt.
        w->selectEventPop()->setCurrentIndex(2);
        QCOMPARE(w->selectEventPop()->currentText(), QStringLiteral("Nine"));
        QCOMPARE(rows(w->PlayerResultsLB()),
                 (QStringList{"Ann Lee|37|33|$1.00", "Bob Ray|0|0|$", "|45|0|$0.50", "Cy Dunn|54|0|$20.00"}));
    }

    // Dee's record is deleted and the event chosen again, so her row is rebuilt with empty score
    // cells; sorting then shows an empty cell counting as 0 and "100" placed after "79", which
    // text order would not do.
    void scoresSortAsNumbers()
    {
        EventReportScrn *w = openReport();
        w->selectEventPop()->setCurrentIndex(1);
        execSql(DBCtrl::VextData(), "DELETE FROM PersScores WHERE GolferID = 4 AND EvID = 3");
        w->selectEventPop()->setCurrentIndex(0);
        w->selectEventPop()->setCurrentIndex(1);   // Dee now has a name only
        QHeaderView *h = w->PlayerResultsLB()->header();
        // Clicks 5 pixels inside the column's heading on the header's viewport; a second click on
        // the same heading reverses the order.
        auto clickHeading = [h](int column) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
        };
        auto column = [w](int c) {
            QStringList out;
            for (int r = 0; r < w->PlayerResultsLB()->rowCount(); ++r)
                out << w->PlayerResultsLB()->cell(r, c);
            return out;
        };
        clickHeading(1);
        QCOMPARE(column(1), (QStringList{"", "76", "79", "100"}));   // an empty cell counts 0
        clickHeading(1);
        QCOMPARE(column(1), (QStringList{"100", "79", "76", ""}));
        clickHeading(2);
        QCOMPARE(column(2), (QStringList{"", "68", "79", "81"}));
        clickHeading(3);   // winnings sort as text
        // Winnings compare as text, so "$12.50" comes before "$2.35".
        QCOMPARE(column(3), (QStringList{"", "$0.00", "$12.50", "$2.35"}));
        // Another event comes in group order again.
        w->selectEventPop()->setCurrentIndex(0);
        // Loading the event again rebuilds the rows in group order and clears the sort indicator
        // left by the heading clicks.
        w->selectEventPop()->setCurrentIndex(1);
        QCOMPARE(column(0), (QStringList{"Ann Lee", "Bob Ray", "Cy Dunn", "Dee Fox"}));
        QVERIFY(!w->PlayerResultsLB()->header()->isSortIndicatorShown());
    }

    void aMissingCourse()
    {
        // Event 6 points at course 41, which the course library does not hold; Maple Run is made
        // current first so the test can see that it stays.
        ResultsFixture::addEvent(6, QStringLiteral("Lost Course"), true, QStringLiteral("1^5^3"), QStringLiteral("41"));
        ResultsFixture::useCourse();
        EventReportScrn *w = openReport();
        // Index 2 is event 6, after event 3; the report still lists its one golfer and the
        // statistics panel follows event 6.
        w->selectEventPop()->setCurrentIndex(2);
        QCOMPARE(w->CourseLbl()->text(), QStringLiteral("Course Data Missing"));
        QCOMPARE(Globals2::gCurCourse->CrsID, qint64(2));   // the course before stays
        QCOMPARE(w->PlayerResultsLB()->rowCount(), 1);
        QCOMPARE(w->myStatResultsCtr()->stats_curEvID, QStringLiteral("6"));
    }

    void aCourseRowWithoutAColumn()
    {
        // A damaged course library: a tee column is gone. The course still shows with what it has.
        execSql(DBCtrl::CourseData(), "ALTER TABLE Courses DROP COLUMN TeeRanks5");
        // Dropping TeeRanks5 leaves the course row without one tee column; the course still loads,
        // tee 3 keeps its pars and ranks of tee 5 come back empty.
        EventReportScrn *w = openReport();
        w->selectEventPop()->setCurrentIndex(1);
        QCOMPARE(w->CourseLbl()->text(), QStringLiteral("Maple Run"));
        QCOMPARE(Globals2::gCurCourse->CrsID, qint64(2));
        // The tee arrays are zero-based, so index 2 holds tee 3, the only tee seeded with pars.
        QCOMPARE(Globals2::gCurCourse->teePars[2], ResultsFixture::kPars);
        QCOMPARE(Globals2::gCurCourse->teeRanks[4], QString());
        QCOMPARE(w->PlayerResultsLB()->rowCount(), 4);
    }

    void anEventGoneSinceTheWindowOpened()
    {
        EventReportScrn *w = openReport();
        w->selectEventPop()->setCurrentIndex(1);
        // Event 3 is deleted while the window still lists it; going to the prompt and back tries
        // to load an event that no longer exists.
        execSql(DBCtrl::VextData(), "DELETE FROM Events WHERE recID = 3");
        w->selectEventPop()->setCurrentIndex(0);
        w->selectEventPop()->setCurrentIndex(1);
        // Going to the prompt emptied the list, and choosing the vanished event loads nothing into
        // it, yet the print button is enabled.
        QCOMPARE(w->PlayerResultsLB()->rowCount(), 0);   // kept as it was
        QVERIFY(w->PrintResultsBtrn()->isEnabled());
    }

    void printsAndExports()
    {
        // The event name holds angle brackets, an ampersand and single quotes, so the text export
        // must keep it literally and the web export must escape it.
        const QString name = QStringLiteral("Week <3> & 'Co'");
        execSql(DBCtrl::VextData(), "UPDATE Events SET EventName = ? WHERE recID = 3", {name});
        TestSupport::Prompts prompts;
        EventReportScrn *w = openReport();
        w->selectEventPop()->setCurrentIndex(1);
        QMenu *menu = w->PrintResultsBtrn()->menu();
        // The print button's menu holds three actions: print at 0, the text export at 1 and the
        // web export at 2.
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Export for Web"));

        menu->actions().at(1)->trigger();
        // Splitting on newlines gives eight parts, because the final line end leaves an empty last
        // part; every field, the last included, is followed by a tab.
        const QStringList lines = readFile(QDir(exports.path()).filePath(QStringLiteral("Player_Results.txt"))).split(u'\n');
        QCOMPARE(lines.at(0), name);
        QVERIFY(lines.at(1).startsWith(QStringLiteral(" Printed On: ")));
        QCOMPARE(lines.at(2), QStringLiteral("Golfer\tScore\tNet Score\tWinnings\t"));
        QCOMPARE(lines.at(3), QStringLiteral("Ann Lee\t76\t68\t$12.50\t"));
        QCOMPARE(lines.size(), 8);   // title, date, headings, four golfers, the last line end

        // A golfer's name typed with markup is shown as text in the web page.
        execSql(DBCtrl::VextData(), "UPDATE PersData SET FName = '<i>Bob</i>' WHERE GolferID = 2");
        // Going to the prompt and back reloads the rows, so the changed first name reaches the
        // report before the web export.
        w->selectEventPop()->setCurrentIndex(0);
        w->selectEventPop()->setCurrentIndex(1);
        menu->actions().at(2)->trigger();
        const QString html = readFile(QDir(exports.path()).filePath(QStringLiteral("Player_Results.html")));
        // Either entity form for the single quote is accepted, as long as the brackets and
        // ampersand are escaped.
        QVERIFY(html.contains(QStringLiteral("<H4>Week &lt;3&gt; &amp; &#39;Co&#39;</H4>"))
                || html.contains(QStringLiteral("<H4>Week &lt;3&gt; &amp; 'Co'</H4>")));
        QVERIFY(html.contains(QStringLiteral("<th>Golfer</th><th>Score</th><th>Net Score</th><th>Winnings</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>&lt;i&gt;Bob&lt;/i&gt; Ray</td><td>100</td><td>81</td><td>$2.35</td>")));
        QVERIFY(!html.contains(QStringLiteral("<i>Bob")));
        // One message for each export, the web export's being the second.
        QCOMPARE(prompts.messages().size(), 2);
        QVERIFY(prompts.messages().at(1).startsWith(QStringLiteral("The file was successfully created at: ")));

        QTemporaryDir out;
        // The installed PrintScript sends the print action's output to the PDF file, whose page
        // count and text are then checked.
        TestSupport::PrintScript script;
        script.pdf = out.filePath(QStringLiteral("report.pdf"));
        script.install();
        menu->actions().at(0)->trigger();
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 1);
        const QString text = TestSupport::pdfText(script.pdf, true);
        for (const QString &word : {name, QStringLiteral("Net Score"), QStringLiteral("Dunn"), QStringLiteral("$12.50")})
            QVERIFY2(text.contains(word), qPrintable(word + u'\n' + text));
    }

    // Four ways of closing the report: its close button, Return on the window, Enter in the
    // results list and the File menu's close item.
    void closingByEveryRoadBringsTheMainWindowBack_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("Close button") << 0;
        QTest::newRow("Return") << 1;
        QTest::newRow("Enter in the list") << 2;
        QTest::newRow("File > Close") << 3;
    }
    void closingByEveryRoadBringsTheMainWindowBack()
    {
        QFETCH(int, road);
        QPointer<EventReportScrn> w = openReport();
        w->selectEventPop()->setCurrentIndex(1);
        // openReport deleted the main window, so none exists until the report closes.
        QVERIFY(!mainScrn::existing());
        switch (road) {
        case 0:
            TestSupport::press(w->closeBtn());
            break;
        case 1:
            QTest::keyClick(w.data(), Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(w->PlayerResultsLB(), Qt::Key_Enter);
            break;
        default:
            w->menu()->item(QStringLiteral("FileClose"))->trigger();
            break;
        }
        // The QPointer turns null once the window object is destroyed; QTRY_VERIFY keeps waiting
        // while its deletion is still pending.
        QTRY_VERIFY(w.isNull());
        QVERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
    }

    void reachedFromTheMainWindow()
    {
        TestSupport::Prompts prompts;
        QPointer<mainScrn> main = TestSupport::openMainWindow();
        main->show();
        // Activity button 1 opens the report, and the main window is destroyed once the report
        // takes over.
        TestSupport::press(main->myActivitiesCtr->activityBtnAt(1));
        QTRY_VERIFY(main.isNull());
        EventReportScrn *w = EventReportScrn::instance();
        QVERIFY(w->isVisible());
        w->selectEventPop()->setCurrentIndex(1);
        QCOMPARE(rows(w->PlayerResultsLB()), kWeek3Rows);
        statResultsCtr *panel = w->myStatResultsCtr();
        panel->selectStatPop()->setCurrentIndex(EventStats::Skins);
        // Eight skins for event 3's four cards, and no unexpected prompt on the way.
        QCOMPARE(panel->statResultsLB()->rowCount(), 8);
        QCOMPARE(prompts.unexpected(), 0);

        // Pictures are saved only when TOLVANE_SHOTS names a folder; the short wait lets the
        // window paint first.
        const QString shots = qEnvironmentVariable("TOLVANE_SHOTS");
        if (!shots.isEmpty()) {
            QTest::qWait(300);
            w->grab().save(shots + QStringLiteral("/event_report.png"));
            if (QScreen *screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(shots + QStringLiteral("/event_report_screen.png"));
        }
    }
};

TOLVANE_TEST_MAIN(TestEventReport)
#include "tst_eventreport.moc"
