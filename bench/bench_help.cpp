// Timing of the help viewer. Not run by CTest:
//   build/bench/tolvane_bench_help [runs]
//
// Each figure is printed beside a baseline measured in the same run, since this machine is
// shared and noisy:
//   - rendering a large help page with the HTML field's renderer, against Qt's own HTML reader
//     (QTextDocument::setHtml) on the same page;
//   - the HTML field's Render (text, runs and styles) against QTextEdit::setHtml;
//   - opening a help window (topic index and page view), against an empty window;
//   - loading a help page from a loopback server into the window, against a bare HTTP GET of
//     the same page.

#include "benchcommon.h"

#include "help/helpscrn2.h"
#include "help/htmlfield.h"
#include "help/htmlfieldparser.h"
#include "testlib/httpserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace {

void report(const char *what, double ms, const char *baseline, double baseMs)
{
    std::printf("%-44s %9.2f ms   %-34s %9.2f ms   ratio %6.2f\n", what, ms, baseline, baseMs,
                baseMs > 0 ? ms / baseMs : 0.0);
}

// A help page of about 60 KB: headings, paragraphs, lists, links and entities, without the
// enclosing html element, so every element is met.
QString largePage()
{
    QString page = QStringLiteral("<title>Entering Scores</title>");
    for (int s = 0; s < 60; ++s) {
        page += QStringLiteral("<h2>Section %1</h2>\n<p>Type each golfer&rsquo;s gross score hole by hole. "
                               "The <b>net score</b> and the <i>differential</i> follow at once; see "
                               "<a href=\"B_05.html\">Determining Winnings</a> &amp; "
                               "<a href=\"#top\">the top</a>.</p>\n<ul><li>Strokes received<li>Equitable "
                               "stroke control<li><font color=#AA0000 size=+2>Money won</font></ul>\n")
                    .arg(s);
    }
    return page;
}

bool waitFor(QSignalSpy &spy, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (spy.isEmpty() && clock.elapsed() < ms)
        spy.wait(20);
    return !spy.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    const QString page = largePage();
    std::printf("help page: %lld characters, %d runs each (medians)\n", qlonglong(page.size()), runs);
    {
        const double ours = Bench::medianMs(runs, [&] { HtmlFieldParser::render(page, 12); });
        const double qt = Bench::medianMs(runs, [&] {
            QTextDocument doc;
            doc.setHtml(page);
        });
        report("HtmlFieldParser::render", ours, "QTextDocument::setHtml", qt);
    }
    {
        // 1 MB: the large page repeated, and elements that are never closed (each of which used
        // to search the rest of the page for its closing tag).
        QString big;
        while (big.size() < 1000000)
            big += page;
        QString unclosed;
        while (unclosed.size() < 1000000)
            unclosed += QStringLiteral("<b>bold <i>italic <font size=+1>text ");
        const int few = std::max(1, runs / 5);
        const double pageMs = Bench::medianMs(few, [&] { HtmlFieldParser::render(big, 12); });
        const double pageQt = Bench::medianMs(few, [&] {
            QTextDocument doc;
            doc.setHtml(big);
        });
        report("HtmlFieldParser::render, 1 MB page", pageMs, "QTextDocument::setHtml", pageQt);
        // Qt's own reader nests every unclosed element and takes minutes here: the baseline is
        // the 1 MB page above (linear time gives a ratio near 1).
        const double openMs = Bench::medianMs(few, [&] { HtmlFieldParser::render(unclosed, 12); });
        report("HtmlFieldParser::render, 1 MB unclosed", openMs, "the same, 1 MB page", pageMs);
    }
    {
        QWidget host;
        host.resize(600, 400);
        HTMLField field(&host);
        field.resize(600, 400);
        QTextEdit plain(&host);
        plain.resize(600, 400);
        host.show();
        const double ours = Bench::medianMs(runs, [&] { field.Render(page); });
        const double qt = Bench::medianMs(runs, [&] { plain.setHtml(page); });
        report("HTMLField::Render (text, runs, styles)", ours, "QTextEdit::setHtml", qt);
    }

    TestSupport::LoopbackHttpServer server;
    server.set(QStringLiteral("/Vext_Help/C_03.html"), {200, page.toUtf8(), "text/html"});
    qputenv("TOLVANE_HELP_URL", server.url(QStringLiteral("/Vext_Help/")).toString().toUtf8());

    {
        QElapsedTimer clock;
        clock.start();
        auto *first = new helpScrn2(0);
        first->show();
        QCoreApplication::processEvents();
        const double firstMs = clock.nsecsElapsed() / 1e6;
        delete first;
        const double window = Bench::medianMs(runs, [] {
            auto *w = new helpScrn2(0);
            w->show();
            QCoreApplication::processEvents();
            delete w;
        });
        const double empty = Bench::medianMs(runs, [] {
            auto *w = new QWidget;
            w->resize(1100, 600);
            w->show();
            QCoreApplication::processEvents();
            delete w;
        });
        std::printf("first help window                          %9.2f ms\n", firstMs);
        report("help window made and shown", window, "empty window made and shown", empty);
    }
    {
        const double load = Bench::medianMs(runs, [] {
            auto *w = new helpScrn2(13);
            QSignalSpy pages(w, &helpScrn2::pageLoaded);
            w->show();
            if (!waitFor(pages, 20000))
                std::printf("page did not load\n");
            delete w;
        });
        QNetworkAccessManager net;
        const QUrl url = server.url(QStringLiteral("/Vext_Help/C_03.html"));
        const double get = Bench::medianMs(runs, [&] {
            QNetworkReply *reply = net.get(QNetworkRequest(url));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            reply->deleteLater();
        });
        report("help window opened on a page, page loaded", load, "bare GET of the page", get);
    }
    return 0;
}
