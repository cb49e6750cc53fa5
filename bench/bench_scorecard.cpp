// The score card of one group in a season-sized league: 5,000 golfers and 60,000 round records
// (40 events of 1,500 rounds). Times opening a card of four golfers (stored rounds found, grid
// and players list filled, window painted), computing the four rows to store, and saving them
// (four rows rewritten in one transaction), each beside a baseline run right before it: a bare
// SQLite read of the same four rows (one search per golfer), an empty window of the card's size,
// a bare split and sum of the same scores, and four bare UPDATE statements in one transaction.
//
//   build/bench/tolvane_bench_scorecard [golfers] [events] [runs]

#include "app/app.h"
#include "app/globals2.h"
#include "courses/mycourse.h"
#include "scorecard/cardrounds.h"
#include "scorecard/roundcalc.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "store/dbctrl.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
constexpr qint64 kCourse = 1;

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
        DBCtrl::Transaction t(DBCtrl::CourseData());
        QSqlQuery q(DBCtrl::CourseData());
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
    const int perEvent = 1500;
    for (int e = 1; e <= events; ++e)
        for (int k = 0; k < perEvent; ++k) {
            s.addBindValue(1 + (k + e * 37) % golfers);
            s.addBindValue(kCourse);
            s.addBindValue(e);
            s.addBindValue(1 + k / 4 % 30);
            const QString card = randomCard(rng);
            s.addBindValue(card);
            s.addBindValue(card);
            s.exec();
        }
    t.commit();
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0.0 : v.at(v.size() / 2);
}

double timeRuns(int runs, const std::function<void()> &work)
{
    QList<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        ms << clock.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

void line(const char *what, double ms, double baseline)
{
    std::printf("  %-44s %8.3f ms", what, ms);
    if (baseline > 0)
        std::printf("  (%5.1f x baseline)", ms / baseline);
    std::printf("\n");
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
    app.isNewLaunch = false;
    const int golfers = argc > 1 ? atoi(argv[1]) : 5000;
    const int events = argc > 2 ? atoi(argv[2]) : 40;
    const int runs = argc > 3 ? atoi(argv[3]) : 21;

    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    if (!DBCtrl::createNewDBFile(QStringLiteral("Bench_2026")))
        return 1;
    fillSeason(golfers, events);
    Globals2::gCurCourse = std::make_shared<myCourse>(*DBCtrl::getCourseRec(QString::number(kCourse)));

    // The group: four golfers of event 20 who have stored rounds there.
    const qint64 evID = 20;
    QStringList ids;
    {
        QSqlQuery q(DBCtrl::VextData());
        q.prepare(QStringLiteral("SELECT GolferID FROM PersScores WHERE EvID = ? ORDER BY DataID LIMIT 4"));
        q.addBindValue(evID);
        q.exec();
        while (q.next())
            ids << q.value(0).toString();
    }
    const QString players = ids.join(QStringLiteral("^1,")) + QStringLiteral("^1");
    const QList<int> hdcps{3, 11, 18, 27};

    std::printf("score card, %d golfers, %d round records, four players, %d runs (median):\n", golfers,
                events * 1500, runs);

    const double bareRead = timeRuns(runs, [&] {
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
    line("bare read of the four rows (baseline)", bareRead, 0);
    const double load = timeRuns(runs, [&] {
        const auto rows = CardRounds(DBCtrl::VextData()).load(ids, kCourse, evID);
        if (rows.size() != 4 || !rows.first())
            std::abort();
    });
    line("stored rounds found (CardRounds::load)", load, bareRead);

    const double emptyWindow = timeRuns(runs, [&] {
        QDialog d;
        d.setFixedSize(898, 260);
        d.show();
        d.repaint();
        QCoreApplication::processEvents();
    });
    line("empty window of the card's size (baseline)", emptyWindow, 0);
    const double bareCard = timeRuns(runs, [&] {
        scoreCard card(false);
        card.loadCard(QString(), {}, QStringLiteral("May 5, 2026"), evID, 1, false);
        card.show();
        card.repaint();
        QCoreApplication::processEvents();
    });
    line("card without players, built and painted", bareCard, emptyWindow);
    std::unique_ptr<scoreCard> kept;
    const double open = timeRuns(runs, [&] {
        auto card = std::make_unique<scoreCard>(false);
        if (!card->loadCard(players, hdcps, QStringLiteral("May 5, 2026"), evID, 1, false))
            std::abort();
        card->show();
        card->repaint();
        QCoreApplication::processEvents();
        kept = std::move(card);
    });
    line("card of four opened, filled and painted (1)", open, bareRead + emptyWindow);
    if (kept->mScoreBox()->cell(0, RoundCalc::kTotCol).isEmpty())
        std::abort();

    QStringList grossTexts;
    for (int r = 0; r < 4; ++r)
        grossTexts << RoundCalc::CalcGrossScores(kept->mScoreBox()->rowCells(r));
    const double bareSum = timeRuns(runs, [&] {
        int total = 0;
        for (const QString &g : grossTexts)
            for (const QString &h : g.split(u','))
                total += h.toInt();
        if (total <= 0)
            std::abort();
    });
    line("bare split and sum of the scores (baseline)", bareSum, 0);
    const double calc = timeRuns(runs, [&] {
        RoundCalc::CardSheet s;
        s.course = Globals2::gCurCourse.get();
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
    line("four rows computed (RoundCalc::roundRecord)", calc, bareSum);

    const double bareWrite = timeRuns(runs, [&] {
        DBCtrl::Transaction t(DBCtrl::VextData());
        for (qint64 id : kept->roundIDs) {
            QSqlQuery q(DBCtrl::VextData());
            q.prepare(QStringLiteral("UPDATE PersScores SET GrossScores = GrossScores, WeeklyHdcps = WeeklyHdcps "
                                     "WHERE DataID = ?"));
            q.addBindValue(id);
            q.exec();
        }
        t.commit();
    });
    line("bare update of four rows (baseline)", bareWrite, 0);
    const double save = timeRuns(runs, [&] {
        if (!kept->saveData())
            std::abort();
    });
    line("card saved (four rows, one transaction)", save, bareWrite);
    kept->dataDirty = false;
    std::printf("  (1) against the bare read and the empty window together\n");
    return 0;
}
