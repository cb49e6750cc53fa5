// Opening the main window on a large league: 5,000 golfers and 500 courses.
// Measures the opening sequence (both lists filled, title set) and the window's first paint.
// The program's start as a whole is timed by tolvane_bench_start.
//
//   build/bench/tolvane_bench_mainwindow [golfers] [courses] [runs]

#include "benchcommon.h"

#include "mainwindow/mainscrn.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <cstdio>

namespace {

const QString kLeague = QStringLiteral("Bench_2026.sqlite");

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int courses = argc > 2 ? atoi(argv[2]) : 500;
    const int runs = argc > 3 ? atoi(argv[3]) : 5;

    if (!Bench::newLeague(kLeague))
        return 1;
    Bench::addGolfersAndCourses(golfers, courses);

    QList<double> sequence, ready;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto *w = new mainScrn;
        w->openTimer->stop();
        w->show();
        w->ManageOpeningDB();
        const double seq = clock.nsecsElapsed() / 1e6;
        w->repaint();
        QCoreApplication::processEvents();
        const double all = clock.nsecsElapsed() / 1e6;
        if (w->golfersList->rowCount() != golfers || w->courseList->rowCount() != courses) {
            std::fprintf(stderr, "lists not filled: %d golfers, %d courses\n", w->golfersList->rowCount(),
                         w->courseList->rowCount());
            return 1;
        }
        sequence << seq;
        ready << all;
        w->dataDirty = false;
        delete w;
        QCoreApplication::processEvents();
    }
    using Bench::median;
    std::printf("main window, %d golfers / %d courses, %d runs (median):\n", golfers, courses, runs);
    std::printf("  opening sequence (lists + title): %8.1f ms\n", median(sequence));
    std::printf("  window built, filled and painted: %8.1f ms\n", median(ready));

    return 0;
}
