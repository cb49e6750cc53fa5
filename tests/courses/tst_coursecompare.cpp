/*
 * Tests of the course comparison: its statistics, the histogram that draws them, and the window
 * that lists courses and exports them. The helpers write straight into the store: courses go into
 * the Courses table of CourseData and rounds go into PersScores of VextData, each round as one
 * comma-separated gross-score text. Every test starts from fresh databases through init(). Window
 * tests close the comparison window and delete the main window when they end, so the next call to
 * instance() builds new ones.
 */
#include "app/globals2.h"
#include "courses/coursecomparescrn.h"
#include "courses/coursecomparestats.h"
#include "courses/scorehistogram.h"
#include "help/helpscrn2.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "ui/printinglb.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QSqlError>
#include <QSqlQuery>
#include <numeric>

namespace {

// Both pars add up to 72; kPars71 differs only on hole 17 (index 16), with 4 instead of 5, which
// gives 71.
const QString kPars72 = "4,5,3,4,4,3,5,4,4,4,4,3,5,4,4,3,5,4";
const QString kPars71 = "4,5,3,4,4,3,5,4,4,4,4,3,5,4,4,3,4,4";

// 18 hole scores adding up to `total` (spread as evenly as possible).
QString card(int total)
{
    // Spreads the remainder over the first holes. For 85: 85 / 18 = 4 and 85 % 18 = 13, so 13
    // holes of 5 and 5 holes of 4 make 65 + 20 = 85.
    QStringList holes;
    for (int i = 0; i < 18; ++i)
        holes << QString::number(total / 18 + (i < total % 18 ? 1 : 0));
    return holes.join(',');
}

// A 9-hole card: nine scores, "X" on the back nine.
QString nineHoleCard(int total)
{
    // Same spreading over nine holes; nineHoleCard(45) gives nine 5s followed by nine "X".
    QStringList holes;
    for (int i = 0; i < 9; ++i)
        holes << QString::number(total / 9 + (i < total % 9 ? 1 : 0));
    for (int i = 0; i < 9; ++i)
        holes << "X";
    return holes.join(',');
}

// pars3 comes before pars2 among the arguments, but the values are bound in the column order
// URating, TeePars2, TeePars3. So addCourse(id, name, kPars72, "") fills TeePars3 and leaves
// TeePars2 empty.
bool addCourse(qint64 id, const QString &name, const QString &pars3, const QString &pars2, int rating = 7)
{
    QSqlQuery q(DBCtrl::CourseData());
    q.prepare("INSERT INTO Courses (CourseID, Name, URating, TeePars2, TeePars3) VALUES (?,?,?,?,?)");
    q.addBindValue(id);
    q.addBindValue(name);
    q.addBindValue(rating);
    q.addBindValue(pars2);
    q.addBindValue(pars3);
    return q.exec();
}

// Every round belongs to golfer 1; only the course, the event and the card vary.
bool addRound(qint64 course, qint64 event, const QString &gross)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare("INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores) VALUES (1,?,?,?)");
    q.addBindValue(course);
    q.addBindValue(event);
    q.addBindValue(gross);
    return q.exec();
}

// Stops at the first failed insert, so a false result may leave the earlier rounds stored.
bool addTotals(qint64 course, qint64 event, const QList<int> &totals)
{
    for (int t : totals)
        if (!addRound(course, event, card(t)))
            return false;
    return true;
}

} // namespace

using Stats = CourseCompareStats;
using Op = ScoreHistogram::DrawOp;

class TestCourseCompare : public QObject
{
    Q_OBJECT

    void freshDatabases()
    {
        QVERIFY(TestSupport::freshDatabases("Compare_2026", "/MRW"));
    }

    // Deferred deletions are flushed first, so windows closed with deleteLater are gone before the
    // main window itself is deleted.
    static void closeMainWindow()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete mainScrn::existing();   // its menus go with it: no stale top-level list
    }

private slots:
    void init() { freshDatabases(); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void summaries_data()
    {
        QTest::addColumn<QStringList>("cards");   // GrossScores texts
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("avg");
        auto cards = [](const QList<int> &totals) {
            QStringList out;
            for (int t : totals)
                out << card(t);
            return out;
        };
        // No rows at all yields empty texts. Rows whose totals are all left out yield "---", which
        // keeps "never played" apart from "nothing counted".
        QTest::newRow("no score rows") << QStringList{} << "" << "" << "";
        QTest::newRow("only 9-hole and empty cards") << QStringList{nineHoleCard(45), "", ",,,"} << "---"
                                                     << "---" << "---";
        // Totals under 60 are left out. A nine-hole card counts like any other once its total
        // reaches 60: 62 counts, 45 does not.
        QTest::newRow("59 left out, 60 counts") << cards({59, 60}) << "60" << "60" << "60.0";
        QTest::newRow("85 86 86 truncated") << cards({85, 86, 86}) << "85" << "86" << "85.6";
        // The average is cut to one decimal, not rounded: (85+86+86+86)/4 = 85.75 shows as 85.7,
        // and 257/3 = 85.67 shows as 85.6.
        QTest::newRow("85.75 truncated, not rounded") << cards({85, 86, 86, 86}) << "85" << "86" << "85.7";
        QTest::newRow("85 86") << cards({85, 86}) << "85" << "86" << "85.5";
        QTest::newRow("single 72") << cards({72}) << "72" << "72" << "72.0";
        QTest::newRow("beyond the graph") << cards({210, 205}) << "205" << "210" << "207.5";
        QTest::newRow("9-hole card of 60 qualifies") << QStringList{nineHoleCard(62), card(80)} << "62" << "80"
                                                     << "71.0";
        // The empty third field adds nothing, so 17 fives total 85.
        QTest::newRow("unscored holes count 0") << QStringList{"5,5,,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"} << "85"
                                                << "85" << "85.0";
    }
    void summaries()
    {
        QFETCH(QStringList, cards);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, avg);
        QVERIFY(addCourse(4, "Pines", kPars72, ""));
        for (const QString &c : cards)
            QVERIFY(addRound(4, 1, c));
        const auto scores = Stats::scoresByCourse(DBCtrl::VextData(), 4);
        // scoresByCourse returns a value only when the course has score rows; the rows need not
        // give any counted total.
        QCOMPARE(scores.has_value(), !cards.isEmpty());
        const Stats::Summary s = Stats::summarize(scores);
        QCOMPARE(s.low, low);
        QCOMPARE(s.high, high);
        QCOMPARE(s.avg, avg);
    }

    void coursesEventsAndPar()
    {
        QVERIFY(Stats::courses(DBCtrl::CourseData()).isEmpty());
        QVERIFY(addCourse(3, "Tee three", kPars72, kPars71, 9));
        QVERIFY(addCourse(5, "Tee two only", "", kPars71, 4));
        QVERIFY(addCourse(8, "No standard pars", "", "", 1));
        QVERIFY(addTotals(3, 10, {80, 90}));
        QVERIFY(addTotals(3, 11, {85}));
        QVERIFY(addRound(3, 12, nineHoleCard(40))); // events count whatever the scores
        QVERIFY(addRound(3, 13, ""));
        QVERIFY(addTotals(5, 10, {100}));

        const QList<Stats::CourseRow> rows = Stats::courses(DBCtrl::CourseData());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).courseID, 3);
        QCOMPARE(rows.at(0).name, QString("Tee three"));
        // Par comes from TeePars3 when it is set, otherwise from TeePars2 (course 5 gives 71),
        // otherwise "0" (course 8).
        QCOMPARE(rows.at(0).par, QString("72"));
        QCOMPARE(rows.at(0).userRating, QString("9"));
        QCOMPARE(rows.at(1).par, QString("71"));
        QCOMPARE(rows.at(2).par, QString("0"));
        // Events are counted per distinct EvID whatever the cards hold: 10, 11, 12 and 13 make 4
        // for course 3.
        QCOMPARE(Stats::totEvents(DBCtrl::VextData(), 3), QString("4"));
        QCOMPARE(Stats::totEvents(DBCtrl::VextData(), 5), QString("1"));
        QCOMPARE(Stats::totEvents(DBCtrl::VextData(), 8), QString("0"));
        QVERIFY(!Stats::scoresByCourse(DBCtrl::VextData(), 8).has_value());
        // The nine-hole 40 and the empty card drop out; the other totals keep the order they were
        // inserted in.
        QCOMPARE(*Stats::scoresByCourse(DBCtrl::VextData(), 3), (QList<qint64>{80, 90, 85}));
    }

    void drawScoresCounts()
    {
        QList<qint64> counts70(Stats::kSlots, 0);
        // No scores (nullopt) reports false; an empty list still reports true and leaves every
        // slot at 0.
        QVERIFY(!Stats::fillDrawScores(std::nullopt, counts70));
        QVERIFY(Stats::fillDrawScores(QList<qint64>{85, 90, 85, 85}, counts70));
        // Slot index is total − 60: three rounds of 85 land in slot 25 and the 90 lands in slot
        // 30.
        QCOMPARE(counts70.at(25), 3);
        QCOMPARE(counts70.at(30), 1);
        QCOMPARE(std::accumulate(counts70.begin(), counts70.end(), qint64(0)), 4);

        // the edges, and totals past the last slot that have no bar
        QList<qint64> edge(Stats::kSlots, 0);
        // 60 fills slot 0 and 129 fills slot 69, the last of the 70. 130 and 205 have no slot, so
        // the sum is 3 out of 5 totals.
        QVERIFY(Stats::fillDrawScores(QList<qint64>{60, 129, 130, 205, 129}, edge));
        QCOMPARE(edge.size(), Stats::kSlots);
        QCOMPARE(edge.at(0), 1);
        QCOMPARE(edge.at(69), 2);
        QCOMPARE(std::accumulate(edge.begin(), edge.end(), qint64(0)), 3);

        QList<qint64> none(Stats::kSlots, 0);
        QVERIFY(Stats::fillDrawScores(QList<qint64>{}, none));
        QCOMPARE(none, QList<qint64>(Stats::kSlots, 0));
    }

    void windowListsEveryCourse()
    {
        QVERIFY(addCourse(3, "Hollow Pines", kPars72, "", 9));
        QVERIFY(addCourse(5, "Brae Links", "", kPars71, 4));
        QVERIFY(addCourse(8, "Quiet Meadow", "", "", 1));
        QVERIFY(addTotals(3, 10, {85, 85, 85, 90, 96}));
        QVERIFY(addTotals(3, 11, {88, 101, 79}));
        QVERIFY(addRound(5, 10, nineHoleCard(44)));

        CourseCompareScrn *w = CourseCompareScrn::instance();
        QCOMPARE(CourseCompareScrn::instance(), w);
        QCOMPARE(w->windowTitle(), QString("Course Comparisons"));
        printingLB *lb = w->findChild<printingLB *>("coursesLB");
        QVERIFY(lb);
        QCOMPARE(lb->rowCount(), 3);
        // Columns: name, events, par, low, high, average, rating. The eight totals sum to 709, and
        // 709 / 8 = 88.625 shows as 88.6.
        QCOMPARE(lb->rowData(0), (QStringList{"Hollow Pines", "2", "72", "79", "101", "88.6", "9"}));
        // Brae Links has rows, but its only total (44) is under 60, hence "---". Quiet Meadow has
        // no rows, hence empty cells.
        QCOMPARE(lb->rowData(1), (QStringList{"Brae Links", "1", "71", "---", "---", "---", "4"}));
        QCOMPARE(lb->rowData(2), (QStringList{"Quiet Meadow", "0", "0", "", "", "", "1"}));
        QCOMPARE(lb->rowTag(1).toLongLong(), 5);
        // Nothing is selected at first, so no bars are drawn and the par line falls back to 72.
        QCOMPARE(lb->listIndex(), -1);
        QCOMPARE(w->drawScores, QList<qint64>(70, 0));
        QCOMPARE(w->currentPar(), 72);
        QVERIFY(w->findChild<QWidget *>("graphCnv"));
        // At 6 px per round the 120 px canvas holds 20 rounds, the value this label shows.
        QCOMPARE(w->findChild<QLabel *>("graphLbl(11)")->text(), QString("20"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->palette().color(QPalette::WindowText), QColor(0x41, 0x75, 0xBD));

        // picking a course fills the counts and moves the par line
        lb->setListIndex(0);
        QCOMPARE(w->drawScores.at(25), 3);
        QCOMPARE(w->drawScores.at(30), 1);
        // All eight totals lie between 60 and 129, so all of them reach a slot.
        QCOMPARE(std::accumulate(w->drawScores.begin(), w->drawScores.end(), qint64(0)), 8);
        QCOMPARE(w->currentPar(), 72);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/coursecompare.png");
        const QImage graph = w->graphCnv()->grab().toImage();
        // Slot 25 is drawn at x = 250 with a 4 px pen, so x = 251 lies inside the bar; three
        // rounds reach up to y = 102.
        QCOMPARE(graph.pixelColor(251, 110), QColor(0, 0, 0xFF)); // three rounds of 85

        // a course without qualifying totals clears every bar
        lb->setListIndex(1);
        QCOMPARE(w->drawScores, QList<qint64>(70, 0));
        QCOMPARE(w->currentPar(), 71);

        // the list is found again through the row tag after the rows were reordered
        lb->sortItems(0, Qt::AscendingOrder);
        // Sorting is turned off after the one sort, so later changes keep the rows in this order.
        lb->setSortingEnabled(false);
        QCOMPARE(lb->cell(2, 0), QString("Quiet Meadow"));
        QCOMPARE(lb->cell(1, 0), QString("Hollow Pines"));
        // Row 1 is now Hollow Pines; its course is found through the row tag, not the row's old
        // position.
        lb->setListIndex(1);
        QCOMPARE(w->drawScores.at(25), 3);

        // row changes are ignored while the list is being filled
        w->prohibitChg = true;
        // While prohibitChg is set, the selection change is ignored and the counts stay at Hollow
        // Pines' values.
        lb->setListIndex(0);
        QCOMPARE(w->drawScores.at(25), 3);
        w->prohibitChg = false;
        // The window is deleted later, so posted deletions are flushed before isOpen() is checked.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!CourseCompareScrn::isOpen());
        closeMainWindow();
    }

    void unreadableTablesAreReported()
    {
        QVERIFY(addCourse(3, "Hollow Pines", kPars72, "", 9));
        QVERIFY(addTotals(3, 10, {85}));
        QSqlError error;
        QVERIFY(Stats::totEvents(DBCtrl::VextData(), 3, &error) == "1" && !error.isValid());
        QSqlQuery drop(DBCtrl::VextData());
        // Renaming the table makes every later read of PersScores fail without removing the data,
        // so it can be renamed back.
        QVERIFY(drop.exec("ALTER TABLE PersScores RENAME TO OldScores"));

        // The rounds cannot be read: the list still shows the course, and the user is told once.
        TestSupport::Prompts prompts;
        CourseCompareScrn *w = CourseCompareScrn::instance();
        QCOMPARE(w->coursesLB()->rowCount(), 1);
        // Exactly one prompt appears, and it names the table that could not be read.
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.seen().at(0).message.contains("PersScores"));
        QVERIFY(!Stats::scoresByCourse(DBCtrl::VextData(), 3, &error).has_value());
        QVERIFY(error.isValid());
        w->close();
        closeMainWindow();

        // The course table unreadable: no empty list passed off as "no courses".
        prompts.clear();
        QVERIFY(drop.exec("ALTER TABLE OldScores RENAME TO PersScores"));
        QSqlQuery dropCourses(DBCtrl::CourseData());
        QVERIFY(dropCourses.exec("ALTER TABLE Courses RENAME TO OldCourses"));
        w = CourseCompareScrn::instance();
        QCOMPARE(w->coursesLB()->rowCount(), 0);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.seen().at(0).message.contains("Courses"));
        w->close();
        closeMainWindow();
        // The original table name is put back before the test ends.
        QVERIFY(dropCourses.exec("ALTER TABLE OldCourses RENAME TO Courses"));
    }

    void listActionsExport()
    {
        QVERIFY(addCourse(3, "Hollow Pines", kPars72, "", 9));
        QVERIFY(addTotals(3, 10, {85}));
        QTemporaryDir out;
        QVERIFY(Globals2::gPrefs);
        const QString oldLoc = Globals2::gPrefs->prHTMLLoc;
        // Exports go to prHTMLLoc; pointing it at a temporary folder keeps the files out of the
        // user's place. The old value is restored at the end.
        Globals2::gPrefs->prHTMLLoc = QDir::toNativeSeparators(out.path());
        TestSupport::Prompts prompts;
        CourseCompareScrn *w = CourseCompareScrn::instance();
        QToolButton *btn = w->findChild<QToolButton *>("PrintResultsBtrn");
        QVERIFY(btn && btn->menu());
        QCOMPARE(btn->text(), QString("List Actions"));
        QStringList items;
        for (QAction *a : btn->menu()->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Print List", "Export As Text File", "Export for Web"}));

        w->chooseListAction(1);
        QFile txt(out.filePath("Course_Compare.txt"));
        QVERIFY(txt.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(txt.readAll());
        QVERIFY(text.contains("Course Comparison"));
        // The text export writes one tab-separated row per course, in the same column order as the
        // list.
        QVERIFY(text.contains("Hollow Pines\t1\t72\t85\t85\t85.0\t9"));
        w->chooseListAction(2);
        QVERIFY(QFile::exists(out.filePath("Course_Compare.html")));
        // The menu remembers the last chosen item (2, Export for Web).
        QCOMPARE(w->PrintResultsBtrnMenuValue(), 2);

        // a press that closes the menu without a choice runs nothing
        QFile::remove(out.filePath("Course_Compare.txt"));
        // −1 stands for a menu closed without a choice; pressing the button afterwards must not
        // repeat an earlier export.
        w->chooseListAction(-1);
        w->PrintResultsBtrn_Action();
        QVERIFY(!QFile::exists(out.filePath("Course_Compare.txt")));
        QCOMPARE(prompts.unexpected(), 0);

        Globals2::gPrefs->prHTMLLoc = oldLoc;
        w->close();
        closeMainWindow();
    }

    void keysMenusAndClosing()
    {
        TestSupport::Prompts prompts;
        CourseCompareScrn *w = CourseCompareScrn::instance();
        w->show();
        QCOMPARE(w->findChild<printingLB *>("coursesLB")->rowCount(), 0); // no courses: empty list
        // A QPointer turns null once the window is deleted, so the test can tell a closed window
        // from a deleted one.
        QPointer<CourseCompareScrn> guard(w);

        // two help windows for two uses
        const int helpBefore = int(QApplication::topLevelWidgets().size());
        QVERIFY(w->_HelpOnlineHelp_Action());
        QVERIFY(w->_HelpOnlineHelp_Action());
        QList<helpScrn2 *> helps;
        for (QWidget *tl : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<helpScrn2 *>(tl); h && h->isVisible())
                helps << h;
        QCOMPARE(helps.size(), 2);
        QVERIFY(int(QApplication::topLevelWidgets().size()) >= helpBefore + 2);
        for (helpScrn2 *h : helps)
            h->close();

        // Print Setup always shows the page setup, so paper or orientation can be changed again
        Globals2::gPrinterSettings.clear();
        prompts.pushAccept();
        QVERIFY(w->_FilePrintSetup_Action());
        prompts.pushAccept();
        QVERIFY(w->_FilePrintSetup_Action());
        int pageSetups = 0;
        for (const auto &s : prompts.seen())
            pageSetups += s.kind == Modal::Kind::PageSetup;
        QCOMPARE(pageSetups, 2);

        // Escape leaves the window open, Return closes it and brings the main window back
        QTest::keyClick(w->coursesLB(), Qt::Key_Escape);
        QVERIFY(guard && guard->isVisible());
        QTest::keyClick(w->coursesLB(), Qt::Key_Return);
        // Return closes the window with deleteLater; flushing posted deletions makes the guard
        // turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QVERIFY(mainScrn::instance()->isVisible());
        closeMainWindow();

        // a new window starts afresh
        CourseCompareScrn *again = CourseCompareScrn::instance();
        // A newly built window starts with all 70 counts at zero and does not keep the last
        // selection.
        QCOMPARE(again->drawScores, QList<qint64>(70, 0));
        again->close();
        closeMainWindow();
    }

    void histogramDrawing()
    {
        QList<qint64> counts(70, 0);
        counts[25] = 3;  // three rounds of 85
        // 25 rounds at 6 px each is 150 px, more than the 120 px canvas, so this bar reaches y =
        // −30.
        counts[30] = 25; // more than the canvas shows
        counts[0] = 1;
        counts[69] = 1;
        // Each slot is 10 px wide (700 / 70). Bars go up 6 px per round from y = 120, and the par
        // line stands at (par − 60) × 10: par 71 gives x = 110.
        const QList<Op> ops = ScoreHistogram::drawingData(counts, 71, QSize(700, 120));
        QCOMPARE(ops.at(0).kind, Op::Fill);
        QCOMPARE(ops.at(0).color, QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(ops.at(1).kind, Op::Frame);
        QList<QLine> grey, red, blue;
        for (const Op &op : ops) {
            if (op.kind != Op::Line)
                continue;
            if (op.color == QColor(0xBB, 0xBB, 0xBB))
                grey << op.line;
            else if (op.color == QColor(0xFF, 0, 0))
                red << op.line;
            else if (op.color == QColor(0, 0, 0xFF)) {
                QCOMPARE(op.penWidth, 4);
                QCOMPARE(op.penHeight, 2);
                blue << op.line;
            }
        }
        QCOMPARE(grey.size(), 11);
        // The first eight grey lines are verticals at every 100 px from 0 to 700. The last three
        // are horizontals at y = 90, 60 and 30, one every 5 rounds.
        QCOMPARE(grey.at(0), QLine(0, 0, 0, 120));
        QCOMPARE(grey.at(7), QLine(700, 0, 700, 120));
        QCOMPARE(grey.at(8), QLine(0, 90, 700, 90));
        QCOMPARE(grey.at(10), QLine(0, 30, 700, 30));
        QCOMPARE(red, QList<QLine>{QLine(110, 0, 110, 120)});
        QCOMPARE(blue, (QList<QLine>{QLine(0, 120, 0, 114), QLine(250, 120, 250, 102),
                                     QLine(300, 120, 300, -30), QLine(690, 120, 690, 114)}));

        // nothing selected: par 72, no bars
        ScoreHistogram h;
        h.resize(700, 120);
        const QList<Op> empty = h.drawingData();
        int bars = 0;
        for (const Op &op : empty) {
            if (op.color == QColor(0, 0, 0xFF))
                ++bars;
            if (op.color == QColor(0xFF, 0, 0))
                QCOMPARE(op.line, QLine(120, 0, 120, 120));
        }
        QCOMPARE(bars, 0);

        // the painted canvas shows the bar and the par line
        h.setSource([counts] { return counts; }, [] { return qint64(71); });
        const QImage img = h.grab().toImage();
        QCOMPARE(img.pixelColor(251, 110), QColor(0, 0, 0xFF));
        // Just above the three-round bar (top at y = 102) the canvas shows the background fill.
        QCOMPARE(img.pixelColor(251, 95), QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(img.pixelColor(110, 10), QColor(0xFF, 0, 0));
        // The overflowing bar is drawn up to the canvas edge, so its top pixel row is blue.
        QCOMPARE(img.pixelColor(301, 1), QColor(0, 0, 0xFF)); // cut off at the top edge
    }
};

TOLVANE_TEST_MAIN(TestCourseCompare)
#include "tst_coursecompare.moc"
