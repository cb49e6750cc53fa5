// Opening the main window on a large league: 5,000 golfers and 500 courses.
// Measures the opening sequence (both lists filled, title set) and the window's first paint.
//
//   build/bench/bench_mainwindow [golfers] [courses] [runs]

#include "app/app.h"
#include "app/globals2.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "ui/printinglb.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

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
    app.isNewLaunch = false;   // no update check from a benchmark
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int courses = argc > 2 ? atoi(argv[2]) : 500;
    const int runs = argc > 3 ? atoi(argv[3]) : 5;

    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    if (!DBCtrl::createNewDBFile(QStringLiteral("Bench_2026")))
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
    std::sort(sequence.begin(), sequence.end());
    std::sort(ready.begin(), ready.end());
    std::printf("main window, %d golfers / %d courses, %d runs (median):\n", golfers, courses, runs);
    std::printf("  opening sequence (lists + title): %8.1f ms\n", sequence.at(runs / 2));
    std::printf("  window built, filled and painted: %8.1f ms\n", ready.at(runs / 2));
    return 0;
}
