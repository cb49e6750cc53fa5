/*
 * Sets up and times the benchmark programs. A Program starts the application the way the program's
 * own start-up does, and newLeague and openLeague ready the course and league databases through
 * DBCtrl. The fill helper bulk-inserts rows, one transaction per database. Timing goes through
 * msOf, which timeRuns repeats and median reduces to one figure, and Lines prints the results.
 * check ends the process at the first failed set-up statement, so a half-built league is never
 * measured.
 */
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
    // Event_Open sets isNewLaunch to true among its start-up steps, so clearing it has to come
    // after this call, not before.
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

void addGolfersAndCourses(int golfers, int courses)
{
    {
        // The golfers' transaction lives in its own block, so it has ended before the course
        // database's transaction starts and each database is committed separately.
        DBCtrl::Transaction t(DBCtrl::VextData());
        QSqlQuery q(DBCtrl::VextData());
        q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, UDef1, Gender, HdcpIndex) "
                                 "VALUES (?, ?, ?, ?, 'M', '14.2')"));
        for (int i = 1; i <= golfers; ++i) {
            // Four values per row match the four placeholders; Gender and HdcpIndex are fixed in
            // the SQL text.
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("First%1").arg(i));
            q.addBindValue(QStringLiteral("Last%1").arg(i));
            q.addBindValue(i % 3 ? QStringLiteral("Default") : QStringLiteral("Blue"));
            check(q.exec(), q);
        }
        t.commit();
    }
    DBCtrl::Transaction t(DBCtrl::CourseData());
    QSqlQuery q(DBCtrl::CourseData());
    q.prepare(QStringLiteral("INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1) VALUES (?, ?, '#FFFFFF', ?)"));
    for (int i = 1; i <= courses; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Course %1").arg(i));
        q.addBindValue(QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"));
        check(q.exec(), q);
    }
    t.commit();
}

void check(bool ok, const QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "setup failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// The list is taken by value, so sorting leaves the caller's list alone. For an even count the
// upper of the two middle values is returned, e.g. {1,2,3,4} gives index 2, which is 3.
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
    // Dividing nanoseconds by 1e6 keeps fractions, e.g. 1,500,000 ns gives 1.5 ms.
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
    // %-*s pads the name to `width` columns, left-aligned, and %8.*f prints the milliseconds with
    // msDecimals places. The ratio is printed only for a positive baseline, so a zero baseline is
    // never divided by.
    std::printf("  %-*s %8.*f ms", width, what, msDecimals, ms);
    if (baseline > 0)
        std::printf("  (%5.*f x %s)", ratioDecimals, ms / baseline, against);
    std::printf("\n");
}

} // namespace Bench
