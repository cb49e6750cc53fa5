// The HTML field as a text area: what a render leaves in the field, how the runs are styled,
// and the link and anchor handling of the caret.

#include "help/htmlfield.h"
#include "testlib/testenv.h"
#include "testlib/urlcatcher.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

namespace {
QTextCharFormat formatAt(HTMLField &f, int position)
{
    QTextCursor c(f.document());
    c.setPosition(position + 1);   // the format of the character before the cursor
    return c.charFormat();
}

// Leaves the caret at position when anchor is -1; otherwise selects from anchor to position, so
// the caret ends at position with the anchor behind it, and setting that cursor on the field is
// what sets off its link handling.
void caretTo(HTMLField &f, int position, int anchor = -1)
{
    QTextCursor c(f.document());
    c.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        c.setPosition(position, QTextCursor::KeepAnchor);
    f.setTextCursor(c);
}
} // namespace

// Every field is built as a child of host, which is shown once in initTestCase so that showing a
// child can make it visible.
class TestHtmlField : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        host.resize(400, 300);
        host.show();
    }

    // An empty render still reports one title (an empty one) and leaves the defaults: blue links,
    // white base, black text, size 12, caret at 0, nowRendering cleared and no runs.
    void renderEmptyPage()
    {
        HTMLField f(&host);
        // Hidden first, so the isVisible check at the end shows that Render shows the field again.
        f.hide();
        QSignalSpy titles(&f, &HTMLField::GotTitle);
        f.Render(QString());
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.at(0).at(0).toString(), QString());
        QCOMPARE(f.toPlainText(), QString());
        QCOMPARE(f.linkColor, QColor(0, 0, 255));
        QCOMPARE(f.palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(f.palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(f.textSize(), 12.0);
        QCOMPARE(f.textCursor().position(), 0);
        QVERIFY(!f.textCursor().hasSelection());
        QVERIFY(f.isVisible());
        QVERIFY(!f.nowRendering);
        QVERIFY(f.bolds.isEmpty() && f.links.isEmpty() && f.anchors.isEmpty());
    }

    void renderAppliesTheRuns()
    {
        HTMLField f(&host);
        QSignalSpy clicked(&f, &HTMLField::LinkClicked);
        f.Render("<title>T</title><b>Bold</b> <i>it</i> <font color=#FF0000>red</font> "
                 "<a href=http://h.example/>ln</a> <font size=20>big</font> <font face=Serif>s</font>");
        // Positions used below: "Bold" is 0 to 3, "it" 5 to 6, "red" 8 to 10, "ln" 12 to 13, "big"
        // 15 to 17 and "s" is 19.
        QCOMPARE(f.toPlainText(), QStringLiteral("Bold it red ln big s"));
        // Each run is "start\tend\tvalue" with end exclusive, so "ln" at 12 and 13 gives 12 and
        // 14.
        QCOMPARE(f.links, QStringList{"12\t14\thttp://h.example/"});
        QCOMPARE(formatAt(f, 0).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(f, 4).fontWeight(), int(QFont::Normal));
        QVERIFY(formatAt(f, 5).fontItalic());
        QCOMPARE(formatAt(f, 8).foreground().color(), QColor(255, 0, 0));
        // Link text takes linkColor rather than the page's text colour.
        QCOMPARE(formatAt(f, 12).foreground().color(), QColor(0, 0, 255));
        QVERIFY(formatAt(f, 13).fontUnderline());
        QCOMPARE(formatAt(f, 15).fontPointSize(), 20.0);
        QCOMPARE(formatAt(f, 19).fontFamilies().toStringList(), QStringList{"Serif"});
        QCOMPARE(clicked.size(), 0);   // styling raised nothing
        QCOMPARE(f.textCursor().position(), 0);
        QVERIFY(!f.document()->isUndoAvailable());   // nothing to undo after a render
    }

    // The run lists are assigned directly and DoStyles applies them again over "Heading text", so
    // the order in which run kinds are applied decides which one wins.
    void laterRunsWin()
    {
        HTMLField f(&host);
        f.Render(QStringLiteral("Heading text"));
        // The third field is the heading level: level 1 over "Heading" (0 to 6) gives the 24 point
        // bold checked below, and level 4 over "text" gives bold with no point size.
        f.headers = QStringList{"0\t7\t1", "8\t12\t4"};
        f.sizes = QStringList{"0\t2\t10"};
        f.colors = QStringList{"8\t12\t#00FF00"};
        f.links = QStringList{"8\t12\tx"};
        // DoStyles paints links in linkColor, so it is set to a known value here.
        f.linkColor = QColor(0, 0, 255);
        f.DoStyles();
        QCOMPARE(formatAt(f, 0).fontPointSize(), 10.0);   // size over the heading's
        QCOMPARE(formatAt(f, 0).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(f, 3).fontPointSize(), 24.0);
        QCOMPARE(formatAt(f, 9).fontWeight(), int(QFont::Bold));   // level 4: bold only
        QCOMPARE(formatAt(f, 9).fontPointSize(), 0.0);
        QCOMPARE(formatAt(f, 9).foreground().color(), QColor(0, 0, 255));   // link over colour
        QVERIFY(formatAt(f, 9).fontUnderline());

        // Runs outside the text or backwards style at most what lies inside; nothing fails.
        f.bolds = QStringList{"10\t500", "9\t3", "-4\t1", "abc"};
        f.sizes = QStringList{"0\t3\t0", "0\t3\t-8"};
        f.DoStyles();
        QCOMPARE(formatAt(f, 11).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(f, 0).fontPointSize(), 24.0);   // sizes of 0 or less leave the heading's
        QCOMPARE(f.textCursor().position(), 0);   // applying runs leaves the caret
    }

    // The link covers 10 to 13: a caret from 10 up to and including 13 raises it, while 9 and 14
    // do not, and a selection anchored at 11 with the caret at 30 still raises it once.
    void caretOnALink_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<int>("raised");
        QTest::newRow("9") << 9 << -1 << 0;
        QTest::newRow("10") << 10 << -1 << 1;
        QTest::newRow("12") << 12 << -1 << 1;
        QTest::newRow("13, just after") << 13 << -1 << 1;
        QTest::newRow("14") << 14 << -1 << 0;
        QTest::newRow("selection from 11") << 11 << 30 << 1;
    }
    void caretOnALink()
    {
        QFETCH(int, caret);
        QFETCH(int, selectionEnd);
        QFETCH(int, raised);
        HTMLField f(&host);
        // Forty plain characters, so every caret position in the rows is valid and Render itself
        // leaves no link.
        f.Render(QString(40, u'x'));
        f.links = QStringList{"10\t13\thttp://h.example/"};
        QSignalSpy clicked(&f, &HTMLField::LinkClicked);
        if (selectionEnd < 0)
            caretTo(f, caret);
        else
            caretTo(f, selectionEnd, caret);
        QCOMPARE(clicked.size(), raised);
        if (raised)
            QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("http://h.example/"));
    }

    // A caret at 5 is both the end of the first link and the start of the second, so both are
    // raised, in list order.
    void everyLinkUnderTheCaretInOrder()
    {
        HTMLField f(&host);
        f.Render(QString(20, u'x'));
        f.links = QStringList{"0\t5\tfirst", "5\t9\tsecond"};
        QSignalSpy clicked(&f, &HTMLField::LinkClicked);
        caretTo(f, 5);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("first"));
        QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("second"));
        f.nowRendering = true;   // a render moving the caret raises nothing
        caretTo(f, 2);
        QCOMPARE(clicked.size(), 2);
    }

    void anchorJump()
    {
        HTMLField f(&host);
        f.resize(200, 100);
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        f.Render(lines.join(u'\n'));
        const int line50 = f.document()->findBlockByNumber(50).position();
        const int line150 = f.document()->findBlockByNumber(150).position();
        // The test expects "#Top" to bring the line-150 anchor "TOP" to the top of the view and
        // not the line-50 "top".
        f.anchors = QStringList{QStringLiteral("%1\ttop").arg(line50), QStringLiteral("%1\tTOP").arg(line150)};
        f.links = QStringList{"0\t3\t#Top", "5\t6\t#missing"};
        QSignalSpy clicked(&f, &HTMLField::LinkClicked);
        // A jump to an anchor raises no LinkClicked and is made even while nowRendering is set.
        f.nowRendering = true;   // the jump is made all the same
        caretTo(f, 1);
        QCOMPARE(clicked.size(), 0);
        QTextCursor at150(f.document());
        at150.setPosition(line150);
        // The line-150 anchor drawing within 20 pixels of the viewport's top means it was scrolled
        // to the top.
        QVERIFY2(qAbs(f.cursorRect(at150).top()) < 20, qPrintable(QString::number(f.cursorRect(at150).top())));
        QVERIFY(f.verticalScrollBar()->value() > 0);
        f.nowRendering = false;
        caretTo(f, 5);   // no such anchor: no event
        QCOMPARE(clicked.size(), 0);

        // A click on the link jumps as well, and the view stays there.
        f.verticalScrollBar()->setValue(0);
        // Moving the caret off the links first makes the click at position 1 a fresh move onto
        // "#Top".
        caretTo(f, 20);
        QTextCursor link(f.document());
        link.setPosition(1);
        QTest::mouseClick(f.viewport(), Qt::LeftButton, {}, f.cursorRect(link).center());
        // Lets pending events be processed before checking that the view did not scroll back.
        QTest::qWait(50);
        QVERIFY2(qAbs(f.cursorRect(at150).top()) < 20, qPrintable(QString::number(f.cursorRect(at150).top())));
    }

    // ClearAll empties the text and the runs but keeps the link colour taken from the body's link
    // attribute.
    void clearAllKeepsTheLinkColour()
    {
        HTMLField f(&host);
        f.Render("<body link=#FF00FF><b>x</b></body>");
        QCOMPARE(f.linkColor, QColor(255, 0, 255));
        f.ClearAll();
        QCOMPARE(f.linkColor, QColor(255, 0, 255));
        QCOMPARE(f.toPlainText(), QString());
        QVERIFY(f.bolds.isEmpty());
    }

    // Only http and https with a host (any case, surrounding spaces allowed) and mailto with an
    // address are opened; other schemes, relative names, host-less http, an empty mailto and a
    // bare fragment are refused.
    void onlyWebAndMailAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.example.com/help" << true;
        QTest::newRow("http") << " http://www.example.com/ " << true;
        QTest::newRow("mailto") << "mailto:club@example.com" << true;
        QTest::newRow("capitals") << "HTTPS://www.example.com/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false;
        QTest::newRow("relative") << "A_01.html" << false;
        QTest::newRow("http without host") << "http:///x" << false;
        QTest::newRow("empty mailto") << "mailto:" << false;
        QTest::newRow("anchor") << "#top" << false;
    }
    void onlyWebAndMailAddressesAreOpened()
    {
        QFETCH(QString, target);
        QFETCH(bool, opened);
        // The catcher takes all six schemes, so a refused target would still be counted if it were
        // opened; the return value must agree with the count of caught URLs.
        TestSupport::UrlCatcher catcher({"http", "https", "mailto", "file", "ftp", "javascript"});
        QCOMPARE(HTMLField::openLink(target), opened);
        QCOMPARE(catcher.urls().size(), opened ? 1 : 0);
    }
};

TOLVANE_TEST_MAIN(TestHtmlField)
#include "tst_htmlfield.moc"
