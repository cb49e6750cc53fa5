// The printouts of a full event: 30 groups of four golfers. Times the page arithmetic of the score
// cards (with stroke dots in a "Net" row and the "Team Score" line) and of the group list, and
// each drawn to a PDF file through the printer, beside a baseline of the same number of PDF pages
// holding one line of text each (what the printer costs by itself).
//
//   build/bench/tolvane_bench_printing [groups] [runs]

#include "benchcommon.h"

#include "courses/mycourse.h"
#include "printing/grouplistlayout.h"
#include "printing/scorecardlayout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <functional>

namespace {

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
    Bench::Program program(argc, argv);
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
    const QString pdf = program.home() + QStringLiteral("/bench.pdf");

    PrintPageValues letter;
    letter.pageLeft = letter.pageTop = -18;
    letter.printLeft = letter.printTop = 18;
    letter.width = 576;
    letter.height = 756;

    // Baseline: as many PDF pages, one line of text on each.
    const double baseline = Bench::medianMs(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &) {
            QList<PrintSheet> sheets(pages);
            for (PrintSheet &s : sheets)
                s.addText(36, 36, QStringLiteral("Bench Links - May 2, 2026"), 11);
            return sheets;
        });
    });
    const double cardLayout =
        Bench::medianMs(runs, [&] { ScoreCardLayout::PrintGamesSC(event, course, games, letter); });
    const double cardPdf = Bench::medianMs(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &p) { return ScoreCardLayout::PrintGamesSC(event, course, games, p); });
    });
    const double listLayout = Bench::medianMs(runs, [&] { GroupListLayout::PrintGroups(event, letter); });
    const double listPdf = Bench::medianMs(runs, [&] {
        renderToPdf(pdf, [&](const PrintPageValues &p) { return GroupListLayout::PrintGroups(event, p); });
    });

    std::printf("printouts of an event of %d groups of four, %d runs (median):\n", groupCount, runs);
    const Bench::Lines lines{38, 2, 2};
    lines.line(qPrintable(QStringLiteral("baseline: %1 PDF pages, one line each").arg(pages)), baseline);
    lines.line("score cards, page arithmetic", cardLayout, baseline);
    lines.line("score cards drawn to PDF", cardPdf, baseline);
    lines.line("group list, page arithmetic", listLayout, baseline);
    lines.line("group list drawn to PDF", listPdf, baseline);
    return 0;
}
