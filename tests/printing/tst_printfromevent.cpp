// Printing from the event window itself: its two print commands, the save of an unsaved event
// before printing, and what the window's group boxes and participant list hold printed to PDF:
// score cards, the group list and the participant list.

#include "events/eventfixture.h"
#include "printrecorder.h"

#include "grouping/groupctr.h"
#include "mainwindow/mainscrn.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace EventFixture;
using namespace PrintFixture;
using TestSupport::Prompts;
using TestSupport::typeInto;

namespace {

// Event 1 at Dunes with three groups: Ann, Bo and Gus; Di and Ed; Flo.
void storeGroupedEvent()
{
    execSql(league(),
            "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, Groups, Notes, "
            "isFinal) VALUES (1, 'Spring Stroke', '1', 'May 2, 2026', '10:15', 0, '', ?, '', 0)",
            {QStringLiteral("1^11^1,2^13^3,7^10^3\t4^-1^1,5^5^1\t6^24^1")});
}

} // namespace

class TestPrintFromEvent : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed pages");
    }
    void init()
    {
        QVERIFY(freshLeague());
        delete mainScrn::existing();
    }
    void cleanup() { closeWindows(); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // A new event typed in and never saved: File > Print... stores it first, then the
    // participant list prints itself with its own (single) print dialog.
    void participantListOfANewEvent()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Spring Stroke", "May 2, 2026");
        QVERIFY(w->isDirty());
        QCOMPARE(eventCount(), 0);

        Recorder rec(dir_.filePath("participants.pdf"));
        rec.choice = 2;
        w->menuItem("FilePrint")->trigger();
        QCOMPARE(rec.seen.filter("dialog:"), QStringList({"dialog:whatToPrintScrn"}));
        QCOMPARE(rec.seen.count("print"), 1);
        QCOMPARE(eventCount(), 1);
        QVERIFY(!w->isDirty());

        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
        const QString text = TestSupport::pdfText(rec.script.pdf, true);
        QVERIFY(text.contains("Golfers with Course Handicap"));
        for (const QString &name : QStringList{"Ann Lee", "Bo Li", "Cy Young", "Gus Ry"})
            QVERIFY2(text.contains(name), qPrintable(name));
    }

    // Score cards and the group list of a stored event, from what its group boxes show.
    void groupsOfAStoredEvent()
    {
        storeGroupedEvent();
        Prompts prompts;
        EventScrn *w = openWindow(prompts, openRow(1));
        QTRY_COMPARE(w->EventNmFld->text(), QString("Spring Stroke"));
        QCOMPARE(w->boxesInUse().size(), 3);
        QVERIFY(!w->isDirty());
        const GolferInfo first = w->cc.at(0)->getGolferInfo();
        QCOMPARE(first.mNames, QStringList({"Ann Lee", "Bo Li", "Gus Ry"}));

        {
            Recorder rec(dir_.filePath("cards.pdf"));
            rec.choice = 0;
            rec.games = {"Net", "Skins", "N"};
            w->menuItem("FilePrint")->trigger();
            QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "dialog:getRowHeadings", "print"}));
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 2);
            const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);
            QVERIFY(word(ws, "Dunes", 1) && word(ws, "10:15", 1) && word(ws, "#2", 1) && word(ws, "#3", 2));
            for (const QString &last : QStringList{"Lee", "Li", "Ry", "Ng", "Ox"})
                QVERIFY2(word(ws, last, 1), qPrintable(last));
            QVERIFY(word(ws, "Po", 2));
            // Each golfer's tee and course handicap as his box shows them.
            for (int b = 0; b < 3; ++b) {
                const GolferInfo g = w->cc.at(b)->getGolferInfo();
                for (int j = 0; j < g.count(); ++j) {
                    QVERIFY(word(ws, QStringLiteral("T:%1").arg(g.mTees.at(j)), b < 2 ? 1 : 2));
                    QVERIFY2(word(ws, "H:" + g.mCrsHdcp.at(j), b < 2 ? 1 : 2), qPrintable(g.mCrsHdcp.at(j)));
                }
            }
            QCOMPARE(count(ws, "Team"), 0);
            QCOMPARE(count(ws, "Skins"), 6);
            // Ann's 11 strokes on tee 1, ranked 1, 3, 5 ... on the front and 2, 4, 6 ... on the back.
            QCOMPARE(first.mCrsHdcp.at(0), QString("11"));
            QCOMPARE(marksOnRow(ws, 1, dotRows(ws, 1).first()), QString("111111000111110000"));
        }

        Recorder rec(dir_.filePath("groups.pdf"));
        rec.choice = 1;
        QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
        QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "print"}));
        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
        // pdftotext gives blanks as it sees them: compare with single blanks.
        const QString text = TestSupport::pdfText(rec.script.pdf, true).simplified();
        for (const QString &line : {QStringLiteral("Spring Stroke"), QStringLiteral("Dunes"),
                                    QStringLiteral("May 2, 2026"), QStringLiteral("Group #3"),
                                    QStringLiteral("Ann Lee (11)"), QStringLiteral("Di Ng (") + w->cc.at(1)->rowCrsHdcp(0) + ")"})
            QVERIFY2(text.contains(line), qPrintable(line));
        QVERIFY(!w->isDirty());
        QCOMPARE(eventCount(), 1);
    }

    // An empty box between filled ones is no group: one card and one list entry per filled box,
    // under the box's own number, and its missing golfers never make the pars check refuse,
    // even where tee 1 has no pars.
    void emptyMiddleBoxIsSkipped()
    {
        execSql(DBCtrl::CourseData(), "UPDATE Courses SET TeePars1 = '', TeeRanks1 = '' WHERE CourseID = 1");
        execSql(league(),
                "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, Groups, "
                "Notes, isFinal) VALUES (1, 'Spring Stroke', '1', 'May 2, 2026', '10:15', 0, '', ?, '', 0)",
                {QStringLiteral("1^0^3,5^0^3\t\t6^0^3")});
        Prompts prompts;
        EventScrn *w = openWindow(prompts, openRow(1));
        QTRY_COMPARE(w->EventNmFld->text(), QString("Spring Stroke"));
        QCOMPARE(w->boxesInUse().size(), 3);
        QCOMPARE(w->cc.at(1)->countMyGolfers(), 0);

        {
            Recorder rec(dir_.filePath("cards-gap.pdf"));
            rec.choice = 0;
            rec.games = {"Net", "Skins", "N"};
            w->menuItem("FilePrint")->trigger();
            rec.seen.removeAll("pagesetup");   // asked on the first print of a run only
            QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "dialog:getRowHeadings", "print"}));
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
            const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);
            QCOMPARE(count(ws, "#1"), 1);
            QCOMPARE(count(ws, "#2"), 0);
            QVERIFY2(count(ws, "#3") == 1, qPrintable(TestSupport::pdfText(rec.script.pdf, true).simplified()));
            for (const QString &last : QStringList{"Lee", "Ox", "Po"})
                QVERIFY2(word(ws, last, 1), qPrintable(last));
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
                w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/event_gap.png");
                QFile::copy(rec.script.pdf, qEnvironmentVariable("TOLVANE_SHOTS") + "/cards_gap.pdf");
            }
        }
        QCOMPARE(w->cc.at(1)->countMyGolfers(), 0);
        QCOMPARE(w->cc.at(2)->countMyGolfers(), 1);
        Recorder rec(dir_.filePath("groups-gap.pdf"));
        rec.choice = 1;
        w->menuItem("FilePrint")->trigger();
        rec.seen.removeAll("pagesetup");
        QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "print"}));
        const QString text = TestSupport::pdfText(rec.script.pdf, true).simplified();
        QVERIFY(text.contains("Group #1"));
        QVERIFY2(!text.contains("Group #2"), qPrintable(text));
        QVERIFY(text.contains("Group #3"));
        QVERIFY(text.indexOf("Ed Ox") < text.indexOf("Group #3") && text.indexOf("Group #3") < text.indexOf("Flo Po"));
    }

    // The Print Options button asks the same; an unsaved new event without a name is not saved
    // and nothing is printed: only the window's own message is shown.
    void printOptionsButtonWithoutAName()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        chooseCourse(w, "Dunes");
        QVERIFY(w->isDirty());
        Recorder rec;
        rec.choice = 1;
        QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
        QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "message:Please provide an Event Name"}));
        QCOMPARE(eventCount(), 0);
    }
};

TOLVANE_TEST_MAIN(TestPrintFromEvent)
#include "tst_printfromevent.moc"
