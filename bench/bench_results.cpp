// The event statistics panel on a large event: 120 golfers with 18-hole cards, in a season of 40
// events (so every read walks 4,800 score records). Times each statistic as the panel computes
// and lists it (records read, tees looked up, rows filled with names and sorted), beside a bare
// SQLite read of the same rows as the baseline. The Stableford figure includes building and
// showing its points dialog, which is also timed on its own.
//
//   build/bench/tolvane_bench_results [golfers] [events] [runs]

#include "benchcommon.h"

#include "app/globals2.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "results/eventstats.h"
#include "results/getsbfpointsscrn.h"
#include "results/statresultsctr.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QDialog>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// A complete course: every tee with its colour, pars, ranks, rating and slope.
bool addCourse()
{
    QStringList columns{QStringLiteral("CourseID"), QStringLiteral("Name")};
    QVariantList values{1, QStringLiteral("Bench Links")};
    for (int tee = 1; tee <= 5; ++tee) {
        const QString n = QString::number(tee);
        columns << QStringLiteral("TeeColor") + n << QStringLiteral("TeePars") + n << QStringLiteral("TeeRanks") + n
                << QStringLiteral("TeeRating") + n << QStringLiteral("TeeSlope") + n;
        values << QStringLiteral("#FFFFFF") << kPars << kRanks << 66.0 + tee << 110 + 5 * tee;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(DBCtrl::CourseData());
    QSqlError error;
    if (!DBCtrl::execBound(q, QStringLiteral("INSERT INTO Courses (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')),
                           values, &error)) {
        std::fprintf(stderr, "course not stored: %s\n", qPrintable(error.text()));
        return false;
    }
    return true;
}

void fillSeason(int golfers, int events)
{
    QRandomGenerator rng(2026);
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery g(DBCtrl::VextData());
    g.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, TeePref1, TeePref2) VALUES (?,?,?,?,?)"));
    for (int i = 1; i <= golfers; ++i) {
        g.addBindValue(i);
        g.addBindValue(QStringLiteral("First%1").arg(i));
        g.addBindValue(QStringLiteral("Last%1").arg(i));
        g.addBindValue(i % 5);
        g.addBindValue(2);
        g.exec();
    }
    QSqlQuery s(DBCtrl::VextData());
    s.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores, netScores, "
                             "WeeklyWinnings) VALUES (?, 1, ?, ?, ?, 0)"));
    const QStringList pars = kPars.split(u',');
    for (int ev = 1; ev <= events; ++ev) {
        for (int i = 1; i <= golfers; ++i) {
            QStringList gross, net;
            for (const QString &p : pars) {
                const int score = p.toInt() + int(rng.bounded(-1, 4));
                gross << QString::number(score);
                net << QString::number(score - int(rng.bounded(0, 2)));
            }
            s.addBindValue(i);
            s.addBindValue(ev);
            s.addBindValue(gross.join(u','));
            s.addBindValue(net.join(u','));
            s.exec();
        }
    }
    t.commit();
}

// The bare read: the event's rows walked with their two score columns.
void bareRead(qint64 eventID)
{
    QSqlQuery q(DBCtrl::VextData());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM PersScores WHERE EvID = ?"));
    q.addBindValue(eventID);
    q.exec();
    qint64 chars = 0;
    while (q.next())
        chars += q.value(QStringLiteral("GrossScores")).toString().size() + q.value(QStringLiteral("GolferID")).toLongLong();
    if (chars < 0)
        std::puts("");
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 120;
    const int events = argc > 2 ? atoi(argv[2]) : 40;
    const int runs = argc > 3 ? atoi(argv[3]) : 11;

    if (!Bench::newLeague() || !addCourse())
        return 1;
    fillSeason(golfers, events);
    std::optional<QSqlQuery> course = DBCtrl::getCourseRec(QStringLiteral("1"));
    if (!course)
        return 1;
    const auto eventCourse = std::make_shared<myCourse>(*course);
    // The Stableford points dialog is confirmed at once, as by a press on Set.
    Modal::setHandler([](const Modal::Request &r) {
        if (auto *d = qobject_cast<QDialog *>(r.widget))
            d->accept();
        Modal::Answer a;
        a.accepted = true;
        return a;
    });

    const qint64 eventID = events / 2;
    statResultsCtr panel;
    panel.setCourse(eventCourse);
    panel.setEvInfo(QStringLiteral("Bench"), QString::number(eventID));
    panel.show();

    const double baseline = Bench::medianMs(runs, [&] { bareRead(eventID); });
    std::printf("statistics panel, event of %d golfers in a season of %d events, %d runs (median):\n", golfers,
                events, runs);
    const Bench::Lines lines{22};
    lines.line("bare read (baseline)", baseline);

    double all = 0;
    for (int stat = EventStats::LowScore; stat <= EventStats::Stableford; ++stat) {
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            panel.reinit();
            times << Bench::msOf([&] { panel.selectStatPop()->setCurrentIndex(stat); });
        }
        if (stat != EventStats::Skins && panel.statResultsLB()->rowCount() != golfers) {
            std::fprintf(stderr, "%s listed %d rows\n", qPrintable(EventStats::statNames().at(stat)),
                         panel.statResultsLB()->rowCount());
            return 1;
        }
        const double m = Bench::median(times);
        all += m;
        lines.line(qPrintable(EventStats::statNames().at(stat)), m, baseline);
    }
    lines.line("every statistic", all, baseline);

    // Stableford shows its points dialog before it computes: the dialog alone, built and shown.
    const double dialog = Bench::medianMs(runs, [] {
        getSBFPointsScrn d;
        Modal::exec(&d);
    });
    std::printf("  of which the Stableford points dialog: %.2f ms\n", dialog);
    return 0;
}
