// Finalising an event of 120 golfers (their new handicap indexes from their newest differentials,
// and the event marked final) in a league of 5,000 golfers whose season holds 40 events of every
// golfer (1x, 200,000 rounds), then 4 and 16 times as many rounds. The baseline is one bare walk
// of the rounds' GolferID and WeeklyHdcps; the figure is the ratio to it (goal: at most 2).
//
//   build/bench/tolvane_bench_finalize [runs]

#include "benchcommon.h"

#include "events/eventfinalizer.h"
#include "store/dbctrl.h"

#include <QSqlQuery>
#include <QVariant>
#include <cstdio>

namespace {

constexpr int kGolfers = 5000;
constexpr int kSeasonEvents = 40;
constexpr int kEventGolfers = 120;

void fillRoster()
{
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2) "
                             "VALUES (?, ?, ?, ?, 0, 1)"));
    for (int i = 1; i <= kGolfers; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("First%1").arg(i));
        q.addBindValue(QStringLiteral("Last%1").arg(i));
        q.addBindValue((i % 300) / 10.0);
        Bench::check(q.exec(), q);
    }
    QSqlQuery e(DBCtrl::VextData());
    Bench::check(e.exec(QStringLiteral("INSERT INTO Events (recID, EventName, CourseID, EventDate, HoleTot, isFinal) "
                                       "VALUES (1, 'Bench Day', '1', 'May 2, 2026', 0, 0)")),
                 e);
    t.commit();
}

// Events `from` to `to` (1-based), one round of every golfer each, in event order.
void addSeasonEvents(int from, int to)
{
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, WeeklyHdcps) "
                             "VALUES (?, 1, ?, 1, ?)"));
    for (int ev = from; ev <= to; ++ev)
        for (int g = 1; g <= kGolfers; ++g) {
            q.addBindValue(g);
            q.addBindValue(ev);
            q.addBindValue(QStringLiteral("%1.%2").arg((g + ev) % 36, 2, 10, QLatin1Char('0')).arg(ev % 10));
            Bench::check(q.exec(), q);
        }
    t.commit();
}

double bareWalk()
{
    return Bench::msOf([] {
        QSqlQuery q(DBCtrl::VextData());
        q.setForwardOnly(true);
        Bench::check(q.exec(QStringLiteral("SELECT GolferID, WeeklyHdcps FROM PersScores")), q);
        qint64 sum = 0;
        while (q.next())
            sum += q.value(0).toLongLong() + q.value(1).toString().size();
        if (sum == 42)
            std::puts("");
    });
}

double finalising(const QList<qint64> &golfers)
{
    QSqlQuery reset(DBCtrl::VextData());
    Bench::check(reset.exec(QStringLiteral("UPDATE Events SET isFinal = 0 WHERE recID = 1")), reset);
    EventFinalizer::Result res;
    const double ms = Bench::msOf([&] { res = EventFinalizer::league(5).finalize(1, golfers); });
    if (res.outcome != EventFinalizer::Outcome::Finalised || res.indexesWritten.size() != golfers.size()) {
        std::fprintf(stderr, "finalising failed: %s\n", qPrintable(res.error.text()));
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 5;
    if (!Bench::newLeague())
        return 1;
    fillRoster();
    // The event's golfers spread over the roster.
    QList<qint64> golfers;
    for (int i = 0; i < kEventGolfers; ++i)
        golfers << 1 + qint64(i) * (kGolfers / kEventGolfers);

    std::printf("Finalising %d golfers, %d golfers x %d events a season (%d runs, medians)\n", kEventGolfers,
                kGolfers, kSeasonEvents, runs);
    const Bench::Lines lines{.width = 40, .msDecimals = 1, .ratioDecimals = 2, .against = "one walk"};
    int events = 0;
    for (const int scale : {1, 4, 16}) {
        addSeasonEvents(events + 1, kSeasonEvents * scale);
        events = kSeasonEvents * scale;
        QList<double> walk, fin;
        for (int run = 0; run < runs; ++run) {
            walk << bareWalk();
            fin << finalising(golfers);
        }
        const double base = Bench::median(walk);
        const QByteArray what = QStringLiteral("%1x: %2 rounds").arg(scale).arg(qint64(events) * kGolfers).toUtf8();
        lines.line((what + " walk").constData(), base);
        lines.line((what + " finalising").constData(), Bench::median(fin), base);
    }
    return 0;
}
