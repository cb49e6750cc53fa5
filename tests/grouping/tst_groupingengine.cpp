/*
 * Tests for the grouping engine. Each creator takes golfer facts and a seed,
 * getTotalGroupsNeeded(n) sets the group sizes, and acquireGroups then splits the participant list
 * and any boxes into comma-joined groups. Facts come from fixed tables or, in storedFacts, from
 * the league database. The tests cover the sizes for each golfer count, where threesomes go, list
 * and scrambled order, golfers already placed in boxes, handicap and partner choices, and bad
 * indexes. acquireGroups returns no list on failure, and lastError() then holds a reason.
 */
#include "grouping/golferfacts.h"
#include "grouping/groupcreator.h"
#include "grouping/groupingengine.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"

#include <QRandomGenerator>
#include <QSet>

Q_DECLARE_METATYPE(groupOptions)

namespace {

// Inclusive range of numeric ids: ids(3, 5) gives "3", "4", "5", and from > to gives an empty
// list.
QStringList ids(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// Field order is doScramble, considerPartners, considerHdcp, place3s; doScramble 1 keeps the
// participant list order and 0 scrambles it, as listOrder shows.
groupOptions opts(qint64 scramble, qint64 partners, qint64 hdcp, qint64 threes)
{
    return groupOptions{scramble, partners, hdcp, threes};
}

// Facts for golfers 1..n drawn from seed n: indexes from -3 to 40, a season of partner history.
// Made once per n and copied for every run.
std::unique_ptr<FixedGolferFacts> randomFacts(int n, int events = 40)
{
    // Cache keyed by golfer count, so all 54 option rows of a test see the same facts for the same
    // n.
    static QHash<int, FixedGolferFacts> made;
    if (made.contains(n))
        return std::make_unique<FixedGolferFacts>(made.value(n));
    // Takes the slot before filling it; only the copy made at the end leaves the function.
    FixedGolferFacts *f = &made[n];
    // Seeding with n makes the facts depend on the golfer count alone.
    QRandomGenerator rng{quint32(n)};
    for (int i = 1; i <= n; ++i) {
        // bounded(-30, 400) yields -30..399, so the index runs from -3.0 to 39.9 in tenths.
        f->indexes.insert(QString::number(i), double(rng.bounded(-30, 400)) / 10.0);
        QStringList history;
        // Three partner ids per event, each drawn from 1..n, so a golfer's history may list
        // himself and repeats.
        for (int e = 0; e < events; ++e)
            for (int k = 0; k < 3; ++k)
                history << QString::number(1 + rng.bounded(n));
        f->partners.insert(QString::number(i), history.join(u','));
    }
    // Every one of the events counts as final here, which switches on the partner criteria.
    f->finalEvents = events;
    return std::make_unique<FixedGolferFacts>(*f);
}

// Every golfer of `everyone` stands in exactly one group, no group holds more than four, and
// there are at most 30 groups.
void checkPlacement(const QStringList &groups, const QStringList &everyone)
{
    // Thirty foursomes make 120 golfers, the most the engine places.
    QVERIFY(groups.size() <= 30);
    QStringList placed;
    for (const QString &g : groups) {
        // SkipEmptyParts lets an empty group string count as zero members.
        const QStringList members = g.split(u',', Qt::SkipEmptyParts);
        QVERIFY2(members.size() <= 4, qPrintable(g));
        placed << members;
    }
    // Set size equal to list size means no golfer appears twice.
    QCOMPARE(QSet<QString>(placed.begin(), placed.end()).size(), placed.size());
    // Sorted copies compare the placed golfers against everyone, whatever the group order.
    QStringList a = placed, b = everyone;
    a.sort();
    b.sort();
    QCOMPARE(a, b);
}

// Two order choices by three partner, three handicap and three threesome choices give 54
// combinations.
QList<groupOptions> allOptions()
{
    QList<groupOptions> out;
    for (qint64 s = 0; s <= 1; ++s)
        for (qint64 p = 0; p <= 2; ++p)
            for (qint64 h = 0; h <= 2; ++h)
                for (qint64 t = 0; t <= 2; ++t)
                    out << opts(s, p, h, t);
    return out;
}

} // namespace

class TestGroupingEngine : public QObject
{
    Q_OBJECT
private slots:
    void groupSizes_data()
    {
        QTest::addColumn<int>("golfers");
        QTest::addColumn<QList<int>>("sizes");
        // No golfers gives no groups at all.
        QTest::newRow("0") << 0 << QList<int>();
        // One to three golfers still get one threesome, which stays partly empty.
        QTest::newRow("1") << 1 << QList<int>{3};
        QTest::newRow("2") << 2 << QList<int>{3};
        QTest::newRow("3") << 3 << QList<int>{3};
        QTest::newRow("4") << 4 << QList<int>{4};
        // Five golfers get two threesomes, not a foursome and a single.
        QTest::newRow("5") << 5 << QList<int>{3, 3};
        QTest::newRow("6") << 6 << QList<int>{3, 3};
        QTest::newRow("7") << 7 << QList<int>{3, 4};
        QTest::newRow("8") << 8 << QList<int>{4, 4};
        QTest::newRow("9") << 9 << QList<int>{3, 3, 3};
        QTest::newRow("10") << 10 << QList<int>{3, 3, 4};
        QTest::newRow("11") << 11 << QList<int>{3, 4, 4};
        QTest::newRow("12") << 12 << QList<int>{4, 4, 4};
        QTest::newRow("13") << 13 << QList<int>{3, 3, 3, 4};
        // 118 = 2 * 3 + 28 * 4, so only two threesomes are needed.
        QList<int> sizes118{3, 3};
        sizes118 << QList<int>(28, 4);
        QTest::newRow("118") << 118 << sizes118;
        QTest::newRow("120") << 120 << QList<int>(30, 4);
        // 121 golfers are still capped at thirty foursomes; acquireGroups then fails, as
        // fewGolfers checks.
        QTest::newRow("121: thirty groups at most") << 121 << QList<int>(30, 4);
    }
    void groupSizes()
    {
        QFETCH(int, golfers);
        QFETCH(QList<int>, sizes);
        // Empty facts and seed 1: sizes depend only on the count.
        groupCreator creator(std::make_unique<FixedGolferFacts>(), 1);
        // getTotalGroupsNeeded both returns the group count and stores the sizes read back by
        // groupTotals.
        QCOMPARE(creator.getTotalGroupsNeeded(golfers), int(sizes.size()));
        QCOMPARE(creator.groupTotals(), sizes);
        QCOMPARE(creator.numOfThreesomes(), int(sizes.count(3)));
    }

    void threesomePlacement()
    {
        QList<int> sizes{3, 3, 3, 4};
        // Reverses the list in place.
        GroupingEngine::reverseTotalsArray(sizes);
        QCOMPARE(sizes, QList<int>({4, 3, 3, 3}));

        // Last: the runs keep the order they left, as the window's engine does.
        groupCreator creator(std::make_unique<FixedGolferFacts>(), 7);
        // 13 golfers give sizes 3, 3, 3, 4.
        creator.getTotalGroupsNeeded(13);
        // With place3s 1 and list order, the foursome fills first and the three threesomes follow.
        const std::optional<QStringList> last = creator.acquireGroups(ids(1, 13), opts(1, 0, 0, 1), {});
        QVERIFY(last);
        QCOMPARE(*last, QStringList({"1,2,3,4", "5,6,7", "8,9,10", "11,12,13"}));
        // Scattered: the sizes are shuffled, not changed.
        creator.getTotalGroupsNeeded(21);
        // 21 golfers give three threesomes and three foursomes.
        const std::optional<QStringList> scattered = creator.acquireGroups(ids(1, 21), opts(1, 0, 0, 2), {});
        QVERIFY(scattered);
        // After acquiring, groupTotals holds the shuffled sizes; sorting shows the same multiset.
        QList<int> sorted = creator.groupTotals();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QList<int>({3, 3, 3, 4, 4, 4}));
        // Each returned group's member count matches the size at the same position.
        for (int i = 0; i < scattered->size(); ++i)
            QCOMPARE(int(scattered->at(i).split(u',').size()), creator.groupTotals().at(i));
    }

    // Every count of golfers from 1 to 120 under every choice of options: every golfer once, the
    // groups as large as their sizes, and the same seed giving the same groups.
    void everyGolferOnce_data()
    {
        QTest::addColumn<groupOptions>("options");
        // One row per combination, 54 in all.
        for (const groupOptions &o : allOptions())
            QTest::addRow("scramble %lld partners %lld hdcp %lld threesomes %lld", o.doScramble, o.considerPartners,
                          o.considerHdcp, o.place3s)
                << o;
    }
    void everyGolferOnce()
    {
        QFETCH(groupOptions, options);
        // Each row runs 120 golfer counts, so every count meets every combination.
        for (int n = 1; n <= 120; ++n) {
            const QStringList golfers = ids(1, n);
            // Two creators with the same facts and seed must produce identical groups.
            groupCreator a(randomFacts(n), 1000 + n);
            groupCreator b(randomFacts(n), 1000 + n);
            a.getTotalGroupsNeeded(n);
            b.getTotalGroupsNeeded(n);
            const std::optional<QStringList> groups = a.acquireGroups(golfers, options, {});
            QVERIFY2(groups, qPrintable(QString::number(n)));
            checkPlacement(*groups, golfers);
            QCOMPARE(groups->size(), a.groupTotals().size());
            // For 1, 2 and 5 golfers the sizes ask for more seats than there are golfers, so the
            // last group is short.
            if (n != 1 && n != 2 && n != 5)
                for (int i = 0; i < groups->size(); ++i)
                    QCOMPARE(int(groups->at(i).split(u',').size()), a.groupTotals().at(i));
            // Determinism: the second creator's groups must equal the first's.
            QCOMPARE(b.acquireGroups(golfers, options, {}), groups);
        }
    }

    void fewGolfers()
    {
        groupCreator creator(std::make_unique<FixedGolferFacts>(), 3);
        creator.getTotalGroupsNeeded(5);
        // Five golfers in list order: the second threesome gets only two golfers.
        QCOMPARE(creator.acquireGroups(ids(1, 5), opts(1, 0, 0, 0), {}), QStringList({"1,2,3", "4,5"}));
        creator.getTotalGroupsNeeded(0);
        // Zero golfers yield an empty list, not a failure.
        QCOMPARE(creator.acquireGroups({}, opts(0, 1, 1, 0), {}), QStringList());
        creator.getTotalGroupsNeeded(121);
        // 121 golfers exceed 120 seats, so there is no result and lastError() explains why.
        QVERIFY(!creator.acquireGroups(ids(1, 121), opts(0, 0, 0, 0), {}));
        QVERIFY(!creator.lastError().isEmpty());
    }

    void listOrder()
    {
        groupCreator creator(std::make_unique<FixedGolferFacts>(), 3);
        creator.getTotalGroupsNeeded(10);
        // Ten golfers get sizes 3, 3, 4, filled front to back in list order.
        QCOMPARE(creator.acquireGroups(ids(1, 10), opts(1, 0, 0, 0), {}),
                 QStringList({"1,2,3", "4,5,6", "7,8,9,10"}));
        // Scrambled: the same golfers in another order, and the same order for the same seed.
        groupCreator x(std::make_unique<FixedGolferFacts>(), 11), y(std::make_unique<FixedGolferFacts>(), 11);
        // Forty golfers make ten foursomes under a shared seed 11.
        x.getTotalGroupsNeeded(40);
        y.getTotalGroupsNeeded(40);
        const std::optional<QStringList> gx = x.acquireGroups(ids(1, 40), opts(0, 0, 0, 0), {});
        QVERIFY(gx);
        // Scrambling must move at least one golfer from list order.
        QVERIFY(gx->join(u',') != ids(1, 40).join(u','));
        // The same seed gives the same scramble.
        QCOMPARE(y.acquireGroups(ids(1, 40), opts(0, 0, 0, 0), {}), gx);
    }

    // Golfers already standing in boxes: they stay, and the rest fill what is left.
    void previousPlacements_data()
    {
        QTest::addColumn<int>("listed");           // golfers 1..listed in the participant list
        QTest::addColumn<QStringList>("boxes");    // prior placements
        QTest::addColumn<QStringList>("expected"); // list order, no criteria

        // 12 golfers: sizes 4, 4, 4.
        QTest::newRow("uneven boxes: the rest takes only what fits")
            << 8 << QStringList{"21", "22,23,24"} << QStringList{"21,1,2,3", "22,23,24,4", "5,6,7,8"};
        // Two listed plus four boxed make 6, sizes 3 and 3; the full box keeps all four and the
        // listed pair forms the second group.
        QTest::newRow("a box holding more than its size keeps them")
            << 2 << QStringList{"21,22,23,24"} << QStringList{"21,22,23,24", "1,2"};   // 6: sizes 3, 3
        // 6 + 2 = 8, sizes 4 and 4: the empty first box takes golfers 1 to 4, and the second box
        // is topped up with 5 and 6.
        QTest::newRow("empty box entry") << 6 << QStringList{"", "21,22"} << QStringList{"1,2,3,4", "21,22,5,6"};
        // Groups past the box entries fill from the list as usual.
        QTest::newRow("fewer entries than groups")
            << 10 << QStringList{"21,22"} << QStringList{"21,22,1,2", "3,4,5,6", "7,8,9,10"};
        // Golfer 3 stays in his box and is skipped when the list is read.
        QTest::newRow("a golfer in a box and in the list is placed once")
            << 8 << QStringList{"3"} << QStringList{"3,1,2,4", "5,6,7,8"};
        // 3 + 1 = 4 gives one group, yet the second box still comes out as its own group.
        QTest::newRow("a box beyond the sizes keeps its golfers")
            << 3 << QStringList{"", "21"} << QStringList{"1,2,3", "21"};
        // 2 + 5 = 7, sizes 3 and 4: the box keeps four, and golfer 25 joins the listed golfers.
        QTest::newRow("golfers beyond four in a box are placed elsewhere")
            << 2 << QStringList{"21,22,23,24,25"} << QStringList{"21,22,23,24", "1,2,25"};
    }
    void previousPlacements()
    {
        QFETCH(int, listed);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, expected);
        // Everyone is the listed golfers plus boxed golfers missing from the list, which is the
        // count the sizes are made for.
        QStringList everyone = ids(1, listed);
        for (const QString &b : boxes)
            for (const QString &id : b.split(u',', Qt::SkipEmptyParts))
                if (!everyone.contains(id))
                    everyone << id;
        groupCreator creator(std::make_unique<FixedGolferFacts>(), 5);
        creator.getTotalGroupsNeeded(everyone.size());
        // Only the listed golfers go in as the list; the boxed ones come through the boxes
        // argument.
        const std::optional<QStringList> groups = creator.acquireGroups(ids(1, listed), opts(1, 0, 0, 0), boxes);
        QVERIFY(groups);
        QCOMPARE(*groups, expected);
        // Checks again that every golfer is placed once, whatever the expected row says.
        checkPlacement(*groups, everyone);
    }

    // Boxes already holding golfers, under every choice of options and with stale sizes.
    void previousPlacementsEveryOption()
    {
        // Fixed seed keeps the box contents the same on every run.
        QRandomGenerator rng(99);
        for (const groupOptions &o : allOptions())
            for (int n = 1; n <= 120; n += 7) {
                QStringList golfers = ids(1, n);
                QStringList boxes;
                // One box per group the count would need, at most.
                const int shown = int(GroupingEngine::groupSizes(n).size());
                int next = 0;
                // Each box takes 0 to 4 of the next golfers; empty boxes happen when take is 0.
                for (int b = 0; b < shown && next < n; ++b) {
                    const int take = int(rng.bounded(5));
                    boxes << golfers.mid(next, take).join(u',');
                    next += take;
                }
                // Golfers not put in boxes become the participant list.
                const QStringList listed = golfers.mid(next);
                groupCreator creator(randomFacts(n), quint32(n));
                // Sizes made for fewer golfers than there are: the engine still places everyone.
                creator.getTotalGroupsNeeded(n - int(rng.bounded(3)));
                const std::optional<QStringList> groups = creator.acquireGroups(listed, o, boxes);
                QVERIFY(groups);
                checkPlacement(*groups, golfers);
                // Each box must begin its group, and a box past the last group must be empty.
                for (int b = 0; b < boxes.size(); ++b)
                    QVERIFY(b < groups->size() ? groups->at(b).startsWith(boxes.at(b)) : boxes.at(b).isEmpty());
            }
    }

    // Which golfer joins: the searches of one criterion and of both, golfers 1..8 in list order.
    void criteria_data()
    {
        QTest::addColumn<groupOptions>("options");
        QTest::addColumn<QList<double>>("indexes");
        // One history per golfer, as comma-separated partner ids.
        QTest::addColumn<QStringList>("partners");   // history of golfer i + 1
        QTest::addColumn<int>("finalEvents");
        QTest::addColumn<QStringList>("expected");
        // Eight empty strings: no partner history for anyone.
        const QStringList none(8);

        QTest::newRow("similar: the front-most of the closest")
            << opts(1, 0, 1, 0) << QList<double>{12.6, 20, 14, 12, 30, 31, 32, 33} << none << 0
            << QStringList{"1,3,4,2", "5,6,7,8"};
        // Target 12.6 rounds to 13, so golfer 3 at 14 (one away) joins before golfer 2 at 11 (two
        // away).
        QTest::newRow("similar: target 12.6 is 13")
            << opts(1, 0, 1, 0) << QList<double>{12.6, 11, 14, 30, 31, 32, 33, 34} << none << 0
            << QStringList{"1,3,2,4", "5,6,7,8"};
        // Target 12.4 rounds to 12, so golfer 3 at 11 (one away) joins before golfer 2 at 14 (two
        // away).
        QTest::newRow("similar: target 12.4 is 12")
            << opts(1, 0, 1, 0) << QList<double>{12.4, 14, 11, 30, 31, 32, 33, 34} << none << 0
            << QStringList{"1,3,2,4", "5,6,7,8"};
        QTest::newRow("dissimilar: 29 or more first, then the farthest")
            << opts(1, 0, 2, 0) << QList<double>{13, 20, 40, 45, 14, 15, 16, 17} << none << 0
            << QStringList{"1,4,3,2", "5,6,7,8"};
        // Golfer 2 has met golfer 1 twice and is kept out of golfer 1's group.
        QTest::newRow("less frequently played")
            << opts(1, 1, 0, 0) << QList<double>(8, 10.0) << QStringList{"", "1,1", "1", "", "", "", "", ""} << 3
            << QStringList{"1,3,4,5", "2,6,7,8"};
        QTest::newRow("most frequently played")
            << opts(1, 2, 0, 0) << QList<double>(8, 10.0) << QStringList{"", "", "1,1", "", "1,1,1", "", "", ""} << 3
            << QStringList{"1,3,2,4", "5,6,7,8"};
        // With no final event the partner criterion has nothing to weigh, so list order stands.
        QTest::newRow("most frequently played, no final event: the pool's order")
            << opts(1, 2, 0, 0) << QList<double>(8, 10.0) << QStringList{"", "", "1,1", "", "1,1,1", "", "", ""} << 0
            << QStringList{"1,2,3,4", "5,6,7,8"};
        QTest::newRow("both: similar handicaps widen to a full group")
            << opts(1, 1, 1, 0) << QList<double>{13, 30, 10, 15, 16, 20, 31, 32} << none << 0
            << QStringList{"1,3,4,5", "2,6,7,8"};
        QTest::newRow("both: too few common candidates take two rounds")
            << opts(1, 1, 2, 0) << QList<double>{13, 45, 44, 43, 12, 11, 10, 9}
            << QStringList{"", "1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1", "", "", "", ""} << 5
            << QStringList{"1,7,8,2", "3,4,5,6"};
    }
    void criteria()
    {
        QFETCH(groupOptions, options);
        QFETCH(QList<double>, indexes);
        QFETCH(QStringList, partners);
        QFETCH(int, finalEvents);
        QFETCH(QStringList, expected);
        // Golfers 1 to 8 take the row's index and history.
        auto facts = std::make_unique<FixedGolferFacts>();
        for (int i = 0; i < 8; ++i) {
            facts->indexes.insert(QString::number(i + 1), indexes.at(i));
            facts->partners.insert(QString::number(i + 1), partners.at(i));
        }
        facts->finalEvents = finalEvents;
        groupCreator creator(std::move(facts), 1);
        // Eight golfers give two foursomes.
        creator.getTotalGroupsNeeded(8);
        QCOMPARE(creator.acquireGroups(ids(1, 8), options, {}), expected);
    }

    // Damaged indexes do not stall the widening of the standards.
    void damagedIndexes()
    {
        auto facts = std::make_unique<FixedGolferFacts>();
        // Golfers 5 to 9 have no index at all, besides the three extreme values.
        facts->indexes = {{"1", 1e300}, {"2", -1e300}, {"3", std::numeric_limits<double>::quiet_NaN()}, {"4", 5}};
        for (const groupOptions &o : allOptions()) {
            // Each creator gets its own copy, because the creator takes ownership of its facts.
            groupCreator creator(std::make_unique<FixedGolferFacts>(*facts), 2);
            // Nine golfers give three threesomes.
            creator.getTotalGroupsNeeded(9);
            const std::optional<QStringList> groups = creator.acquireGroups(ids(1, 9), o, {});
            QVERIFY(groups);
            checkPlacement(*groups, ids(1, 9));
        }
    }

    // The league's own facts: every score record of a golfer counts toward his partner history.
    void storedFacts()
    {
        // Starts from empty league databases for this test.
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Engine_2026")));
        const QSqlDatabase db = DBCtrl::VextData();
        // Handicap index is stored as text, id * 2.5.
        for (int id = 1; id <= 9; ++id)
            TestSupport::execSql(db, "INSERT INTO PersData (GolferID, FName, LName, HdcpIndex) VALUES (?,?,?,?)",
                                 {id, "G", QString::number(id), QString::number(id * 2.5)});
        // Golfers 1 and 2 played together in three events, 1 and 3 in one.
        const QList<QPair<int, QString>> rounds{{1, "2,5"}, {1, "2,6"}, {1, "2,3"}, {2, "1,5"},
                                                {2, "1,6"},  {2, "1"},   {3, "1"}};
        // All rows sit under event 1; each row's Partners field adds to that golfer's history.
        for (const auto &r : rounds)
            TestSupport::execSql(db, "INSERT INTO PersScores (GolferID, EvID, Partners) VALUES (?, 1, ?)",
                                 {r.first, r.second});
        // Five events, all final except event 2, so four final events.
        for (int e = 1; e <= 5; ++e)
            TestSupport::execSql(db, "INSERT INTO Events (recID, EventName, isFinal) VALUES (?, 'E', ?)", {e, e != 2});

        StoredGolferFacts facts(db);
        QSqlError error;
        // Loads facts for golfers 1 to 9 from the database; error receives the cause on failure.
        QVERIFY(facts.load(ids(1, 9), &error));
        for (const QString &id : ids(1, 9)) {
            QCOMPARE(facts.partnerList(id), DBCtrl::getPartnerList(id));
            QCOMPARE(facts.hdcpIndex(id), DBCtrl::getHdcpIndex(id));
        }
        // Golfer 1's three records joined in order: "2,5", "2,6", "2,3".
        QCOMPARE(facts.partnerList("1"), QString("2,5,2,6,2,3"));
        QCOMPARE(facts.countFinalEvents(), DBCtrl::countFinalEvents());
        QCOMPARE(facts.countFinalEvents(), 4);

        // Most frequently played from the league: golfer 2, met three times, joins golfer 1 first.
        groupCreator creator;
        // Built without facts, this creator must read the league database for golfer 2 to come
        // first.
        creator.getTotalGroupsNeeded(9);
        // Golfer 2 is last in the list, so only the partner criterion can bring him beside golfer
        // 1.
        const std::optional<QStringList> groups =
            creator.acquireGroups({"1", "4", "7", "8", "9", "3", "5", "6", "2"}, opts(1, 2, 0, 0), {});
        QVERIFY(groups);
        QVERIFY2(groups->first().startsWith("1,2"), qPrintable(groups->first()));

        // A league file that cannot be read gives no groups and says why.
        DBCtrl::closeAll();
        // With the databases closed, the facts cannot be loaded.
        groupCreator broken;
        broken.getTotalGroupsNeeded(9);
        // No groups come back, and lastError() holds the reason.
        QVERIFY(!broken.acquireGroups(ids(1, 9), opts(1, 2, 1, 0), {}));
        QVERIFY(!broken.lastError().isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestGroupingEngine)
#include "tst_groupingengine.moc"
