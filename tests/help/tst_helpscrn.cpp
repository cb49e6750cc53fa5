// The help window offscreen: the topic index, the pages built into the program (no network), an
// http help folder on a loopback server, hiding the index, load failures and links.

#include "app/globals2.h"
#include "help/helpscrn2.h"
#include "help/htmlfield.h"
#include "help/indexctnr.h"
#include "support/moderrors.h"
#include "testlib/httpserver.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "testlib/urlcatcher.h"
#include "ui/newmrwbtn.h"

#include <QAccessible>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using TestSupport::LoopbackHttpServer;
// Registering the type lets a server answer be a QTest data column in unhelpfulHelpFolders_data.
Q_DECLARE_METATYPE(LoopbackHttpServer::Response)

namespace {
// Every help request starts with this path; helpRequests counts only those.
const QString kBase = QStringLiteral("/Vext_Help/");

// The title is used both as <title> and as <h1>, so documentTitle checks can match a topic's name.
QByteArray page(const QString &title, const QString &body)
{
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>%2</body></html>")
        .arg(title, body)
        .toUtf8();
}

// The help folder: a page for every topic, titled after it.
void serveHelpFolder(LoopbackHttpServer &server)
{
    // Entries read "Title,file", e.g. row 1 is titled "Adding Golfers" and served as A_01.html;
    // headings carry "folder" and get no page.
    for (const QString &entry : indexCtnr::topicTable()) {
        const QString file = entry.section(u',', 1);
        if (file != QLatin1String("folder"))
            server.set(kBase + file, {200, page(entry.section(u',', 0, 0), "<p>Help text.</p>"), "text/html"});
    }
    // Index.html is not in the topic table, so it is served separately.
    server.set(kBase + "Index.html", {200, page("Tolvane Help", ""), "text/html"});
}

// Clicks the link whose text is `text` in the page on view.
bool clickLink(helpScrn2 *w, const QString &text)
{
    // find selects the first match of `text`; only a match that carries an anchor format is a
    // link.
    const QTextCursor found = w->myHTML->document()->find(text);
    if (found.isNull() || !found.charFormat().isAnchor())
        return false;
    QTextCursor inside(found);
    // A point one character inside the match keeps the click within the link and off its left
    // edge.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = w->myHTML->cursorRect(inside).center();
    // The click goes to the viewport, the widget that receives the view's mouse events.
    QTest::mouseClick(w->myHTML->viewport(), Qt::LeftButton, {}, at);
    return true;
}

void release(newMRWBtn *b)
{
    // Press and release both land at (5, 5), inside the button.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
}

// The server is shared by every test, so callers compare counts taken before and after instead of
// absolute numbers.
int helpRequests(const LoopbackHttpServer &server)
{
    int n = 0;
    // The bool adds 0 or 1 for each request.
    for (const QString &path : server.requests())
        n += path.startsWith(kBase);
    return n;
}
} // namespace

// The one loopback server lives as long as the test object; initTestCase fills it with the whole
// help folder.
class TestHelpScrn : public QObject
{
    Q_OBJECT

    LoopbackHttpServer server;

    // Waits until the window's `count`-th load ended (at most `waitMs`); true when it brought a
    // page (not a failure).
    static bool loaded(QSignalSpy &spy, int count = 1, int waitMs = 20000)
    {
        // qWaitFor fails on timeout and short-circuits the check, so spy.at is never read for a
        // load that has not ended; argument 0 is the success flag.
        return QTest::qWaitFor([&] { return spy.size() >= count; }, waitMs) && spy.at(count - 1).at(0).toBool();
    }

private slots:
    void initTestCase()
    {
        serveHelpFolder(server);
        qputenv("TOLVANE_HELP_URL", server.url(kBase).toString().toUtf8());
        // helpBaseUrl must answer the address taken from the environment variable.
        QCOMPARE(helpScrn2::helpBaseUrl(), server.url(kBase));
    }

    // Some tests point the variable elsewhere, so it is reset before each one.
    void init() { qputenv("TOLVANE_HELP_URL", server.url(kBase).toString().toUtf8()); }

    void cleanup()
    {
        // Help windows a test left open are deleted, so none of them outlives its test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<helpScrn2 *>(w))
                delete w;
    }

    // With no help folder named, every topic shows the page built into the program, with no
    // network at all; an address that is not http(s) is not used either.
    void everyTopicLoadsItsBuiltInPage_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("not http") << QByteArray("file:///etc/");
    }
    void everyTopicLoadsItsBuiltInPage()
    {
        QFETCH(QByteArray, setting);
        qputenv("TOLVANE_HELP_URL", setting);
        // Both an empty setting and a non-http one fall back to the pages built into the program.
        QCOMPARE(helpScrn2::helpBaseUrl(), QUrl("qrc:/help/"));
        // The server's request count must not grow while built-in pages load (checked at the end).
        const int before = server.requests().size();
        auto *w = new helpScrn2(0);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        int count = 0;
        for (int row = 0; row < indexCtnr::topicTable().size(); ++row) {
            const QString entry = indexCtnr::topicTable().at(row);
            const QString file = entry.section(u',', 1);
            if (file == QLatin1String("folder"))
                continue;
            w->myIndexCtnr->myIndexLB->selectRow(row);
            // Each topic row adds exactly one load, so the spy count tracks `count`.
            QVERIFY2(loaded(pages, ++count), qPrintable(file));
            QCOMPARE(w->curDocName, file);
            QCOMPARE(w->myHTML->documentTitle(), entry.section(u',', 0, 0));
            // More than 100 characters of text shows the real page arrived, not an empty one.
            QVERIFY2(w->myHTML->toPlainText().size() > 100, qPrintable(file));
            QCOMPARE(w->errLbl->text(), QString());
            // The folder's style sheet is applied: headings in its blue.
            QCOMPARE(w->myHTML->document()->begin().charFormat().foreground().color(), QColor(0x41, 0x75, 0xBD));
        }
        // The pages' style sheet comes from the same folder; nothing from outside it.
        QVERIFY(w->myHTML->loadResource(QTextDocument::StyleSheetResource, QUrl("help.css")).toByteArray().contains("body"));
        // A path climbing out of the folder answers nothing.
        QCOMPARE(w->myHTML->loadResource(QTextDocument::StyleSheetResource, QUrl("../pictures/Vextlogo.svg")).toByteArray(),
                 QByteArray());
        // A local file address answers nothing either.
        QCOMPARE(w->myHTML->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/passwd")).toByteArray(),
                 QByteArray());
        // The links between pages stay inside: "All help topics" opens the built-in index.
        QVERIFY(clickLink(w, QStringLiteral("All help topics")));
        // The built-in Index.html is loaded without any request to the server.
        QVERIFY(loaded(pages, ++count));
        QCOMPARE(w->curDocName, QStringLiteral("Index.html"));
        QCOMPARE(server.requests().size(), before);
    }

    // --- the topic index ------------------------------------------------------------------------
    void indexRows()
    {
        indexCtnr index;
        // The index has a fixed size, with the list below the 32-pixel heading.
        QCOMPARE(index.size(), QSize(200, 540));
        indexLB *list = index.myIndexLB;
        QCOMPARE(list->rowCount(), 20);
        QCOMPARE(list->geometry(), QRect(0, 32, 192, 508));
        QCOMPARE(index.titleCnv->geometry(), QRect(20, 2, 160, 30));
        for (int row = 0; row < 20; ++row) {
            const QString entry = indexCtnr::topicTable().at(row);
            const QTableWidgetItem *cell = list->item(row, 0);
            const bool heading = entry.endsWith(QLatin1String(",folder"));
            // Rows 0, 3, 10 and 16 are headings: bold and not indented.
            QCOMPARE(heading, row == 0 || row == 3 || row == 10 || row == 16);
            QCOMPARE(cell->font().bold(), heading);
            // Topic rows are indented by three spaces, e.g. row 6 reads "   Printing Groups/Score
            // Cards".
            QCOMPARE(cell->text(), (heading ? QString() : QStringLiteral("   ")) + entry.section(u',', 0, 0));
            QCOMPARE(index.rowTag(row), entry.section(u',', 1));
            // Odd rows are shaded and even rows are white.
            QCOMPARE(cell->background().color(), row % 2 ? QColor(0xDD, 0xEE, 0xFF) : QColor(Qt::white));
        }
        QCOMPARE(list->item(6, 0)->text(), QStringLiteral("   Printing Groups/Score Cards"));

        // getTopic answers the part after the comma, "folder" for a heading.
        QCOMPARE(index.getTopic(0), QStringLiteral("folder"));
        QCOMPARE(index.getTopic(1), QStringLiteral("A_01.html"));
        QCOMPARE(index.getTopic(6), QStringLiteral("B_03.html"));
        QCOMPARE(index.getTopic(19), QStringLiteral("D_03.html"));
        // Rows below 0 and from 20 on throw.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, index.getTopic(20));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, index.getTopic(-1));

        QSignalSpy clicked(&index, &indexCtnr::linkClicked);
        list->selectRow(1);
        list->selectRow(0);
        list->selectRow(13);
        list->clearSelection();
        // Each selection emits linkClicked, headings included; clearSelection emits nothing, so
        // three signals.
        QCOMPARE(clicked.size(), 3);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("A_01.html"));
        QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("folder"));
        QCOMPARE(clicked.at(2).at(0).toString(), QStringLiteral("C_03.html"));

        // populateMe appends after the existing rows and does not replace them.
        list->populateMe({"Extra,E_01.html"});   // appended after the rows there
        QCOMPARE(list->rowCount(), 21);
        QCOMPARE(index.rowTag(20), QStringLiteral("E_01.html"));
    }

    void indexHeading()
    {
        indexCtnr index;
        // The heading is drawn onto white, and pixels of exactly its two colours are counted; both
        // colours must appear.
        QImage img(index.titleCnv->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        index.titleCnv->render(&img);
        int blue = 0, black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                blue += img.pixel(x, y) == qRgb(0x41, 0x75, 0xBD);
                black += img.pixel(x, y) == qRgb(0, 0, 0);
            }
        QVERIFY(blue > 20 && black > 5);
    }

    // The help folder handed to the web host has a page for every topic, titled after it, and
    // an index that links to them all.
    void theHelpFolderHasEveryPage()
    {
        const QString folder = qEnvironmentVariable("TOLVANE_SOURCE_DIR") + QStringLiteral("/help/");
        // Without the source tree the check cannot run, so it is skipped rather than failed.
        if (!QFile::exists(folder + QStringLiteral("Index.html")))
            QSKIP("TOLVANE_SOURCE_DIR does not name the source folder");
        QFile indexFile(folder + QStringLiteral("Index.html"));
        QVERIFY(indexFile.open(QIODevice::ReadOnly));
        const QString index = QString::fromUtf8(indexFile.readAll());
        for (const QString &entry : indexCtnr::topicTable()) {
            const QString file = entry.section(u',', 1);
            if (file == QLatin1String("folder"))
                continue;
            QFile page(folder + file);
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(file));
            const QString html = QString::fromUtf8(page.readAll());
            // The title is compared in its HTML-escaped form, as it stands in the file's text.
            QVERIFY2(html.contains(QStringLiteral("<title>") + entry.section(u',', 0, 0).toHtmlEscaped() + QStringLiteral("</title>")),
                     qPrintable(file));
            // The href must match exactly, with the file name in double quotes.
            QVERIFY2(index.contains(QStringLiteral("href=\"") + file + u'"'), qPrintable(file));
        }
    }

    // --- the window -----------------------------------------------------------------------------
    void fromTheMainWindow_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("0") << 0;
        // Topics 0 and -1 both open the plain window: index shown and no page loaded.
        QTest::newRow("-1") << -1;
    }
    void fromTheMainWindow()
    {
        QFETCH(int, topic);
        const int before = helpRequests(server);
        auto *w = new helpScrn2(topic);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(w->size(), QSize(1100, 600));
        QCOMPARE(w->minimumSize(), QSize(800, 580));
        QVERIFY(w->indexVisible && w->myIndexCtnr->isVisible());
        QCOMPARE(w->myIndexCtnr->geometry(), QRect(0, 0, 200, 540));
        // The view starts at 196, overlapping the 200-wide index by 4, and 196 + 904 fills the
        // 1100 width.
        QCOMPARE(w->myHTML->geometry(), QRect(196, 0, 904, 540));
        QCOMPARE(w->hideBtn->myCaption, QStringLiteral("Hide Index"));
        QVERIFY(!w->hideBtn->isDefault);
        QCOMPARE(w->closeBtn->myCaption, QStringLiteral("Close"));
        QVERIFY(w->closeBtn->isDefault);
        QCOMPARE(w->errLbl->text(), QString());
        // The styled field lies outside the window's visible area; printTheStyledField prints from
        // it.
        QCOMPARE(w->stylFld->geometry(), QRect(-364, 297, 32, 32));
        QTest::qWait(200);
        // 200 ms gives a stray request time to arrive before the count is compared.
        QCOMPARE(helpRequests(server), before);   // nothing is loaded
        QCOMPARE(w->curDocName, QString());
    }

    void hideAndShowTheIndex()
    {
        auto *w = new helpScrn2(0);
        w->show();
        release(w->hideBtn);
        QVERIFY(!w->indexVisible && !w->myIndexCtnr->isVisible());
        // With the index hidden, the view takes the full width.
        QCOMPARE(w->myHTML->geometry(), QRect(0, 0, 1100, 540));
        QCOMPARE(w->hideBtn->myCaption, QStringLiteral("Show Index"));
        QVERIFY(!w->hideBtn->isDepressed);
        w->resize(1200, 700);
        // The view's height is 700 − 60 = 640, as 600 − 60 gave 540: the bottom 60 pixels are kept
        // for the buttons.
        QCOMPARE(w->myHTML->geometry(), QRect(0, 0, 1200, 640));
        release(w->hideBtn);
        QVERIFY(w->indexVisible && w->myIndexCtnr->isVisible());
        // The index comes back and the view resumes at 196: 196 + 1004 = 1200.
        QCOMPARE(w->myHTML->geometry(), QRect(196, 0, 1004, 640));
        QCOMPARE(w->hideBtn->myCaption, QStringLiteral("Hide Index"));
        QCOMPARE(w->myIndexCtnr->geometry(), QRect(0, 0, 200, 640));
        // The buttons sit at y 644, 4 pixels below the view's bottom at 640.
        QCOMPARE(w->hideBtn->geometry(), QRect(40, 644, 120, 32));
        QCOMPARE(w->closeBtn->geometry(), QRect(196, 644, 120, 32));
        QCOMPARE(w->errLbl->geometry(), QRect(328, 644, 710, 35));
        w->resize(1100, 600);
        QCOMPARE(w->myHTML->geometry(), QRect(196, 0, 904, 540));
    }

    void fromTheStatisticsWindow()
    {
        // Topic 13 opens with the index hidden and at once loads C_03.html, asked for exactly
        // once.
        auto *w = new helpScrn2(13);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        QVERIFY(!w->indexVisible && !w->myIndexCtnr->isVisible());
        QCOMPARE(w->myHTML->geometry(), QRect(0, 0, 1100, 540));
        QCOMPARE(w->hideBtn->myCaption, QStringLiteral("Show Index"));
        QVERIFY(loaded(pages));
        QCOMPARE(w->curDocName, QStringLiteral("C_03.html"));
        QCOMPARE(server.requestCount(kBase + "C_03.html"), 1);
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Individual Stats"));
        QVERIFY(w->myHTML->toPlainText().contains(QStringLiteral("Help text.")));
    }

    void fromTheEventWindowOpensCreatingEvents()
    {
        auto *w = new helpScrn2(3);   // the "Events" heading: its first topic
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        QVERIFY(loaded(pages));
        QCOMPARE(w->curDocName, QStringLiteral("B_01.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Creating Events"));
        QVERIFY(!w->indexVisible);
    }

    void pickingTopics()
    {
        auto *w = new helpScrn2(0);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        indexLB *list = w->myIndexCtnr->myIndexLB;
        // Row 1 is "Adding Golfers".
        list->selectRow(1);
        QVERIFY(loaded(pages, 1));
        QCOMPARE(w->curDocName, QStringLiteral("A_01.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Adding Golfers"));

        list->selectRow(17);
        QVERIFY(loaded(pages, 2));
        QCOMPARE(w->curDocName, QStringLiteral("D_01.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("List Options"));
        QVERIFY(w->indexVisible);
        // Each page viewed replaces the one before: the view holds the page it shows, not every
        // page seen since the window opened.
        list->selectRow(4);
        // A third page is loaded so that earlier documents have had the chance to be replaced.
        QVERIFY(loaded(pages, 3));
        // The count is waited for, not checked once, and must settle at the single document the
        // view shows.
        QTRY_COMPARE(w->myHTML->findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(w->myHTML->findChild<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly), w->myHTML->document());
        list->selectRow(17);
        QVERIFY(loaded(pages, 4));

        const int before = helpRequests(server);
        list->selectRow(10);   // "Reports": a heading loads nothing
        // The wait gives a request that should not happen time to arrive.
        QTest::qWait(300);
        QCOMPARE(helpRequests(server), before);
        QCOMPARE(w->curDocName, QStringLiteral("D_01.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("List Options"));
    }

    // The arrow keys move through the topics; Tab leaves the list, which holds no keyboard.
    void tabLeavesTheIndex()
    {
        auto *w = new helpScrn2(0);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        indexLB *list = w->myIndexCtnr->myIndexLB;
        // The list gets keyboard focus the way Tab would give it.
        list->setFocus(Qt::TabFocusReason);
        list->selectRow(1);
        QVERIFY(loaded(pages, 1));
        QTest::keyClick(list, Qt::Key_Down);
        // Down moves one row, from 1 to 2.
        QCOMPARE(list->currentRow(), 2);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        // Tab moves the focus away without changing the current row.
        QCOMPARE(list->currentRow(), 2);
        delete w;
    }

    // Help by keyboard alone: the focus starts in the index (or on the page when the index is
    // hidden), the arrow keys move through the topics, Return opens the current one and keeps
    // the window, and Tab goes round the visible controls, each named for assistive technology.
    void helpByKeyboard_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("index shown") << 0;
        QTest::newRow("index hidden") << 13;
    }
    void helpByKeyboard()
    {
        QFETCH(int, topic);
        QPointer<helpScrn2> w = new helpScrn2(topic);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        indexLB *list = w->myIndexCtnr->myIndexLB;
        // Presses at most 25 arrow keys toward `row`, so a list that does not move fails instead
        // of looping; answers whether `row` was reached.
        const auto moveTo = [list](int row) {
            for (int i = 0; i < 25 && list->currentRow() != row; ++i)
                QTest::keyClick(list, list->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
            return list->currentRow() == row;
        };
        // When the window opens on a topic, the index is hidden and the page holds the focus once
        // loaded.
        if (topic > 0) {
            QVERIFY(loaded(pages));
            QCOMPARE(QApplication::focusWidget(), w->myHTML);
        } else {
            QCOMPARE(QApplication::focusWidget(), list);
            // The control with the keyboard is framed in the highlight colour, the other is not.
            const auto edge = [](QWidget *w) { return QColor(w->grab().toImage().pixel(0, w->height() / 2)); };
            const QColor highlight = list->palette().color(QPalette::Highlight);
            QCOMPARE(edge(list), highlight);
            QVERIFY(edge(w->myHTML) != highlight);
            QVERIFY(moveTo(1));   // "Adding Golfers"
            // Arrowing onto a topic row loads it, without Return.
            QTRY_COMPARE(w->curDocName, QStringLiteral("A_01.html"));
            const int before = int(pages.size());
            // Return adds one more load of the same page, so the count expected is before + 1.
            QTest::keyClick(list, Qt::Key_Return);   // opens it again; Help stays open
            QVERIFY(loaded(pages, before + 1));
            QVERIFY(w->isVisible());
            QCOMPARE(w->curDocName, QStringLiteral("A_01.html"));
            // Passing over row 2 loads A_02.html; row 3 is a heading and loads nothing, so
            // A_02.html stays.
            QVERIFY(moveTo(3));   // over "Creating Courses" to the heading "Events"
            QTRY_COMPARE(w->curDocName, QStringLiteral("A_02.html"));
            // Keypad Enter on a heading leaves the window open as well.
            QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(w->isVisible());
        }

        // Round the window with Tab (through the page's links), then back with Shift+Tab.
        QList<QWidget *> expected{w->myHTML, w->hideBtn, w->closeBtn};
        // The list is in the Tab order only while the index is shown.
        if (topic <= 0)
            expected.prepend(list);
        QList<QWidget *> reached;
        QWidget *start = QApplication::focusWidget();
        bool left = false;
        // At most 20 presses; the loop stops when the focus comes back to `start` after having
        // left it, and every widget reached must be an expected one.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            QVERIFY2(expected.contains(now), qPrintable(now ? now->objectName() : QStringLiteral("nothing")));
            if (!reached.contains(now))
                reached << now;
            if (now != start)
                left = true;
            else if (left)
                break;
        }
        QVERIFY(left);
        QCOMPARE(QApplication::focusWidget(), start);
        // Reaching as many distinct widgets as expected means none was skipped.
        QCOMPARE(reached.size(), expected.size());
        for (QWidget *control : expected) {
            QVERIFY(control->isVisible());
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
            // Each control must give assistive technology a non-empty name.
            QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w->closeBtn)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->hideBtn)->role(), QAccessible::Button);
        QTest::keyClick(start, Qt::Key_Tab, Qt::ShiftModifier);
        // Shift+Tab from the first control wraps back to Close, the last.
        QCOMPARE(QApplication::focusWidget(), w->closeBtn);

        // Close from the keyboard: Space on the focused Close button.
        w->closeBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->closeBtn, Qt::Key_Space);
        // The window deletes itself on close, so the guarded pointer becomes null.
        QTRY_VERIFY(w.isNull());
    }

    void aPageThatCannotBeLoaded_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QString>("message");
        // 404 comes from a running server with no pages; the other case uses a port with nothing
        // listening.
        QTest::newRow("not on the server") << true
                                           << "The help page could not be loaded: the server answered with status 404.";
        QTest::newRow("no server") << false << "The help page could not be loaded: the help server could not be reached.";
    }
    void aPageThatCannotBeLoaded()
    {
        QFETCH(bool, serverUp);
        QFETCH(QString, message);
        LoopbackHttpServer empty;   // a help folder without pages
        const QUrl base = serverUp ? empty.url(kBase)
                                   : QUrl(QStringLiteral("http://127.0.0.1:%1/Vext_Help/").arg(LoopbackHttpServer::closedPort()));
        qputenv("TOLVANE_HELP_URL", base.toString().toUtf8());
        auto *w = new helpScrn2(1);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        // The load ends, and it ends as a failure.
        QVERIFY(!loaded(pages));
        QVERIFY2(w->errLbl->text().startsWith(message), qPrintable(w->errLbl->text()));
        // The message ends with the folder's Index.html address.
        QVERIFY(w->errLbl->text().endsWith(QStringLiteral("\nHelp Files can be found at: ") + base.toString()
                                           + QStringLiteral("Index.html")));
        QCOMPARE(w->curDocName, QString());
        // the view says so instead of staying blank
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Help page not available"));
        QVERIFY(w->myHTML->toPlainText().contains(QStringLiteral("This help page could not be loaded.")));

        // A later good page leaves the message line as it was.
        const QString said = w->errLbl->text();
        // Pointing the variable back at the full folder lets the next pick load, from the window
        // built on the bad address.
        qputenv("TOLVANE_HELP_URL", server.url(kBase).toString().toUtf8());
        w->myIndexCtnr->myIndexLB->selectRow(2);
        QVERIFY(loaded(pages, 2));
        QCOMPARE(w->curDocName, QStringLiteral("A_02.html"));
        // A successful load does not clear the earlier message.
        QCOMPARE(w->errLbl->text(), said);
    }

    // A help folder that answers slowly, too much, or sends the page elsewhere: each ends with
    // the load-error text within the limits, and nothing is taken from outside the folder. Only
    // the silent folder meets short limits: any other answer gets its own text however long a
    // busy machine takes to deliver it.
    void unhelpfulHelpFolders_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("answer");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<QString>("message");
        // A redirect to another host, outside the help folder.
        LoopbackHttpServer::Response outside{302, "", "text/html"};
        outside.location = "http://localhost:1/elsewhere/A_01.html";
        // The silent answer never replies.
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        // 3 MiB sent with no Content-Length.
        LoopbackHttpServer::Response huge{200, QByteArray(3 * 1024 * 1024, 'x'), "text/html"};
        huge.noLength = true;
        QTest::newRow("redirect out of the folder") << outside << false
                                                    << ": the server sent it to an address outside the help folder.";
        QTest::newRow("silence") << silent << true << ": the help server did not answer in time.";
        QTest::newRow("too large") << huge << false << ": it is larger than a help page can be.";
    }
    void unhelpfulHelpFolders()
    {
        QFETCH(LoopbackHttpServer::Response, answer);
        QFETCH(bool, slow);
        QFETCH(QString, message);
        // The guard puts the saved limits back when the test ends, even on failure; fetchLimits
        // answers an assignable reference.
        const auto restore = qScopeGuard([saved = helpScrn2::fetchLimits()] { helpScrn2::fetchLimits() = saved; });
        if (slow)
            helpScrn2::fetchLimits() = {2 * 1024 * 1024, 2000, 3000};
        LoopbackHttpServer folder;
        folder.set(kBase + "A_01.html", answer);
        qputenv("TOLVANE_HELP_URL", folder.url(kBase).toString().toUtf8());
        auto *w = new helpScrn2(1);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        // Under the program's own limits (15 s without data) the silence would not end within
        // this wait.
        QVERIFY(!loaded(pages, 1, 12000));
        // Exactly one load ends: the failure is reported once.
        QCOMPARE(pages.size(), 1);
        QVERIFY2(w->errLbl->text().startsWith("The help page could not be loaded" + message), qPrintable(w->errLbl->text()));
        QCOMPARE(w->curDocName, QString());
        // Only the page was asked for (a silent folder may not even have read that request on a
        // busy machine before the window gave up).
        const QStringList page{kBase + "A_01.html"};
        QVERIFY2(folder.requests() == page || (slow && folder.requests().isEmpty()),
                 qPrintable(folder.requests().join(u' ')));
    }

    // A page that would freeze Qt's layout (nested tables take seconds from a depth of 16 and
    // minutes from 20) or crash it (thousands of tables overflow the stack) is refused in words
    // before the view lays it out, and the rest of the help goes on working.
    void aPageTheViewCannotShow_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("reason");
        // The tables are closed, as with the closed nestedTables in the page-check tests.
        const auto nested = [](int depth) {
            return QStringLiteral("<table><tr><td>").repeated(depth) + u'x' + QStringLiteral("</td></tr></table>").repeated(depth);
        };
        QTest::newRow("tables 20 deep") << nested(20) << "its tables are nested more than 4 deep.";
        QTest::newRow("tables 1500 deep") << nested(1500) << "its elements are nested more than 100 deep.";
        // 26 unclosed levels are refused for their tables, with no depth named in the expected
        // words.
        QTest::newRow("unclosed tables") << QStringLiteral("<table><tr><td>").repeated(26) << "its tables are nested";
        QTest::newRow("lists 5000 deep") << QStringLiteral("<ul><li>").repeated(5000) << "its elements are nested";
        QTest::newRow("huge cell padding") << QStringLiteral("<table cellpadding=30000000><tr><td>x</td></tr></table>")
                                           << "the sizes and spacings it asks for add up";
    }
    void aPageTheViewCannotShow()
    {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        // The page stays within maxBytes, so a refusal cannot be the size rule.
        QVERIFY(page("Creating Groups", body).size() <= helpScrn2::fetchLimits().maxBytes);
        LoopbackHttpServer folder;
        serveHelpFolder(folder);
        // Only B_02.html is replaced; every other topic stays normal.
        folder.set(kBase + "B_02.html", {200, page("Creating Groups", body), "text/html"});
        qputenv("TOLVANE_HELP_URL", folder.url(kBase).toString().toUtf8());
        auto *w = new helpScrn2(0);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        indexLB *list = w->myIndexCtnr->myIndexLB;
        // Row 5 is "Creating Groups", served as B_02.html.
        list->selectRow(5);   // "Creating Groups"
        QVERIFY(!loaded(pages));
        const QString said = w->errLbl->text();
        QVERIFY2(said.startsWith(QStringLiteral("The help page could not be shown: ") + reason), qPrintable(said));
        QVERIFY(said.endsWith(QStringLiteral("\nHelp Files can be found at: ") + folder.url(kBase).toString() + "Index.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Help page not available"));
        QVERIFY(w->myHTML->toPlainText().contains(reason));
        // No frame means no table was laid out.
        QVERIFY(w->myHTML->document()->rootFrame()->childFrames().isEmpty());   // no table reached the view
        QCOMPARE(w->curDocName, QString());

        list->selectRow(4);
        // Loads go on working after the refusal: this is the second load to end, and the first to
        // succeed.
        QVERIFY(loaded(pages, 2));
        QCOMPARE(w->curDocName, QStringLiteral("B_01.html"));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Creating Events"));
        list->selectRow(6);
        QVERIFY(loaded(pages, 3));
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Printing Groups/Score Cards"));
    }

    void aRedirectWithinTheFolderIsFollowed()
    {
        LoopbackHttpServer::Response moved{302, "", "text/html"};
        // toEncoded gives the absolute address inside the folder.
        moved.location = server.url(kBase + "A_02.html").toEncoded();
        server.set(kBase + "old.html", moved);
        auto *w = new helpScrn2(0);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        // The slot is called directly with a file that is in no index row.
        w->myIndexCtnr_linkClicked(QStringLiteral("old.html"));
        QVERIFY(loaded(pages));
        // The title comes from A_02.html, the target of the redirect.
        QCOMPARE(w->myHTML->documentTitle(), QStringLiteral("Creating Courses"));
        QCOMPARE(w->errLbl->text(), QString());
    }

    void linksLeavingTheHelpFolder()
    {
        server.set(kBase + "D_03.html",
                   {200,
                    page("Other Info", "<p><a href=\"https://www.example.com/golf\">out</a></p>"
                                       "<p><a href=\"file:///etc/passwd\">local</a></p>"
                                       "<p><a href=\"A_02.html\">inside</a></p>"),
                    "text/html"});
        // Records the addresses handed on with these schemes, so no browser opens.
        TestSupport::UrlCatcher browser({"http", "https", "file"});
        // Topic 19 is D_03.html, replaced above with three links.
        auto *w = new helpScrn2(19);
        QSignalSpy pages(w, &helpScrn2::pageLoaded);
        w->show();
        QVERIFY(loaded(pages));
        QVERIFY(clickLink(w, QStringLiteral("out")));
        QTRY_COMPARE(browser.urls().size(), 1);
        QCOMPARE(browser.urls().at(0), QUrl("https://www.example.com/golf"));
        // The file link is neither handed on nor loaded: the page and the load count stay the
        // same.
        QVERIFY(clickLink(w, QStringLiteral("local")));
        QTest::qWait(300);
        QCOMPARE(browser.urls().size(), 1);   // never handed on
        QCOMPARE(w->curDocName, QStringLiteral("D_03.html"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(clickLink(w, QStringLiteral("inside")));
        // A relative link loads inside the window, not through the browser.
        QVERIFY(loaded(pages, 2));
        QCOMPARE(w->curDocName, QStringLiteral("A_02.html"));
        QCOMPARE(browser.urls().size(), 1);
    }

    void keys()
    {
        QPointer<helpScrn2> w = new helpScrn2(0);
        w->show();
        // Escape does not close the help window.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w && w->isVisible());
        // Keypad Enter closes it, and the window deletes itself.
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(w.isNull());
        QPointer<helpScrn2> v = new helpScrn2(0);
        v->show();
        // Clicking Close does the same.
        release(v->closeBtn);
        QTRY_VERIFY(v.isNull());
    }

    void printTheStyledField()
    {
        TestSupport::Prompts prompts;
        auto *w = new helpScrn2(0);
        // Only the styled field's contents are printed.
        w->stylFld->Render("<b>Course handicaps</b> are worked out from the slope.");
        // With no saved printer settings, printMe asks for page setup first.
        Globals2::gPrinterSettings.clear();
        prompts.pushCancel();   // page setup cancelled: nothing
        QVERIFY(!w->printMe());
        QCOMPARE(prompts.seen().size(), 1);

        QTemporaryDir dir;
        // The print run is sent to a PDF in the temporary folder so its pages and text can be
        // checked.
        TestSupport::PrintScript script;
        script.pdf = dir.filePath("help.pdf");
        script.install();
        QVERIFY(w->printMe());
        // The short text fits on one page.
        QCOMPARE(TestSupport::pdfPageCount(script.pdf), 1);
        QVERIFY(TestSupport::pdfText(script.pdf, false).contains(QStringLiteral("Course handicaps are worked out")));
    }
};

TOLVANE_TEST_MAIN(TestHelpScrn)
#include "tst_helpscrn.moc"
