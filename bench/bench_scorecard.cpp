// The score card of one group in a season-sized league: 5,000 golfers and 60,000 round records
// (40 events of 1,500 rounds). Times opening a card of four golfers (stored rounds found, grid
// and players list filled, window painted), computing the four rows to store, and saving them
// (four rows rewritten in one transaction), each beside a baseline run right before it: a bare
// SQLite read of the same four rows (one search per golfer), an empty window of the card's size,
// a bare split and sum of the same scores, and four bare UPDATE statements in one transaction.
//
//   build/bench/tolvane_bench_scorecard [golfers] [events] [runs]

#include "benchcommon.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "scorecard/cardrounds.h"
#include "scorecard/roundcalc.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "store/dbctrl.h"

#include <QDialog>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>
#include <memory>

namespace {

const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
constexpr qint64 kCourse = 1;

// Each of the 18 pars gets 0, 1 or 2 added, since bounded(3) returns 0 to 2, so a par 4 becomes 4,
// 5 or 6. The shared seeded generator gives the same cards on every run of the bench.
QString randomCard(QRandomGenerator &rng)
{
    QStringList holes;
    for (const QString &p : kPars.split(u','))
        holes << QString::number(p.toInt() + int(rng.bounded(3)));
    return holes.join(u',');
}

void fillSeason(int golfers, int events)
{
    QRandomGenerator rng(2026);
    {
        // The course goes in under its own transaction on the course data, scoped so it is
        // committed before the league data transaction below opens.
        DBCtrl::Transaction t(DBCtrl::CourseData());
        QSqlQuery q(DBCtrl::CourseData());
        // Two tees with the same pars and ranks but different rating and slope.
        q.prepare(QStringLiteral("INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
                                 "TeeSlope1, TeeColor2, TeePars2, TeeRanks2, TeeRating2, TeeSlope2) "
                                 "VALUES (?, 'Bench Links', '#FFFFFF', ?, ?, 71.5, 130, '#000000', ?, ?, 69.0, 120)"));
        q.addBindValue(kCourse);
        q.addBindValue(kPars);
        q.addBindValue(kRanks);
        q.addBindValue(kPars);
        q.addBindValue(kRanks);
        q.exec();
        t.commit();
    }
    // All golfers and rounds are written inside this one transaction, committed only after the
    // last round.
    DBCtrl::Transaction t(DBCtrl::VextData());
    QSqlQuery g(DBCtrl::VextData());
    g.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, TeePref1, TeePref2) VALUES (?,?,?,1,2)"));
    for (int i = 1; i <= golfers; ++i) {
        g.addBindValue(i);
        g.addBindValue(QStringLiteral("First%1").arg(i));
        g.addBindValue(QStringLiteral("Last%1").arg(i));
        g.exec();
    }
    QSqlQuery s(DBCtrl::VextData());
    s.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, DateOfRound, GrossScores, "
                             "netScores, WeeklyHdcps, WeeklyWinnings) VALUES (?, ?, ?, ?, 'May 5, 2026', ?, ?, '12.3', 0)"));
    // With the default 40 events this makes 60,000 round records, the count the summary line
    // prints as events * 1500.
    const int perEvent = 1500;
    for (int e = 1; e <= events; ++e)
        for (int k = 0; k < perEvent; ++k) {
            // The id stays in 1..golfers, and the 37-per-event shift changes which golfers open
            // each event: with 5,000 golfers, event 20 and k = 0 give 1 + 740 = 741.
            s.addBindValue(1 + (k + e * 37) % golfers);
            s.addBindValue(kCourse);
            s.addBindValue(e);
            // Division binds before modulo, so each four consecutive rounds share a group, and
            // groups run 1 to 30 and repeat: k 0..3 give 1, k 4..7 give 2, k 120 gives 1 again.
            s.addBindValue(1 + k / 4 % 30);
            const QString card = randomCard(rng);
            s.addBindValue(card);
            // The same card is stored as both gross and net scores.
            s.addBindValue(card);
            s.exec();
        }
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int events = argc > 2 ? atoi(argv[2]) : 40;
    const int runs = argc > 3 ? atoi(argv[3]) : 21;

    if (!Bench::newLeague())
        return 1;
    fillSeason(golfers, events);
    const std::shared_ptr<const myCourse> eventCourse =
        std::make_shared<myCourse>(*DBCtrl::getCourseRec(QString::number(kCourse)));

    // The group: four golfers of event 20 who have stored rounds there.
    const qint64 evID = 20;
    QStringList ids;
    {
        QSqlQuery q(DBCtrl::VextData());
        // The group is the first four of the event's rows by DataID; the card and the baselines
        // all use these ids.
        q.prepare(QStringLiteral("SELECT GolferID FROM PersScores WHERE EvID = ? ORDER BY DataID LIMIT 4"));
        q.addBindValue(evID);
        q.exec();
        while (q.next())
            ids << q.value(0).toString();
    }
    // Each id gets "^1" appended, the last one included: ids 741 and 742 give "741^1,742^1".
    const QString players = ids.join(QStringLiteral("^1,")) + QStringLiteral("^1");
    // One handicap per player, in the same order as ids.
    const QList<int> hdcps{3, 11, 18, 27};

    std::printf("score card, %d golfers, %d round records, four players, %d runs (median):\n", golfers,
                events * 1500, runs);
    const Bench::Lines lines{44, 3};

    // The baseline runs one prepared search per golfer and walks its rows without reading any
    // value.
    const double bareRead = Bench::medianMs(runs, [&] {
        for (const QString &id : ids) {
            QSqlQuery q(DBCtrl::VextData());
            q.prepare(QStringLiteral("SELECT * FROM PersScores WHERE GolferID = ? AND plCourseID = ? AND EvID = ?"));
            q.addBindValue(id.toLongLong());
            q.addBindValue(kCourse);
            q.addBindValue(evID);
            q.exec();
            while (q.next()) {
            }
        }
    });
    lines.line("bare read of the four rows (baseline)", bareRead);
    const double load = Bench::medianMs(runs, [&] {
        const auto rows = CardRounds(DBCtrl::VextData()).load(ids, kCourse, evID);
        // Aborts unless four rows come back with the first one present, so a failed load cannot
        // pass as a fast one.
        if (rows.size() != 4 || !rows.first())
            std::abort();
    });
    lines.line("stored rounds found (CardRounds::load)", load, bareRead);

    const double emptyWindow = Bench::medianMs(runs, [&] {
        QDialog d;
        d.setFixedSize(898, 260);
        Bench::showAndPaint(d);
    });
    lines.line("empty window of the card's size (baseline)", emptyWindow);
    const double bareCard = Bench::medianMs(runs, [&] {
        scoreCard card(false);
        // Empty players and handicaps leave only the card's own building and painting in the time.
        card.loadCard(QString(), {}, QStringLiteral("May 5, 2026"), evID, 1, false, eventCourse);
        Bench::showAndPaint(card);
    });
    lines.line("card without players, built and painted", bareCard, emptyWindow);
    std::unique_ptr<scoreCard> kept;
    // Each run builds a new card. Moving it into kept destroys the previous run's card, and the
    // last one stays for the calculation and save steps below.
    const double open = Bench::medianMs(runs, [&] {
        auto card = std::make_unique<scoreCard>(false);
        if (!card->loadCard(players, hdcps, QStringLiteral("May 5, 2026"), evID, 1, false, eventCourse))
            std::abort();
        Bench::showAndPaint(*card);
        kept = std::move(card);
    });
    // Opening both reads and paints, so it is set against the sum of the two baselines; the "(1)"
    // is explained at the end.
    lines.line("card of four opened, filled and painted (1)", open, bareRead + emptyWindow);
    // An empty total in the first row means the card was filled without its sums being computed.
    if (kept->mScoreBox()->cell(0, RoundCalc::kTotCol).isEmpty())
        std::abort();

    // The gross texts are taken once, outside the timing, so the baseline sums exactly what the
    // card holds.
    QStringList grossTexts;
    for (int r = 0; r < 4; ++r)
        grossTexts << RoundCalc::CalcGrossScores(kept->mScoreBox()->rowCells(r));
    const double bareSum = Bench::medianMs(runs, [&] {
        int total = 0;
        for (const QString &g : grossTexts)
            for (const QString &h : g.split(u','))
                total += h.toInt();
        if (total <= 0)
            std::abort();
    });
    lines.line("bare split and sum of the scores (baseline)", bareSum);
    // The sheet is built from the kept card: rows 0 to 3 are the players, row 4 is the pars row,
    // and every player plays tee "1".
    const double calc = Bench::medianMs(runs, [&] {
        RoundCalc::CardSheet s;
        s.course = eventCourse.get();
        s.courseID = kCourse;
        s.eventID = evID;
        s.playerIDs = ids;
        for (int r = 0; r < 4; ++r) {
            s.rows << kept->mScoreBox()->rowCells(r);
            s.tees << QStringLiteral("1");
            s.hdcps << QString::number(hdcps.at(r));
        }
        s.parsRow = kept->mScoreBox()->rowCells(4);
        for (int r = 0; r < 4; ++r)
            if (RoundCalc::roundRecord(s, r).record.weeklyHdcps.isEmpty())
                std::abort();
    });
    lines.line("four rows computed (RoundCalc::roundRecord)", calc, bareSum);

    const double bareWrite = Bench::medianMs(runs, [&] {
        DBCtrl::Transaction t(DBCtrl::VextData());
        // The bare write updates the same rows the card saves, by the card's roundIDs. Each column
        // is set to itself, so the data is unchanged but every row is still written.
        for (qint64 id : kept->roundIDs) {
            QSqlQuery q(DBCtrl::VextData());
            q.prepare(QStringLiteral("UPDATE PersScores SET GrossScores = GrossScores, WeeklyHdcps = WeeklyHdcps "
                                     "WHERE DataID = ?"));
            q.addBindValue(id);
            q.exec();
        }
        t.commit();
    });
    lines.line("bare update of four rows (baseline)", bareWrite);
    const double save = Bench::medianMs(runs, [&] {
        if (!kept->saveData())
            std::abort();
    });
    lines.line("card saved (four rows, one transaction)", save, bareWrite);
    kept->dataDirty = false;
    std::printf("  (1) against the bare read and the empty window together\n");
    return 0;
}
