// The event window on a large league: 5,000 golfers, and an event of 200 participants of whom
// 120 fill all 30 group boxes (four each) and 80 wait ticked in the participant list. Times
// opening the stored event in the window (the roster dictionary rebuilt, the row read, list and
// boxes filled, course handicaps computed, boxes shown), saving it after a change and starting a
// new event (every golfer of the roster listed), beside two baselines run the same way: a bare
// SQLite read of the event row and the roster, and an empty Qt window shown and painted.
//
//   build/bench/tolvane_bench_events [golfers] [runs]

#include "benchcommon.h"

#include "app/globals2.h"
#include "app/modal.h"
#include "events/eventscrn.h"
#include "grouping/groupctr.h"
#include "store/dbctrl.h"
#include "store/partidict.h"
#include "store/prefs.h"
#include "ui/printinglb.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>

namespace {

const QString kPars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// The league, the course and the event; answers the event's recID.
qint64 fillLeague(int golfers)
{
    {
        DBCtrl::Transaction t(DBCtrl::CourseData());
        QSqlQuery q(DBCtrl::CourseData());
        QString sql = QStringLiteral("INSERT INTO Courses (CourseID, Name");
        QString values = QStringLiteral("VALUES (1, 'Bench Links'");
        for (int n = 1; n <= 5; ++n) {
            sql += QStringLiteral(", TeePars%1, TeeRanks%1, TeeSlope%1, TeeRating%1").arg(n);
            values += QStringLiteral(", ?, ?, %1, 70.5").arg(110 + 5 * n);
        }
        q.prepare(sql + QStringLiteral(") ") + values + QStringLiteral(")"));
        for (int n = 1; n <= 5; ++n) {
            q.addBindValue(kPars);
            q.addBindValue(kRanks);
        }
        q.exec();
        t.commit();
    }
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, UDef1, HdcpIndex, TeePref1, TeePref2) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= golfers; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("First%1").arg(i));
        q.addBindValue(QStringLiteral("Last%1").arg(i));
        q.addBindValue(i % 3 ? QStringLiteral("Hawks") : QStringLiteral("Owls"));
        q.addBindValue(QString::number((i % 300) / 10.0, 'f', 1));
        q.addBindValue(i % 5);
        q.addBindValue((i + 2) % 5);
        q.exec();
    }
    // 120 golfers in 30 boxes of four, 80 more in the participant list.
    QStringList groups, partic;
    int id = 1;
    for (int b = 0; b < 30; ++b) {
        QStringList box;
        for (int k = 0; k < 4; ++k, ++id)
            box << QStringLiteral("%1^10^%2").arg(id).arg(id % 5 + 1);
        groups << box.join(u',');
    }
    for (int k = 0; k < 80; ++k, ++id)
        partic << QStringLiteral("%1^10").arg(id);
    QSqlQuery e(DBCtrl::VextData());
    e.prepare(QStringLiteral("INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, "
                             "ParticList, Groups, Notes, isFinal) VALUES (1, 'Bench Day', '1', "
                             "'Saturday, May 2, 2026', '13:05', 0, ?, ?, 'Notes:', 0)"));
    e.addBindValue(partic.join(u','));
    e.addBindValue(groups.join(u'\t'));
    e.exec();
    t.commit();
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    Globals2::gPrefs->prShowNotice = false;
    // Nothing may wait for an answer here: a prompt is counted and cancelled.
    int prompts = 0;
    Modal::setHandler([&prompts](const Modal::Request &r) {
        ++prompts;
        std::fprintf(stderr, "prompt: %s %s\n", qPrintable(r.name), qPrintable(r.message));
        return Modal::Answer{};
    });
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int runs = argc > 2 ? atoi(argv[2]) : 7;

    if (!Bench::newLeague())
        return 1;
    const qint64 recID = fillLeague(golfers);

    auto *w = new EventScrn;
    w->openTimer->stop();
    w->show();
    QCoreApplication::processEvents();

    using Bench::median;
    QList<double> opening, saving, bareRead, emptyWindow, newEvent;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;

        // Baseline 1: the event row and the roster, read bare.
        clock.start();
        {
            QSqlQuery q(DBCtrl::VextData());
            q.prepare(QStringLiteral("SELECT * FROM Events WHERE recID = ?"));
            q.addBindValue(recID);
            q.exec();
            q.next();
            QSqlQuery r(DBCtrl::VextData());
            r.setForwardOnly(true);
            r.exec(QStringLiteral("SELECT GolferID, FName, LName, TeePref1, TeePref2, HdcpIndex FROM PersData"));
            int n = 0;
            while (r.next())
                n += r.value(0).toInt() > 0;
            if (n != golfers)
                return 1;
        }
        bareRead << clock.nsecsElapsed() / 1e6;

        // Baseline 2: an empty window shown and painted.
        clock.start();
        {
            QMainWindow empty;
            empty.resize(1130, 770);
            Bench::showAndPaint(empty);
        }
        emptyWindow << clock.nsecsElapsed() / 1e6;

        // Opening the stored event, as the Open Event dialog's answer does.
        clock.start();
        Globals2::gCreatePartiDict();
        w->openEvent(QString::number(recID));
        w->repaint();
        QCoreApplication::processEvents();
        opening << clock.nsecsElapsed() / 1e6;
        int placed = 0;
        for (groupCtr *box : w->cc)
            placed += box->isHidden() ? 0 : box->countMyGolfers();
        if (placed != 120 || w->partiList->rowCount() != 80 || w->totalPartiFld->text() != QStringLiteral("200")) {
            std::fprintf(stderr, "event not filled: %d in boxes, %d listed, total %s\n", placed,
                         w->partiList->rowCount(), qPrintable(w->totalPartiFld->text()));
            return 1;
        }

        // Saving it after a change of its name.
        w->EventNmFld->setText(QStringLiteral("Bench Day %1").arg(run));
        w->setDirty(true);
        clock.start();
        const bool saved = w->implementAction();
        saving << clock.nsecsElapsed() / 1e6;
        if (!saved || w->isDirty())
            return 1;

        // A new event: the whole roster listed and ticked.
        clock.start();
        w->hndlNewEvent();
        w->repaint();
        QCoreApplication::processEvents();
        newEvent << clock.nsecsElapsed() / 1e6;
        if (w->partiList->rowCount() != golfers)
            return 1;
    }
    w->setDirty(false);
    delete w;

    const double bare = median(bareRead), empty = median(emptyWindow);
    std::printf("event window, %d golfers, event of 200 participants (120 in 30 full boxes, 80 listed), "
                "%d runs (median):\n", golfers, runs);
    std::printf("  baseline: bare read of the event row and the roster: %8.2f ms\n", bare);
    std::printf("  baseline: empty window shown and painted:             %8.2f ms\n", empty);
    std::printf("  opening the event (dictionary, row, list, boxes):     %8.2f ms  (%.1f x read, %.1f x window)\n",
                median(opening), median(opening) / bare, median(opening) / empty);
    std::printf("  saving the event after a change:                      %8.2f ms  (%.1f x read)\n", median(saving),
                median(saving) / bare);
    std::printf("  a new event, the whole roster listed:                 %8.2f ms  (%.1f x read)\n", median(newEvent),
                median(newEvent) / bare);
    if (prompts > 0)
        std::fprintf(stderr, "%d prompt(s) appeared\n", prompts);
    return prompts > 0 ? 1 : 0;
}
