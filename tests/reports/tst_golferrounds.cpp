// One golfer's season as the "Individual Stats" window reads it: the rounds list from seeded
// leagues, the averages and money texts, the handicap history (checked against the handicap
// calculation itself), the stored index and a round's partners.

#include "app/globals2.h"
#include "golfers/hdcpcalculator.h"
#include "reports/golferrounds.h"
#include "seasonfixture.h"
#include "testlib/testenv.h"

using namespace SeasonFixture;

namespace {

// Builds a round of group 1 for `golfer` in `event` on `course`. `diff` is stored as weeklyHdcps,
// which the loader hands back as the round's differential: "15.1" in gives differential "15.1"
// out. Every other field stays at its default.
RoundRecord round(qint64 golfer, qint64 event, qint64 course, const QString &date, const QString &gross,
                  const QString &net, double winnings = 0.0, const QString &diff = QString(),
                  const QString &partners = QString())
{
    RoundRecord r;
    r.golferID = golfer;
    r.courseID = course;
    r.eventID = event;
    r.groupID = 1;
    r.dateOfRound = date;
    r.grossScores = gross;
    r.netScores = net;
    r.weeklyHdcps = diff;
    r.partners = partners;
    r.weeklyWinnings = winnings;
    return r;
}

// Texts "i.0" for each i from `from` to `to` inclusive: numbered(1, 3) gives "1.0", "2.0", "3.0".
// A start past the end gives an empty list.
QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i) + QStringLiteral(".0");
    return out;
}

} // namespace

// Checks the data behind one golfer's season: the rounds list, averages, money texts, handicap
// history, stored index and partners.
class TestGolferRounds : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts on fresh databases holding three golfers (Ann with stored index "12.37"),
    // final event 1, open event 2 and course 4, "Hollow Pines". Each test then adds its own
    // rounds.
    void init()
    {
        QVERIFY(fresh());
        League()
            .golfer(seasonGolfer(1, "Ann", "Lee", "12.37"))
            .golfer(seasonGolfer(2, "Bob", "Stone"))
            .golfer(seasonGolfer(3, "Cal", "Reyes"))
            .event(1, seasonEvent(1, true))
            .event(2, seasonEvent(2, false))
            .course({4, "Hollow Pines"});
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // Ann's four rounds come back in the order they were written, not by date, so June 5 comes
    // first. Open event 2 is listed too. Bob's round on event 1 is left out.
    void roundsListedInStoredOrder()
    {
        // stored out of date order, in a final and an open event, one on a course since removed
        League()
            .round(round(1, 2, 4, "Friday, June 5, 2026", card(45, 45), card(36, 35), 12.5, "15.1", "2,3"))
            .round(round(2, 1, 4, "Friday, May 1, 2026", card(40, 40), card(70)))   // another golfer
            .round(round(1, 1, 4, "Friday, May 1, 2026", card(43, 42), QString(), 7.5, ""))
            .round(round(1, 7, 99, "Friday, May 8, 2026", nine(44),
                         card(40, 0).split(',').mid(0, 9).join(','), 0, "8.3"))
            .round(round(1, 8, 4, "Friday, May 15, 2026", QString(), QString()));

        // Filled only when the query fails; checked after each load that passes it.
        QSqlError error;
        const QList<GolferRound> rounds = GolferRounds::load(DBCtrl::VextData(), DBCtrl::CourseData(), 1, &error);
        QVERIFY(!error.isValid());
        QCOMPARE(rounds.size(), 4);
        // Cells are event, course name, date, gross total, net total and "/"-prefixed winnings:
        // card(45, 45) sums to 90 and card(36, 35) to 71.
        QCOMPARE(rounds.at(0).cells(),
                 (QStringList{"2", "Hollow Pines", "Friday, June 5, 2026", "90", "71", "/$12.50"}));
        // An empty net text totals "0".
        QCOMPARE(rounds.at(1).cells(), (QStringList{"1", "Hollow Pines", "Friday, May 1, 2026", "85", "0", "/$7.50"}));
        // Course 99 is not in the course data, so it shows "---". The nine-hole card's "X" holes
        // add nothing, giving 44; its net is the nine front scores of card(40, 0), giving 40.
        QCOMPARE(rounds.at(2).cells(), (QStringList{"7", "---", "Friday, May 8, 2026", "44", "40", "/$0.00"}));
        QCOMPARE(rounds.at(3).cells(), (QStringList{"8", "Hollow Pines", "Friday, May 15, 2026", "0", "0", "/$0.00"}));
        // dataID rises with the order the rounds were stored.
        QVERIFY(rounds.at(0).dataID < rounds.at(1).dataID);
        QCOMPARE(rounds.at(0).differential, QString("15.1"));
        QCOMPARE(rounds.at(0).partners, QString("2,3"));

        // the course database closed: every course shows as missing, the rounds still list
        DBCtrl::CourseData().close();
        // With the course database closed the names cannot be read, yet all four rounds still
        // load.
        const QList<GolferRound> again = GolferRounds::load(DBCtrl::VextData(), DBCtrl::CourseData(), 1);
        QCOMPARE(again.size(), 4);
        QCOMPARE(again.at(0).course, QString("---"));

        // Golfer 3 has no round: an empty list, no error argument needed.
        QVERIFY(GolferRounds::load(DBCtrl::VextData(), DBCtrl::CourseData(), 3).isEmpty());
        // Renaming the scores table makes the next load fail: it returns nothing and sets `error`.
        TestSupport::execSql(DBCtrl::VextData(), "ALTER TABLE PersScores RENAME TO OldScores");
        QVERIFY(GolferRounds::load(DBCtrl::VextData(), DBCtrl::CourseData(), 1, &error).isEmpty());
        QVERIFY(error.isValid());
    }

    // averageText drops the remainder and leaves out zero totals. 85+90+88 = 263, and 263/3 =
    // 87.67 gives "87". 45+90 = 135 over 2 gives "67". 85 and 90 with a 0 between give 175/2 and
    // "87". No nonzero total at all gives "".
    void averages_data()
    {
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QString>("average");
        QTest::newRow("remainder dropped") << QList<int>{85, 90, 88} << "87";
        QTest::newRow("net totals") << QList<int>{70, 73} << "71";
        QTest::newRow("nine and eighteen holes together") << QList<int>{45, 90} << "67";
        QTest::newRow("card without scores left out") << QList<int>{85, 0, 90} << "87";
        QTest::newRow("no rounds") << QList<int>{} << "";
        QTest::newRow("only cards without scores") << QList<int>{0, 0} << "";
    }
    void averages()
    {
        QFETCH(QList<int>, totals);
        QFETCH(QString, average);
        QCOMPARE(GolferRounds::averageText(totals), average);
    }

    // Two decimals with a "$" and no thousands separator. winningsText adds a leading "/" and
    // rounds 0.126 up to 0.13.
    void moneyTexts()
    {
        QCOMPARE(GolferRounds::moneyText(12.5 + 7.5), QString("$20.00"));
        QCOMPARE(GolferRounds::moneyText(0), QString("$0.00"));
        QCOMPARE(GolferRounds::moneyText(1234.5), QString("$1234.50"));
        QCOMPARE(GolferRounds::winningsText(12.5), QString("/$12.50"));
        QCOMPARE(GolferRounds::winningsText(0.126), QString("/$0.13"));
    }

    // Rows give stored differentials oldest first, the minimum number of scores, the values shown
    // (the last 20 places, sorted as numbers) and how many of the lowest count. Blank and "0"
    // entries are neither shown nor used, yet they still take one of the 20 places. In the last
    // row, 21 entries leave 2.0 to 20.0 plus a blank, so 19 values show and 9 are used. Values are
    // cut, not rounded: 9.95 shows as 9.9 and -1.55 as -1.5.
    void history_data()
    {
        QTest::addColumn<QStringList>("oldestFirst");
        QTest::addColumn<int>("minScores");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("used");

        // Reversed, the last 20 stored are 20.0 down to 1.0, so they show as 1.0 to 20.0 rather
        // than 6.0 to 25.0.
        QStringList shuffled = numbered(1, 25);
        std::reverse(shuffled.begin(), shuffled.end());
        QTest::newRow("25 rounds: the last 20, ten lowest used")
            << numbered(1, 25) << 5 << numbered(6, 25) << 10;
        QTest::newRow("last 20 in stored order, not by value") << shuffled << 5 << numbered(1, 20) << 10;
        QTest::newRow("4 rounds: not yet enough") << numbered(1, 4) << 5 << numbered(1, 4) << 0;
        for (const auto &[count, used] : QList<std::pair<int, int>>{{5, 1}, {6, 1}, {7, 2}, {9, 3}, {11, 5}, {13, 6},
                                                                    {15, 8}, {17, 9}})
            QTest::addRow("%d rounds use %d", count, used) << numbered(1, count) << 5 << numbered(1, count) << used;
        QTest::newRow("no differential: neither shown nor used")
            << QStringList{"12.0", "", "14.0", "0", "-1.5", "13.0", "15.0"} << 5
            << QStringList{"-1.5", "12.0", "13.0", "14.0", "15.0"} << 1;
        QTest::newRow("rows without differential still take a place among the 20")
            << (QStringList{"1.0"} + numbered(2, 20) + QStringList{""}) << 5 << numbered(2, 20) << 9;
        QTest::newRow("sorted as numbers") << QStringList{"100.2", "9.0", "-0.5", "10.1", "20.0"} << 5
                                           << QStringList{"-0.5", "9.0", "10.1", "20.0", "100.2"} << 1;
        QTest::newRow("cut to one decimal") << QStringList{"9.95", "-1.55"} << 1 << QStringList{"-1.5", "9.9"} << 1;
        QTest::newRow("no rounds") << QStringList{} << 0 << QStringList{} << 0;
    }
    // Checks the history, then cross-checks it against HdcpCalculator on the same values newest
    // first. The index is empty exactly when nothing is used. Otherwise the index equals the mean
    // of the first `used` usedDifferentials values times 0.96, at one place. For 25 rounds, the
    // ten lowest are 6 to 15: sum 105, mean 10.5, times 0.96 gives 10.08.
    void history()
    {
        QFETCH(QStringList, oldestFirst);
        QFETCH(int, minScores);
        QFETCH(QStringList, values);
        QFETCH(int, used);
        const GolferRounds::History h = GolferRounds::history(oldestFirst, minScores);
        QCOMPARE(h.values, values);
        QCOMPARE(h.used, used);

        // the red values are the ones the index averages
        QStringList newestFirst = oldestFirst;
        std::reverse(newestFirst.begin(), newestFirst.end());
        const QString index = HdcpCalculator::indexFromStored(newestFirst, minScores);
        QCOMPARE(index.isEmpty(), used == 0);
        if (used > 0) {
            const HdcpCalculator::UsedDifferentials d = HdcpCalculator::usedDifferentials(newestFirst, minScores);
            double sum = 0;
            for (int i = 0; i < used; ++i)
                sum += d.values.at(i);
            QCOMPARE(Globals2::gCalcDblToNPlaces(sum / used * 0.96, 1), index);
        }
    }

    // The stored index "12.37" shows as "12.3" and "-0.45" as "-0.4" at one place. An unknown
    // golfer 77 gives no value.
    void storedIndexAndPartners()
    {
        const auto ann = GolferRounds::storedIndex(DBCtrl::VextData(), 1);
        QVERIFY(ann.has_value());
        QCOMPARE(Globals2::gCalcDblToNPlaces(*ann, 1), QString("12.3"));
        TestSupport::execSql(DBCtrl::VextData(), "UPDATE PersData SET HdcpIndex = '-0.45' WHERE GolferID = 2");
        QCOMPARE(Globals2::gCalcDblToNPlaces(*GolferRounds::storedIndex(DBCtrl::VextData(), 2), 1), QString("-0.4"));
        QVERIFY(!GolferRounds::storedIndex(DBCtrl::VextData(), 77).has_value());

        // Golfer 1 has two cards in event 1, and partnersIn reads the first one, splitting "2,3,0"
        // with the "0" kept. Event 2's blank partners give an empty list, which still counts as a
        // value. Having no card, as in event 5 or for golfer 2, gives no value. The date "d" plays
        // no part.
        League()
            .round(round(1, 1, 4, "d", card(40, 40), QString(), 0, "", "2,3,0"))
            .round(round(1, 1, 4, "d", card(40, 40), QString(), 0, "", "9"))   // a second card: the first counts
            .round(round(1, 2, 4, "d", card(40, 40), QString(), 0, "", ""));
        QCOMPARE(GolferRounds::partnersIn(DBCtrl::VextData(), 1, 1), (QStringList{"2", "3", "0"}));
        QCOMPARE(GolferRounds::partnersIn(DBCtrl::VextData(), 1, 2), QStringList{});
        QVERIFY(!GolferRounds::partnersIn(DBCtrl::VextData(), 1, 5).has_value());
        QVERIFY(!GolferRounds::partnersIn(DBCtrl::VextData(), 2, 1).has_value());
    }
};

TOLVANE_TEST_MAIN(TestGolferRounds)
#include "tst_golferrounds.moc"
