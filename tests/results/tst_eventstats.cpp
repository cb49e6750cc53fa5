// The event statistics over seeded score records: each statistic of the statistics panel, with
// ties, 9-hole cards, holes left unscored, skins without carry-over, "No Skins" and the points
// scale.

#include "results/eventstats.h"
#include "testlib/testenv.h"

#include <limits>

using namespace EventStats;

namespace {

// Par 72: 4,4,3,5,4,4,3,4,5 out, the same in.
const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
// Same text as kPars, but used only to build cards, while kPars feeds parsOf.
const QString kAllPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
// parsOf returns an empty list for this golfer id, standing for a golfer with no usable tee.
constexpr qint64 kNoTee = 99;   // a golfer whose preferred tees have no pars on the course

// 18 fields: the par of every hole plus `over` (so the card totals 72 + 18 * over).
QString parCard(int over = 0)
{
    // For example parCard(1) turns every par 3 into 4 and every par 5 into 6, a card of 90.
    QStringList out;
    for (const QString &p : kAllPars.split(u','))
        out << QString::number(p.toInt() + over);
    return out.join(u',');
}

// Nine scores and "X" on holes 10 to 18.
QString nineCard(const QString &front) { return front + QStringLiteral(",X,X,X,X,X,X,X,X,X"); }

// One record per "golfer|gross|net" text.
QList<RoundRecord> records(const QStringList &rows)
{
    // QStringList::value returns an empty string for a missing field, so "2|" gives an empty gross
    // card and a row without a second '|' leaves the net scores empty.
    QList<RoundRecord> out;
    for (const QString &row : rows) {
        const QStringList f = row.split(u'|');
        RoundRecord r;
        r.golferID = f.value(0).toLongLong();
        r.grossScores = f.value(1);
        r.netScores = f.value(2);
        out << r;
    }
    return out;
}

// Passed to compute as the per-golfer pars source; an empty list means the golfer has no tee with
// pars.
QList<int> parsOf(qint64 golferID) { return golferID == kNoTee ? QList<int>() : parList(kPars); }

} // namespace

class TestEventStats : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a statistic, whether net scores are used, the records as "golfer|gross|net",
    // the points scale and the expected entries "golfer,value," in record order, with "#hole"
    // added for skins.
    void statistics_data()
    {
        QTest::addColumn<int>("stat");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QStringList>("entries");
        // From the Stableford rows, the six points go to albatross, eagle, birdie, par, bogey and
        // double bogey in that order.
        const QString dflt = QStringLiteral("8,5,3,2,1,0");
        // Seventeen commas, so eighteen empty fields.
        const QString empty18 = QStringLiteral(",,,,,,,,,,,,,,,,,");

        // ---- Low Score -------------------------------------------------------------------
        QTest::newRow("low score: ties are both listed, in record order")
            << int(LowScore) << false << QStringList{"1|" + parCard(1), "2|" + parCard(), "3|" + parCard()} << dflt
            << QStringList{"1,90,", "2,72,", "3,72,"};
        // An all-empty card and a record with no gross text both have no scores, leaving only
        // golfer 3.
        QTest::newRow("low score: a card without scores is left out")
            << int(LowScore) << false << QStringList{"1|" + empty18, "2|", "3|" + parCard()} << dflt
            << QStringList{"3,72,"};
        QTest::newRow("low score: 9-hole card totals its nine")
            << int(LowScore) << false << QStringList{"4|" + nineCard("4,4,3,5,4,4,3,4,6")} << dflt
            << QStringList{"4,37,"};
        // Hole 2 is empty, so the card totals 72 - 4 = 68.
        QTest::newRow("low score: an unscored hole adds nothing")
            << int(LowScore) << false << QStringList{"5|4,,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5"} << dflt
            << QStringList{"5,68,"};
        // The net card is one under par on every hole: 72 - 18 = 54.
        QTest::newRow("low score net")
            << int(LowScore) << true << QStringList{"6|" + parCard() + "|" + parCard(-1)} << dflt
            << QStringList{"6,54,"};
        QTest::newRow("low score net: a card saved without net scores is left out")
            << int(LowScore) << true << QStringList{"6|" + parCard() + "|", "7|" + parCard() + "|" + parCard()}
            << dflt << QStringList{"7,72,"};
        QTest::newRow("no records: nothing") << int(LowScore) << false << QStringList{} << dflt << QStringList{};
        // Absurd stored scores add up as numbers and hold at the largest one: never a wrapped-round
        // low score that wins.
        const QString huge = QStringLiteral("99999999999,99999999999,") + parCard().section(u',', 2);
        // section(u',', 2) drops the first two holes, leaving sixteen pars that total 64, so
        // golfer 1 totals 2 x 99,999,999,999 + 64, far above golfer 2's 72.
        QTest::newRow("low score: two holes of 99,999,999,999 do not win")
            << int(LowScore) << false << QStringList{"1|" + huge, "2|" + parCard()} << dflt
            << QStringList{QStringLiteral("1,%1,").arg(2 * 99999999999LL + 64), "2,72,"};
        const QString biggest = QString::number(std::numeric_limits<qint64>::max());
        // Each 20-digit field is beyond qint64, so the expected total is the largest qint64.
        const QString twenty = QStringLiteral("99999999999999999999,99999999999999999999,") + parCard().section(u',', 2);
        QTest::newRow("low score: 20-digit holes hold at the largest number")
            << int(LowScore) << false << QStringList{"1|" + twenty} << dflt << QStringList{"1," + biggest + ","};
        QTest::newRow("front 9: 20-digit holes hold at the largest number")
            << int(LowFront9) << false << QStringList{"1|" + twenty} << dflt << QStringList{"1," + biggest + ","};
        QTest::newRow("par 4 total: 20-digit holes hold at the largest number")
            << int(LowPar4) << false << QStringList{"1|" + twenty} << dflt << QStringList{"1," + biggest + ","};
        QTest::newRow("low score net: 20-digit net holes hold at the largest number")
            << int(LowScore) << true << QStringList{"1|" + parCard() + "|" + twenty} << dflt
            << QStringList{"1," + biggest + ","};
        // Hole 1's value earns no points, and the 4 on hole 2 (par 4) earns par's 2.
        QTest::newRow("stableford: a 20-digit hole earns nothing")
            << int(Stableford) << false << QStringList{"1|99999999999999999999,4,,,,,,,,,,,,,,,,"} << dflt
            << QStringList{"1,2,"};
        // The only golfer wins hole 2 with his 5, but nothing on hole 1.
        QTest::newRow("skins: a 20-digit hole wins nothing")
            << int(Skins) << false << QStringList{"1|99999999999999999999,5"} << dflt << QStringList{"1,5,#2"};

        // ---- nines -----------------------------------------------------------------------
        QTest::newRow("front 9") << int(LowFront9) << false << QStringList{"1|" + parCard(1), "2|" + nineCard("5,5,5,5,5,5,5,5,5")}
                                 << dflt << QStringList{"1,45,", "2,45,"};
        // Golfer 1's back nine totals 36; golfer 2's card ends after nine holes and is left out.
        QTest::newRow("back 9: only 18-hole cards")
            << int(LowBack9) << false << QStringList{"1|" + parCard(), "2|" + nineCard("4,4,3,5,4,4,3,4,5")} << dflt
            << QStringList{"1,36,"};
        QTest::newRow("back 9 net: 9-hole cards have no back nine")
            << int(LowBack9) << true << QStringList{"2|" + nineCard("4,4,3,5,4,4,3,4,5") + "|3,3,2,4,3,3,2,3,4"} << dflt
            << QStringList{};
        // The net front nine is 3+3+2+4+3+3+2+3+4 = 27.
        QTest::newRow("front 9 net on a 9-hole card")
            << int(LowFront9) << true << QStringList{"2|" + nineCard("4,4,3,5,4,4,3,4,5") + "|3,3,2,4,3,3,2,3,4"} << dflt
            << QStringList{"2,27,"};
        // Holes 10 to 18 are empty fields, so the card has no back-nine score.
        QTest::newRow("back 9 without a back-nine score: left out")
            << int(LowBack9) << false << QStringList{"3|4,4,3,5,4,4,3,4,5,,,,,,,,,"} << dflt << QStringList{};
        // Hole 2 unscored: 17 net values. Each stays on its own hole, so the back nine is the
        // net back nine (9 x 1 = 9), not shifted by one hole.
        QTest::newRow("net back 9 with an unscored front hole")
            << int(LowBack9) << true
            << QStringList{"8|5,,5,5,5,5,5,5,5,9,9,9,9,9,9,9,9,9|2,2,2,2,2,2,2,2,1,1,1,1,1,1,1,1,1"} << dflt
            << QStringList{"8,9,"};

        // ---- par totals -------------------------------------------------------------------
        QTest::newRow("par 3 total") << int(LowPar3) << false << QStringList{"1|" + parCard(), "2|" + parCard(1)}
                                     << dflt << QStringList{"1,12,", "2,16,"};
        // Par 5s are holes 4, 9, 13 and 18: 4 x 5 = 20. The par-4 row's ten par-4 holes make 40,
        // and the par-3 row's four par-3 holes make 12, or 16 one over.
        QTest::newRow("par 5 total") << int(LowPar5) << false << QStringList{"1|" + parCard()} << dflt
                                     << QStringList{"1,20,"};
        QTest::newRow("par 4 total") << int(LowPar4) << false << QStringList{"1|" + parCard()} << dflt
                                     << QStringList{"1,40,"};
        // Hole 3, a par 3, is empty, so only holes 7, 12 and 16 add 3 each: 9.
        QTest::newRow("par 3 with a par 3 left empty adds nothing for it")
            << int(LowPar3) << false << QStringList{"1|4,4,,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5"} << dflt
            << QStringList{"1,9,"};
        // Only holes 3 and 7 are par 3 in the front nine: 2 + 3 = 5.
        QTest::newRow("par 3 on a 9-hole card: the front nine only")
            << int(LowPar3) << false << QStringList{"2|" + nineCard("4,4,2,5,4,4,3,4,5")} << dflt
            << QStringList{"2,5,"};
        QTest::newRow("par totals: golfer without a usable tee is left out")
            << int(LowPar3) << false << QStringList{"99|" + parCard(), "1|" + parCard()} << dflt
            << QStringList{"1,12,"};
        // Golfer 1 left holes 3, 7, 12 and 16, every par 3, empty.
        QTest::newRow("par totals: no par-3 hole played, left out")
            << int(LowPar3) << false << QStringList{"1|4,4,,5,4,4,,4,5,,,,,,,,,", "2|" + parCard()} << dflt
            << QStringList{"2,12,"};
        // Hole 1 unscored: the net values start at hole 2, so hole 3 (par 3) gets its own net 2.
        QTest::newRow("net par 3 with an unscored first hole")
            << int(LowPar3) << true
            << QStringList{"3|,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5|3,2,4,3,3,2,3,4,3,3,2,4,3,3,2,3,4"} << dflt
            << QStringList{"3,8,"};

        // ---- skins -----------------------------------------------------------------------
        const QString fives = QStringLiteral("5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5");
        // Hole 1 is tied at 4 by golfers 1 and 2 and goes to nobody; hole 2 goes to golfer 2's 4
        // alone, worth one skin, with nothing carried over from hole 1.
        QTest::newRow("skins: a tie voids the hole, no carry-over to the next")
            << int(Skins) << false
            << QStringList{"1|4,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "2|4,4,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "3|5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"}
            << dflt << QStringList{"2,4,#2"};
        // The two 4s tie, but the single lowest score, golfer 4's 3, still wins the hole.
        QTest::newRow("skins: 5, 4, 4, 3 goes to the 3 whatever the order")
            << int(Skins) << false
            << QStringList{"1|5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "2|4,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "3|4,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "4|3,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"}
            << dflt << QStringList{"4,3,#1"};
        // Holes 1 and 2 have only scores of 12 or more, so neither is won; hole 3's 11 is alone
        // and wins.
        QTest::newRow("skins: 12 or more never wins")
            << int(Skins) << false << QStringList{"1|12,13,11,,,,,,,,,,,,,,,", "2|14,12,,,,,,,,,,,,,,,,"} << dflt
            << QStringList{"1,11,#3"};
        // The X fields on holes 10 to 18 are skipped, so nine skins.
        QTest::newRow("skins: a single golfer wins every hole scored")
            << int(Skins) << false << QStringList{"1|" + nineCard("4,4,3,5,4,4,3,4,5")} << dflt
            << QStringList{"1,4,#1", "1,4,#2", "1,3,#3", "1,5,#4", "1,4,#5", "1,4,#6", "1,3,#7", "1,4,#8", "1,5,#9"};
        QTest::newRow("skins: every hole tied gives an empty list")
            << int(Skins) << false << QStringList{"1|" + fives, "2|" + fives} << dflt << QStringList{};
        QTest::newRow("skins: a golfer without scores wins nothing")
            << int(Skins) << false << QStringList{"1|" + empty18, "2|" + empty18} << dflt << QStringList{};
        // No records at all gives the single "No Skins" entry, unlike records whose holes nobody
        // wins, which give an empty list.
        QTest::newRow("skins: no records at all") << int(Skins) << false << QStringList{} << dflt
                                                  << QStringList{"No Skins"};
        // Golfer 1 skipped hole 1: his net 3 belongs to hole 2, where it beats golfer 2's 4.
        QTest::newRow("skins net with an unscored hole")
            << int(Skins) << true << QStringList{"1|,5,,,,,,,,,,,,,,,,|3", "2|5,5,,,,,,,,,,,,,,,,|4,4"} << dflt
            << QStringList{"2,4,#1", "1,3,#2"};
        // Golfer 1's 4s win holes 1 to 8; golfer 2's 3 takes hole 9, and the X holes give nothing.
        QTest::newRow("skins: 9-hole event, nothing on the back nine")
            << int(Skins) << false << QStringList{"1|" + nineCard("4,4,4,4,4,4,4,4,4"), "2|" + nineCard("5,5,5,5,5,5,5,5,3")}
            << dflt << QStringList{"1,4,#1", "1,4,#2", "1,4,#3", "1,4,#4", "1,4,#5", "1,4,#6", "1,4,#7", "1,4,#8", "2,3,#9"};

        // ---- Stableford ------------------------------------------------------------------
        // Holes 1-4 (pars 4, 4, 3, 5) played in 3, 4, 6 and 1; nothing else.
        QTest::newRow("stableford: birdie 3, par 2, triple bogey and ace on a par 5 nothing")
            << int(Stableford) << false << QStringList{"1|3,4,6,1,,,,,,,,,,,,,,"} << dflt << QStringList{"1,5,"};
        // 6 on a par 4 is a double bogey, worth the last scale value, 0.
        QTest::newRow("stableford: double bogey 0 by default")
            << int(Stableford) << false << QStringList{"1|6,,,,,,,,,,,,,,,,,"} << dflt << QStringList{"1,0,"};
        // The 6 on hole 3, a par 3, is a triple bogey and earns nothing even with the last scale
        // value at 1.
        QTest::newRow("stableford: double bogey worth 1 when the scale says so, triple still nothing")
            << int(Stableford) << false << QStringList{"1|6,,6,,,,,,,,,,,,,,,"} << QStringLiteral("8,5,3,2,1,1")
            << QStringList{"1,1,"};
        // Hole 4 (par 5) in 2 is an albatross worth 8, hole 18 (par 5) in 3 an eagle worth 5: 13.
        QTest::newRow("stableford: albatross and eagle")
            << int(Stableford) << false << QStringList{"1|,,,2,,,,,,,,,,,,,,3"} << dflt << QStringList{"1,13,"};
        // Nine pars at 2 points each make 18.
        QTest::newRow("stableford: all pars on a 9-hole card")
            << int(Stableford) << false << QStringList{"1|" + nineCard("4,4,3,5,4,4,3,4,5")} << dflt
            << QStringList{"1,18,"};
        QTest::newRow("stableford: a card without scores has 0 points")
            << int(Stableford) << false << QStringList{"1|" + empty18} << dflt << QStringList{"1,0,"};
        // Eighteen pars at 2 points make 36, and golfer 99 is not listed at all.
        QTest::newRow("stableford: golfer without a usable tee is left out")
            << int(Stableford) << false << QStringList{"99|" + parCard(), "1|" + parCard()} << dflt
            << QStringList{"1,36,"};
        QTest::newRow("stableford: empty scale values are worth nothing")
            << int(Stableford) << false << QStringList{"1|" + parCard()} << QStringLiteral(",,,,,") << QStringList{"1,0,"};
        // Every net score is a birdie: 18 x 3 = 54.
        QTest::newRow("stableford net") << int(Stableford) << true << QStringList{"1|" + parCard() + "|" + parCard(-1)}
                                        << dflt << QStringList{"1,54,"};
        QTest::newRow("stableford: no records") << int(Stableford) << false << QStringList{} << dflt << QStringList{};

        QTest::newRow("select stat computes nothing") << int(SelectStat) << false << QStringList{"1|" + parCard()}
                                                      << dflt << QStringList{};
    }
    void statistics()
    {
        QFETCH(int, stat);
        QFETCH(bool, net);
        QFETCH(QStringList, rows);
        QFETCH(QString, scale);
        QFETCH(QStringList, entries);
        // compute takes the statistic, the records, the net flag, the pars callback and the points
        // scale, and returns the entries as text.
        QCOMPARE(compute(stat, records(rows), net, parsOf, scale), entries);
    }

    void skinsDoNotDependOnRecordOrder()
    {
        // Hole 1 (5, 4, 3, 6) goes to golfer 3, hole 2 ties at 4 and goes to nobody, hole 3 (6, 7,
        // 7, 8) goes to golfer 1; an empty scale does not affect skins.
        QStringList rows{"1|5,4,6", "2|4,4,7", "3|3,5,7", "4|6,6,8"};
        const QStringList expected = compute(Skins, records(rows), false, parsOf, QString());
        QCOMPARE(expected, (QStringList{"3,3,#1", "1,6,#3"}));
        // The reversed records must give the same entries in the same order.
        std::reverse(rows.begin(), rows.end());
        QCOMPARE(compute(Skins, records(rows), false, parsOf, QString()), expected);
    }

    void parsOfATee()
    {
        // One pars text per tee, looked up by the tee number as text: tee 2 holds kPars and tee 3
        // holds "0".
        const std::array<QString, 5> tees{QString(), kPars, QStringLiteral("0"), QString(), QString()};
        QCOMPARE(parsOfTee(tees, QStringLiteral("2")).size(), 18);
        // Index 2 is hole 3, a par 3.
        QCOMPARE(parsOfTee(tees, QStringLiteral("2")).at(2), 3);
        QVERIFY(parsOfTee(tees, QStringLiteral("1")).isEmpty());   // no pars on that tee
        QVERIFY(parsOfTee(tees, QStringLiteral("3")).isEmpty());   // "0" is no pars either
        QVERIFY(parsOfTee(tees, QStringLiteral("0")).isEmpty());   // no usable tee
        QVERIFY(parsOfTee(tees, QString()).isEmpty());             // golfer not on the roster
        // Tee numbers outside 1 to 5 give no pars.
        QVERIFY(parsOfTee(tees, QStringLiteral("6")).isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestEventStats)
#include "tst_eventstats.moc"
