// The check every help page passes before the view gets it: pages that would freeze or crash
// Qt's rich-text layout are refused in words, ordinary pages (the built-in ones among them) pass.

#include "help/helppagecheck.h"
#include "testlib/coreenv.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace {

// Repeats `text` `times` times; a count of zero gives an empty string.
QString repeat(const QString &text, int times)
{
    return text.repeated(times);
}

// Depth 2 gives "<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>"; with closed
// false the closing tags are left off.
QString nestedTables(int depth, bool closed = true)
{
    return repeat(QStringLiteral("<table><tr><td>"), depth) + QStringLiteral("x")
           + (closed ? repeat(QStringLiteral("</td></tr></table>"), depth) : QString());
}

// The optional `head` text goes inside <head>, where the cases put <style> and <link> elements.
QString page(const QString &body, const QString &head = {})
{
    return QStringLiteral("<html><head><title>T</title>%1</head><body>%2</body></html>").arg(head, body);
}

// What the help window does with a page: the text first, then the parsed document.
QString verdict(const QString &html)
{
    // A reason from the source check wins, and the page is then never parsed; only text that
    // passes it reaches QTextDocument and the document check.
    if (QString why = HelpPageCheck::source(html); !why.isEmpty())
        return why;
    QTextDocument doc;
    doc.setHtml(html);
    return HelpPageCheck::document(doc);
}

// An empty expected refusal means the page is shown; the other constants are fragments that the
// reason must contain, not whole reasons.
const QString kFine;
const QString kElements = QStringLiteral("elements are nested");
const QString kTables = QStringLiteral("tables are nested");
const QString kCells = QStringLiteral("cells");
const QString kPictures = QStringLiteral("pictures");
const QString kSize = QStringLiteral("add up to more");
const QString kStyle = QStringLiteral("style rules");

} // namespace

class TestHelpPageCheck : public QObject
{
    Q_OBJECT
private slots:
    // `bySource`: refused before Qt parses the page (its parsing alone would take seconds, or
    // its layout crash).
    void pages_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("refusal");   // words of the reason; empty: shown
        QTest::addColumn<bool>("bySource");

        // Every depth up to the limit is shown, whether the tables are closed or not.
        for (int depth = 1; depth <= HelpPageCheck::kMaxTableNesting; ++depth) {
            QTest::addRow("tables %d deep", depth) << page(nestedTables(depth)) << kFine << false;
            QTest::addRow("unclosed tables %d deep", depth) << page(nestedTables(depth, false)) << kFine << false;
        }
        // One level past the limit is refused, and only by the document check (bySource false).
        const int over = HelpPageCheck::kMaxTableNesting + 1;
        QTest::addRow("tables %d deep", over) << page(nestedTables(over)) << kTables << false;
        QTest::addRow("unclosed tables %d deep", over) << page(nestedTables(over, false)) << kTables << false;
        QTest::newRow("tables 20 deep") << page(nestedTables(20)) << kTables << false;
        // At 3000 levels the source check refuses the page as element nesting before Qt parses it.
        QTest::newRow("tables 3000 deep") << page(nestedTables(3000)) << kElements << true;
        QTest::newRow("tables 3000 deep, unclosed") << page(nestedTables(3000, false)) << kElements << true;
        // Divs between the tables do not hide the table depth: six tables inside divs still go
        // past the limit.
        QTest::newRow("tables nested through divs")
            << page(repeat("<table><tr><td><div>", 6) + "x") << kTables << false;
        // What Qt does not read as tags is not counted against the page where the count allows.
        QTest::newRow("tables in a comment") << page("<!--" + nestedTables(20) + "-->x") << kFine << false;
        // Tables inside an attribute value are text to Qt, so at 20 deep the page is still shown.
        QTest::newRow("tables in an attribute")
            << page("<a title=\"" + nestedTables(20) + "\">x</a>") << kFine << false;
        // but a page never hides them from the count: so many refuse the page all the same.
        QTest::newRow("thousands of tables in a comment") << page("<!--" + nestedTables(3000) + "-->") << kElements << true;
        // 3000 tables' worth of tags inside an attribute is refused by the source check all the
        // same.
        QTest::newRow("thousands of tables in an attribute")
            << page("<a title=\"" + nestedTables(3000) + "\">x</a>") << kElements << true;

        // Deep nesting of anything: Qt's parser slows with its square.
        QTest::newRow("lists 200 deep") << page(repeat("<ul><li>", 200) + "x") << kElements << true;
        // Closed or not, deep nesting is refused: 200 divs each closed at the end still nest 200
        // deep.
        QTest::newRow("divs 200 deep") << page(repeat("<div>", 200) + "x" + repeat("</div>", 200)) << kElements << true;
        QTest::newRow("bold in items 200 deep") << page("<ul>" + repeat("<li><b>", 200) + "x</ul>") << kElements << true;
        QTest::newRow("paragraphs in divs 200 deep") << page(repeat("<p><div>", 200) + "x") << kElements << true;
        // Spaces inside the angle brackets do not stop a tag being counted.
        QTest::newRow("spaces in tags") << page(repeat("< div >", 200) + "x") << kElements << true;
        // Elements HTML ends by themselves are siblings, not nested.
        QTest::newRow("unclosed paragraphs") << page(repeat("<p>Text", 2000)) << kFine << false;
        // Each <li> ends the one before, so 2000 items stay at one level.
        QTest::newRow("unclosed list items") << page("<ul>" + repeat("<li>Item", 2000) + "</ul>") << kFine << false;
        QTest::newRow("unclosed rows and cells")
            << page("<table>" + repeat("<tr><td>a<td>b", 500) + "</table>") << kFine << false;
        QTest::newRow("closed elements") << page(repeat("<div><b>x</b></div>", 2000)) << kFine << false;
        QTest::newRow("line breaks and rules") << page(repeat("a<br>b<hr><br/>", 2000)) << kFine << false;

        // Table grids: Qt's table layout grows with their cells.
        QTest::newRow("many cells") << page("<table>" + repeat("<tr><td>x</td></tr>", 6000) + "</table>") << kCells << true;
        // A span alone counts as cells: one cell spanning 100000 columns is refused before
        // parsing.
        QTest::newRow("a huge column span") << page("<table><tr><td colspan=100000>x</td></tr></table>") << kCells << true;
        // Upper-case name, spaces around '=', quotes and a value too large for any integer are all
        // still read as a huge span.
        QTest::newRow("a quoted column span")
            << page("<table><tr><td COLSPAN = \"99999999999999999999\">x</td></tr></table>") << kCells << true;
        // A 40-column span over 201 rows is caught only after parsing, from the grid it makes.
        QTest::newRow("spans over many rows")
            << page("<table><tr><td colspan=40>x</td></tr>" + repeat("<tr><td>y</td></tr>", 200) + "</table>")
            << kCells << false;
        // Cells of inner tables count toward the total: 30 inner tables of 60 rows each.
        QTest::newRow("cells of inner tables")
            << page("<table><tr><td>" + repeat("<table><tr><td><table>" + repeat("<tr><td>y</td></tr>", 60) + "</table></td></tr></table>", 30)
                    + "</td></tr></table>")
            << kCells << false;
        // A grid of 25 rows by 4 cells, with border and padding, is an ordinary page.
        QTest::newRow("a table of a hundred cells")
            << page("<table border=1 cellpadding=4>" + repeat("<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>", 25) + "</table>")
            << kFine << false;

        // Lengths past the layout's range.
        QTest::newRow("cell padding") << page("<table cellpadding=30000000><tr><td>x</td></tr></table>") << kSize << false;
        // Every length case is caught only after parsing (bySource false).
        QTest::newRow("cell spacing") << page("<table cellspacing=30000000><tr><td>x</td></tr></table>") << kSize << false;
        QTest::newRow("table border") << page("<table border=30000000><tr><td>x</td></tr></table>") << kSize << false;
        QTest::newRow("cell padding by style")
            << page("<table><tr><td style=\"padding:100000000px\">x</td></tr></table>") << kSize << false;
        QTest::newRow("table width") << page("<table width=90000000><tr><td>x</td></tr></table>") << kSize << false;
        QTest::newRow("table width in percent") << page("<table width=\"5000%\"><tr><td>x</td></tr></table>") << kSize << false;
        QTest::newRow("column widths") << page("<table><tr><td width=90000000>x</td></tr></table>") << kSize << false;
        // Each margin alone is in range; 30 paragraphs of 300000px add up past the limit.
        QTest::newRow("margins adding up") << page(repeat("<p style=\"margin-top:300000px\">x</p>", 30)) << kSize << false;
        // One rule in the head applies its margin to each of the 10000 paragraphs.
        QTest::newRow("margins of a style sheet")
            << page(repeat("<p>x</p>", 10000), "<style>p { margin-top: 2000px }</style>") << kSize << false;
        QTest::newRow("picture heights") << page(repeat("<img src=\"x.png\" width=10 height=1000000>", 40)) << kSize << false;
        QTest::newRow("indent") << page("<p style=\"-qt-block-indent:90000000\">x</p>") << kSize << false;
        QTest::newRow("text indent") << page("<p style=\"text-indent:90000000px\">x</p>") << kSize << false;
        QTest::newRow("line height") << page(repeat("<p style=\"line-height:90000px\">x</p>", 40)) << kSize << false;
        QTest::newRow("letter spacing") << page("<p style=\"letter-spacing:90000000px\">xx</p>") << kSize << false;
        QTest::newRow("font size") << page(repeat("<p style=\"font-size:5000px\">" + repeat("word ", 100) + "</p>", 20))
                                   << kSize << false;
        QTest::newRow("rule width") << page("<hr width=\"5000%\">") << kSize << false;
        // One picture over kMaxPictures is refused by the source check.
        QTest::newRow("too many pictures") << page(repeat("<img src=\"x.png\">", HelpPageCheck::kMaxPictures + 1))
                                           << kPictures << true;

        // Style rules tried on every element.
        QTest::newRow("universal rules") << page(repeat("<b>x</b>", 1000), "<style>" + repeat("* { color: red }\n", 2000) + "</style>")
                                         << kStyle << true;
        // "*," repeated 3000 times makes a single rule with over 3000 selectors, each tried on the
        // 500 bold elements.
        QTest::newRow("a long selector list") << page(repeat("<b>x</b>", 500), "<style>" + repeat("*,", 3000) + "* { color: red }</style>")
                                              << kStyle << true;
        // A style element placed in the body, with rule text following it, is still refused under
        // the style-rule limit.
        QTest::newRow("a style element out of its place")
            << page("<style>" + repeat("<b>x</b>", 500) + "</style>" + repeat("* { color: red }\n", 3000)) << kStyle << true;

        // Ordinary pages.
        QTest::newRow("empty") << QString() << kFine << false;
        // Loose angle brackets in plain text are not taken as tags.
        QTest::newRow("text only") << QStringLiteral("Plain words < and > and <<") << kFine << false;
        QTest::newRow("a long page") << page(repeat("<h2>Part</h2><p>" + repeat("Some words of help. ", 50) + "</p>", 200))
                                     << kFine << false;
        QTest::newRow("styled") << page("<p class=\"nav\">x</p><ol><li>a</li></ol>",
                                        "<style>body { margin: 24px 32px; font-size: 14px } h1 { font-size: 24px }</style>")
                                << kFine << false;
        QTest::newRow("a few pictures") << page(repeat("<img src=\"x.png\" width=200 height=100>", 10)) << kFine << false;
    }
    void pages()
    {
        QFETCH(QString, html);
        QFETCH(QString, refusal);
        QFETCH(bool, bySource);
        // The source check alone must refuse exactly the rows marked bySource, and no others.
        QCOMPARE(!HelpPageCheck::source(html).isEmpty(), bySource);
        const QString why = verdict(html);
        if (refusal.isEmpty())
            QCOMPARE(why, QString());
        else
            QVERIFY2(why.contains(refusal), qPrintable(why));
    }

    // The folder's style sheet counts once for every link to it.
    void linkedStyleSheets_data()
    {
        // `links` is how many link elements name help.css; `sheetSelectors` is the sheet's
        // selector count passed to the source check.
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("sheetSelectors");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the built-in sheet") << 1 << 20 << true;
        QTest::newRow("a large sheet") << 1 << 2000 << true;
        // 2000 selectors linked once are shown; linked three times they count 6000 and are
        // refused, as 5000 linked once are.
        QTest::newRow("a huge sheet") << 1 << 5000 << false;
        QTest::newRow("a large sheet linked three times") << 3 << 2000 << false;
        // Without a link the sheet adds nothing, however many selectors it has.
        QTest::newRow("no link") << 0 << 1000000 << true;
    }
    void linkedStyleSheets()
    {
        QFETCH(int, links);
        QFETCH(int, sheetSelectors);
        QFETCH(bool, shown);
        const QString html = page(repeat("<p>Words of help.</p>", 200), repeat("<link rel=\"stylesheet\" href=\"help.css\">", links));
        const QString why = HelpPageCheck::source(html, sheetSelectors);
        QCOMPARE(why.isEmpty(), shown);
        if (!shown)
            QVERIFY2(why.contains(kStyle), qPrintable(why));
        // Each selector in a comma list counts: "h1, h2" gives 2 and "p" one more, so 3.
        QCOMPARE(HelpPageCheck::selectors(u"h1, h2 { color: red } p { margin: 0 }"), 3);
    }

    // The reasons complete "The help page could not be shown: " and name the limit.
    void reasonsInWords()
    {
        const QString why = verdict(page(nestedTables(HelpPageCheck::kMaxTableNesting + 1)));
        // The reason is the whole sentence, with the limit written in as a number.
        QCOMPARE(why, QStringLiteral("its tables are nested more than %1 deep.").arg(HelpPageCheck::kMaxTableNesting));
        QVERIFY(why.endsWith(u'.'));
    }

    // The pages built into the program pass, with their style sheet.
    void builtInPages()
    {
        // The help pages are read from the source tree named by the environment variable.
        const QDir folder(qEnvironmentVariable("TOLVANE_SOURCE_DIR") + QStringLiteral("/help"));
        QFile css(folder.filePath(QStringLiteral("help.css")));
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QByteArray sheet = css.readAll();
        const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        // Requiring at least 17 pages means an empty or wrong folder fails instead of passing with
        // nothing checked.
        QVERIFY(pages.size() >= 17);
        for (const QString &name : pages) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            // The real sheet's selector count is charged for each link in the page, as in
            // linkedStyleSheets.
            QCOMPARE(HelpPageCheck::source(html, HelpPageCheck::selectors(QString::fromUtf8(sheet))), QString());
            QTextDocument doc;
            doc.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + u'/'));
            // The sheet is registered under help.css, so the parsed document is styled by the same
            // sheet that was counted above.
            doc.addResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help.css")), sheet);
            doc.setHtml(html);
            // A page that parses to no text at all fails, with its file name.
            QVERIFY2(!doc.toPlainText().isEmpty(), qPrintable(name));
            QCOMPARE(HelpPageCheck::document(doc), QString());
        }
    }
};

TOLVANE_CORE_TEST_MAIN(TestHelpPageCheck)
#include "tst_helppagecheck.moc"
