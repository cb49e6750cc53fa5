// Opening the main window on a large league: 5,000 golfers and 500 courses.
// Measures the opening sequence (both lists filled, title set) and the window's first paint,
// then the program's start as a whole: a child process that starts as the program does (settings
// read, both databases opened, main window built, lists filled, painted; the 400 ms opening timer
// left out) beside a child of the same binary, so with the same libraries to load, that only shows
// an empty Qt window.
//
//   build/bench/tolvane_bench_mainwindow [golfers] [courses] [runs]

#include "benchcommon.h"

#include "app/filetypes1.h"
#include "app/globals2.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void fillLeague(int golfers, int courses)
{
    {
        DBCtrl::Transaction t(DBCtrl::VextData());
        QSqlQuery q(DBCtrl::VextData());
        q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, UDef1, Gender, HdcpIndex) "
                                 "VALUES (?, ?, ?, ?, 'M', '14.2')"));
        for (int i = 1; i <= golfers; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("First%1").arg(i));
            q.addBindValue(QStringLiteral("Last%1").arg(i));
            q.addBindValue(i % 3 ? QStringLiteral("Default") : QStringLiteral("Blue"));
            q.exec();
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
        q.exec();
    }
    t.commit();
}

const QString kLeague = QStringLiteral("Bench_2026.sqlite");

// The child's part: the program's start, as src/app/main.cpp does it, up to the main window
// filled and painted. Prints "ready" with the milliseconds since main() and quits at once.
int startAsProgram(int argc, char **argv, const QElapsedTimer &sinceMain)
{
    FileTypes1::_Initialize();
    App app(argc, argv);
    app.Event_Open();
    app.isNewLaunch = false;   // no update check from a benchmark
    // The league the organiser picks in the chooser (the choosing is the user's time, not the program's).
    if (!Bench::openLeague(kLeague))
        return 1;
    mainScrn *w = mainScrn::instance();
    w->openTimer->stop();
    w->ManageOpeningDB();
    w->repaint();
    QCoreApplication::processEvents();
    std::printf("ready %.3f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    _exit(0);   // the teardown is not part of a start
}

// The baseline child: an empty Qt window, shown and painted.
int startAsEmptyWindow(int argc, char **argv, const QElapsedTimer &sinceMain)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1190, 760);
    Bench::showAndPaint(window);
    std::printf("ready %.3f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    _exit(0);
}

struct StartTimes {
    double toReady = -1;    // from starting the process to its "ready" line
    double sinceMain = -1;  // from its main() to ready, as the child measured it
};

StartTimes timeStart(const QString &program, const QStringList &args)
{
    StartTimes t;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    if (!child.waitForStarted(30000))
        return t;
    while (!child.canReadLine())
        if (!child.waitForReadyRead(30000))
            return t;
    t.toReady = clock.nsecsElapsed() / 1e6;
    const QByteArray line = child.readLine().trimmed();
    if (line.startsWith("ready "))
        t.sinceMain = line.mid(6).toDouble();
    child.waitForFinished(30000);
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && std::strcmp(argv[1], "--start-child") == 0)
        return startAsProgram(argc, argv, sinceMain);
    if (argc > 1 && std::strcmp(argv[1], "--empty-child") == 0)
        return startAsEmptyWindow(argc, argv, sinceMain);

    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int courses = argc > 2 ? atoi(argv[2]) : 500;
    const int runs = argc > 3 ? atoi(argv[3]) : 5;

    if (!Bench::newLeague(kLeague))
        return 1;
    fillLeague(golfers, courses);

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

    // The start of the program beside an empty window's start, each run as a fresh process (the
    // children inherit the temporary home, so they open the league built above). One start of
    // each first, so the files they read are in the system's cache.
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList emptyArgs{QStringLiteral("--empty-child")};
    const QStringList childArgs{QStringLiteral("--start-child")};
    timeStart(self, emptyArgs);
    timeStart(self, childArgs);
    const int starts = qMax(runs, 9);
    QList<double> emptyReady, emptyMain, progReady, progMain, ratios, mainRatios;
    for (int run = 0; run < starts; ++run) {
        const StartTimes e = timeStart(self, emptyArgs);
        const StartTimes p = timeStart(self, childArgs);
        if (e.toReady <= 0 || p.toReady <= 0 || e.sinceMain <= 0 || p.sinceMain <= 0) {
            std::fprintf(stderr, "a child did not start\n");
            return 1;
        }
        emptyReady << e.toReady;
        emptyMain << e.sinceMain;
        progReady << p.toReady;
        progMain << p.sinceMain;
        ratios << p.toReady / e.toReady;     // neighbours in time: the machine's load is alike
        mainRatios << p.sinceMain / e.sinceMain;
    }
    std::printf("start-up, %d starts each (median), process start to ready:\n", starts);
    std::printf("  empty Qt window:                  %8.1f ms (%.1f ms of it after main)\n", median(emptyReady),
                median(emptyMain));
    std::printf("  program, main window ready:       %8.1f ms (%.1f ms of it after main)\n", median(progReady),
                median(progMain));
    std::printf("  ratio program / empty window:     %8.2f x (after main: %.2f x)\n", median(ratios),
                median(mainRatios));
    return 0;
}
