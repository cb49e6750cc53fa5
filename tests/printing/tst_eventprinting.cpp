// Printing an event through the dispatch, with a stand-in for the event window: the save before
// printing, the checks that refuse a printout, the dialogs in their order, and score cards and
// group lists printed to PDF and read back with poppler's tools (pages, copies, page range, the
// texts and stroke marks where the cards place them).

#include "app/globals2gui.h"
#include "printfixture.h"
#include "printing/eventprinting.h"
#include "printrecorder.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

using namespace PrintFixture;

namespace {

// The event window as printing meets it, recording what printing asks of it.
struct FakeHost : EventPrintHost {
    // Reported by isDirty. Both addEvent and updateEvent clear it, so a later print in the same
    // test finds nothing left to save.
    bool dirty = false;
    bool newEvent = false;
    // Returned by verifyEntries. The "new event without a name" row sets it false and expects only
    // "verify" in calls and no prompt at all, so printing stops before saving or asking anything.
    bool entriesOk = true;
    int participants = 3;
    // Returned by getParticipants. A non-empty value such as "12^11" makes score cards and the
    // group list end at the "not yet added to a group" stop notice. The participant list (choice
    // 2) still prints.
    QString notGrouped;
    // By default, three groups of four golfers on tee 1, named G1a to G3d.
    PrintedEvent ev = eventOf(groups(3));
    // Reset to null in the "none" rows, so course() returns no course. The rows show that only
    // score cards then stop, at the pars message.
    std::shared_ptr<const myCourse> crs = PrintFixture::course();
    // Each save, verify and participant-list request, in call order, for comparison with the rows'
    // expected lists.
    QStringList calls;

    bool isDirty() const override { return dirty; }
    bool isNewEvent() const override { return newEvent; }
    bool verifyEntries() override
    {
        calls << "verify";
        return entriesOk;
    }
    bool addEvent() override
    {
        calls << "add";
        dirty = false;
        return true;
    }
    bool updateEvent() override
    {
        calls << "update";
        dirty = false;
        return true;
    }
    int participantCount() const override { return participants; }
    QString getParticipants() const override { return notGrouped; }
    PrintedEvent printedEvent() const override { return ev; }
    std::shared_ptr<const myCourse> course() const override { return crs; }
    void printParticipants(const QString &title) override { calls << "participants:" + title; }
};

} // namespace

// Each test runs EventPrinting on a FakeHost while a Recorder answers the prompts. PDFs go into
// dir_ and are removed with it.
class TestEventPrinting : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString pdf(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // Every test that prints to a file reads the PDF back with these tools, so without them
        // the whole class is skipped.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed pages");
    }

    // Until a page setup has been accepted, a print asks for it before the print dialog.
    void pageSetupOnlyUntilAccepted()
    {
        // With no stored settings, no page setup counts as accepted yet. The three blocks below
        // share this global in order: refuse, accept, then print with no page setup asked.
        Globals2::gPrinterSettings.clear();
        FakeHost host;
        {
            Recorder rec;
            rec.script.cancelPrint = false;
            // Replaces the handler the Recorder just installed, only to answer the page setup
            // differently. Every other prompt still goes to rec.answer.
            Modal::setHandler([&](const Modal::Request &r) {
                if (r.kind == Modal::Kind::PageSetup) {
                    rec.seen << "pagesetup";
                    // Answered this way instead of by the script, the page setup is not accepted.
                    // The print dialog never comes, and the next print asks for the page setup
                    // again.
                    return Modal::Answer{1, false, {}, {}};
                }
                return rec.answer(r);
            });
            EventPrinting::printStart(host, EventPrinting::GroupList);
            QCOMPARE(rec.seen, QStringList({"pagesetup"}));
        }
        {
            Recorder rec;
            // This default Recorder accepts the page setup through its script and then cancels the
            // print dialog. That is enough for the third print to skip the page setup.
            EventPrinting::printStart(host, EventPrinting::GroupList);
            QCOMPARE(rec.seen, QStringList({"pagesetup", "print"}));
        }
        Recorder rec;
        EventPrinting::printStart(host, EventPrinting::GroupList);
        QCOMPARE(rec.seen, QStringList({"print"}));
    }

    void saveChecksAndDialogs_data()
    {
        // Each row sets the host and then compares both the host's calls and the prompts seen
        // against the last two columns.
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("newEvent");
        QTest::addColumn<bool>("entriesOk");
        QTest::addColumn<int>("participants");
        QTest::addColumn<QString>("notGrouped");
        QTest::addColumn<QString>("pars");     // "ok", "short" (a group's tee has 17), "none" (no course)
        QTest::addColumn<int>("groupCount");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("seen");

        const QString notInGroup = "notice(stop):There are participants not yet added to a group / Please uncheck "
                                   "them or add them to a group, then print.";
        const QString pars = "message:Course Pars are not correctly set.";
        // The choice column goes to printStart as the print choice. By these rows, 0 asks for the
        // games dialog before printing score cards, 1 prints the group list, and 2 hands the
        // participant list to the host.
        QTest::newRow("clean, group list") << false << false << true << 3 << "" << "ok" << 3 << 1
                                           << QStringList() << QStringList({"print"});
        QTest::newRow("clean, score cards") << false << false << true << 3 << "" << "ok" << 3 << 0 << QStringList()
                                            << QStringList({"dialog:getRowHeadings", "print"});
        // A dirty new event is verified and added before anything is printed.
        QTest::newRow("new event saved first") << true << true << true << 3 << "" << "ok" << 3 << 1
                                               << QStringList({"verify", "add"}) << QStringList({"print"});
        // Verification fails: no add and no prompt follow.
        QTest::newRow("new event without a name") << true << true << false << 3 << "" << "ok" << 3 << 0
                                                  << QStringList({"verify"}) << QStringList();
        // A dirty stored event is saved with update first. Only then does the ungrouped golfer
        // refuse the printout.
        QTest::newRow("stored event updated, then refused")
            << true << false << true << 3 << "12^11" << "ok" << 3 << 1 << QStringList({"update"})
            << QStringList({notInGroup});
        QTest::newRow("golfer outside the groups, score cards")
            << false << false << true << 3 << "12^11" << "ok" << 3 << 0 << QStringList() << QStringList({notInGroup});
        QTest::newRow("golfer outside the groups, participant list")
            << false << false << true << 3 << "12^11" << "ok" << 3 << 2
            << QStringList({"participants:Golfers with Course Handicap"}) << QStringList();
        // The participant count is checked after the save, so "update" is still recorded.
        QTest::newRow("empty participant list")
            << true << false << true << 0 << "" << "ok" << 3 << 2 << QStringList({"update"})
            << QStringList({"notice(stop):There are not enough names in the Participant's List. / There is nothing "
                            "worth printing"});
        QTest::newRow("a group's pars incomplete") << false << false << true << 3 << "" << "short" << 3 << 0
                                                   << QStringList() << QStringList({pars});
        QTest::newRow("no current course") << false << false << true << 3 << "" << "none" << 3 << 0
                                           << QStringList() << QStringList({pars});
        // The group list prints even with no course: pars are checked only on the way to score
        // cards.
        QTest::newRow("pars are not needed for the group list") << false << false << true << 3 << "" << "none" << 3
                                                                << 1 << QStringList() << QStringList({"print"});
        // Zero groups refuse score cards with a plain, non-stop notice, yet the group list below
        // still prints.
        QTest::newRow("no groups, score cards")
            << false << false << true << 3 << "" << "ok" << 0 << 0 << QStringList()
            << QStringList({"notice:There are no groups to print. / Add golfers to the groups, then print the score "
                            "cards."});
        QTest::newRow("no groups, group list") << false << false << true << 3 << "" << "ok" << 0 << 1
                                               << QStringList() << QStringList({"print"});
        // An unknown choice does nothing: no save despite dirty, and no prompt.
        QTest::newRow("no such choice") << true << false << true << 3 << "" << "ok" << 3 << 3 << QStringList()
                                        << QStringList();
    }
    void saveChecksAndDialogs()
    {
        QFETCH(bool, dirty);
        QFETCH(bool, newEvent);
        QFETCH(bool, entriesOk);
        QFETCH(int, participants);
        QFETCH(QString, notGrouped);
        QFETCH(QString, pars);
        QFETCH(int, groupCount);
        QFETCH(int, choice);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, seen);
        FakeHost host;
        host.dirty = dirty;
        host.newEvent = newEvent;
        host.entriesOk = entriesOk;
        host.participants = participants;
        host.notGrouped = notGrouped;
        host.ev = eventOf(groups(groupCount));
        // Group 2 (index 1) is moved to tee 4, whose pars list has only 17 values. This needs at
        // least two groups.
        if (pars == "short" && groupCount > 1)
            host.ev.groups[1].mostCommTee = 4;
        if (pars == "none")
            host.crs.reset();
        Recorder rec;   // cancels the print dialog
        // printStart takes the choice as quint8; the data column holds it as int.
        EventPrinting::printStart(host, quint8(choice));
        QCOMPARE(host.calls, calls);
        QCOMPARE(rec.seen, seen);
    }

    // Cancel in Print Selection: nothing saved, nothing printed. The third choice is offered
    // only while the participant list has rows.
    void printSelectionLeadsToPrintStart()
    {
        FakeHost host;
        // Dirty, so any path that reaches printStart records "update" first.
        host.dirty = true;
        {
            Recorder rec;
            // A negative choice makes the Recorder press Cancel in Print Selection.
            rec.choice = -1;
            EventPrinting::setPrintOpts(host);
            QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn"}));
            QVERIFY(host.calls.isEmpty());
        }
        {
            Recorder rec;
            // The participant list is chosen: the save comes first, then the host is asked to
            // print the participant list with this title.
            rec.choice = 2;
            EventPrinting::setPrintOpts(host);
            QCOMPARE(host.calls, QStringList({"update", "participants:Golfers with Course Handicap"}));
        }
        host.calls.clear();
        // The previous block's update cleared dirty, so nothing is saved here. The empty
        // participant list disables the third button, and with the first choice left on, score
        // cards go through the games dialog to print.
        host.participants = 0;
        Recorder rec;
        rec.choice = 2;   // disabled: the first choice stays on
        EventPrinting::setPrintOpts(host);
        QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "dialog:getRowHeadings", "print"}));
        QVERIFY(host.calls.isEmpty());
    }

    // Three groups: each golfer's short name, tee, course handicap and stroke marks, the games
    // chosen and the "Team Score" line, where the cards place them on Letter with 36-point margins.
    void scoreCardsOfThreeGroups()
    {
        FakeHost host;
        // Bo plays tee 2, which ranks odd holes first, and Cy has "--" for a handicap. The third
        // group's most common tee is 3.
        host.ev = eventOf({group({"Ann Lee:1:11", "Bo Whittingham:2:20", "Cy Young:3:--"}, 1),
                         group({"Di Ng:1:0", "Ed Ox:1:5"}), group({"Flo Po:3:36"}, 3)});
        // Given a file name, the Recorder sends the print to that PDF instead of cancelling it.
        Recorder rec(pdf("cards3.pdf"));
        EventPrinting::printStart(host, EventPrinting::ScoreCards);
        QCOMPARE(rec.seen, QStringList({"dialog:getRowHeadings", "print"}));
        // Two cards fit on a page, so the third group's card starts page 2.
        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 2);
        QCOMPARE(TestSupport::pdfPageSize(rec.script.pdf), QString("612 x 792"));
        const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);

        // Card 1 at the top of page 1: left edge 36 + 27, title baseline 36 + 84.
        const PdfWord *title = word(ws, "Dunes", 1);
        QVERIFY(title);
        // 63 is the 36-point margin plus the card's 27-point inset.
        QVERIFY(std::abs(title->x - 63) < 1.5);
        const PdfWord *group1 = word(ws, "#1", 1);
        QVERIFY(group1 && std::abs((group1->y - title->y) - 16) < 0.5);
        struct Golfer {
            QString initial, last, tee, hcp;
            int page;
            bool bottomCard;
            int row;   // in the card, from 0
        };
        // "Whittingham" is expected shortened to its first seven letters and "...". The row
        // numbers place each golfer 48 points below the last one on the same card.
        const QList<Golfer> golfers{{"A", "Lee", "T:1", "H:11", 1, false, 0},
                                    {"B", "Whittin...", "T:2", "H:20", 1, false, 1},
                                    {"C", "Young", "T:3", "H:--", 1, false, 2},
                                    {"D", "Ng", "T:1", "H:0", 1, true, 0},
                                    {"E", "Ox", "T:1", "H:5", 1, true, 1},
                                    {"F", "Po", "T:3", "H:36", 2, false, 0}};
        auto onLine = [&](const QString &text, int page, double y) -> const PdfWord * {
            for (const PdfWord &w : ws)
                if (w.page == page && w.text == text && std::abs(w.y - y) < 0.5)
                    return &w;
            return nullptr;
        };
        for (const Golfer &g : golfers) {
            // The bottom card's top is 36 + 72 + 360, the top card's 36 + 84: 348 lower.
            const double top = word(ws, "Dunes", g.page)->y + (g.bottomCard ? 348 : 0);
            const double nameY = top + 76 + 48 * g.row;    // short name on Y + 24
            const double teeY = top + 92 + 48 * g.row;     // "T:" and "H:" on Y + 40
            const PdfWord *initial = onLine(g.initial, g.page, nameY);
            const PdfWord *last = onLine(g.last, g.page, nameY);
            QVERIFY2(initial && last, qPrintable(g.last));
            // 67 is 4 points right of the card's left edge at 63.
            QVERIFY(std::abs(initial->x - 67) < 1.5);
            QVERIFY(last->x > initial->right);
            const PdfWord *tee = onLine(g.tee, g.page, teeY);
            const PdfWord *hcp = onLine(g.hcp, g.page, teeY);
            QVERIFY2(tee && hcp, qPrintable(g.tee + " " + g.hcp));
            QVERIFY(std::abs(tee->x - 67) < 1.5);
            QVERIFY(hcp->x > tee->right);
        }
        // One title for each of the three cards.
        QCOMPARE(count(ws, "Dunes"), 3);
        QVERIFY(word(ws, "#3", 2));

        // The games chosen head every golfer's second and third rows; "Team Score" on every card.
        QCOMPARE(count(ws, "Net"), 6);
        QCOMPARE(count(ws, "Skins"), 6);
        // One "Score" for each of the six golfers, plus the "Score" in each card's "Team Score".
        QCOMPARE(count(ws, "Score"), 6 + 3);
        QCOMPARE(count(ws, "Team"), 3);

        // Stroke marks: Ann (11, tee 1 ranked by hole) on holes 1-11; Bo (20, tee 2) one
        // everywhere and a second on the holes ranked 1 and 2; Cy (--) and Di (0) none; Ed (5) on
        // holes 1-5; Flo (36) two everywhere.
        const QList<double> rows1 = dotRows(ws, 1);
        // Only Ann, Bo and Ed have marks on page 1. Cy ("--") and Di (0) add no dot rows.
        QCOMPARE(rows1.size(), 3);
        QCOMPARE(marksOnRow(ws, 1, rows1.at(0)), QString("111111111110000000"));
        // Bo, 20 on tee 2: 18 holes get one mark each, and two more go to the ranks 1 and 2. Those
        // are hole 1 and hole 10, giving '2' at positions 1 and 10.
        QCOMPARE(marksOnRow(ws, 1, rows1.at(1)), QString("211111111211111111"));
        QCOMPARE(marksOnRow(ws, 1, rows1.at(2)), QString("111110000000000000"));
        // Ann and Bo share the top card, one golfer row (48 points) apart.
        QVERIFY(std::abs((rows1.at(1) - rows1.at(0)) - 48) < 0.5);
        const QList<double> rows2 = dotRows(ws, 2);
        QCOMPARE(rows2.size(), 1);
        // Flo's 36 gives two marks on each of the 18 holes.
        QCOMPARE(marksOnRow(ws, 2, rows2.at(0)), QString("222222222222222222"));
    }

    // Two cards to a page, no page after the last card, each copy from a new page.
    void pagesAndCopies_data()
    {
        // Expected pages = ceil(cards / 2) × copies. For example, 3 cards give 2 pages a copy, so
        // 4 pages with 2 copies.
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("1 card") << 1 << 1 << 1;
        QTest::newRow("2 cards") << 2 << 1 << 1;
        QTest::newRow("3 cards") << 3 << 1 << 2;
        QTest::newRow("4 cards") << 4 << 1 << 2;
        QTest::newRow("2 cards, 2 copies") << 2 << 2 << 2;
        QTest::newRow("3 cards, 2 copies") << 3 << 2 << 4;
        QTest::newRow("5 cards, 3 copies") << 5 << 3 << 9;
    }
    void pagesAndCopies()
    {
        QFETCH(int, cards);
        QFETCH(int, copies);
        QFETCH(int, pages);
        FakeHost host;
        host.ev = eventOf(groups(cards));
        Recorder rec(pdf("copies.pdf"));
        // Every row writes the same file name in the shared directory. Removing it keeps a row
        // from reading a file an earlier row left.
        QFile::remove(rec.script.pdf);
        rec.script.copies = copies;
        EventPrinting::printStart(host, EventPrinting::ScoreCards);
        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), pages);
        const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);
        // For 3 cards and 2 copies, perCopy is 2: "#1" is on pages 1 and 3, and "#3" on pages 2
        // and 4.
        const int perCopy = pages / copies;
        for (int c = 0; c < copies; ++c) {
            const PdfWord *first = word(ws, "#1", c * perCopy + 1);
            QVERIFY2(first, qPrintable(QString::number(c)));
            QVERIFY(word(ws, QStringLiteral("#%1").arg(cards), (c + 1) * perCopy));
        }
        // The first card appears once for each copy.
        QCOMPARE(count(ws, "#1"), copies);
    }

    void pageRange()
    {
        FakeHost host;
        // Five cards make three pages a copy: cards 1-2, 3-4, then 5.
        host.ev = eventOf(groups(5));
        {
            Recorder rec(pdf("range.pdf"));
            rec.script.from = 2;
            rec.script.to = 3;
            rec.script.copies = 2;
            EventPrinting::printStart(host, EventPrinting::ScoreCards);
            // Pages 2 and 3 of each of two copies give four pages. The first holds "#3", the
            // second "#5", and the third starts the second copy again at "#3".
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 4);
            const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);
            QVERIFY(word(ws, "#3", 1) && word(ws, "#5", 2) && word(ws, "#3", 3));
            QCOMPARE(count(ws, "#1"), 0);
        }
        Recorder rec(pdf("none.pdf"));
        // The range starts past the third, last page, so no file is written and a notice is shown
        // instead.
        rec.script.from = 4;
        rec.script.to = 5;
        EventPrinting::printStart(host, EventPrinting::ScoreCards);
        QVERIFY(!QFile::exists(rec.script.pdf));
        QCOMPARE(rec.seen.last(), QString("notice:There is nothing to print on the pages chosen. / Choose pages that "
                                          "the printout has, or print all pages."));
    }

    void groupListWithCopies()
    {
        FakeHost host;
        // The second group is empty. "-1" checks that a negative handicap is printed as given.
        host.ev = eventOf({group({"Ann Lee:1:11", "Cy Young:3:--"}), group({}), group({"Bo Li:2:-1"})});
        Recorder rec(pdf("groups.pdf"));
        rec.script.copies = 2;
        EventPrinting::printStart(host, EventPrinting::GroupList);
        QCOMPARE(rec.seen, QStringList({"print"}));
        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 2);
        const QList<PdfWord> ws = TestSupport::pdfWords(rec.script.pdf);
        for (int page : {1, 2}) {
            // Left and top 36 inside the printable area, which starts 36 from the paper's edge.
            const PdfWord *name = word(ws, "Spring", page);
            // 72 is the 36-point paper margin plus 36 inside the printable area.
            QVERIFY(name && std::abs(name->x - 72) < 1.5);
            const PdfWord *date = word(ws, "May", page);
            QVERIFY(date && std::abs((date->y - name->y) - 36) < 0.5);
            const PdfWord *g1 = word(ws, "#1", page);
            QVERIFY(g1 && std::abs((g1->y - name->y) - 72) < 0.5);
            const PdfWord *ann = word(ws, "Ann", page);
            // Golfers stand 24 points right of the event name, one 18-point line below their
            // group's number.
            QVERIFY(ann && std::abs(ann->x - 96) < 1.5 && std::abs((ann->y - g1->y) - 18) < 0.5);
            const PdfWord *hcp = word(ws, "(11)", page);
            QVERIFY(hcp && std::abs(hcp->y - ann->y) < 0.5);
            QVERIFY(word(ws, "(--)", page) && word(ws, "(-1)", page));
            const PdfWord *g3 = word(ws, "#3", page);
            // Read as three 18-point lines and a 36-point gap for group 1, then 18 and 36 for the
            // empty group 2. By this expectation, an empty group still takes room.
            QVERIFY(g3 && std::abs((g3->y - g1->y) - (3 * 18 + 36 + 18 + 36)) < 0.5);
        }
    }

    // Score cards stand one above the other: they print on portrait pages even when the run's
    // page setup is landscape.
    void scoreCardsArePortrait()
    {
        {
            Recorder rec;
            // Sets a landscape Letter layout on the printer in the request and accepts.
            // gGetPrinterSetup then stores it for the rest of this test.
            Modal::setHandler([](const Modal::Request &r) {
                r.printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                     QMarginsF(36, 36, 36, 36), QPageLayout::Point));
                return Modal::Answer{0, true, {}, {}};
            });
            QPrinter p;
            QVERIFY(Globals2::gGetPrinterSetup(p, true));
        }
        FakeHost host;
        host.ev = eventOf(groups(2));
        {
            Recorder rec(pdf("portrait.pdf"));
            EventPrinting::printStart(host, EventPrinting::ScoreCards);
            // The cards stay portrait despite the stored landscape setup, and both cards fit on
            // one page.
            QCOMPARE(TestSupport::pdfPageSize(rec.script.pdf), QString("612 x 792"));
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
        }
        Recorder rec(pdf("landscape.pdf"));
        EventPrinting::printStart(host, EventPrinting::GroupList);
        // The group list follows the stored setup and prints landscape.
        QCOMPARE(TestSupport::pdfPageSize(rec.script.pdf), QString("792 x 612"));
    }
};

TOLVANE_TEST_MAIN(TestEventPrinting)
#include "tst_eventprinting.moc"
