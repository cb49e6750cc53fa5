// Printing a list to PDF through the real printing path (page setup, print dialog answered by
// a script, QPainter on QPrinter), then reading the pages back with poppler's tools.

#include "app/globals2.h"
#include "app/modal.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/listprintlayout.h"
#include "ui/printinglb.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using Word = TestSupport::PdfWord;
using TestSupport::PrintScript;

// Every word with its page and position.
QList<Word> words(const QString &pdf) { return TestSupport::pdfWords(pdf); }

const Word *findWord(const QList<Word> &ws, const QString &text)
{
    for (const Word &w : ws)
        if (w.text == text)
            return &w;
    return nullptr;
}

int countWord(const QList<Word> &ws, const QString &text)
{
    int n = 0;
    for (const Word &w : ws)
        n += w.text == text;
    return n;
}

void fill(printingLB &lb, int rows)
{
    lb.setHeadings({"Golfer", "Hcp", "Team"});
    lb.setColumnWidths(QStringLiteral("50%,20%,30%"));
    for (int r = 0; r < rows; ++r)
        lb.addRow({QStringLiteral("Golfer%1").arg(r), QStringLiteral("H%1").arg(r), QStringLiteral("T%1").arg(r)});
}

} // namespace

class TestListPrinting : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    QString pdfPath(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()
            || QStandardPaths::findExecutable("pdfinfo").isEmpty()
            || QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are needed to read the printed pages");
    }

    // The first print of a run asks for the page setup; a cancelled page setup or print dialog
    // prints nothing and says nothing.
    void cancelledDialogsPrintNothing()
    {
        printingLB lb;
        fill(lb, 3);
        {
            TestSupport::Prompts prompts;
            prompts.pushCancel();   // page setup
            lb.printMe(QStringLiteral("T"), 0);
            QCOMPARE(prompts.seen().size(), 1);
            QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::PageSetup);
        }
        PrintScript script;
        script.pdf = pdfPath("cancel.pdf");
        script.cancelPrint = true;
        script.install();
        lb.printMe(QStringLiteral("T"), 0);
        QCOMPARE(script.kinds(), QList<Modal::Kind>({Modal::Kind::PageSetup, Modal::Kind::Print}));
        lb.widePrintMe(QStringLiteral("T"), QStringList({"100", "100", "100"}));
        QVERIFY(!QFile::exists(script.pdf));
        // The accepted page setup is kept for the run: no page-setup dialog the second time.
        QCOMPARE(script.kinds().count(Modal::Kind::PageSetup), 1);
    }

    // Letter, 36-point margins: printable 540 x 720, x0 = y0 = 36 inside the printable area,
    // so 72 points from the paper's edges. Page 1 holds rows 0-38, page 2 rows 39-59.
    void sixtyRowsOnTwoPages()
    {
        printingLB lb;
        fill(lb, 60);
        lb.resize(400, 300);
        PrintScript script;
        script.pdf = pdfPath("sixty.pdf");
        script.install();
        lb.printMe(QStringLiteral("Golfers with Course Handicap"), 0);
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 2);
        QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("612 x 792"));
        const QList<Word> ws = words(script.pdf);

        const Word *title = findWord(ws, "Golfers");
        QVERIFY(title);
        QCOMPARE(title->page, 1);
        QVERIFY(qAbs(title->x - 72) < 1.5);
        const Word *printed = findWord(ws, "Printed");
        QVERIFY(printed);
        QCOMPARE(printed->page, 1);
        QVERIFY(qAbs((printed->y - title->y) - 16) < 1.0);
        // The user's short date form may hold blanks ("13 Dec 2026"): its first word.
        const Word *date = findWord(ws, ListPrintLayout::shortDate().section(u' ', 0, 0));
        QVERIFY(date && date->page == 1);
        const Word *hcp = findWord(ws, "Hcp");
        QVERIFY(hcp && hcp->page == 1);
        QVERIFY(qAbs(hcp->x - (72 + 270)) < 1.5);          // 50% of 540 after x0
        QVERIFY(qAbs((hcp->y - title->y) - 48) < 1.0);
        for (int r = 0; r < 60; ++r) {
            for (const QString &t : {QStringLiteral("Golfer%1"), QStringLiteral("H%1"), QStringLiteral("T%1")}) {
                const Word *w = findWord(ws, t.arg(r));
                QVERIFY2(w, qPrintable(t.arg(r)));
                QCOMPARE(w->page, r < 39 ? 1 : 2);
            }
        }
        const Word *row0 = findWord(ws, "Golfer0");
        QVERIFY(qAbs((row0->y - title->y) - 64) < 1.0);
        const Word *row39 = findWord(ws, "Golfer39");
        QVERIFY(qAbs(row39->y - title->y) < 1.0);         // later pages start at y0
        QCOMPARE(countWord(ws, "Golfers"), 1);            // head lines on page 1 only
    }

    void pageRangeAndOrientation_data()
    {
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("narrow list, all pages") << 540 << 0 << 0 << 5 << "612 x 792" << "Golfer0";
        QTest::newRow("range 2-3") << 540 << 2 << 3 << 2 << "612 x 792" << "Golfer39";
        QTest::newRow("range past the end") << 540 << 8 << 9 << 1 << "612 x 792" << "Golfer168";
        QTest::newRow("wide list turns landscape") << 800 << 0 << 0 << 7 << "792 x 612" << "Golfer0";
        // Landscape was this print's own: the run's page setup is still portrait.
        QTest::newRow("narrow list after a wide one") << 540 << 0 << 0 << 5 << "612 x 792" << "Golfer0";
    }
    void pageRangeAndOrientation()
    {
        QFETCH(int, listWidth);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QFETCH(QString, size);
        QFETCH(QString, firstRow);
        printingLB lb;
        fill(lb, 200);   // portrait: 39 + 43 + 43 + 43 + 32 rows
        lb.resize(listWidth, 300);
        PrintScript script;
        script.pdf = pdfPath("range.pdf");
        QFile::remove(script.pdf);
        script.from = from;
        script.to = to;
        script.install();
        lb.printMe(QStringLiteral("Title"), 0);
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), pages);
        QCOMPARE(TestSupport::pdfPageSize(script.pdf), size);
        const QList<Word> ws = words(script.pdf);
        QCOMPARE(ws.first().text, from > 1 ? firstRow : QString("Title"));
        QVERIFY(findWord(ws, firstRow));
        QCOMPARE(findWord(ws, firstRow)->page, 1);
        QCOMPARE(findWord(ws, "Golfer199") != nullptr, to == 0 || to >= 5);
    }

    void emptyList()
    {
        printingLB lb;
        lb.setHeadings({"Golfer"});
        PrintScript script;
        script.pdf = pdfPath("empty.pdf");
        script.install();
        lb.printMe(QString(), 0);
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 1);
        const QList<Word> ws = words(script.pdf);
        const Word *printed = findWord(ws, "Printed");
        const Word *none = findWord(ws, "No");
        QVERIFY(printed && none);
        QVERIFY(qAbs((none->y - printed->y) - 48) < 1.0);
        QVERIFY(findWord(ws, "list."));
    }

    // A TAB or line break inside a cell prints as a blank: the whole text stays on its row.
    void cellBreaksPrintOnOneLine()
    {
        printingLB lb;
        lb.setHeadings({"Golfer", "Team"});
        lb.setColumnWidths(QStringLiteral("50%,50%"));
        lb.addRow({QStringLiteral("Ann\tOneil"), QStringLiteral("Red\nBlue")});
        lb.addRow({QStringLiteral("Next"), QStringLiteral("Row")});
        PrintScript script;
        script.pdf = pdfPath("breaks.pdf");
        script.install();
        lb.printMe(QStringLiteral("T"), 0);
        const QList<Word> ws = words(script.pdf);
        const Word *ann = findWord(ws, "Ann");
        const Word *oneil = findWord(ws, "Oneil");
        const Word *red = findWord(ws, "Red");
        const Word *blue = findWord(ws, "Blue");
        const Word *next = findWord(ws, "Next");
        QVERIFY(ann && oneil && red && blue && next);
        QVERIFY(qAbs(oneil->y - ann->y) < 1.0 && oneil->x > ann->x);
        QVERIFY(qAbs(blue->y - red->y) < 1.0 && blue->x > red->x);
        QVERIFY(qAbs((next->y - ann->y) - 16) < 1.0);
    }

    // The too-wide question appears only when the widths exceed the printable width of the
    // landscape page (792 - 72 = 720 points).
    void wideQuestionOnlyWhenTooWide_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("printed");
        QTest::newRow("fits exactly") << "400,200,120" << -1 << false << true;
        QTest::newRow("too wide, Print") << "400,200,121" << 0 << true << true;
        QTest::newRow("too wide, Reset Margins") << "400,200,121" << 1 << true << false;
    }
    void wideQuestionOnlyWhenTooWide()
    {
        QFETCH(QString, widths);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, printed);
        printingLB lb;
        fill(lb, 3);
        PrintScript script;
        script.pdf = pdfPath("wideq.pdf");
        QFile::remove(script.pdf);
        if (answer >= 0)
            script.answers << answer;
        script.install();
        lb.widePrintMe(QStringLiteral("Wide"), widths.split(u','));
        QCOMPARE(script.kinds().contains(Modal::Kind::Question), asked);
        if (asked) {
            const Modal::Request &q = script.seen.at(script.kinds().indexOf(Modal::Kind::Question));
            QCOMPARE(q.buttons, QStringList({"Print", "Reset Margins"}));
            QCOMPARE(q.message, QString("The output is too wide to fit on one page. Try limiting the number "
                                        "of columns to be printed."));
            QCOMPARE(q.explanation, QString("If you continue, the rightmost columns will be cut off."));
        }
        QCOMPARE(QFile::exists(script.pdf), printed);
        if (printed)
            QCOMPARE(TestSupport::pdfPageSize(script.pdf), QString("792 x 612"));
    }

    // Two copies: two complete sets, each starting on its own sheet with the blue head lines;
    // the printer's own copy count is set back to one so nothing is doubled again.
    void wideCopies()
    {
        printingLB lb;
        fill(lb, 40);   // landscape, H = 540: rows at 116 + 16k for k = 0..26, then 13 on sheet 2
        PrintScript script;
        script.pdf = pdfPath("copies.pdf");
        script.copies = 2;
        script.install();
        lb.widePrintMe(QStringLiteral("Individual Results"), std::nullopt);
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 4);
        const QList<Word> ws = words(script.pdf);
        QList<int> titlePages;
        QList<int> lastRowPages;
        for (const Word &w : ws) {
            if (w.text == QLatin1String("Individual"))
                titlePages << w.page;
            if (w.text == QLatin1String("Golfer39"))
                lastRowPages << w.page;
        }
        QCOMPARE(titlePages, QList<int>({1, 3}));
        QCOMPARE(lastRowPages, QList<int>({2, 4}));
        QCOMPARE(findWord(ws, "Golfer27")->page, 2);

        // The head lines are blue, the rows black: look at page 3 as a picture.
        const QString prefix = dir_.filePath("copy");
        TestSupport::runTool("pdftoppm", {"-f", "3", "-l", "3", "-r", "72", "-png", script.pdf, prefix});
        QImage img(prefix + "-3.png");
        if (img.isNull())
            img.load(prefix + "-03.png");
        QVERIFY(!img.isNull());
        const Word *title = nullptr;
        const Word *row = nullptr;
        for (const Word &w : ws) {
            if (w.page == 3 && w.text == QLatin1String("Individual"))
                title = &w;
            if (w.page == 3 && w.text == QLatin1String("Golfer0"))
                row = &w;
        }
        QVERIFY(title && row);
        auto inkIn = [&](const Word &w) {
            QColor darkest(Qt::white);
            for (int y = int(w.y); y < int(w.y) + 10; ++y)
                for (int x = int(w.x); x < int(w.x) + 30; ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.lightness() < darkest.lightness())
                        darkest = c;
                }
            return darkest;
        };
        const QColor blue = inkIn(*title);
        QVERIFY2(blue.blue() > blue.red() + 60, qPrintable(blue.name()));
        const QColor black = inkIn(*row);
        QVERIFY2(black.lightness() < 60 && qAbs(black.blue() - black.red()) < 30, qPrintable(black.name()));
    }
};

TOLVANE_TEST_MAIN(TestListPrinting)
#include "tst_listprinting.moc"
