/*
 * Checks the layout of printed lists as plain data. ListPrintLayout takes a ListPrintContent
 * (headings, row cells, width text) and a PrintPageValues (offsets and printable size) and returns
 * PrintSheets of positioned text items. The helpers below build a page whose printable area starts
 * margin points in, and a list whose cells name their own row and column. Each sheet is flattened
 * to "text@x,y" strings and compared against worked coordinates. listPages covers the plain list:
 * title, Printed On line, headings, page breaks and page ranges. widePages and the wide* functions
 * cover the wide list: its blue heading line, the too-wide check and columns cut at the right
 * edge.
 */
#include "testlib/coreenv.h"
#include "ui/listprintlayout.h"

namespace {

// The tests read printLeft and printTop as x0 and y0, so every expected coordinate is the margin
// plus an offset; pageLeft and pageTop put the paper's edge at -margin from that origin.
PrintPageValues page(int margin, int width, int height)
{
    PrintPageValues p;
    p.pageLeft = p.pageTop = -margin;
    p.printLeft = p.printTop = margin;
    p.width = width;
    p.height = height;
    return p;
}

// Each cell names its row and column (r2c0 is row 2, column 0), so a cell drawn on the wrong sheet
// or in the wrong column is caught by name.
ListPrintContent list(const QStringList &headings, int rows, const QString &widths = QString())
{
    ListPrintContent c;
    c.columnCount = int(headings.size());
    c.headings = headings;
    c.widthsText = widths;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int col = 0; col < c.columnCount; ++col)
            cells << QStringLiteral("r%1c%2").arg(r).arg(col);
        c.rows << cells;
    }
    return c;
}

// The text items of a sheet as "text@x,y".
QStringList items(const PrintSheet &s)
{
    // One string per item in draw order, so a single QCOMPARE checks both the positions and the
    // order of a whole sheet.
    QStringList out;
    for (const PrintText &t : s.texts)
        out << QStringLiteral("%1@%2,%3").arg(t.text).arg(t.x).arg(t.y);
    return out;
}

// Returns the first match, or nullptr when the sheet lacks the text; the tests use the nullptr
// case to check that head lines are absent.
const PrintText *find(const PrintSheet &s, const QString &text)
{
    for (const PrintText &t : s.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace

class TestListPrintLayout : public QObject
{
    Q_OBJECT
private slots:
    void columnWidths_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("printable");
        QTest::addColumn<QList<int>>("expected");
        // 16% of 540 is 86.4 and 64% is 345.6, and fractions are dropped, giving 86 and 345.
        QTest::newRow("per cent") << "16%,64%,20%" << 3 << 540 << QList<int>{86, 345, 108};
        // Columns without an entry get printable / columns, 540 / 7 = 77, not a share of the 152
        // points left after 300 and 88.
        QTest::newRow("points, rest shared") << "300,88" << 7 << 540
                                             << QList<int>{300, 88, 77, 77, 77, 77, 77};
        // 541 / 2 = 270 each after truncation; in the next row, 75% and 25% of 541 (405.75 and
        // 135.25) are truncated too, and the blank after the comma is ignored.
        QTest::newRow("empty text") << "" << 2 << 541 << QList<int>{270, 270};
        QTest::newRow("blanks and fractions") << "75%, 25%" << 2 << 541 << QList<int>{405, 135};
        // 40.9 points truncates to 40, and an entry that is not a number gives 0 rather than the
        // equal share of 250.
        QTest::newRow("points truncated") << "40.9,abc" << 2 << 500 << QList<int>{40, 0};
        QTest::newRow("more entries than columns") << "10,20,30" << 2 << 500 << QList<int>{10, 20};
    }
    void columnWidths()
    {
        QFETCH(QString, widths);
        QFETCH(int, columns);
        QFETCH(int, printable);
        QFETCH(QList<int>, expected);
        QCOMPARE(ListPrintLayout::columnWidths(widths, columns, printable), expected);
    }

    void firstPageLayout()
    {
        const QList<PrintSheet> sheets = ListPrintLayout::listPages(
            list({"P", "Golfer", "Hcp*"}, 2, "16%,64%,20%"), page(36, 540, 720), "Golfers", "1/2/26");
        QCOMPARE(sheets.size(), 1);
        // With x0 = y0 = 36, the title is at y0, the printed line at y0 + 16 = 52, the headings at
        // y0 + 48 = 84, and rows from y0 + 64 = 100 in 16-point steps. Columns start at 36, 36 +
        // 86 = 122 and 122 + 345 = 467.
        QCOMPARE(items(sheets.at(0)),
                 QStringList({"Golfers@36,36", "Printed On: 1/2/26@36,52", "P@36,84", "Golfer@122,84",
                              "Hcp*@467,84", "r0c0@36,100", "r0c1@122,100", "r0c2@467,100",
                              "r1c0@36,116", "r1c1@122,116", "r1c2@467,116"}));
        const PrintText *t = find(sheets.at(0), "Golfers");
        // The title uses family System at size 12 and carries no colour of its own.
        QCOMPARE(t->family, QString("System"));
        QCOMPARE(t->size, 12);
        QVERIFY(!t->color.isValid());   // the page's own colour
    }

    void emptyHeadingsLeaveGaps()
    {
        // Widths 100, 50, 100 put the columns at 10, 110 and 160. The middle column's empty
        // heading suppresses both its heading and its cells, yet its 50 points are still skipped.
        // mid(2) drops the two head lines; the headings sit at 10 + 48 = 58 and the row at 10 + 64
        // = 74.
        const QList<PrintSheet> mid = ListPrintLayout::listPages(list({"A", "", "C"}, 1, "100,50,100"),
                                                                 page(10, 500, 700), "", "d");
        QCOMPARE(items(mid.at(0)).mid(2),
                 QStringList({"A@10,58", "C@160,58", "r0c0@10,74", "r0c2@160,74"}));
        // An empty first heading blanks column 0 the same way, so B and its cell start at 10 + 100
        // = 110.
        const QList<PrintSheet> first = ListPrintLayout::listPages(list({"", "B"}, 1, "100,50"),
                                                                   page(10, 500, 700), "", "d");
        QCOMPARE(items(first.at(0)).mid(2), QStringList({"B@110,58", "r0c1@110,74"}));
    }

    void listWithoutHeadingRowPrintsEveryColumn()
    {
        // With hasHeading false, empty headings no longer hide their columns. No heading line is
        // drawn, yet the row still starts at y0 + 64, and the equal split of 400 puts column 1 at
        // 200.
        ListPrintContent c = list({"", ""}, 1);
        c.hasHeading = false;
        const QList<PrintSheet> s = ListPrintLayout::listPages(c, page(0, 400, 700), "List of Golfers", "d");
        QCOMPARE(items(s.at(0)),
                 QStringList({"List of Golfers@0,0", "Printed On: d@0,16", "r0c0@0,64", "r0c1@200,64"}));
    }

    void emptyList()
    {
        // With no rows a single sheet is still produced; its last item is the message, placed
        // where the first row would be, 20 + 64 = 84.
        const QList<PrintSheet> s = ListPrintLayout::listPages(list({"A"}, 0), page(20, 500, 700), "T", "d");
        QCOMPARE(s.size(), 1);
        QCOMPARE(items(s.at(0)).last(), QString("No items in list.@20,84"));
    }

    // 100 rows at 16 points from y0 + 64 = 100; later pages from y0 = 36 with H = 720: page 1
    // holds rows 0-38, every later page 43 rows (39-81, 82-99).
    void pageBreaksAndRanges_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("firstRowOfSheets");
        QTest::addColumn<QStringList>("lastRowOfSheets");
        // A row fits while its y is at most H = 720. On page 1, row 38 lands at 100 + 16 × 38 =
        // 708 and row 39 would land at 724. A later page fits 43 rows, since 36 + 16 × 42 = 708.
        QTest::newRow("all pages (0-0)") << 100 << 0 << 0 << QStringList({"r0c0", "r39c0", "r82c0"})
                                         << QStringList({"r38c0", "r81c0", "r99c0"});
        // A range returns only the sheets inside it; page 1 is not produced, so its head lines are
        // not produced either.
        QTest::newRow("range 2-3") << 100 << 2 << 3 << QStringList({"r39c0", "r82c0"})
                                   << QStringList({"r81c0", "r99c0"});
        QTest::newRow("range 2-2") << 100 << 2 << 2 << QStringList({"r39c0"}) << QStringList({"r81c0"});
        QTest::newRow("range 1-1") << 100 << 1 << 1 << QStringList({"r0c0"}) << QStringList({"r38c0"});
        // A range that starts beyond the three pages yields just the last page.
        QTest::newRow("range after the end: last page") << 100 << 5 << 6 << QStringList({"r82c0"})
                                                        << QStringList({"r99c0"});
        // The last row fills page 1 exactly: no blank trailing sheet.
        QTest::newRow("exact fill") << 39 << 0 << 0 << QStringList({"r0c0"}) << QStringList({"r38c0"});
        // Row 39 would sit at 724, beyond 720, so the 40th row opens a second sheet holding that
        // row alone.
        QTest::newRow("one more row") << 40 << 0 << 0 << QStringList({"r0c0", "r39c0"})
                                      << QStringList({"r38c0", "r39c0"});
    }
    void pageBreaksAndRanges()
    {
        QFETCH(int, rows);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, firstRowOfSheets);
        QFETCH(QStringList, lastRowOfSheets);
        const QList<PrintSheet> sheets =
            ListPrintLayout::listPages(list({"A"}, rows), page(36, 540, 720), "Title", "d", from, to);
        QCOMPARE(sheets.size(), firstRowOfSheets.size());
        for (int i = 0; i < sheets.size(); ++i) {
            // Among the items here only the cells start with a lowercase r (not Title, Printed On,
            // A or d), so texts holds just the row cells in draw order.
            QStringList texts;
            for (const PrintText &t : sheets.at(i).texts)
                if (t.text.startsWith(u'r'))
                    texts << t.text;
            QCOMPARE(texts.first(), firstRowOfSheets.at(i));
            QCOMPARE(texts.last(), lastRowOfSheets.at(i));
            // The head lines stand on page 1 only.
            const bool pageOne = firstRowOfSheets.at(i) == QLatin1String("r0c0");
            QCOMPARE(find(sheets.at(i), "Title") != nullptr, pageOne);
            const int firstY = find(sheets.at(i), firstRowOfSheets.at(i))->y;
            // A later sheet's first row stands at y0 = 36 because neither the head lines nor the
            // headings are repeated there.
            QCOMPARE(firstY, pageOne ? 100 : 36);
        }
    }

    void tooWideQuestion_data()
    {
        QTest::addColumn<int>("printable");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<bool>("marginSentence");
        // The list counts as too wide only when its total exceeds the printable width: 732 fits in
        // 732 and does not fit in 731.
        QTest::newRow("equal fits") << 732 << 36 << false << false;
        QTest::newRow("one point short") << 731 << 36 << true << false;
        // At the same width of 731, a 37-point margin adds the margin sentence and a 36-point
        // margin does not.
        QTest::newRow("wide margins") << 731 << 37 << true << true;
    }
    void tooWideQuestion()
    {
        QFETCH(int, printable);
        QFETCH(int, margin);
        QFETCH(bool, tooWide);
        QFETCH(bool, marginSentence);
        const QStringList widths = QString("117,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,0").split(',');
        // 117 + 15 × 41 = 732; the trailing 0 adds nothing to the total.
        QCOMPARE(ListPrintLayout::wideTotalWidth(widths), 732);
        const PrintPageValues p = page(margin, printable, 500);
        QCOMPARE(ListPrintLayout::wideIsTooWide(p, widths), tooWide);
        const QString base = QStringLiteral(
            "The output is too wide to fit on one page. Try limiting the number of columns to be printed.");
        // The message is built even when the list fits; with a 36-point margin it is the base text
        // alone.
        QCOMPARE(ListPrintLayout::wideTooWideMessage(p),
                 marginSentence ? base + " You can also reduce the size of the margins." : base);
    }

    void wideColumnsCutAtRightEdge_data()
    {
        QTest::addColumn<int>("printable");
        QTest::addColumn<int>("columnsPrinted");
        QTest::addColumn<int>("lastX");
        // Columns start at 18, then 18 + 117 = 135, then 41 apart, so column k ≥ 1 starts at 135 +
        // 41 × (k - 1). The sixteenth starts at 135 + 41 × 14 = 709.
        QTest::newRow("756: all sixteen") << 756 << 16 << 709;
        // With 648, the fourteenth column starts at 627 and is drawn even though it ends at 668.
        // The fifteenth starts at 668 and is dropped together with its cells.
        QTest::newRow("648: fourteen") << 648 << 14 << 627;
    }
    void wideColumnsCutAtRightEdge()
    {
        QFETCH(int, printable);
        QFETCH(int, columnsPrinted);
        QFETCH(int, lastX);
        QStringList heads;
        for (int i = 0; i < 16; ++i)
            heads << QStringLiteral("h%1").arg(i);
        const QStringList widths = QString("117,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41").split(',');
        const QList<PrintSheet> s = ListPrintLayout::widePages(list(heads, 2), page(18, printable, 540),
                                                               "Individual Results", "1/2/26", heads, widths);
        QCOMPARE(s.size(), 1);
        int headsDrawn = 0;
        int row1Cells = 0;
        for (const PrintText &t : s.at(0).texts) {
            if (t.text.startsWith(u'h')) {
                ++headsDrawn;
                // Headings stand at y0 + 64 = 82 in blue, and row 1 at y0 + 96 = 114 in black, so
                // rows start at y0 + 80 in 16-point steps.
                QCOMPARE(t.y, 18 + 64);
                QCOMPARE(t.color, QColor(0x41, 0x75, 0xBD));
            }
            if (t.text.startsWith(QLatin1String("r1c"))) {
                ++row1Cells;
                QCOMPARE(t.y, 18 + 96);
                QCOMPARE(t.color, QColor(Qt::black));
            }
        }
        QCOMPARE(headsDrawn, columnsPrinted);
        QCOMPARE(row1Cells, columnsPrinted);
        QCOMPARE(find(s.at(0), QStringLiteral("h%1").arg(columnsPrinted - 1))->x, lastX);
        QCOMPARE(find(s.at(0), QStringLiteral("r0c%1").arg(columnsPrinted - 1))->x, lastX);
        // The wide head lines sit at y0 + 16 and y0 + 32. The date is bare, with no Printed On
        // prefix, and the title is 10 points.
        QCOMPARE(items(s.at(0)).mid(0, 2), QStringList({"Individual Results@18,34", "1/2/26@18,50"}));
        QCOMPARE(find(s.at(0), "Individual Results")->size, 10);
    }

    void wideRowsAndPages()
    {
        // "16%" counts as 16 points; rows from y0 + 80, later sheets from y0; H = 200.
        const QList<PrintSheet> s = ListPrintLayout::widePages(list({"A", "B"}, 12), page(10, 500, 200), "T",
                                                               "d", {"A", "B"}, {"16%", "40"});
        // Column 1 begins at 10 + 16 = 26, and row 0 at 10 + 80 = 90.
        QCOMPARE(find(s.at(0), "r0c1")->x, 26);
        QCOMPARE(find(s.at(0), "r0c0")->y, 90);
        // y runs 90, 106, ..., 186; 202 > 200: row 7 begins sheet 2 at y0.
        QCOMPARE(s.size(), 2);
        QCOMPARE(find(s.at(1), "r7c0")->y, 10);
        QVERIFY(!find(s.at(1), "T"));
        QVERIFY(!find(s.at(1), "A"));   // the heading line is not repeated
    }

    void wideEmptyList()
    {
        const QList<PrintSheet> s = ListPrintLayout::widePages(list({"A", "B"}, 0), page(18, 500, 500), "T",
                                                               "d", {"A", "B"}, {"100", "100"});
        QCOMPARE(s.size(), 1);
        // The headings are drawn even with no rows, at 18 + 64 = 82, with B at 18 + 100 = 118. The
        // message takes the first row's place at 18 + 80 = 98.
        QCOMPARE(items(s.at(0)), QStringList({"T@18,34", "d@18,50", "A@18,82", "B@118,82",
                                              "No Data Available@18,98"}));
        QCOMPARE(s.at(0).texts.last().color, QColor(Qt::black));
        QCOMPARE(s.at(0).texts.at(2).color, QColor(0x41, 0x75, 0xBD));
    }
};

TOLVANE_CORE_TEST_MAIN(TestListPrintLayout)
#include "tst_listprintlayout.moc"
