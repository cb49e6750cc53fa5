// The HTML field's renderer as a plain class: texts and runs for pages, the small operations
// it is built from, and random input that must always end with runs inside the text.

#include "help/htmlfieldparser.h"
#include "testlib/cpuclock.h"
#include "testlib/testenv.h"

#include <QRandomGenerator>

using P = HtmlFieldParser;

namespace {
// The renderer marks block breaks with CR, while line feeds from the source pass through; these
// names keep the expected texts readable.
const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");
const QString TAB = QStringLiteral("\t");

// Every run list of a document as one text, to compare whole documents in one go:
// "bolds=0\t4" and so on for the lists that are not empty.
QString runsOf(const P::Document &d)
{
    QStringList out;
    // Empty lists are left out, entries within a list are joined by "|" and lists by a space, in
    // the fixed order below, which the expected strings in render_data follow.
    const auto add = [&](const char *name, const QStringList &runs) {
        if (!runs.isEmpty())
            out << QString::fromLatin1(name) + u'=' + runs.join(u'|');
    };
    add("bolds", d.bolds);
    add("italics", d.italics);
    add("headers", d.headers);
    add("fonts", d.fonts);
    add("colors", d.colors);
    add("sizes", d.sizes);
    add("links", d.links);
    add("anchors", d.anchors);
    return out.join(u' ');
}
} // namespace

class TestHtmlFieldParser : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a page, its expected text and its expected runs in the runsOf form, all
    // rendered at field size 12.
    void render_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("runs");
        QTest::newRow("empty page") << "" << "" << "";
        QTest::newRow("bold") << "<b>Bold</b> text" << "Bold text" << "bolds=0\t4";
        // A page wrapped in html yields plain text with no runs, as the large-page test also
        // checks.
        QTest::newRow("whole page in html") << "<html>\n<body>\n<b>Hi</b>\n</body>\n</html>" << "Hi\n\n" << "";
        // "\rTitle\r" has seven characters, so the run from 1 to 7 covers "Title" and the closing
        // CR, with level 1 as its value.
        QTest::newRow("heading") << "<h1>Title</h1>" << CR + "Title" + CR << "headers=1\t7\t1";
        QTest::newRow("heading levels") << "<h2>a</h2><H3>b</H3>" << CR + "a" + CR + CR + "b" + CR
                                        << "headers=1\t3\t2|4\t6\t3";
        QTest::newRow("list") << "<ul><li>One<li>Two</ul>"
                              << CR + CR + QString::fromUtf8("   \u2022 One") + CR + QString::fromUtf8("   \u2022 Two") + CR
                              << "";
        QTest::newRow("paragraphs") << "<p>One</p><p>Two</p>" << CR + "One" + CR + CR + "Two" + CR << "";
        QTest::newRow("break in capitals") << "a<BR>b" << "a" + CR + "b" << "";
        // The test expects only the form without a slash to break the line.
        QTest::newRow("break with a slash") << "a<br/>b" << "ab" << "";
        QTest::newRow("spaces") << "a  b   c" << "a b c" << "";
        QTest::newRow("bullet after spaces") << "a  <li>b" << "a " + CR + QString::fromUtf8("   \u2022 b") << "";
        // The first closing tag ends the outer run, so only "ab" (0 to 2) is bold and the second
        // closing tag is dropped.
        QTest::newRow("nested same tag") << "<b>a<b>b</b>c</b>" << "abc" << "bolds=0\t2";
        // The test expects only the outer bold run; the inner italic leaves none.
        QTest::newRow("nested other tag") << "<b>Bold <i>and</i> italic</b>" << "Bold and italic" << "bolds=0\t15";
        QTest::newRow("never closed") << "<b>x" << "x" << "";
        QTest::newRow("closed, never opened") << "x</b>y" << "xy" << "";
        // "[IMAGE: Logo]" is 13 characters, and the link run over it points to the src.
        QTest::newRow("image with alt") << "<img src=a.png alt=Logo>" << "[IMAGE: Logo]" << "links=0\t13\ta.png";
        QTest::newRow("image") << "<IMG src=a.png>" << "[IMAGE]" << "links=0\t7\ta.png";
        // The test expects only the first word of a quoted alt.
        QTest::newRow("image, quoted alt") << "<image alt=\"Club logo\" src=\"x.png\">" << "[IMAGE: Club]"
                                           << "links=0\t13\tx.png";
        QTest::newRow("image without src") << "x<img alt=>" << "x[IMAGE: ]" << "";
        // An anchor is kept only when its element is closed, and stores only a start position and
        // its name.
        QTest::newRow("anchor") << "<a name=top></a>Text" << "Text" << "anchors=0\ttop";
        QTest::newRow("anchor never closed") << "<a name=top>Text" << "Text" << "";
        QTest::newRow("link and anchor") << "Go <a href=\"http://h.example/\" name=here>there</a>!" << "Go there!"
                                         << "links=3\t8\thttp://h.example/ anchors=3\there";
        QTest::newRow("attribute without value") << "<font color>x</font>" << "x" << "colors=0\t1\t";
        // A signed size is relative to the field size (12 plus 2 gives 14); small gives 10, and an
        // unsigned size stays as written.
        QTest::newRow("relative size") << "<font size=+2>Hi</font>" << "Hi" << "sizes=0\t2\t14";
        QTest::newRow("small") << "<small>Hi</small>" << "Hi" << "sizes=0\t2\t10";
        QTest::newRow("font, all three") << "<font face=Arial size=3 color=#FF0000>Hi</font>" << "Hi"
                                         << "fonts=0\t2\tArial colors=0\t2\t#FF0000 sizes=0\t2\t3";
        // When an attribute is repeated, the last value wins.
        QTest::newRow("attribute twice") << "<font color=red color=blue>x</font>" << "x" << "colors=0\t1\tblue";
        QTest::newRow("title cut out") << "<title>Help &amp; Tips</title>Body" << "Body" << "";
        // Results depend on which names are replaced before &amp;: eacute, lt and gt come after
        // it, so double-escaped forms decode twice, while copy comes before it and decodes once.
        QTest::newRow("escaped tag") << "&amp;lt;b&amp;gt;" << "<b>" << "";
        // Tags are found before entities are replaced, so a decoded < and > stay text.
        QTest::newRow("escaped bold stays text") << "&lt;b&gt;bold&lt;/b&gt;" << "<b>bold</b>" << "";
        QTest::newRow("entity after amp") << "&amp;eacute;" << QString::fromUtf8("\u00E9") << "";
        QTest::newRow("entity before amp") << "&amp;copy;" << "&copy;" << "";
        QTest::newRow("entity in capitals") << "&COPY; &LT;" << "&COPY; <" << "";
        QTest::newRow("unknown element keeps its text") << "<style>p {}</style>Text" << "p {}Text" << "";
        QTest::newRow("image inside a link") << "<a href=x>See <img src=i.png></a>" << "See " << "links=0\t4\tx";
        QTest::newRow("CR removed") << "a\r\nb" << "a\nb" << "";
        // Leading line feeds are removed, and runs move with the text, so bold over "\n\nx"
        // becomes 0 to 1.
        QTest::newRow("leading line feeds") << "\n\n<b>x</b>" << "x" << "bolds=0\t1";
        QTest::newRow("run among the leading line feeds") << "<b>\n\nx</b>" << "x" << "bolds=0\t1";
        QTest::newRow("< without >") << "a < b" << "a < b" << "";
        // A closing tag without > does not close, so the bold makes no run and "</b" stays in the
        // text.
        QTest::newRow("closing tag without >") << "<b>x</b" << "x</b" << "";
        QTest::newRow("< in content, > later") << "<b>a<c</b> d> e" << "a<c d> e" << "bolds=0\t3";
        QTest::newRow("< in an image text") << "<img alt=<x>y" << "[IMAGE: <x]y" << "";
        QTest::newRow("empty tag") << "a<>b< c>d" << "abd" << "";
        // <pre> gives the same CR before and after the text as <p>.
        QTest::newRow("p prefix") << "<pre>x</pre>" << CR + "x" + CR << "";
    }
    void render()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QString, runs);
        const P::Document d = P::render(html, 12);
        QCOMPARE(d.text, text);
        QCOMPARE(runsOf(d), runs);
    }

    // Body colours are taken only when the body is closed; colours it does not give fall back to
    // white background, black text and blue links.
    void bodyColours()
    {
        P::Document d = P::render("<body link=#FF0000 bgcolor=#000000 text=#ffffff>Hi</body>", 12);
        QVERIFY(d.bodyApplied);
        QCOMPARE(d.linkColor, qRgb(255, 0, 0));
        QCOMPARE(d.backColor, qRgb(0, 0, 0));
        QCOMPARE(d.textColor, qRgb(255, 255, 255));
        QCOMPARE(d.text, QStringLiteral("Hi"));

        d = P::render("<body link=#00FF00>Hi</body>", 12);   // the others fall back to their defaults
        QCOMPARE(d.linkColor, qRgb(0, 255, 0));
        QCOMPARE(d.backColor, qRgb(255, 255, 255));
        QCOMPARE(d.textColor, qRgb(0, 0, 0));

        d = P::render("<body bgcolor=#000000>Hi", 12);   // never closed: defaults
        QVERIFY(!d.bodyApplied);
        QCOMPARE(d.backColor, qRgb(255, 255, 255));
        QCOMPARE(d.linkColor, qRgb(0, 0, 255));
    }

    // The callback is called exactly once with entities decoded, and with an empty string when the
    // page has no title.
    void titleIsReportedOnceBeforeTheTags()
    {
        QStringList titles;
        const P::Document d = P::render("<title>Rules &eacute;</title><b>x</b>", 12,
                                        [&](const QString &t) { titles << t; });
        QCOMPARE(titles, QStringList{QString::fromUtf8("Rules \u00E9")});
        QCOMPARE(d.title, titles.first());
        titles.clear();
        P::render("no title", 12, [&](const QString &t) { titles << t; });
        QCOMPARE(titles, QStringList{QString()});
    }

    void relativeSizesUseTheFieldSize()
    {
        // The base for relative sizes is the size passed in: 20 minus 2 gives 18.
        QCOMPARE(P::render("<font size=-2>x</font>", 20).sizes, QStringList{"0\t1\t18"});
    }

    // Six-digit forms in either case are pinned down along with other lengths, prefixes and names,
    // whose results are taken as the rows state; empty text and a lone # give black.
    void colorFromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("upper case") << "#FF8000" << 255 << 128 << 0;
        QTest::newRow("lower case") << "#ff8000" << 255 << 128 << 0;
        QTest::newRow("three digits") << "#FFF" << 255 << 15 << 255;
        QTest::newRow("three letters") << "#abc" << 171 << 12 << 188;
        QTest::newRow("no #") << "ff0000" << 240 << 0 << 0;
        QTest::newRow("eight digits") << "#ff0000ff" << 255 << 0 << 255;
        QTest::newRow("&h form") << "&hFF0000" << 0 << 240 << 0;
        QTest::newRow("a name") << "red" << 237 << 0 << 237;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
        QTest::newRow("# only") << "#" << 0 << 0 << 0;
    }
    void colorFromHex()
    {
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(P::ColorFromHex(text), qRgb(red, green, blue));
    }

    void hexFromColorRoundTrips()
    {
        // Each channel becomes two upper-case hex digits, zero-padded, so 1, 2, 3 gives "#010203";
        // the loop checks that ColorFromHex reads these back to the same colour.
        QCOMPARE(P::HexFromColor(qRgb(255, 128, 0)), QStringLiteral("#FF8000"));
        QCOMPARE(P::HexFromColor(qRgb(1, 2, 3)), QStringLiteral("#010203"));
        for (const QRgb c : {qRgb(255, 128, 0), qRgb(0, 0, 0), qRgb(18, 52, 86), qRgb(255, 255, 255)})
            QCOMPARE(P::ColorFromHex(P::HexFromColor(c)), c);
    }

    // A sign makes the size relative to the base 12, with no lower bound (-20 gives -8); "+" alone
    // gives the base, an unsigned number stays absolute, and empty or non-numeric text gives 0.
    void sizeFromParam_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<qint64>("size");
        QTest::newRow("+2") << "+2" << qint64(14);
        QTest::newRow("-2") << "-2" << qint64(10);
        QTest::newRow("+1.5") << "+1.5" << qint64(13);
        QTest::newRow("-20") << "-20" << qint64(-8);
        QTest::newRow("3") << "3" << qint64(3);
        QTest::newRow("+") << "+" << qint64(12);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("abc") << "abc" << qint64(0);
    }
    void sizeFromParam()
    {
        QFETCH(QString, param);
        QFETCH(qint64, size);
        QCOMPARE(P::GetSizeFromParam(param, 12), size);
    }

    void textOperations()
    {
        // GetTitle needs both tags and matches them in any case; an opening or closing tag alone,
        // or an empty title, gives an empty string.
        QCOMPARE(P::GetTitle("x<TITLE>Scoring rules</TITLE>y"), QStringLiteral("Scoring rules"));
        QCOMPARE(P::GetTitle("<title>Open"), QString());
        QCOMPARE(P::GetTitle("abcdefgHello</title>"), QString());
        QCOMPARE(P::GetTitle("<title></title>"), QString());
        // Only runs of spaces are collapsed, and tabs are kept.
        QCOMPARE(P::RemoveExcessSpace("a     b \t  c"), QStringLiteral("a b \t c"));
        QCOMPARE(P::StripHTML("a<b>c</b><i x=\"1\">d"), QStringLiteral("acd"));
        // StripHTML drops only complete tags, so a < with no > after it stays.
        QCOMPARE(P::StripHTML("a<b"), QStringLiteral("a<b"));
        QCOMPARE(P::StripHTML("a<b>c<"), QStringLiteral("ac<"));
        // Only the listed names are replaced; &lt;, &gt;, numeric forms and unknown names are left
        // here, and names are matched case-sensitively.
        QCOMPARE(P::ReplaceEntities("&copy;&reg;&euro;&trade;&quot;&nbsp;&deg;&Yuml;&yuml;&szlig;&lt;&gt;&#169;&foo;"),
                 QString::fromUtf8("\u00A9\u00AE\u20AC\u2122\"\u00A0\u00B0\u0178\u00FF\u00DF&lt;&gt;&#169;&foo;"));
        QCOMPARE(P::ReplaceEntities("&Agrave;&Aring;&Ccedil;&Euml;&Iuml;&Ntilde;&Otilde;&Uuml;&ucirc;"),
                 QString::fromUtf8("\u00C0\u00C5\u00C7\u00CB\u00CF\u00D1\u00D5\u00DC\u00FB"));
        QCOMPARE(P::ReplaceEntities("&Eacute;&EACUTE;"), QString::fromUtf8("\u00C9&EACUTE;"));
    }

    void readRun()
    {
        // A run is read as start, end and value separated by tabs.
        const P::Run r = P::readRun("3\t9\tArial");
        QCOMPARE(r.start, qint64(3));
        QCOMPARE(r.end, qint64(9));
        QCOMPARE(r.value, QStringLiteral("Arial"));
        // An unreadable start gives 0, the end keeps its leading integer (7 from "7.9abc"), and a
        // missing value is empty.
        const P::Run odd = P::readRun("x\t7.9abc");
        QCOMPARE(odd.start, qint64(0));
        QCOMPARE(odd.end, qint64(7));
        QCOMPARE(odd.value, QString());
    }

    // Random pages made of tag pieces: rendering ends every time, and every run lies inside
    // the text it belongs to.
    void randomInputAlwaysEnds()
    {
        // The pieces include unfinished tags, stray quotes and equals signs, CR and control
        // characters, so random joins hit the parser's edge cases.
        static const QStringList pieces{
            "<", ">", "</", "/>", "<b>", "</b>", "<i>", "</i>", "<a href=x>", "<a name=n>", "</a>",
            "<font size=+3 color=#123456 face=Sans>", "</font>", "<img src=p alt=q>", "<img", "<h1>", "</h1",
            "<p", "<li>", "<ul>", "</ul>", "<br>", "<title>", "</title>", "&lt;", "&gt;", "&amp;", "&eacute;",
            "<body bgcolor=#000>", "</body>", "<small>", "</small>", "\"", "=", " ", "  ", "\n", "\r", "x", "yz",
            "<<", ">>", "<b<i>>", QString(QChar(0)), QString(QChar(1))};
        // A fixed seed makes each round repeatable, and the failure message prints the escaped
        // page that broke the rule.
        QRandomGenerator rng(20240611);
        TestSupport::CpuClock clock;
        for (int round = 0; round < 4000; ++round) {
            QString html;
            // Between 1 and 59 pieces per page, since the upper bound is excluded.
            const int n = int(rng.bounded(1, 60));
            for (int i = 0; i < n; ++i)
                html += pieces.at(int(rng.bounded(int(pieces.size()))));
            const P::Document d = P::render(html, 12);
            // Anchors are left out here because they carry only a start; they are checked at 483.
            for (const QStringList *runs : {&d.bolds, &d.italics, &d.headers, &d.fonts, &d.colors, &d.sizes, &d.links}) {
                for (const QString &entry : *runs) {
                    const P::Run r = P::readRun(entry);
                    QVERIFY2(0 <= r.start && r.start <= r.end && r.end <= d.text.size(),
                             qPrintable(QStringLiteral("%1 -> %2 in %3").arg(html.toHtmlEscaped(), entry, d.text)));
                }
            }
            for (const QString &entry : d.anchors)
                QVERIFY(P::readRun(entry).start <= d.text.size());
        }
        // Bounds the total time of all 4000 rounds together.
        QVERIFY2(clock.elapsed() < 60000, "rendering random pages took too long");
    }

    void largePageRendersInTime()
    {
        QString page = QStringLiteral("<html><head><title>Big</title></head><body>");
        for (int i = 0; i < 4000; ++i)
            page += QStringLiteral("Row %1 <b>bold</b> and <a href=\"x%1.html\">link</a> &amp; more<br>\n").arg(i);
        page += QStringLiteral("</body></html>");
        TestSupport::CpuClock clock;
        // Rendered inside html and body, the page comes out as plain text, so no bold runs are
        // expected.
        const P::Document d = P::render(page, 12);
        QVERIFY(d.text.contains(QStringLiteral("Row 3999 bold and link & more")));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // whole page inside <html>: plain text
        QVERIFY(d.bolds.isEmpty());
        // without the html element every element is met
        page.remove(QStringLiteral("<html>")).remove(QStringLiteral("</html>")).remove(QStringLiteral("<body>")).remove(QStringLiteral("</body>"));
        clock.restart();
        const P::Document open = P::render(page, 12);
        // Without the wrappers, each of the 4000 rows gives one bold run and one link run.
        QCOMPARE(open.bolds.size(), 4000);
        QCOMPARE(open.links.size(), 4000);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

        // 1 MB of elements that are never closed, and a closing tag of another name at the end:
        // each element styles nothing and the search for its closing tag costs no walk over the
        // rest of the page (walked each time, this took minutes).
        QString unclosed;
        // Builds at least a million characters from a fragment whose only text is "xyz", with <bo>
        // matching no element.
        while (unclosed.size() < 1000000)
            unclosed += QStringLiteral("<b>x<i>y<font size=+1>z<bo>");
        unclosed += QStringLiteral("</q>");
        clock.restart();
        const P::Document never = P::render(unclosed, 12);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // Three text characters per fragment, so the text length is three times the count of x.
        QCOMPARE(never.text.size(), unclosed.count(u'x') * 3);
        QVERIFY(never.bolds.isEmpty() && never.italics.isEmpty() && never.sizes.isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestHtmlFieldParser)
#include "tst_htmlfieldparser.moc"
