// The program's start beside the start of a plain empty Qt Widgets program, each a fresh process,
// taking turns. The program starts as src/entry/main.cpp starts it: file types, application object
// and its open handler, main window made, shown and painted; then its opening sequence (the
// 400 ms opening timer left out) up to the league chooser shown and painted, and, with the chooser
// answered at once (the choosing is the user's time, not the program's), up to the main window
// with both lists filled and painted. The baseline, tolvane_bench_plainwindow, is a program of its
// own linked to Qt alone that shows and paints an empty window of the main window's size; the same
// program with a menu bar, tabs, a label and a field (the least any window of the program shows)
// is timed beside them, to show how much of the difference is Qt's own first text and controls.
//
//   build/bench/tolvane_bench_start [golfers] [courses] [runs]

#include "benchcommon.h"

#include "app/filetypes1.h"
#include "app/modal.h"
#include "entry/app.h"
#include "mainwindow/mainscrn.h"
#include "store/opendbscrn.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const QString kLeague = QStringLiteral("Bench_2026");

void say(const char *what, const QElapsedTimer &sinceMain)
{
    std::printf("%s %.3f\n", what, sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}

// The child: the program's start. Prints its steps as "<step> <ms since main>": "application"
// (application object and its open handler), "built" (main window made and shown), "painted"
// (its first paint), "chooser" (the chooser painted) and "ready" (the main window filled and
// painted), and quits at once.
int startAsProgram(int argc, char **argv, const QElapsedTimer &sinceMain)
{
    FileTypes1::_Initialize();
    App app(argc, argv);
    app.Event_Open();
    app.isNewLaunch = false;   // no update check from a benchmark
    say("application", sinceMain);
    Modal::setHandler([&sinceMain](const Modal::Request &r) {
        // The chooser, shown by the seam as the program shows it: painted, then Continue with
        // the league it offers.
        if (auto *sheet = qobject_cast<OpenDBScrn *>(r.widget)) {
            sheet->repaint();
            QCoreApplication::processEvents();
            say("chooser", sinceMain);
            sheet->dbSetValues();
        }
        return Modal::Answer{};
    });
    mainScrn *w = mainScrn::instance();
    w->openTimer->stop();
    say("built", sinceMain);
    w->repaint();
    QCoreApplication::processEvents();
    say("painted", sinceMain);
    w->ManageOpeningDB();
    w->repaint();
    QCoreApplication::processEvents();
    if (w->golfersList->rowCount() == 0 || w->courseList->rowCount() == 0) {
        std::fprintf(stderr, "the main window's lists were not filled\n");
        return 1;
    }
    say("ready", sinceMain);
    _exit(0);   // the teardown is not part of a start
}

// Times of one start, in milliseconds: from the process's start (as the parent saw it) and from
// the child's main() (as the child measured it); -1 when the child never said so.
struct Start {
    double chooser = -1, chooserSinceMain = -1;
    double ready = -1, readySinceMain = -1;
    QList<QPair<QByteArray, double>> steps;   // every line of the child, since its main()
};

Start timeStart(const QString &program, const QStringList &args)
{
    Start t;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    if (!child.waitForStarted(30000))
        return t;
    while (t.ready < 0) {
        while (!child.canReadLine())
            if (!child.waitForReadyRead(30000))
                return t;
        const double at = clock.nsecsElapsed() / 1e6;
        const QList<QByteArray> words = child.readLine().trimmed().split(' ');
        const double sinceMain = words.value(1).toDouble();
        t.steps.append({words.value(0), sinceMain});
        if (words.value(0) == "chooser") {
            t.chooser = at;
            t.chooserSinceMain = sinceMain;
        } else if (words.value(0) == "ready") {
            t.ready = at;
            t.readySinceMain = sinceMain;
        }
    }
    child.waitForFinished(30000);
    return t;
}

void figure(const char *what, const QList<double> &ms, const QList<double> &ratios)
{
    std::printf("  %-44s %8.1f ms  (%5.2f x plain window)\n", what, Bench::median(ms), Bench::median(ratios));
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && std::strcmp(argv[1], "--start-child") == 0)
        return startAsProgram(argc, argv, sinceMain);

    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 150;
    const int courses = argc > 2 ? atoi(argv[2]) : 30;
    const int runs = argc > 3 ? atoi(argv[3]) : 15;

    // The children inherit the temporary home: they find this league alone in the data folder.
    if (!Bench::newLeague(kLeague))
        return 1;
    Bench::addGolfersAndCourses(golfers, courses);

    const QString plain = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tolvane_bench_plainwindow"));
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList childArgs{QStringLiteral("--start-child")};
    // One start of each first, so the files they read are in the system's cache.
    timeStart(plain, {});
    timeStart(self, childArgs);
    const QStringList controlsArgs{QStringLiteral("--controls")};
    timeStart(plain, controlsArgs);
    QList<double> plainReady, plainMain, chooser, chooserMain, ready, readyMain, controls, controlsMain;
    QList<double> chooserRatio, chooserMainRatio, readyRatio, readyMainRatio, controlsRatio, controlsMainRatio;
    QList<QByteArray> stepNames;
    QHash<QByteArray, QList<double>> stepTimes;
    for (int run = 0; run < runs; ++run) {
        // Neighbours in time see alike load on a shared machine; the order alternates.
        Start p, e, c;
        if (run % 2) {
            p = timeStart(self, childArgs);
            c = timeStart(plain, controlsArgs);
            e = timeStart(plain, {});
        } else {
            e = timeStart(plain, {});
            c = timeStart(plain, controlsArgs);
            p = timeStart(self, childArgs);
        }
        if (e.ready <= 0 || e.readySinceMain <= 0 || c.ready <= 0 || p.chooser <= 0 || p.ready <= 0) {
            std::fprintf(stderr, "a child did not start\n");
            return 1;
        }
        for (const auto &step : p.steps) {
            if (!stepNames.contains(step.first))
                stepNames << step.first;
            stepTimes[step.first] << step.second;
        }
        plainReady << e.ready;
        plainMain << e.readySinceMain;
        chooser << p.chooser;
        chooserMain << p.chooserSinceMain;
        ready << p.ready;
        readyMain << p.readySinceMain;
        chooserRatio << p.chooser / e.ready;
        chooserMainRatio << p.chooserSinceMain / e.readySinceMain;
        readyRatio << p.ready / e.ready;
        readyMainRatio << p.readySinceMain / e.readySinceMain;
        controls << c.ready;
        controlsMain << c.readySinceMain;
        controlsRatio << c.ready / e.ready;
        controlsMainRatio << c.readySinceMain / e.readySinceMain;
    }
    std::printf("start, %d golfers / %d courses, %d starts of each taking turns (median):\n", golfers, courses,
                runs);
    std::printf(" from the process's start:\n");
    figure("plain empty Qt window painted", plainReady, QList<double>(runs, 1.0));
    figure("plain window, menu bar, tabs, label, field", controls, controlsRatio);
    figure("program: chooser painted", chooser, chooserRatio);
    figure("program: main window filled and painted", ready, readyRatio);
    std::printf(" from main():\n");
    figure("plain empty Qt window painted", plainMain, QList<double>(runs, 1.0));
    figure("plain window, menu bar, tabs, label, field", controlsMain, controlsMainRatio);
    figure("program: chooser painted", chooserMain, chooserMainRatio);
    figure("program: main window filled and painted", readyMain, readyMainRatio);
    std::printf(" the program's steps, from main() to the end of each (median):\n");
    for (const QByteArray &name : stepNames)
        std::printf("  %-44s %8.1f ms\n", name.constData(), Bench::median(stepTimes.value(name)));
    return 0;
}
