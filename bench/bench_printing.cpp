// The printouts of a full event: 30 groups of four golfers. Times the page arithmetic of the score
// cards (with stroke dots in a "Net" row and the "Team Score" line) and of the group list, and
// each drawn to a PDF file through the printer, beside a baseline of the same number of PDF pages
// holding one line of text each (what the printer costs by itself).
//
//   build/bench/tolvane_bench_printing [groups] [runs]

#include "app/app.h"
#include "courses/mycourse.h"
#include "printing/grouplistlayout.h"
#include "printing/scorecardlayout.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double timed(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
    }
    return median(times);
}

void setLetter(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Point));
}

// The sheets drawn on a fresh PDF printer, as the print dispatch does.
void renderToPdf(const QString &file, const std::function<QList<PrintSheet>(const PrintPageValues &)> &layout)
{
    QPrinter printer(QPrinter::HighResolution);
    setLetter(printer, file);
    const QList<PrintSheet> sheets = layout(PrintPageValues::fromPrinter(printer));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    ListPrintLayout::render(printer, painter, sheets);
    painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app.Event_Open();
    const int groupCount = argc > 1 ? qBound(1, atoi(argv[1]), 30) : 30;
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 11;

    myCourse course;
    course.CrsName = QStringLiteral("Bench Links");
    for (int t = 0; t < 5; ++t) {
        course.teePars[size_t(t)] = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
        course.teeRanks[size_t(t)] = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
        course.teeColors[size_t(t)] = QStringLiteral("#2E7D3E");
    }
    PrintedEvent event;
    event.eventName = QStringLiteral("Bench Day");
    event.courseName = course.CrsName;
    event.date = QStringLiteral("May 2, 2026");
    event.time = QStringLiteral("10:15");
    for (int g = 0; g < groupCount; ++g) {
        GolferInfo info;
        for (int j = 0; j < 4; ++j)
            info.append(QStringLiteral("Golfer Number%1").arg(4 * g + j + 1), 1 + (g + j) % 5,
                        QString::number((7 * g + 5 * j) % 40));
        info.mostCommTee = 1;
        event.groups << info;
    }
    const CardGames games{QStringLiteral("Net"), QStringLiteral("Skins"), true};
    const int pages = (groupCount + 1) / 2;
    const QString pdf = home.filePath(QStringLiteral("bench.pdf"));

    PrintPageValues letter;
    letter.pageLeft = letter.pageTop = -18;
    letter.printLeft = letter.printTop = 18;
    letter.width = 576;
    letter.height = 756;

    // Baseline: as many PDF pages, one line of text on each.
    const double baseline = timed(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &) {
            QList<PrintSheet> sheets(pages);
            for (PrintSheet &s : sheets)
                s.addText(36, 36, QStringLiteral("Bench Links - May 2, 2026"), 11);
            return sheets;
        });
    });
    const double cardLayout = timed(runs, [&] { ScoreCardLayout::PrintGamesSC(event, course, games, letter); });
    const double cardPdf = timed(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &p) { return ScoreCardLayout::PrintGamesSC(event, course, games, p); });
    });
    const double listLayout = timed(runs, [&] { GroupListLayout::PrintGroups(event, letter); });
    const double listPdf = timed(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &p) { return GroupListLayout::PrintGroups(event, p); });
    });

    std::printf("printouts of an event of %d groups of four, %d runs (median):\n", groupCount, runs);
    std::printf("  %-38s %8.2f ms\n", qPrintable(QStringLiteral("baseline: %1 PDF pages, one line each").arg(pages)),
                baseline);
    auto row = [&](const char *what, double ms) {
        std::printf("  %-38s %8.2f ms  (%5.2f x baseline)\n", what, ms, baseline > 0 ? ms / baseline : 0.0);
    };
    row("score cards, page arithmetic", cardLayout);
    row("score cards drawn to PDF", cardPdf);
    row("group list, page arithmetic", listLayout);
    row("group list drawn to PDF", listPdf);
    return 0;
}
