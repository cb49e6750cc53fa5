// Automatic grouping on a season-size league: 120 golfers, 40 events of groups of four, each
// round's partners stored. Times groupCreator::acquireGroups (the league read and the grouping)
// for both criteria and for each single criterion, beside a bare SQLite read of the same rows.
//
//   build/bench/tolvane_bench_grouping [golfers] [events] [runs]

#include "benchcommon.h"

#include "grouping/groupcreator.h"
#include "store/dbctrl.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Builds the league in one transaction. The generator is seeded with 2026, so every run gets the
// same handicaps and the same groupings.
void fillLeague(int golfers, int events)
{
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2) "
                             "VALUES (?, ?, ?, ?, 2, 0)"));
    QRandomGenerator rng(2026);
    for (int i = 1; i <= golfers; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("First%1").arg(i));
        q.addBindValue(QStringLiteral("Last%1").arg(i));
        // rng.bounded(-30, 400) excludes 400, so indexes run from -3.0 to 39.9 in steps of 0.1.
        q.addBindValue(QString::number(double(rng.bounded(-30, 400)) / 10.0, 'f', 1));
        q.exec();
    }
    QSqlQuery e(DBCtrl::VextData());
    e.prepare(QStringLiteral("INSERT INTO Events (recID, EventName, isFinal) VALUES (?, ?, 1)"));
    QSqlQuery s(DBCtrl::VextData());
    s.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, EvID, GroupID, Partners) VALUES (?, ?, ?, ?)"));
    QList<int> ids;
    for (int i = 1; i <= golfers; ++i)
        ids << i;
    // Each event reshuffles the roster and cuts it into fours, so partners change from week to
    // week.
    for (int ev = 1; ev <= events; ++ev) {
        e.addBindValue(ev);
        e.addBindValue(QStringLiteral("Week %1").arg(ev));
        e.exec();
        // Fisher–Yates shuffle: position i swaps with a random position in 0..i.
        for (int i = ids.size() - 1; i > 0; --i)
            ids.swapItemsAt(i, rng.bounded(i + 1));
        // The default 120 golfers make 30 groups. A roster not divisible by four leaves a short
        // last group: 122 golfers give 30 fours and one pair.
        for (int g = 0; g * 4 < ids.size(); ++g) {
            const QList<int> group = ids.mid(g * 4, 4);
            for (int me : group) {
                // Partners holds the other members' IDs, comma-separated, three for a full four.
                QStringList partners;
                for (int other : group)
                    if (other != me)
                        partners << QString::number(other);
                s.addBindValue(me);
                s.addBindValue(ev);
                s.addBindValue(g + 1);
                s.addBindValue(partners.join(u','));
                s.exec();
            }
        }
    }
    // This one commit covers golfers, events and scores. The default 120 x 40 gives the 4,800
    // score records the report prints.
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 120;
    const int events = argc > 2 ? atoi(argv[2]) : 40;
    const int runs = argc > 3 ? atoi(argv[3]) : 21;

    if (!Bench::newLeague())
        return 1;
    fillLeague(golfers, events);
    // acquireGroups takes golfer IDs as strings, 1 to golfers in roster order.
    QStringList ids;
    for (int i = 1; i <= golfers; ++i)
        ids << QString::number(i);

    // Baseline: the same rows read straight from SQLite.
    const double bare = Bench::medianMs(runs, [] {
        QSqlQuery q(DBCtrl::VextData());
        q.setForwardOnly(true);
        int rows = 0;
        q.exec(QStringLiteral("SELECT GolferID, HdcpIndex FROM PersData"));
        while (q.next())
            rows += q.value(0).toInt() > 0;
        q.exec(QStringLiteral("SELECT GolferID, Partners FROM PersScores ORDER BY DataID"));
        while (q.next())
            rows += q.value(1).toString().size() > 0;
    });

    std::printf("automatic grouping, %d golfers, %d final events (%d score records), %d runs (median):\n",
                golfers, events, golfers * events, runs);
    // Label width 38, milliseconds to 2 decimals, ratios to 1 decimal, each against the bare read.
    const Bench::Lines lines{38, 2, 1, "the bare read"};
    lines.line("bare SQLite read of the rows:", bare);
    const struct {
        const char *name;
        groupOptions options;
    } cases[] = {
        {"both criteria (similar, less often)", {0, 1, 1, 0}},
        {"both criteria (dissimilar, most often)", {0, 2, 2, 2}},
        {"similar handicaps", {0, 0, 1, 0}},
        {"less frequently played", {0, 1, 0, 1}},
        {"most frequently played", {0, 2, 0, 0}},
        {"list order, no criterion", {1, 0, 0, 0}},
    };
    // One creator serves every run of a case. getTotalGroupsNeeded is called before each
    // acquireGroups, inside the timed part.
    for (const auto &c : cases) {
        groupCreator creator;
        bool ok = true;
        const double t = Bench::medianMs(runs, [&] {
            creator.getTotalGroupsNeeded(golfers);
            // After a failed run, && skips acquireGroups in the later runs, and lastError is
            // printed once timing ends.
            ok = ok && creator.acquireGroups(ids, c.options, {}).has_value();
        });
        if (!ok) {
            std::fprintf(stderr, "grouping failed: %s\n", qPrintable(creator.lastError()));
            return 1;
        }
        lines.line(c.name, t, bare);
    }
    return 0;
}
