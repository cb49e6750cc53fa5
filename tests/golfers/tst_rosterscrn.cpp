// The roster window on a real league file: filling, ticks, e-mail, exports, and printing to PDF
// through the real printing path (page setup, print dialog and questions answered by a script).

#include "app/globals2.h"
#include "app/menubars.h"
#include "app/modal.h"
#include "golfers/rosterprint.h"
#include "golfers/rosterscrn.h"
#include "testlib/leaguefixture.h"
#include "mainwindow/mainscrn.h"
#include "store/prefs.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace GolferFixture;

namespace {

using TestSupport::PrintScript;

// Receives what the roster hands to the system's mail program.
class MailCatcher : public QObject
{
    Q_OBJECT
public:
    // Registers this object as the handler for mailto URLs, so QDesktopServices::openUrl calls
    // `open` instead of starting a mail program; the destructor removes it so later cases fall
    // back to the system.
    MailCatcher() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Builds page values whose printable area starts `left` and `top` points into the page; the page
// corner is stored as the negatives, i.e. measured from the printable corner. Example: pageOf(720,
// 540, 18, 20) puts the page corner at (-18, -20).
PrintPageValues pageOf(int width, int height, int left = 0, int top = 0)
{
    PrintPageValues p;
    p.width = width;
    p.height = height;
    p.printLeft = left;
    p.printTop = top;
    p.pageLeft = -left;
    p.pageTop = -top;
    return p;
}

RosterPrint::Row row(bool ticked, const QString &first)
{
    return {ticked, {"", first, "L" + first, "Street", "555-1234", "", first + "@x.org", "40", "12.3", "Team"}};
}

// Returns the first text on the sheet that matches exactly, or null; the pointer stays valid only
// while `s` lives.
const PrintText *textAt(const PrintSheet &s, const QString &text)
{
    for (const PrintText &t : s.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace

class TestRosterScrn : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    // Handicap indexes cover a blank string, a whole number, a negative needing rounding and
    // non-numeric text; e-mails cover a plain address, one padded with spaces and text that is no
    // address.
    void fillLeague()
    {
        League()
            .golfer({.id = 1, .first = "Ann", .last = "Lee", .index = QVariant(QString())})
            .golfer({.id = 2, .first = "Bo", .last = "Ng", .index = 7})
            .golfer({.id = 3, .first = "Cy", .last = "Day", .index = -1.26})
            .golfer({.id = 4, .first = "Di", .last = "Ek", .index = QVariant(QString("abc"))});
        QVERIFY(exec("UPDATE PersData SET Street = '1 Main St', City = 'Springfield', State = 'IL', Zip = '62701', "
                     "Email = 'ann@example.org', Age = '41', UDef1 = 'Eagles' WHERE GolferID = 1"));
        QVERIFY(exec("UPDATE PersData SET Email = 'bo@example.org' WHERE GolferID = 2"));
        QVERIFY(exec("UPDATE PersData SET Email = ' cy@example.org ' WHERE GolferID = 3"));
        QVERIFY(exec("UPDATE PersData SET Email = 'no address' WHERE GolferID = 4"));
    }

private slots:
    // Clearing saved printer settings makes each print case begin with page setup; exports land in
    // the temporary folder.
    void init()
    {
        QVERIFY(freshLeague());
        Globals2::gPrinterSettings.clear();
        Globals2::gPrefs->prHTMLLoc = dir_.path();
    }
    // The roster and main windows are single instances, so deleting them here lets the next case's
    // instance() build a new one.
    void cleanup()
    {
        if (RosterScrn *w = RosterScrn::existing())
            delete w;
        if (mainScrn *m = mainScrn::existing())
            delete m;
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void fillsFromTheLeague()
    {
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        QCOMPARE(RosterScrn::instance(), w);   // one window at a time
        QCOMPARE(w->windowTitle(), QString("Roster of Golfers"));
        printingLB *lb = w->rosterLB();
        QCOMPARE(lb->headings(), QStringList({"*", "First", "Last", "Address", "Phone1", "Phone2", "Email", "Age",
                                              "Hdcp", "Team"}));
        QCOMPARE(lb->rowCount(), 4);
        // A blank index prints as "0.0", as does the non-numeric "abc" in row 3; 7 becomes "7.0"
        // and -1.26 rounds to "-1.3".
        QCOMPARE(lb->rowData(0), QStringList({"", "Ann", "Lee", "1 Main St", "", "", "ann@example.org", "41", "0.0",
                                              "Eagles"}));
        QCOMPARE(lb->rowTag(2).toString(), QString("3"));
        QCOMPARE(lb->cell(1, 8), QString("7.0"));
        QCOMPARE(lb->cell(2, 8), QString("-1.3"));
        QCOMPARE(lb->cell(3, 8), QString("0.0"));
        // Every golfer starts ticked, which is why the button first offers "Deselect All".
        for (int r = 0; r < 4; ++r)
            QVERIFY(lb->cellCheck(r, 0));
        QCOMPARE(w->selAllBtn()->text(), QString("Deselect All"));
        QCOMPARE(w->closeBtn()->myCaption, QString("Close Screen"));
        QVERIFY(w->menuBarOfWindow()->findChild<QAction *>("FileClose"));

        // The first click clears every tick; the next ticks them all again.
        w->selAllBtn()->click();
        QCOMPARE(w->selAllBtn()->text(), QString("Select All"));
        for (int r = 0; r < 4; ++r)
            QVERIFY(!lb->cellCheck(r, 0));
        w->selAllBtn()->click();
        QCOMPARE(w->selAllBtn()->text(), QString("Deselect All"));
        QVERIFY(lb->cellCheck(3, 0));

        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
            w->show();
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/roster.png");
        }
    }

    // An empty league and a closed database both give an empty roster; with the database closed no
    // prompt is shown either.
    void emptyLeague()
    {
        RosterScrn *w = RosterScrn::instance();
        QCOMPARE(w->rosterLB()->rowCount(), 0);
        QCOMPARE(w->selAllBtn()->text(), QString("Deselect All"));
        delete w;
        DBCtrl::closeAll();   // no league at all: no rows, no message
        TestSupport::Prompts prompts;
        w = RosterScrn::instance();
        QCOMPARE(w->rosterLB()->rowCount(), 0);
        QVERIFY(prompts.seen().isEmpty());
    }

    void email()
    {
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        // Bo is unticked and Di's "no address" is rejected, leaving Ann and Cy; Cy's surrounding
        // blanks are trimmed.
        w->rosterLB()->setCellCheck(1, 0, false);   // Bo is not ticked
        QCOMPARE(w->getRecipients(), QStringList({"ann@example.org", "cy@example.org"}));

        MailCatcher mail;
        w->PrintResultsBtrn_Action(RosterScrn::EmailGolfers);
        QCOMPARE(mail.opened.size(), 1);
        // Addresses are joined by commas in the URL path and the subject's spaces are encoded as
        // %20.
        QCOMPARE(mail.opened.first().toString(QUrl::FullyEncoded),
                 QString("mailto:ann@example.org,cy@example.org?subject=Golf%20League%20Info"));
        QCOMPARE(mail.opened.first().path(), QString("ann@example.org,cy@example.org"));

        // Only golfers without a usable address ticked: no mail program.
        for (int r = 0; r < 4; ++r)
            w->rosterLB()->setCellCheck(r, 0, r == 3);
        w->PrintResultsBtrn_Action(RosterScrn::EmailGolfers);
        QCOMPARE(mail.opened.size(), 1);
        // No item chosen in the menu: nothing happens.
        w->PrintResultsBtrn_Action(-1);
        QCOMPARE(mail.opened.size(), 1);
    }

    void emailAddresses_data()
    {
        // looksLikeEmail accepts one address with a single @ and a dot in the domain; commas,
        // blanks, "?" and "#" are rejected because they would add recipients or URL parts to the
        // mailto link.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("used");
        QTest::newRow("plain") << "ann@example.org" << true;
        QTest::newRow("plus and dots") << "a.b+golf@mail.example.co.uk" << true;
        QTest::newRow("no at") << "example.org" << false;
        QTest::newRow("no domain dot") << "ann@localhost" << false;
        QTest::newRow("blank inside") << "ann lee@example.org" << false;
        QTest::newRow("two addresses") << "a@x.org,b@y.org" << false;
        QTest::newRow("query injection") << "a@x.org?bcc=all@y.org" << false;
        QTest::newRow("fragment") << "a@x.org#x" << false;
        QTest::newRow("two at") << "a@b@x.org" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emailAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, used);
        QCOMPARE(RosterScrn::looksLikeEmail(text), used);
    }

    void exports()
    {
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        // Ann is unticked, so neither export may contain her.
        w->rosterLB()->setCellCheck(0, 0, false);
        TestSupport::Prompts prompts;
        w->PrintResultsBtrn_Action(RosterScrn::ExportText);
        // The text export is written as Roster.txt in the export folder, title first and cells
        // separated by tabs, followed by a message giving its location.
        QFile text(dir_.filePath("Roster.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString body = QString::fromUtf8(text.readAll());
        QVERIFY(body.startsWith("Roster of Golfers"));
        QVERIFY(body.contains("\tBo\tNg\t"));
        QVERIFY(!body.contains("Ann"));
        QVERIFY(prompts.messages().last().startsWith("The file was successfully created at: "));

        w->PrintResultsBtrn_Action(RosterScrn::ExportWeb);
        // The web export goes to Vext_Roster.html in the same folder.
        QFile web(dir_.filePath("Vext_Roster.html"));
        QVERIFY(web.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(web.readAll());
        QVERIFY(page.contains("Roster of Golfers"));
        QVERIFY(page.contains("Cy"));
        QVERIFY(!page.contains("Ann"));
    }

    void menuRunsTheActions()
    {
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        QMenu *menu = w->PrintResultsBtrn()->menu();
        QVERIFY(menu);
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text();
        QCOMPARE(items, QStringList({"Print Selected Rows", "Export Selected Rows As Text File",
                                     "Export Selected Rows for Web", "Email Selected Golfers"}));
        MailCatcher mail;
        // The fourth menu item is "Email Selected Golfers".
        menu->actions().at(3)->trigger();
        // QTRY_COMPARE processes events while polling, so the check also passes if the action runs
        // after trigger returns.
        QTRY_COMPARE(mail.opened.size(), 1);
    }

    void layout()
    {
        const QList<RosterPrint::Row> rows{row(true, "Ann"), row(false, "Bo"), row(true, "Cy")};
        // A 720 by 540 page whose printable area starts at (18, 20); all positions below are
        // relative to that corner.
        const auto sheets = RosterPrint::oneCopy(rows, pageOf(720, 540, 18, 20), "Roster of Golfers", "12/1/26");
        QCOMPARE(sheets.size(), 1);
        const PrintSheet &s = sheets.first();
        // Measured from the printable area's corner, whatever the margins.
        QCOMPARE(textAt(s, "Roster of Golfers")->x, 0);
        // Title at 16, date at 32, headings at 64, then one row every 16 points from 80.
        QCOMPARE(textAt(s, "Roster of Golfers")->y, 16);
        QCOMPARE(textAt(s, "12/1/26")->y, 32);
        QCOMPARE(textAt(s, "First")->y, 64);
        QCOMPARE(textAt(s, "First")->color, QColor(0x41, 0x75, 0xBD));
        // The last heading, "Hdcp Index", starts at 682 on a 720-point width.
        QCOMPARE(textAt(s, "Hdcp Index")->x, 682);
        QCOMPARE(textAt(s, "First")->size, 9);
        // Unticked rows take no space.
        QCOMPARE(textAt(s, "Ann")->y, 80);
        QCOMPARE(textAt(s, "Cy")->y, 96);
        QCOMPARE(textAt(s, "Cy")->color, QColor(Qt::black));
        QVERIFY(!textAt(s, "Bo"));
        // Seven printed columns; the e-mail is the fifth, after first, last, street and phone.
        QCOMPARE(textAt(s, "Ann@x.org")->x, 470);
        QVERIFY(!textAt(s, "Team"));

        // Headings stop once their left edge lies past the width.
        const auto narrow = RosterPrint::oneCopy(rows, pageOf(380, 540), "T", "D");
        QVERIFY(textAt(narrow.first(), "Phone1"));
        QVERIFY(!textAt(narrow.first(), "Email"));
        QVERIFY(textAt(narrow.first(), "Ann@x.org"));   // row cells are all drawn

        // No rows at all; rows but none ticked.
        const auto none = RosterPrint::oneCopy({}, pageOf(720, 540, 0, 10), "T", "D");
        // "No Data Available" takes the first row's place at 80, relative to the printable corner
        // even with a top margin of 10.
        QCOMPARE(textAt(none.first(), "No Data Available")->y, 80);
        // Rows that exist but are all unticked give one sheet with no rows and no message.
        const auto unticked = RosterPrint::oneCopy({row(false, "Ann")}, pageOf(720, 540), "T", "D");
        QCOMPARE(unticked.size(), 1);
        QVERIFY(!textAt(unticked.first(), "No Data Available"));
        QVERIFY(!textAt(unticked.first(), "Ann"));

        // The roster needs 718 points of printable width: 718 fits, 717 does not.
        QVERIFY(RosterPrint::fits(pageOf(718, 500)));
        QVERIFY(!RosterPrint::fits(pageOf(717, 500)));
    }

    void pageBreaks()
    {
        // Height 120: rows at 80, 96, 112; 112 + 16 > 120 ends the page.
        QList<RosterPrint::Row> rows;
        for (int i = 0; i < 5; ++i)
            rows << row(true, QStringLiteral("G%1").arg(i));
        const auto sheets = RosterPrint::oneCopy(rows, pageOf(720, 120), "T", "D");
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(textAt(sheets.at(0), "G2")->y, 112);
        // Continuation sheets carry no title or headings, so their rows restart at 0 and step by
        // 16.
        QCOMPARE(textAt(sheets.at(1), "G3")->y, 0);
        QCOMPARE(textAt(sheets.at(1), "G4")->y, 16);
        QVERIFY(!textAt(sheets.at(1), "T"));
        QVERIFY(!textAt(sheets.at(1), "First"));
        // The last row filling the page begins no blank sheet.
        const auto exact = RosterPrint::oneCopy(rows.mid(0, 3), pageOf(720, 120), "T", "D");
        QCOMPARE(exact.size(), 1);
    }

    void printsToPdf()
    {
        // The PDF is read back with poppler's tools; without them the case is skipped.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed pages");
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        w->rosterLB()->setCellCheck(1, 0, false);
        // The script answers page setup and the print dialog, sending two copies to a PDF in the
        // temporary folder.
        PrintScript script;
        script.pdf = dir_.filePath("roster.pdf");
        script.copies = 2;
        script.install();
        w->PrintResultsBtrn_Action(RosterScrn::PrintRows);
        QCOMPARE(script.kinds(), QList<Modal::Kind>({Modal::Kind::PageSetup, Modal::Kind::Print}));
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 2);   // one page per copy
        // 792 by 612 points is US Letter in landscape.
        QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("792 x 612"));   // landscape letter
        const QString text = TestSupport::pdfText(script.pdf, true);
        // The title appears once per copy, and Bo, unticked, is not printed.
        QCOMPARE(text.count("Roster of Golfers"), 2);
        QVERIFY(text.contains("Ann"));
        QVERIFY(text.contains("cy@example.org"));
        QVERIFY(!text.contains("bo@example.org"));
        QVERIFY(text.contains("Hdcp Index"));
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            QFile::copy(script.pdf, qEnvironmentVariable("TOLVANE_SHOTS") + "/roster.pdf");

        // The page setup of the run is used again without asking.
        script.seen.clear();
        // The page setup from the first run was kept, so the second run goes straight to the print
        // dialog.
        script.copies = 1;
        w->PrintResultsBtrn_Action(RosterScrn::PrintRows);
        QCOMPARE(script.kinds(), QList<Modal::Kind>({Modal::Kind::Print}));
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 1);
    }

    void tooWide()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed pages");
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        PrintScript script;
        script.pdf = dir_.filePath("wide.pdf");
        // 72-point margins leave 648 points, below the 718 the roster needs, which triggers the
        // too-wide question.
        script.margins = QMarginsF(72, 72, 72, 72);   // landscape letter: 648 points wide
        // "Print": printed in landscape, without another page setup.
        script.answers = {0};
        script.install();
        w->PrintResultsBtrn_Action(RosterScrn::PrintRows);
        QCOMPARE(script.kinds(),
                 QList<Modal::Kind>({Modal::Kind::PageSetup, Modal::Kind::Question, Modal::Kind::Print}));
        const Modal::Request &q = script.seen.at(1);
        QCOMPARE(q.buttons, QStringList({"Print", "Reset Margins"}));
        QCOMPARE(q.message, QString("The output is too wide to fit on one page. Try reducing the size of the margins."));
        QCOMPARE(q.explanation, QString("If you continue, the rightmost columns will be cut off."));
        QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("792 x 612"));

        // "Reset Margins": the page setup opens; with narrower margins the roster fits and prints.
        QFile::remove(script.pdf);
        script.seen.clear();
        script.answers = {1};
        // The script's handler is replaced by `inner`, which records every request itself and
        // answers the question with button 1, "Reset Margins".
        Modal::setHandler({});
        script.install();
        int setups = 0;
        Modal::Handler inner = [&script, &setups](const Modal::Request &r) {
            script.seen << r;
            Modal::Answer a;
            a.accepted = true;
            if (r.kind == Modal::Kind::PageSetup) {
                ++setups;
                // Portrait is requested here, yet the test expects a 792 by 612 landscape page;
                // 18-point margins on that page leave 756 points, enough for the 718 needed.
                r.printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                     QMarginsF(18, 18, 18, 18), QPageLayout::Point));
            } else if (r.kind == Modal::Kind::Print) {
                r.printer->setOutputFormat(QPrinter::PdfFormat);
                r.printer->setOutputFileName(script.pdf);
            } else if (r.kind == Modal::Kind::Question) {
                a.button = 1;
            }
            return a;
        };
        Modal::setHandler(inner);
        w->PrintResultsBtrn_Action(RosterScrn::PrintRows);
        // With the page setup saved from the first run, the question comes first; "Reset Margins"
        // then opens page setup exactly once, and after it the roster fits, so no second question.
        QCOMPARE(script.kinds(), QList<Modal::Kind>({Modal::Kind::Question, Modal::Kind::PageSetup, Modal::Kind::Print}));
        QCOMPARE(setups, 1);
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 1);
        QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("792 x 612"));
    }

    void printCancelled()
    {
        fillLeague();
        RosterScrn *w = RosterScrn::instance();
        TestSupport::Prompts prompts;
        // Cancelling page setup ends printing there: one prompt seen and no printer settings
        // saved.
        prompts.pushCancel();   // page setup
        w->PrintResultsBtrn_Action(RosterScrn::PrintRows);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(Globals2::gPrinterSettings.isEmpty());
    }

    void closingBringsTheMainWindowBack()
    {
        TestSupport::Prompts prompts;
        QPointer<RosterScrn> w = RosterScrn::instance();
        w->show();
        // Event_KeyDown returns false for both keys; "a" leaves the window open.
        QVERIFY(!w->Event_KeyDown("a"));
        QVERIFY(w);
        // Character 13 (Return) closes the roster, whose deletion happens later, hence
        // QTRY_VERIFY; the main window is shown again.
        QVERIFY(!w->Event_KeyDown(QString(QChar(13))));
        QTRY_VERIFY(!w);
        QVERIFY(mainScrn::existing());
        QVERIFY(mainScrn::existing()->isVisible());
        delete mainScrn::existing();

        w = RosterScrn::instance();
        w->show();
        // The File menu's close action has the same effect as Return.
        w->menuBarOfWindow()->findChild<QAction *>("FileClose")->trigger();
        QTRY_VERIFY(!w);
        QVERIFY(mainScrn::existing());
    }
};

TOLVANE_TEST_MAIN(TestRosterScrn)
#include "tst_rosterscrn.moc"
