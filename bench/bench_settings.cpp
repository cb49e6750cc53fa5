// The backup of a season-size league (5,000 golfers, 60,000 rounds, 500 courses), timed against
// a plain copy of the same files beside it; and the Preferences window, built and painted,
// against an empty dialog of the same size. This machine is noisy: the ratios say more than
// the times.
//
//   build/bench/tolvane_bench_settings [golfers] [rounds] [runs]

#include "benchcommon.h"

#include "settings/backupjob.h"
#include "settings/prefscrn.h"
#include "store/dbctrl.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <cstdio>

namespace {

void fill(int golfers, int rounds)
{
    {
        // Golfers and rounds share one league data transaction and the courses get their own.
        // Without this, each insert would commit on its own.
        DBCtrl::Transaction t(DBCtrl::VextData());
        QSqlQuery q(DBCtrl::VextData());
        q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, UDef1, HdcpIndex) VALUES (?, ?, ?, 'Default', '14.2')"));
        for (int i = 1; i <= golfers; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("First%1").arg(i));
            q.addBindValue(QStringLiteral("Last%1").arg(i));
            q.exec();
        }
        // The same query object is prepared again for the rounds; the bound values differ per row
        // only in golfer and event.
        q.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores, netScores, "
                                 "WeeklyHdcps, Partners) VALUES (?, 1, ?, '4,5,3,4,4,5,4,3,5,4,4,5,3,4,4,5,4,3', "
                                 "'3,4,2,3,3,4,3,2,4,3,3,4,2,3,3,4,3,2', '12.3', '2,3,4')"));
        for (int i = 1; i <= rounds; ++i) {
            // 1 + i % golfers keeps ids in 1..golfers (i = golfers gives 1), and events cycle
            // through 1..40.
            q.addBindValue(1 + i % golfers);
            q.addBindValue(1 + i % 40);
            q.exec();
        }
        t.commit();
    }
    DBCtrl::Transaction t(DBCtrl::CourseData());
    QSqlQuery q(DBCtrl::CourseData());
    q.prepare(QStringLiteral("INSERT INTO Courses (CourseID, Name, TeePars1) VALUES (?, ?, '4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4')"));
    for (int i = 1; i <= 500; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Course %1").arg(i));
        q.exec();
    }
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int rounds = argc > 2 ? atoi(argv[2]) : 60000;
    const int runs = argc > 3 ? atoi(argv[3]) : 7;

    if (!Bench::newLeague())
        return 1;
    fill(golfers, rounds);
    const QString data = BackupJob::dataFolderPath();
    const QString league = data + QStringLiteral("/DBFiles/Bench_2026.sqlite");
    const QString courses = data + QStringLiteral("/VextCourses.sqlite");
    const QString dest = program.home() + QStringLiteral("/Vext_Backups");
    const QString plain = program.home() + QStringLiteral("/plain");
    QDir().mkpath(dest);

    QList<double> backup, copy, prefs, empty;
    // The four measurements take turns within each run, so each pair of figures sees alike load.
    for (int run = 0; run < runs; ++run) {
        backup << Bench::msOf([&] {
            BackupJob job(data, dest);
            job.run();
            // A backup counts as done only with exactly two lines, the first starting with "Backup
            // of". A failure is reported, but its time still enters the median.
            if (job.lines().size() != 2 || !job.lines().first().startsWith(QLatin1String("Backup of")))
                std::fprintf(stderr, "backup failed: %s\n", qPrintable(job.lines().join(" | ")));
        });
        copy << Bench::msOf([&] {
            // The earlier copy is removed first, so every run writes new files as the backup does.
            QDir(plain).removeRecursively();
            QDir().mkpath(plain + QStringLiteral("/DBFiles"));
            QFile::copy(league, plain + QStringLiteral("/DBFiles/Bench_2026.sqlite"));
            QFile::copy(courses, plain + QStringLiteral("/VextCourses.sqlite"));
        });
        prefs << Bench::msOf([] {
            // Made on the heap and deleted inside the timing, so both building and teardown are
            // counted; the empty dialog below is measured the same way.
            auto *w = new PrefScrn;
            Bench::showAndPaint(*w);
            delete w;
        });
        empty << Bench::msOf([] {
            auto *d = new QDialog;
            d->resize(580, 616);
            Bench::showAndPaint(*d);
            delete d;
        });
    }
    // Bytes over 1,048,576 give MB: 31,457,280 bytes print as 30.0.
    const double mb = (QFileInfo(league).size() + QFileInfo(courses).size()) / 1048576.0;
    using Bench::median;
    std::printf("backup of %d golfers / %d rounds / 500 courses (%.1f MB), %d runs (median):\n", golfers, rounds,
                mb, runs);
    std::printf("  BackupJob::run (copies checked, old backup replaced): %8.1f ms\n", median(backup));
    // The ratio is backup median over copy median: 120 ms against 40 ms prints 3.0.
    std::printf("  plain file copy of the same files (baseline):         %8.1f ms   ratio %.1f\n", median(copy),
                median(backup) / median(copy));
    std::printf("  Preferences window built and painted:                 %8.1f ms\n", median(prefs));
    std::printf("  empty dialog of the same size (baseline):             %8.1f ms   ratio %.1f\n", median(empty),
                median(prefs) / median(empty));
    return 0;
}
