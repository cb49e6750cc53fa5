// The season table of the "Individual Results" window on a season-size league: 5,000 golfers,
// 40 finalised events and 60,000 round records, built in a temporary folder.
//
// Times the table's computation (names, event flags, the one pass over PersScores) and the
// window made and filled, against two baselines run beside them on the same file: the sqlite3
// command-line tool reading every PersScores row ("SELECT * FROM PersScores", output thrown
// away), and a bare walk over the same rows through QSqlQuery. Prints the medians and the
// ratio of the computation to the sqlite3 read (the goal: below 2).
//
//   build/bench/tolvane_bench_reports [runs]

#include "benchcommon.h"

#include "app/globals2.h"
#include "reports/indivreportscrn.h"
#include "reports/seasonstats.h"
#include "store/dbctrl.h"
#include "store/partidict.h"
#include "ui/printinglb.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <cstdio>

namespace {

constexpr int kGolfers = 5000;
constexpr int kEvents = 40;
constexpr int kRounds = 60000;

void buildLeague()
{
    QSqlDatabase db = DBCtrl::VextData();
    db.transaction();
    QSqlQuery g(db);
    g.prepare("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2) VALUES (?,?,?,?,2,2)");
    for (int i = 1; i <= kGolfers; ++i) {
        g.bindValue(0, i);
        g.bindValue(1, QStringLiteral("First%1").arg(i));
        g.bindValue(2, QStringLiteral("Last%1").arg(i % 1200));
        g.bindValue(3, QString::number((i % 300) / 10.0, 'f', 1));
        Bench::check(g.exec(), g);
    }
    QSqlQuery e(db);
    e.prepare("INSERT INTO Events (recID, EventName, CourseID, EventDate, HoleTot, isFinal) VALUES (?,?,?,?,0,1)");
    for (int i = 1; i <= kEvents; ++i) {
        e.bindValue(0, i);
        e.bindValue(1, QStringLiteral("Week %1").arg(i));
        e.bindValue(2, QString::number(i % 25 + 1));
        e.bindValue(3, QStringLiteral("Friday, May 1, 2026"));
        Bench::check(e.exec(), e);
    }
    QSqlQuery r(db);
    r.prepare("INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, DateOfRound, GrossScores, netScores, "
              "scoresByPar, scoreDist, WeeklyHdcps, Partners, WeeklyWinnings) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 0; i < kRounds; ++i) {
        const int golfer = i % kGolfers + 1;
        const int event = i / (kRounds / kEvents) + 1;
        const bool nine = i % 7 == 0;
        r.bindValue(0, golfer);
        r.bindValue(1, event % 25 + 1);
        r.bindValue(2, event);
        r.bindValue(3, (i % 1500) / 4 % 30 + 1);
        r.bindValue(4, QStringLiteral("Friday, May 1, 2026"));
        r.bindValue(5, nine ? QStringLiteral("5,4,3,6,5,4,4,5,4,X,X,X,X,X,X,X,X,X")
                            : QStringLiteral("5,4,3,6,5,4,4,5,4,5,4,3,6,5,4,4,5,%1").arg(4 + i % 3));
        r.bindValue(6, nine ? QStringLiteral("4,4,3,5,4,4,3,5,4") : QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"));
        r.bindValue(7, i % 11 == 0 ? QString() : QStringLiteral("4/14,10/44,4/22,"));
        r.bindValue(8, i % 11 == 0 ? QString() : QStringLiteral("0,1,8,6,2,1,0"));
        r.bindValue(9, QStringLiteral("12.4"));
        r.bindValue(10, QStringLiteral("%1,%2,%3").arg(golfer % kGolfers + 1).arg((golfer + 1) % kGolfers + 1)
                            .arg((golfer + 2) % kGolfers + 1));
        r.bindValue(11, 5.0);
        Bench::check(r.exec(), r);
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;

    if (!Bench::newLeague())
        return 1;
    buildLeague();
    const QString file = DBCtrl::vextDataFile();

    // The table: names, final flags, one pass over the round records.
    int tableRows = 0;
    const QList<double> table = Bench::timeRuns(runs, [&] {
        Globals2::gCreatePartiDict();
        const QHash<qint64, bool> evDict = SeasonStats::finalFlags(DBCtrl::VextData());
        tableRows = int(SeasonStats::rows(DBCtrl::VextData(), evDict, Globals2::gPartiDict).size());
    });
    if (tableRows != kGolfers) {
        std::fprintf(stderr, "table has %d rows, expected %d\n", tableRows, kGolfers);
        return 1;
    }

    // The window made and filled (the list included).
    const QList<double> window = Bench::timeRuns(runs, [&] {
        auto *w = new IndivReportScrn;
        if (w->DataLB()->rowCount() != kGolfers)
            std::exit(1);
        delete w;
    });

    // Baseline 1: the sqlite3 tool reads every row of PersScores.
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    QList<double> tool;
    if (!sqlite3.isEmpty()) {
        tool = Bench::timeRuns(runs, [&] {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(sqlite3, {file, QStringLiteral("SELECT * FROM PersScores")});
            p.waitForFinished(-1);
        });
    }

    // Baseline 2: the same rows walked through QSqlQuery, every value read once.
    qint64 touched = 0;
    const QList<double> bare = Bench::timeRuns(runs, [&] {
        QSqlQuery q(DBCtrl::VextData());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM PersScores"));
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c)
                touched += q.value(c).toString().size();
    });

    using Bench::median;
    std::printf("season table, %d golfers / %d finalised events / %d round records, %d runs (median):\n", kGolfers,
                kEvents, kRounds, runs);
    std::printf("  table computed (names, events, one pass):  %8.1f ms\n", median(table));
    std::printf("  window made and filled:                    %8.1f ms\n", median(window));
    std::printf("  bare QSqlQuery read of PersScores:         %8.1f ms\n", median(bare));
    if (!tool.isEmpty()) {
        std::printf("  sqlite3 tool, SELECT * FROM PersScores:    %8.1f ms\n", median(tool));
        std::printf("  ratio table / sqlite3 read:                %8.2f  (goal: below 2)\n", median(table) / median(tool));
    } else {
        std::printf("  sqlite3 tool not found: no ratio against it\n");
    }
    std::printf("  ratio table / bare QSqlQuery read:         %8.2f\n", median(table) / median(bare));
    return touched > 0 ? 0 : 1;
}
