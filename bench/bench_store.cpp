// Times the data store on a league of season size: 5,000 golfers, 40 events, 60,000 round
// records, and a course database of 500 courses; saving a new golfer also on a league ten times
// that size (50,000 golfers, 600,000 round records). Beside the program's lookups and saves run
// bare SQLite baselines doing the same reads and writes. Everything happens in a temporary folder.

#include "benchcommon.h"

#include "app/globals2.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "store/dbctrl.h"
#include "store/golferrecord.h"
#include "store/golferstore.h"
#include "store/partidict.h"

#include <QFile>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kGolfers = 5000;
constexpr int kEvents = 40;
constexpr int kRounds = 60000;
constexpr int kCourses = 500;
const QString kLeague = QStringLiteral("Bench_2026.sqlite");
// The large league, built when a benchmark first needs it.
constexpr int kBigGolfers = 50000;
constexpr int kBigRounds = 600000;
constexpr int kBigEvents = 400;
const QString kBigLeague = QStringLiteral("Bench_Big_2026.sqlite");

QString pars() { return QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"); }

// Fills the league open now: golfers, events and round records (each golfer with three partners).
void fillLeague(int golfers, int events, int rounds)
{
    QSqlDatabase db = DBCtrl::VextData();
    db.transaction();
    QSqlQuery g(db);
    g.prepare("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, Gender, TeePref1, TeePref2, UDef1) "
              "VALUES (?,?,?,?,?,?,?,?)");
    for (int i = 1; i <= golfers; ++i) {
        g.bindValue(0, i);
        g.bindValue(1, QStringLiteral("First%1").arg(i));
        g.bindValue(2, QStringLiteral("Last%1").arg(i % 1200));
        g.bindValue(3, QString::number((i % 300) / 10.0, 'f', 1));
        g.bindValue(4, i % 3 ? QStringLiteral("M") : QStringLiteral("F"));
        g.bindValue(5, i % 5);
        g.bindValue(6, 2);
        g.bindValue(7, QStringLiteral("Team %1").arg(i % 12));
        Bench::check(g.exec(), g);
    }
    QSqlQuery e(db);
    e.prepare("INSERT INTO Events (recID, EventName, CourseID, EventDate, HoleTot, ParticList, Groups, isFinal) "
              "VALUES (?,?,?,?,?,?,?,?)");
    for (int i = 1; i <= events; ++i) {
        e.bindValue(0, i);
        e.bindValue(1, QStringLiteral("Week %1").arg(i));
        e.bindValue(2, QString::number(i % 25 + 1));
        e.bindValue(3, QStringLiteral("Friday, May 1, 2026"));
        e.bindValue(4, 0);
        e.bindValue(5, QStringLiteral("12^8,14^10"));
        e.bindValue(6, QStringLiteral("1^8^3,2^9^3,3^12^3,4^5^3\t5^8^3,6^9^3"));
        e.bindValue(7, i % 2);
        Bench::check(e.exec(), e);
    }
    QSqlQuery r(db);
    r.prepare("INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, DateOfRound, GrossScores, netScores, "
              "scoresByPar, scoreDist, WeeklyHdcps, Partners, WeeklyWinnings) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 0; i < rounds; ++i) {
        const int golfer = i % golfers + 1;
        const int event = i / (rounds / events) + 1;
        r.bindValue(0, golfer);
        r.bindValue(1, event % 25 + 1);
        r.bindValue(2, event);
        r.bindValue(3, (i % 1500) / 4 % 30 + 1);
        r.bindValue(4, QStringLiteral("Friday, May 1, 2026"));
        r.bindValue(5, QStringLiteral("5,4,3,6,5,4,4,5,4,5,4,3,6,5,4,4,5,4"));
        r.bindValue(6, QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"));
        r.bindValue(7, QStringLiteral("4/14,10/44,4/22,"));
        r.bindValue(8, QStringLiteral("0,1,8,6,2,1,0"));
        r.bindValue(9, QStringLiteral("12.4"));
        r.bindValue(10, QStringLiteral("%1,%2,%3").arg(golfer % golfers + 1).arg((golfer + 1) % golfers + 1)
                            .arg((golfer + 2) % golfers + 1));
        r.bindValue(11, 5.0);
        Bench::check(r.exec(), r);
    }
    db.commit();
}

void buildData()
{
    if (!Bench::newLeague(kLeague))
        std::exit(1);

    QSqlDatabase crs = DBCtrl::CourseData();
    crs.transaction();
    QSqlQuery c(crs);
    c.prepare("INSERT INTO Courses (CourseID, Name, City, URating, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
              "TeeSlope1, TeePars3, TeeRanks3, TeeRating3, TeeSlope3) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 1; i <= kCourses; ++i) {
        const QVariantList v{i, QStringLiteral("Course %1").arg(i), QStringLiteral("Town"), 5, QStringLiteral("White"),
                             pars(), QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18"), 70.1, 121,
                             pars(), QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18"), 72.3, 130};
        for (int k = 0; k < v.size(); ++k)
            c.bindValue(k, v.at(k));
        Bench::check(c.exec(), c);
    }
    crs.commit();
    fillLeague(kGolfers, kEvents, kRounds);
    DBCtrl::closeAll();
}

void openBoth()
{
    if (!Bench::openLeague(kLeague))
        std::exit(1);
}

// Opens the league of `golfers` golfers (building the large one the first time).
void useLeague(int golfers)
{
    static bool bigBuilt = false;
    if (golfers == kBigGolfers && !bigBuilt) {
        if (!DBCtrl::createNewDBFile(kBigLeague))
            std::exit(1);
        fillLeague(kBigGolfers, kBigEvents, kBigRounds);
        bigBuilt = true;
        return;
    }
    if (!DBCtrl::openLeagueDB(golfers == kBigGolfers ? kBigLeague : kLeague))
        std::exit(1);
}

// A plain SQLite connection of its own to a file of the data folder, for the baselines.
class BareDB
{
public:
    explicit BareDB(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    ~BareDB()
    {
        for (sqlite3_stmt *s : stmts_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db_));
            std::exit(1);
        }
        stmts_.push_back(s);
        return s;
    }
    void exec(const char *sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *db_ = nullptr;
    std::vector<sqlite3_stmt *> stmts_;
};

// Reads every column of the rows a bound statement finds, as the program's record would hold them.
int64_t readRows(sqlite3_stmt *s)
{
    int64_t sum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int n = sqlite3_column_count(s);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER: sum += sqlite3_column_int64(s, i); break;
            case SQLITE_FLOAT: sum += int64_t(sqlite3_column_double(s, i)); break;
            case SQLITE_TEXT:
                sum += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                                         sqlite3_column_bytes(s, i)).size();
                break;
            default: break;
            }
        }
    }
    sqlite3_reset(s);
    return sum;
}

QString golfer(int &n) { n = n % kGolfers + 1; return QString::number(n); }
QString course(int &n) { n = n % kCourses + 1; return QString::number(n); }
QString event(int &n) { n = n % kEvents + 1; return QString::number(n); }

void BM_OpenDatabases(benchmark::State &state)
{
    for (auto _ : state) {
        DBCtrl::closeAll();
        openBoth();
    }
}
BENCHMARK(BM_OpenDatabases)->Unit(benchmark::kMicrosecond);

void BM_getCourseRec(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DBCtrl::getCourseRec(course(n)));
}
BENCHMARK(BM_getCourseRec)->Unit(benchmark::kMicrosecond);

void BM_getCourseRec_all(benchmark::State &state)
{
    for (auto _ : state) {
        auto q = DBCtrl::getCourseRec(QStringLiteral("0"));
        int rows = 0;
        do { ++rows; } while (q->next());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_getCourseRec_all)->Unit(benchmark::kMicrosecond);

void BM_getPersRec(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DBCtrl::getPersRec(golfer(n)));
}
BENCHMARK(BM_getPersRec)->Unit(benchmark::kMicrosecond);

// The same two reads by id, bare: one statement prepared once, every column read.
void BM_bare_persRow(benchmark::State &state)
{
    BareDB bare(DBCtrl::vextDataFile());
    sqlite3_stmt *s = bare.prepare("SELECT * FROM PersData WHERE GolferID = ?");
    int n = 0;
    for (auto _ : state) {
        golfer(n);
        sqlite3_bind_int64(s, 1, n);
        benchmark::DoNotOptimize(readRows(s));
    }
}
BENCHMARK(BM_bare_persRow)->Unit(benchmark::kMicrosecond);

void BM_bare_courseRow(benchmark::State &state)
{
    BareDB bare(DBCtrl::crsFol());
    sqlite3_stmt *s = bare.prepare("SELECT * FROM Courses WHERE CourseID = ?");
    int n = 0;
    for (auto _ : state) {
        course(n);
        sqlite3_bind_int64(s, 1, n);
        benchmark::DoNotOptimize(readRows(s));
    }
}
BENCHMARK(BM_bare_courseRow)->Unit(benchmark::kMicrosecond);

void BM_getPlayRecFromGolferID(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DBCtrl::getPlayRecFromGolferID(golfer(n)));
}
BENCHMARK(BM_getPlayRecFromGolferID)->Unit(benchmark::kMicrosecond);

void BM_checkForDuplName(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        golfer(n);
        benchmark::DoNotOptimize(DBCtrl::checkForDuplName(QStringLiteral("First%1").arg(n),
                                                          QStringLiteral("Last%1").arg(n % 1200)));
    }
}
BENCHMARK(BM_checkForDuplName)->Unit(benchmark::kMicrosecond);

#define LOOKUP_BY(name, call)                                   \
    void BM_##name(benchmark::State &state)                     \
    {                                                           \
        [[maybe_unused]] int n = 0;                             \
        for (auto _ : state)                                    \
            benchmark::DoNotOptimize(call);                     \
    }                                                           \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond);

LOOKUP_BY(getTeePos, DBCtrl::getTeePos(golfer(n), 1))
LOOKUP_BY(getHdcpIndex, DBCtrl::getHdcpIndex(golfer(n)))
LOOKUP_BY(getPartnerList, DBCtrl::getPartnerList(golfer(n)))
LOOKUP_BY(getGolferNameFromIdx, DBCtrl::getGolferNameFromIdx(golfer(n)))
LOOKUP_BY(getPlayersSCName, DBCtrl::getPlayersSCName(golfer(n)))
LOOKUP_BY(getPlayersTeePref, DBCtrl::getPlayersTeePref(golfer(n)))
LOOKUP_BY(getSelectedCrsPars, DBCtrl::getSelectedCrsPars(course(n), QStringLiteral("1")))
LOOKUP_BY(getSelectedCrsRanks, DBCtrl::getSelectedCrsRanks(course(n), QStringLiteral("3")))
LOOKUP_BY(isEventFinalized, DBCtrl::isEventFinalized(event(n)))
LOOKUP_BY(countACourseInEvents, DBCtrl::countACourseInEvents(QString::number(n++ % 25 + 1)))
LOOKUP_BY(getGrossScsByEvID, DBCtrl::getGrossScsByEvID(event(n), n % 30 + 1))
LOOKUP_BY(getAllGolfersFullName, DBCtrl::getAllGolfersFullName())
LOOKUP_BY(getCourseName, DBCtrl::getCourseName(course(n)))
LOOKUP_BY(countFinalEvents, DBCtrl::countFinalEvents())
// an event id that is not stored, so the data stay as built
LOOKUP_BY(deleteEvent, DBCtrl::deleteEvent(QString::number(1000 + n++)))
LOOKUP_BY(nextGolferID, DBCtrl::nextGolferID())
LOOKUP_BY(nextEventID, DBCtrl::nextEventID())
LOOKUP_BY(nextCourseID, DBCtrl::nextCourseID())

// Saving a new golfer as the golfer editor's Save does (GolferStore::insert: a new id, the row, the
// commit) on the season-size league and on one ten times its size. The largest id the league
// refers to is found once when the league has been opened (the first save does it); every save
// after that costs the same at any size.
GolferRecord newGolfer()
{
    GolferRecord g;
    g.firstName = QStringLiteral("New");
    g.lastName = QStringLiteral("Golfer");
    g.hdcpIndex = 36.4;
    return g;
}

void BM_saveNewGolfer(benchmark::State &state)
{
    useLeague(int(state.range(0)));
    const GolferStore store(DBCtrl::VextData());
    if (DBCtrl::nextGolferID() < 1)
        std::exit(1);
    for (auto _ : state) {
        GolferRecord g = newGolfer();
        if (!store.insert(g))
            state.SkipWithError("not saved");
    }
    useLeague(kGolfers);
}
BENCHMARK(BM_saveNewGolfer)->Arg(kGolfers)->Arg(kBigGolfers)->Iterations(200)->Unit(benchmark::kMillisecond);

// The first save after the league was opened, which reads every reference once.
void BM_firstSaveAfterOpening(benchmark::State &state)
{
    useLeague(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        useLeague(int(state.range(0)));
        const GolferStore store(DBCtrl::VextData());
        GolferRecord g = newGolfer();
        state.ResumeTiming();
        if (!store.insert(g))
            state.SkipWithError("not saved");
    }
    useLeague(kGolfers);
}
BENCHMARK(BM_firstSaveAfterOpening)->Arg(kGolfers)->Arg(kBigGolfers)->Iterations(20)->Unit(benchmark::kMillisecond);

// The bare save beside it: one transaction that takes the largest stored id and inserts the row.
void BM_bare_saveNewGolfer(benchmark::State &state)
{
    useLeague(int(state.range(0)));
    const QString file = DBCtrl::vextDataFile();
    {
        BareDB bare(file);
        sqlite3_stmt *maxId = bare.prepare("SELECT MAX(GolferID) FROM PersData");
        sqlite3_stmt *insert = bare.prepare(
            "INSERT INTO PersData (GolferID, FName, LName, Street, City, State, Zip, Email, Phone1, Phone2, HdcpIndex, "
            "Birthdate, Age, Gender, TeePref1, TeePref2, UDef1, UDef2, UDef3) "
            "VALUES (?,'New','Golfer','','','','','','','','36.4','','','M',0,0,'','','')");
        for (auto _ : state) {
            bare.exec("BEGIN");
            sqlite3_step(maxId);
            const sqlite3_int64 id = sqlite3_column_int64(maxId, 0) + 1;
            sqlite3_reset(maxId);
            sqlite3_bind_int64(insert, 1, id);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("not saved");
            sqlite3_reset(insert);
            bare.exec("COMMIT");
        }
    }
    useLeague(kGolfers);
}
BENCHMARK(BM_bare_saveNewGolfer)->Arg(kGolfers)->Arg(kBigGolfers)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_gCreatePartiDict(benchmark::State &state)
{
    for (auto _ : state) {
        Globals2::gCreatePartiDict();
        benchmark::DoNotOptimize(Globals2::gPartiDict.size());
    }
}
BENCHMARK(BM_gCreatePartiDict)->Unit(benchmark::kMillisecond);

void printPlans()
{
    const struct { const char *what; QSqlDatabase db; const char *sql; } plans[] = {
        {"golfer by id", DBCtrl::VextData(), "SELECT * FROM PersData WHERE GolferID = ?"},
        {"event by id", DBCtrl::VextData(), "SELECT isFinal FROM Events WHERE recID = ?"},
        {"course by id", DBCtrl::CourseData(), "SELECT * FROM Courses WHERE CourseID = ?"},
    };
    for (const auto &p : plans) {
        QSqlQuery q(p.db);
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(p.sql));
        q.addBindValue(1);
        q.exec();
        while (q.next())
            std::printf("plan, %s: %s\n", p.what, qPrintable(q.value(3).toString()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    Bench::Program program(argc, argv);
    // Nothing may wait for a click: every prompt is printed and answered with its default.
    Modal::setHandler([](const Modal::Request &r) {
        std::fprintf(stderr, "prompt: %s\n", qPrintable(r.message));
        Modal::Answer a;
        a.button = 1;
        return a;
    });

    buildData();
    openBoth();
    // The current course, as an event window sets it; the record read is let go at once, so no
    // read of the course database stays open while the benchmarks run.
    Globals2::gCurCourse = std::make_shared<myCourse>(*DBCtrl::getCourseRec(QStringLiteral("1")));
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBCtrl::closeAll();
    return 0;
}
