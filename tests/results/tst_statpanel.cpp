// The event statistics panel on a seeded league day: choosing a statistic lists it at once,
// sorted by Result as numbers (Skins in hole order), "Use NET Score" recomputes, Stableford asks
// for the points scale every time, and List Actions prints and exports under the event's name.

#include "results/statresultsctr.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/mrwcheckbox.h"
#include "ui/printinglb.h"

#include "resultsfixture.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The rows as "Golfer|Result|Hole" texts.
QStringList rows(const statResultsCtr &panel)
{
    // Every row's cells are joined with '|', so an empty Hole cell still leaves a trailing bar, as
    // in "A.  Lee|76|". A panel with no rows gives an empty list.
    QStringList out;
    const printingLB *lb = panel.statResultsLB();
    for (int r = 0; r < lb->rowCount(); ++r)
        out << lb->rowData(r).join(u'|');
    return out;
}

// Only the combo box's index is set. The tests read rows straight afterwards, so the listing must
// follow from the index change itself. The indices are EventStats values.
void choose(statResultsCtr &panel, int stat) { panel.selectStatPop()->setCurrentIndex(stat); }

// Reads the whole file as UTF-8. A file that cannot be opened gives an empty string rather than an
// error.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Each slot builds its own panel and init reseeds the league before every test. The one exports
// directory is shared, so export files from one test can still be there in the next.
class TestStatPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir exports;

private slots:
    // Runs before each test and rebuilds the seeded league and the current course. The Stableford
    // scale is set back to a six-value list because stablefordAsksForTheScaleEveryTime changes it,
    // and exports are sent to the temporary directory.
    void init()
    {
        ResultsFixture::seed(QStringLiteral("Panel_2026"));
        ResultsFixture::useCourse();
        Globals2::gPrefs->prStablefordScale = QStringLiteral("8,5,3,2,1,0");
        Globals2::gPrefs->prHTMLLoc = exports.path();
    }

    void layoutAndStart()
    {
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);   // the course the host hands in
        // The geometry is fixed: the panel is 320 by 634, with the chooser and the net box along
        // the top, the list below them and the actions button under the list.
        QCOMPARE(panel.size(), QSize(320, 634));
        QCOMPARE(panel.selectStatPop()->geometry(), QRect(4, 3, 154, 20));
        QCOMPARE(panel.useNetCheck()->geometry(), QRect(170, 0, 144, 28));
        QCOMPARE(panel.statResultsLB()->geometry(), QRect(5, 35, 310, 564));
        QCOMPARE(panel.PrintStatsBtrn()->geometry(), QRect(20, 604, 120, 22));
        QCOMPARE(panel.selectStatPop()->count(), 9);
        QCOMPARE(panel.selectStatPop()->itemText(8), QStringLiteral("Stableford Results"));
        QCOMPARE(panel.statResultsLB()->headings(), (QStringList{"Golfer", "Result", "Hole"}));
        QCOMPARE(panel.useNetCheck()->myText, QStringLiteral("Use NET Score"));
        QVERIFY(!panel.useNetCheck()->value);
        // The actions button stays disabled until a statistic is chosen, and the net box starts
        // unticked.
        QVERIFY(!panel.PrintStatsBtrn()->isEnabled());
        // Before an event is bound every statistic finds nothing.
        choose(panel, EventStats::LowScore);
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        // Choosing a statistic enables the button even when the list it gives is empty.
        QVERIFY(panel.PrintStatsBtrn()->isEnabled());
    }

    // Expected rows, as rows() joins them. Sorting by number is why B. Ray's 100 comes last, since
    // as text it would sort before "76". With net on, A. Lee's 76 becomes 68, B. Ray's 100 becomes
    // 81 and D. Fox's card drops out. Skins rows carry the hole as "#n", and a golfer appears once
    // for each hole won.
    void statistics_data()
    {
        QTest::addColumn<int>("stat");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("low score: 100 after 79, numbers not texts")
            << int(EventStats::LowScore) << false
            << QStringList{"A.  Lee|76|", "C.  Dunn|79|", "D.  Fox|90|", "B.  Ray|100|"};
        QTest::newRow("low score net: a card not counted is left out")
            << int(EventStats::LowScore) << true << QStringList{"A.  Lee|68|", "C.  Dunn|79|", "B.  Ray|81|"};
        QTest::newRow("front 9") << int(EventStats::LowFront9) << false
                                 << QStringList{"C.  Dunn|35|", "A.  Lee|37|", "D.  Fox|45|", "B.  Ray|50|"};
        QTest::newRow("par 3: the golfer without a usable tee is left out")
            << int(EventStats::LowPar3) << false << QStringList{"A.  Lee|12|", "C.  Dunn|13|", "B.  Ray|16|"};
        QTest::newRow("skins in hole order")
            << int(EventStats::Skins) << false
            << QStringList{"C.  Dunn|4|#2", "C.  Dunn|2|#7", "A.  Lee|4|#11", "A.  Lee|3|#12",
                           "A.  Lee|4|#14", "A.  Lee|4|#15", "A.  Lee|3|#16", "D.  Fox|5|#18"};
    }
    void statistics()
    {
        QFETCH(int, stat);
        QFETCH(bool, net);
        QFETCH(QStringList, expected);
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        // The net box is set directly before any statistic is chosen, so the first listing already
        // uses it.
        panel.useNetCheck()->value = net;
        // A sorted statistic first: the skins that follow still come in hole order.
        choose(panel, EventStats::LowBack9);
        choose(panel, stat);
        QCOMPARE(rows(panel), expected);
        // Real result rows carry a tag, whereas the "No Skins" row in noScoreRecords has an empty
        // one.
        QCOMPARE(panel.statResultsLB()->rowTag(0).toString().isEmpty(), false);
        QVERIFY(panel.PrintStatsBtrn()->isEnabled());
    }

    void selectStatAndRebindingEmptyTheList()
    {
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        choose(panel, EventStats::LowScore);
        // In week 3 the first low-score row is tagged "1".
        QCOMPARE(panel.statResultsLB()->rowTag(0).toString(), QStringLiteral("1"));
        // Going back to the SelectStat entry empties the list and disables the button again.
        choose(panel, EventStats::SelectStat);
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        QVERIFY(!panel.PrintStatsBtrn()->isEnabled());

        choose(panel, EventStats::LowScore);
        panel.useNetCheck()->value = true;
        // Binding another event clears the list, puts the chooser back at index 0 and disables the
        // button, but leaves the net box ticked.
        panel.setEvInfo(QStringLiteral("Week 4"), QStringLiteral("4"));
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        QCOMPARE(panel.selectStatPop()->currentIndex(), 0);
        QVERIFY(!panel.PrintStatsBtrn()->isEnabled());
        QVERIFY(panel.useNetCheck()->value);   // the box keeps its state
        // reinit keeps the event id from the last setEvInfo call.
        panel.reinit();
        QCOMPARE(panel.stats_curEvID, QStringLiteral("4"));
    }

    void noScoreRecords()
    {
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 9"), QStringLiteral("9"));
        // Event 9 has no score records. Skins shows one placeholder row with empty Result and Hole
        // cells and no tag. LowPar5 shows no row at all, yet it still enables the button.
        choose(panel, EventStats::Skins);
        QCOMPARE(rows(panel), QStringList{"No Skins||"});
        QVERIFY(panel.statResultsLB()->rowTag(0).toString().isEmpty());
        choose(panel, EventStats::LowPar5);
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        QVERIFY(panel.PrintStatsBtrn()->isEnabled());
    }

    void withoutACurrentCourseTheParStatisticsAreEmpty()
    {
        // The shared current course is cleared before the panel gets it, and init reloads it for
        // the next test. The par statistic lists nothing, while the low score still lists all four
        // golfers.
        Globals2::gCurCourse.reset();
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        choose(panel, EventStats::LowPar4);
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        choose(panel, EventStats::LowScore);
        QCOMPARE(panel.statResultsLB()->rowCount(), 4);
    }

    // The par totals and Stableford play each golfer's tee by its pars, as the rounds were stored
    // on it: a course whose slope was cleared since (or a tee whose rating was) drops no round.
    void aClearedSlopeDropsNoStoredRound_data()
    {
        QTest::addColumn<int>("stat");
        QTest::newRow("par 3 totals") << int(EventStats::LowPar3);
        QTest::newRow("par 5 totals") << int(EventStats::LowPar5);
        QTest::newRow("stableford") << int(EventStats::Stableford);
    }
    void aClearedSlopeDropsNoStoredRound()
    {
        QFETCH(int, stat);
        TestSupport::Prompts prompts;
        // Each call builds a fresh panel on the current course, so the second call reads the
        // course as it was reloaded after the update. For Stableford, a Return press is queued
        // first to accept the points scale dialog.
        auto listed = [stat, &prompts] {
            if (stat == EventStats::Stableford)   // the points scale is confirmed as it is
                prompts.pushDialog([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
            statResultsCtr panel;
            panel.setCourse(Globals2::gCurCourse);
            panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
            choose(panel, stat);
            return rows(panel);
        };
        const QStringList withSlope = listed();
        QCOMPARE(withSlope.size(), 3);   // every golfer with a tee with pars (not Dee Fox)
        // Clears the slope and rating of tee 3 on every course row. Index 2 below is that same
        // tee, counted from zero.
        TestSupport::execSql(DBCtrl::CourseData(), "UPDATE Courses SET TeeSlope3 = NULL, TeeRating3 = NULL");
        ResultsFixture::useCourse();
        QVERIFY(!Globals2::gCurCourse->isTeeUsable(2));   // no new card could be played on it
        // The same three rows appear before and after, so the rounds stored on that tee are still
        // counted.
        QCOMPARE(listed(), withSlope);
        // No dialog appeared other than the queued ones.
        QCOMPARE(prompts.unexpected(), 0);
    }

    void netToggleRecomputes()
    {
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        panel.show();
        // With an empty list a click only changes the box.
        TestSupport::press(panel.useNetCheck());
        QVERIFY(panel.useNetCheck()->value);
        QCOMPARE(panel.statResultsLB()->rowCount(), 0);
        choose(panel, EventStats::LowScore);
        // With net on only three golfers are listed. Switching back to gross lists all four again,
        // with A. Lee's 76 first.
        QCOMPARE(panel.statResultsLB()->rowCount(), 3);
        TestSupport::press(panel.useNetCheck());
        QVERIFY(!panel.useNetCheck()->value);
        QCOMPARE(panel.statResultsLB()->rowCount(), 4);
        QCOMPARE(panel.statResultsLB()->cell(0, 1), QStringLiteral("76"));
    }

    void stablefordAsksForTheScaleEveryTime()
    {
        TestSupport::Prompts prompts;
        int asked = 0;
        // Counts each scale dialog, checks that it is the points scale screen, and accepts it
        // unchanged with Return.
        auto keepScale = [&asked](QDialog *d) {
            ++asked;
            QCOMPARE(d->objectName(), QStringLiteral("getSBFPointsScrn"));
            QTest::keyClick(d, Qt::Key_Return);
        };
        prompts.pushDialog(keepScale);
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        panel.show();
        choose(panel, EventStats::Stableford);
        QCOMPARE(asked, 1);
        // Lowest total first: the winner is the last row.
        QCOMPARE(rows(panel), (QStringList{"B.  Ray|8|", "C.  Dunn|29|", "A.  Lee|32|"}));

        // The organiser changes the scale: a par is worth 0 from now on.
        prompts.pushDialog([&asked](QDialog *d) {
            ++asked;
            // SetFld(3) is the fourth field: in the scale "8,5,3,2,1,0" its 2 becomes 0, giving
            // "8,5,3,0,1,0".
            auto *f = d->findChild<QLineEdit *>(QStringLiteral("SetFld(3)"));
            f->setText(QStringLiteral("0"));
            QTest::keyClick(f, Qt::Key_Return);
        });
        TestSupport::press(panel.useNetCheck());   // rows shown: computed again, dialog again
        QCOMPARE(asked, 2);
        // The accepted scale is written back to the preferences and marks them dirty.
        QCOMPARE(Globals2::gPrefs->prStablefordScale, QStringLiteral("8,5,3,0,1,0"));
        QVERIFY(Globals2::gPrefs->prefsDirty);
        QCOMPARE(panel.statResultsLB()->rowCount(), 3);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void headingClicksSort()
    {
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(QStringLiteral("Week 3"), QStringLiteral("3"));
        panel.show();
        choose(panel, EventStats::LowScore);
        QHeaderView *h = panel.statResultsLB()->header();
        auto clickHeading = [h](int column) {
            // Clicks 5 pixels into the heading section, at half the header's height, in viewport
            // coordinates.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
        };
        clickHeading(1);   // already ascending by Result: now descending
        QCOMPARE(panel.statResultsLB()->cell(0, 1), QStringLiteral("100"));
        // A click on Golfer sorts by name in ascending order, so "A.  Lee" comes first and "D.
        // Fox" last.
        clickHeading(0);
        QCOMPARE(panel.statResultsLB()->cell(0, 0), QStringLiteral("A.  Lee"));
        QCOMPARE(panel.statResultsLB()->cell(3, 0), QStringLiteral("D.  Fox"));
    }

    void listActions()
    {
        // The name holds <, >, & and a double quote, so file-name replacement and HTML escaping
        // are checked at once.
        const QString name = QStringLiteral("Week <3> & \"Friends\"");
        statResultsCtr panel;
        panel.setCourse(Globals2::gCurCourse);
        panel.setEvInfo(name, QStringLiteral("3"));
        choose(panel, EventStats::LowPar3);
        TestSupport::Prompts prompts;
        QToolButton *button = panel.PrintStatsBtrn();
        const QStringList items{"Print List", "Export As Text File", "Export for Web"};
        QCOMPARE(button->menu()->actions().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(button->menu()->actions().at(i)->text(), items.at(i));

        // The second action, Export As Text File.
        button->menu()->actions().at(1)->trigger();
        // The event's name makes the file name; characters a file name cannot hold are replaced.
        const QString txt = QDir(exports.path()).filePath(QStringLiteral("Week _3_ & _Friends_.txt"));
        QVERIFY2(QFile::exists(txt), qPrintable(QDir(exports.path()).entryList().join(u',')));
        const QStringList lines = readFile(txt).split(u'\n');
        QCOMPARE(lines.at(0), name);
        QCOMPARE(lines.at(2), QStringLiteral("Golfer\tResult\tHole\t"));
        QCOMPARE(lines.at(3), QStringLiteral("A.  Lee\t12\t\t"));

        button->menu()->actions().at(2)->trigger();
        // The web export is named after the statistic's text, not the event. Only the page heading
        // shows the event name, with <, >, & and the quote escaped as entities.
        const QString html = readFile(QDir(exports.path()).filePath(QStringLiteral("Low Total Par 3's.html")));
        QVERIFY(html.contains(QStringLiteral("<H4>Week &lt;3&gt; &amp; &quot;Friends&quot;</H4>")));
        QVERIFY(!html.contains(name));
        QVERIFY(html.contains(QStringLiteral("<td>C.  Dunn</td><td>13</td>")));
        QCOMPARE(prompts.seen().size(), 2);   // the two "file was successfully created" notes

        QTemporaryDir out;
        // The print script sends the printed list to a PDF in its own temporary directory, so its
        // text can be searched for the event name and a golfer.
        TestSupport::PrintScript script;
        script.pdf = out.filePath(QStringLiteral("stats.pdf"));
        script.install();
        button->menu()->actions().at(0)->trigger();
        const QString text = TestSupport::pdfText(script.pdf, true);
        QVERIFY(text.contains(name));
        QVERIFY2(text.contains(QStringLiteral("Ray")), qPrintable(text));
    }
};

TOLVANE_TEST_MAIN(TestStatPanel)
#include "tst_statpanel.moc"
