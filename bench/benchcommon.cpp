#include "benchcommon.h"

#include "store/dbctrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Bench {

Program::Program(int &argc, char **argv)
    : app_(argc, argv)
{
    app_.Event_Open();
    app_.isNewLaunch = false;   // no update check from a benchmark
}

bool newLeague(const QString &name)
{
    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    return DBCtrl::createNewDBFile(name);
}

bool openLeague(const QString &name)
{
    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    return DBCtrl::openLeagueDB(name);
}

void check(bool ok, const QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "setup failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

double median(QList<double> ms)
{
    if (ms.isEmpty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

QList<double> timeRuns(int runs, const std::function<void()> &work)
{
    QList<double> ms;
    for (int run = 0; run < runs; ++run)
        ms << msOf(work);
    return ms;
}

double medianMs(int runs, const std::function<void()> &work) { return median(timeRuns(runs, work)); }

void showAndPaint(QWidget &w)
{
    w.show();
    w.repaint();
    QCoreApplication::processEvents();
}

void Lines::line(const char *what, double ms, double baseline) const
{
    std::printf("  %-*s %8.*f ms", width, what, msDecimals, ms);
    if (baseline > 0)
        std::printf("  (%5.*f x %s)", ratioDecimals, ms / baseline, against);
    std::printf("\n");
}

} // namespace Bench
