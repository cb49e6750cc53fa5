// The score card's arithmetic: strokes received, net list, stroke control, adjusted totals,
// differentials, scores by par, distribution and the row stored for a player.

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "scorecard/roundcalc.h"
#include "testlib/coreenv.h"

#include <QtTest>
#include <limits>

namespace {

const QString kPar72 = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");   // 4 par 3s, 10 par 4s, 4 par 5s
// Odd ranks run over the front nine and even ranks over the back, so rank 1 is hole 1, rank 2 hole
// 10, rank 13 hole 7 and rank 18 hole 18.
const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// QString::split keeps empty fields, so ",,4" gives two empty texts and "4".
QStringList list(const QString &csv) { return csv.split(u','); }

// A grid row of 23 cells from 18 hole texts (empty texts where a list has fewer).
QStringList gridRow(const QStringList &holes)
{
    // Starts with kColumns empty cells and puts hole k into the column that itemColumn(k) gives.
    // Holes past the 18th are ignored, and every other cell stays empty.
    QStringList row(RoundCalc::kColumns);
    for (int k = 0; k < holes.size() && k < 18; ++k)
        row[RoundCalc::itemColumn(k)] = holes.at(k);
    return row;
}

myCourse course(const QString &pars = kPar72, const QString &ranks = kRanks, double rating = 71.5, qint64 slope = 130)
{
    // All five tees get the same pars, ranks, rating and slope, so any tee from 1 to 5 gives the
    // same result.
    myCourse c;
    c.CrsID = 7;
    c.CrsName = QStringLiteral("Harbour Links");
    for (int t = 0; t < 5; ++t) {
        c.teePars[t] = pars;
        c.teeRanks[t] = ranks;
        c.teeRatings[t] = rating;
        c.teeSlopes[t] = slope;
    }
    return c;
}

} // namespace

class TestRoundCalc : public QObject
{
    Q_OBJECT
private slots:
    void strokesReceived_data()
    {
        QTest::addColumn<int>("hdcp");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("strokes");
        // Expected strokes: a plus or zero handicap gets none. Up to 18, a hole gets one stroke
        // when its rank is at most the handicap. From 19, every hole gets one, and ranks up to
        // handicap − 18 get a second, so 27 gives rank 9 two and rank 10 one. No hole gets more
        // than two, so 40 and 54 give two on any rank. Rank 0 gets nothing.
        QTest::newRow("plus 3, rank 18") << -3 << 18 << 0;
        QTest::newRow("plus 3, rank 1") << -3 << 1 << 0;
        QTest::newRow("0, rank 1") << 0 << 1 << 0;
        QTest::newRow("1, rank 1") << 1 << 1 << 1;
        QTest::newRow("1, rank 2") << 1 << 2 << 0;
        QTest::newRow("10, rank 10") << 10 << 10 << 1;
        QTest::newRow("10, rank 11") << 10 << 11 << 0;
        QTest::newRow("18, rank 1") << 18 << 1 << 1;
        QTest::newRow("18, rank 18") << 18 << 18 << 1;
        QTest::newRow("19, rank 1") << 19 << 1 << 2;
        QTest::newRow("19, rank 2") << 19 << 2 << 1;
        QTest::newRow("27, rank 9") << 27 << 9 << 2;
        QTest::newRow("27, rank 10") << 27 << 10 << 1;
        QTest::newRow("36, rank 18") << 36 << 18 << 2;
        QTest::newRow("40, rank 18") << 40 << 18 << 2;
        QTest::newRow("54, rank 1") << 54 << 1 << 2;
        QTest::newRow("rank unknown") << 10 << 0 << 0;
    }
    void strokesReceived()
    {
        QFETCH(int, hdcp);
        QFETCH(int, rank);
        QFETCH(int, strokes);
        QCOMPARE(RoundCalc::strokesReceived(hdcp, rank), strokes);
    }

    void nineSums()
    {
        QStringList row = gridRow(list(QStringLiteral("4,5,3,6,4,4,3,5,2,4,4,4,4,4,4,4,4,5")));
        // The front nine is 4+5+3+6+4+4+3+5+2 = 36, and the back nine, eight 4s and a 5, is 37.
        QCOMPARE(RoundCalc::CalcFrontNine(row), 36);
        QCOMPARE(RoundCalc::CalcBackNine(row), 37);
        // "X" and empty count 0; the running total is cut toward zero after every addition.
        row = gridRow(list(QStringLiteral("4.5,4.5,,X,,,,,,X,X,X,X,X,X,X,X,X")));
        // Worked: 0 + 4.5 = 4.5 is cut to 4, then 4 + 4.5 = 8.5 is cut to 8. An empty row sums to
        // 0.
        QCOMPARE(RoundCalc::CalcFrontNine(row), 8);
        QCOMPARE(RoundCalc::CalcBackNine(row), 0);
        QCOMPARE(RoundCalc::CalcFrontNine(QStringList()), 0);
    }

    void grossList_data()
    {
        QTest::addColumn<QString>("holes");
        QTest::addColumn<QString>("gross");
        // The gross list keeps the hole texts as typed, except that a 0 becomes empty; an X stays.
        // When hole 1 is empty, the whole list is empty.
        QTest::newRow("18 holes") << "4,5,3,6,4,4,3,5,2,4,4,4,4,4,4,4,4,5"
                                  << "4,5,3,6,4,4,3,5,2,4,4,4,4,4,4,4,4,5";
        QTest::newRow("hole 7 empty") << "4,5,3,6,4,4,,5,2,4,4,4,4,4,4,4,4,5"
                                      << "4,5,3,6,4,4,,5,2,4,4,4,4,4,4,4,4,5";
        QTest::newRow("a 0 is no score") << "4,0,3,6,4,4,3,5,2,4,4,4,4,4,4,4,4,5"
                                         << "4,,3,6,4,4,3,5,2,4,4,4,4,4,4,4,4,5";
        QTest::newRow("9 holes") << "5,4,6,3,5,4,4,5,6,X,X,X,X,X,X,X,X,X" << "5,4,6,3,5,4,4,5,6,X,X,X,X,X,X,X,X,X";
        QTest::newRow("hole 1 empty") << ",4,6,3,5,4,4,5,6,4,4,4,4,4,4,4,4,4" << "";
    }
    void grossList()
    {
        QFETCH(QString, holes);
        QFETCH(QString, gross);
        QCOMPARE(RoundCalc::CalcGrossScores(gridRow(list(holes))), gross);
    }

    void netList_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<int>("hdcp");
        QTest::addColumn<QString>("ranks");
        QTest::addColumn<QString>("net");
        QTest::addColumn<bool>("ranksUnset");
        const QString all5 = QStringLiteral("5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5");
        QTest::newRow("hdcp 0: gross") << all5 << 0 << kRanks << all5 << false;
        QTest::newRow("plus hdcp: gross") << all5 << -2 << kRanks << all5 << false;
        QTest::newRow("hdcp 18: one everywhere") << all5 << 18 << kRanks
                                                 << "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4" << false;
        // Rank 1 is hole 1: two strokes there, one elsewhere.
        QTest::newRow("hdcp 19") << all5 << 19 << kRanks << "3,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4" << false;
        QTest::newRow("hdcp 36") << all5 << 36 << kRanks << "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3" << false;
        QTest::newRow("hdcp 40") << all5 << 40 << kRanks << "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3" << false;
        // hdcp 3: ranks 1, 2, 3 are holes 1, 10, 2.
        QTest::newRow("hdcp 3") << all5 << 3 << kRanks << "4,4,5,5,5,5,5,5,5,4,5,5,5,5,5,5,5,5" << false;
        // A 9-hole card gives only nine net fields, and an unplayed hole is dropped, leaving 17.
        // Net can go below zero: a 1 minus two strokes gives -1. Missing ranks give an empty list
        // with ranksUnset set, while a card with no hole played gives an empty list without it.
        QTest::newRow("9 holes: nine fields") << "5,4,6,3,5,4,4,5,6,X,X,X,X,X,X,X,X,X" << 0 << kRanks
                                              << "5,4,6,3,5,4,4,5,6" << false;
        QTest::newRow("hole not played: 17 fields") << "5,5,5,5,5,5,,5,5,5,5,5,5,5,5,5,5,5" << 0 << kRanks
                                                    << "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5" << false;
        QTest::newRow("a 1 with two strokes") << "1,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5" << 36 << kRanks
                                              << "-1,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3" << false;
        QTest::newRow("ranks unset") << all5 << 10 << "" << "" << true;
        QTest::newRow("no hole played") << ",,,,,,,,,,,,,,,,," << 10 << "" << "" << false;
    }
    void netList()
    {
        QFETCH(QString, gross);
        QFETCH(int, hdcp);
        QFETCH(QString, ranks);
        QFETCH(QString, net);
        QFETCH(bool, ranksUnset);
        QList<qint64> r;
        for (const QString &k : RoundCalc::splitList(ranks))
            r << k.toLongLong();
        const RoundCalc::NetResult result = RoundCalc::CalcNetScores(list(gross), hdcp, r);
        QCOMPARE(result.list, net);
        QCOMPARE(result.ranksUnset, ranksUnset);
        // The total taken from the net list must equal the global CSV total of the same text.
        QCOMPARE(RoundCalc::getNetScoresTotal(RoundCalc::splitList(result.list)),
                 QString::number(Globals2::gParseTotsOfCSVArray(result.list)));
    }

    void strokeControlCaps_data()
    {
        QTest::addColumn<int>("hdcp");
        QTest::addColumn<double>("par");
        QTest::addColumn<int>("cap");
        // Expected caps: up to a handicap of 9 the cap is the hole's par + 2, and an empty par
        // counts as 0, giving 2. Handicaps 10–19 give 7, 20–29 give 8, 30–39 give 9, and 40 or
        // more give 10, whatever the par. A par beyond int range clamps the cap to the int limit
        // of its sign.
        QTest::newRow("-2 on par 4") << -2 << 4.0 << 6;
        QTest::newRow("9 on par 3") << 9 << 3.0 << 5;
        QTest::newRow("9 on par 5") << 9 << 5.0 << 7;
        QTest::newRow("empty par counts 0") << 5 << 0.0 << 2;
        QTest::newRow("10") << 10 << 4.0 << 7;
        QTest::newRow("19") << 19 << 4.0 << 7;
        QTest::newRow("20") << 20 << 4.0 << 8;
        QTest::newRow("29") << 29 << 4.0 << 8;
        QTest::newRow("30") << 30 << 4.0 << 9;
        QTest::newRow("39") << 39 << 4.0 << 9;
        QTest::newRow("40") << 40 << 4.0 << 10;
        QTest::newRow("45") << 45 << 3.0 << 10;
        QTest::newRow("20-digit par") << 5 << 1e20 << std::numeric_limits<int>::max();
        QTest::newRow("20-digit negative par") << 5 << -1e20 << std::numeric_limits<int>::min();
    }
    void strokeControlCaps()
    {
        QFETCH(int, hdcp);
        QFETCH(double, par);
        QFETCH(int, cap);
        QCOMPARE(RoundCalc::escCap(hdcp, par), cap);
    }

    void adjustedList_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<int>("hdcp");
        QTest::addColumn<QString>("pars");
        QTest::addColumn<bool>("is9");
        QTest::addColumn<QString>("adjusted");
        QTest::addColumn<int>("total");
        // Holes 10, 11, 12 are par 4, 3, 5: each hole's own par + 2.
        QTest::newRow("hdcp 8: double bogey") << "4,4,3,5,4,4,3,4,5,8,8,8,4,4,4,3,4,5" << 8
                                              << "4,4,3,5,4,4,3,4,5,4,3,5,4,4,4,3,4,5" << false
                                              << "4,4,3,5,4,4,3,4,5,6,5,7,4,4,4,3,4,5" << 78;
        // Totals check: the 10 on a par 3 is held at the cap of 8 for handicap 25, giving 72 − 3 +
        // 8 = 77. The 12 is held at 10, giving 72 − 4 + 10 = 78.
        QTest::newRow("hdcp 25: 10 on a par 3 is 8") << "4,4,10,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 25 << kPar72 << false
                                                     << "4,4,8,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 77;
        QTest::newRow("hdcp 45: 12 is 10") << "12,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 45 << kPar72 << false
                                           << "10,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 78;
        // Handicap 5 caps at par + 2, and the empty par counts as 0, so the 6 becomes 2 and the
        // total is 72 − 4 + 2 = 70. On 9 holes each X becomes 0 and only the nine played holes
        // count, giving 42.
        QTest::newRow("empty par cell: capped at 2") << "6,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 5
                                                     << ",4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << false
                                                     << "2,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 70;
        QTest::newRow("9 holes: X counts 0") << "5,4,6,3,5,4,4,5,6,X,X,X,X,X,X,X,X,X" << 12 << kPar72 << true
                                             << "5,4,6,3,5,4,4,5,6,0,0,0,0,0,0,0,0,0" << 42;
        // An 18-hole card with hole 7 (par 3, rank 13) and hole 18 (par 5, rank 18) left empty:
        // hdcp 14 receives a stroke on hole 7 only.
        QTest::newRow("18 holes: empty hole is net par") << "4,4,3,5,4,4,,4,5,4,4,3,5,4,4,3,4," << 14 << kPar72 << false
                                                         << "4,4,3,5,4,4,4,4,5,4,4,3,5,4,4,3,4,5" << 73;
        // Numbers too long for any integer are held at the nearest end, never wrapped round.
        QTest::newRow("20-digit score is capped") << "99999999999999999999,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 8
                                                  << kPar72 << false << "6,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 74;
        QTest::newRow("20-digit par on an empty hole")
            << ",4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 45 << "99999999999999999999,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5"
            << false << "10,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 78;
        QTest::newRow("20-digit negative score") << "-99999999999999999999,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 8
                                                 << kPar72 << true << "0,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5" << 68;
    }
    void adjustedList()
    {
        QFETCH(QString, gross);
        QFETCH(int, hdcp);
        QFETCH(QString, pars);
        QFETCH(bool, is9);
        QFETCH(QString, adjusted);
        QFETCH(int, total);
        QList<qint64> ranks;
        for (const QString &k : list(kRanks))
            ranks << k.toLongLong();
        // The ranks always come from kRanks; only the pars vary by case.
        const QStringList out = RoundCalc::adjustGrossByESC(list(gross), hdcp, list(pars), ranks, is9);
        QCOMPARE(out.join(u','), adjusted);
        QCOMPARE(Globals2::gParseTotalsOfArray(out), total);
    }

    void differential_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("rating");
        QTest::addColumn<qint64>("slope");
        QTest::addColumn<bool>("is9");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("teeUnset");
        // The expected texts fit (total − rating) × 113 / slope: (90 − 71.5) × 113 / 130 = 16.08
        // gives "16.1", and 3 × 113 / 125 = 2.71 gives "02.7". A 9-hole total is doubled first, so
        // 45 gives the same 16.1, and 33 gives (66 − 71.5) × 113 / 130 = -4.78, shown as "-04.8".
        // Likewise 120 × 113 / 55 = 246.5. A zero rating or slope gives no text and sets teeUnset.
        QTest::newRow("90 on 71.5/130") << 90 << 71.5 << qint64(130) << false << "16.1" << false;
        QTest::newRow("75 on 72.0/125: leading zero") << 75 << 72.0 << qint64(125) << false << "02.7" << false;
        QTest::newRow("69 on 72.0/125: sign kept") << 69 << 72.0 << qint64(125) << false << "-02.7" << false;
        QTest::newRow("at the rating") << 72 << 72.0 << qint64(113) << false << "00.0" << false;
        QTest::newRow("9 holes: 18-hole equivalent") << 45 << 71.5 << qint64(130) << true << "16.1" << false;
        QTest::newRow("9 holes below the rating") << 33 << 71.5 << qint64(130) << true << "-04.8" << false;
        QTest::newRow("three digits") << 180 << 60.0 << qint64(55) << false << "246.5" << false;
        QTest::newRow("no rating") << 90 << 0.0 << qint64(130) << false << "" << true;
        QTest::newRow("no slope") << 90 << 71.5 << qint64(0) << false << "" << true;
    }
    void differential()
    {
        QFETCH(int, total);
        QFETCH(double, rating);
        QFETCH(qint64, slope);
        QFETCH(bool, is9);
        QFETCH(QString, text);
        QFETCH(bool, teeUnset);
        const RoundCalc::DiffResult d = RoundCalc::CalcWeeklyDifferential(total, rating, slope, is9);
        QCOMPARE(d.text, text);
        QCOMPARE(d.teeUnset, teeUnset);
    }

    void differentialText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Halves round away from zero for both signs, and a value that rounds to zero drops its
        // minus sign. The integer part has at least two digits, and no group separator is
        // inserted.
        QTest::newRow("half way up") << 2.25 << "02.3";
        QTest::newRow("half way down") << -2.25 << "-02.3";
        QTest::newRow("tiny negative is zero") << -0.04 << "00.0";
        QTest::newRow("rounds to ten") << 9.96 << "10.0";
        QTest::newRow("above a thousand, no separator") << 1234.56 << "1234.6";
    }
    void differentialText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(RoundCalc::formatDifferential(value), text);
    }

    void scoresByParAndDistribution_data()
    {
        QTest::addColumn<QString>("pars");
        QTest::addColumn<QString>("tee");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("byPar");
        QTest::addColumn<bool>("courseInfoBad");
        QTest::addColumn<QString>("dist");
        // The by-par text is count/sum for the par 3s, par 4s and par 5s, each followed by a
        // comma, so par 72 played to par gives 4/12,10/40,4/20. The distribution has seven places:
        // a par goes in the third, and, as the roundRecord test shows, a bogey in the fourth.
        QTest::newRow("par 72 played to par") << kPar72 << "3" << kPar72 << "4/12,10/40,4/20," << false
                                             << "0,0,18,0,0,0,0";
        QTest::newRow("9 holes played to par") << "3,4,4,5,4,3,4,5,4,4,4,3,5,4,4,3,4,5" << "1"
                                              << "3,4,4,5,4,3,4,5,4,X,X,X,X,X,X,X,X,X" << "2/6,5/20,2/10," << false
                                              << "0,0,9,0,0,0,0";
        // A 1 and a 9 replace two 4s on par 4s, giving 40 − 8 + 10 = 42. The 1 lands in the first
        // place of the distribution and the 9 in the last.
        QTest::newRow("1 and 9 on par 4s") << kPar72 << "2" << "1,9,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5"
                                           << "4/12,10/42,4/20," << false << "1,0,16,0,0,0,1";
        // Hole 9 is a par 6 scored 6 and is counted with the par 5s, making four holes that sum to
        // 5 + 6 + 5 + 5 = 21.
        QTest::newRow("par 5 and par 6 share the third pair") << "4,4,3,5,4,4,3,4,6,4,4,3,5,4,4,3,4,5" << "1"
                                                              << "4,4,3,5,4,4,3,4,6,4,4,3,5,4,4,3,4,5"
                                                              << "4/12,10/40,4/21," << false << "0,0,18,0,0,0,0";
        // Unplayed hole 7 is a par 3, so only three par 3s remain (3/9), and 17 holes are
        // distributed.
        QTest::newRow("unplayed hole not counted") << kPar72 << "1" << "4,4,3,5,4,4,,4,5,4,4,3,5,4,4,3,4,5"
                                                   << "3/9,10/40,4/20," << false << "0,0,17,0,0,0,0";
        // Seventeen pars give empty texts and set courseInfoBad. A tee outside 1 to 5, or no tee,
        // gives "ERR" and an empty distribution without setting courseInfoBad.
        QTest::newRow("17 pars") << "4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4" << "1" << kPar72 << "" << true << "";
        QTest::newRow("tee outside 1 to 5") << kPar72 << "6" << kPar72 << "ERR" << false << "";
        QTest::newRow("no tee") << kPar72 << "" << kPar72 << "ERR" << false << "";
    }
    void scoresByParAndDistribution()
    {
        QFETCH(QString, pars);
        QFETCH(QString, tee);
        QFETCH(QString, gross);
        QFETCH(QString, byPar);
        QFETCH(bool, courseInfoBad);
        QFETCH(QString, dist);
        const myCourse c = course(pars);
        const RoundCalc::TextResult r = RoundCalc::CalcScoresByPar(&c, tee, gross);
        QCOMPARE(r.text, byPar);
        QCOMPARE(r.courseInfoBad, courseInfoBad);
        QCOMPARE(RoundCalc::CalcScoreDist(&c, tee, gross), dist);
    }

    void noCourse()
    {
        // A null course gives "ERR" by par and an empty distribution.
        QCOMPARE(RoundCalc::CalcScoresByPar(nullptr, QStringLiteral("1"), kPar72).text, QStringLiteral("ERR"));
        QCOMPARE(RoundCalc::CalcScoreDist(nullptr, QStringLiteral("1"), kPar72), QString());
    }

    void partnersAndMoney()
    {
        // Partners are the other players' IDs in card order, leaving out the one at the given
        // index; a lone player has none.
        QCOMPARE(RoundCalc::CalcPartners({QStringLiteral("12")}, 0), QString());
        QCOMPARE(RoundCalc::CalcPartners({QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("30")}, 1),
                 QStringLiteral("12,30"));
        // Winnings keep the typed text, and an empty field gives "0". moneyText writes at most two
        // decimals, drops trailing zeros and rounds 2.125 to 2.13.
        QCOMPARE(RoundCalc::CalcWinnings(QString()), QStringLiteral("0"));
        QCOMPARE(RoundCalc::CalcWinnings(QStringLiteral("12.50")), QStringLiteral("12.50"));
        QCOMPARE(RoundCalc::moneyText(12.5), QStringLiteral("12.5"));
        QCOMPARE(RoundCalc::moneyText(100), QStringLiteral("100"));
        QCOMPARE(RoundCalc::moneyText(0), QStringLiteral("0"));
        QCOMPARE(RoundCalc::moneyText(2.125), QStringLiteral("2.13"));
    }

    // The row a card stores: every column from the card's own values.
    void roundRecord()
    {
        const myCourse c = course();
        // Two players on tee 3, with handicaps 18 and 4. The first plays bogey golf and has 12.50
        // in the money cell; the second has no score on hole 1.
        RoundCalc::CardSheet s;
        s.course = &c;
        s.courseID = 7;
        s.eventID = 41;
        s.groupID = 3;
        s.evDate = QStringLiteral("Tuesday, May 5, 2026");
        s.playerIDs = {QStringLiteral("12"), QStringLiteral("7")};
        QStringList first = gridRow(list(QStringLiteral("5,5,4,6,5,5,4,5,6,5,5,4,6,5,5,4,5,6")));
        first[RoundCalc::kMoneyCol] = QStringLiteral("12.50");
        s.rows = {first, gridRow(list(QStringLiteral(",4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4")))};
        s.tees = {QStringLiteral("3"), QStringLiteral("3")};
        s.hdcps = {QStringLiteral("18"), QStringLiteral("4")};
        s.parsRow = gridRow(list(kPar72));

        RoundCalc::RowResult r = RoundCalc::roundRecord(s, 0);
        QVERIFY(r.hasScores);
        QVERIFY(r.notices.isEmpty());
        QCOMPARE(r.record.golferID, 12);
        QCOMPARE(r.record.courseID, 7);
        QCOMPARE(r.record.eventID, 41);
        QCOMPARE(r.record.groupID, 3);
        QCOMPARE(r.record.dateOfRound, s.evDate);
        QCOMPARE(r.record.grossScores, QStringLiteral("5,5,4,6,5,5,4,5,6,5,5,4,6,5,5,4,5,6"));
        // Handicap 18 takes one stroke on every hole, so the net list equals the par list.
        QCOMPARE(r.record.netScores, QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5"));
        // Par 3s scored 4 each sum to 16, par 4s scored 5 to 50, and par 5s scored 6 to 24.
        QCOMPARE(r.record.scoresByPar, QStringLiteral("4/16,10/50,4/24,"));
        QCOMPARE(r.record.scoreDist, QStringLiteral("0,0,0,18,0,0,0"));
        // Bogey golf under a cap of 7: 90 on 71.5/130.
        QCOMPARE(r.record.weeklyHdcps, QStringLiteral("16.1"));
        QCOMPARE(r.record.partners, QStringLiteral("7"));
        // The typed 12.50 is stored as the number 12.5.
        QCOMPARE(r.record.weeklyWinnings, 12.5);

        // Not counted toward the handicap: only gross, partners and money.
        s.noCountTowardHdcp = true;
        r = RoundCalc::roundRecord(s, 0);
        QCOMPARE(r.record.grossScores, QStringLiteral("5,5,4,6,5,5,4,5,6,5,5,4,6,5,5,4,5,6"));
        QVERIFY(r.record.netScores.isEmpty() && r.record.scoresByPar.isEmpty() && r.record.scoreDist.isEmpty()
                && r.record.weeklyHdcps.isEmpty());
        QCOMPARE(r.record.partners, QStringLiteral("7"));
        QCOMPARE(r.record.weeklyWinnings, 12.5);

        // Hole 1 empty: no card for that player.
        r = RoundCalc::roundRecord(s, 1);
        // A row with no scores leaves even the partners empty.
        QVERIFY(!r.hasScores);
        QVERIFY(r.record.grossScores.isEmpty() && r.record.partners.isEmpty());
    }

    // Two sheets of a card enter the same when saving either would store the same rows.
    void sameEntries_data()
    {
        QTest::addColumn<QStringList>("holes");   // the first player's 18 hole cells now
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("same");
        // Each case changes only the first player's row of the sheet as opened, where hole 18 has
        // no score and the money is "12.5".
        QStringList opened = list(kPar72);
        opened[17].clear();   // as opened: hole 18 without a score
        QStringList zero = opened;
        zero[17] = QStringLiteral("0");
        QStringList other = opened;
        other[2] = QStringLiteral("4");
        QTest::newRow("as opened") << opened << "12.5" << false << true;
        // Money is compared as a number, so 12.50 matches 12.5, and a 0 typed in an empty hole
        // matches the empty cell. Changing a hole, the amount or the tick breaks the match.
        QTest::newRow("money typed otherwise") << opened << "12.50" << false << true;
        QTest::newRow("an empty hole typed as 0") << zero << "12.5" << false << true;
        QTest::newRow("one hole") << other << "12.5" << false << false;
        QTest::newRow("money") << opened << "10" << false << false;
        QTest::newRow("the tick") << opened << "12.5" << true << false;
    }
    void sameEntries()
    {
        QFETCH(QStringList, holes);
        QFETCH(QString, money);
        QFETCH(bool, ticked);
        QFETCH(bool, same);
        QStringList holesOpened = list(kPar72);
        holesOpened[17].clear();
        RoundCalc::CardSheet opened;
        opened.rows = {gridRow(holesOpened), gridRow({})};
        opened.rows[0][RoundCalc::kMoneyCol] = QStringLiteral("12.5");
        opened.parsRow = gridRow(list(kPar72));

        // now starts as a copy of opened, and only its first row and its tick are changed. Each
        // case is checked in both directions.
        RoundCalc::CardSheet now = opened;
        now.rows[0] = gridRow(holes);
        now.rows[0][RoundCalc::kOutCol] = QStringLiteral("36");   // sums are the card's own
        now.rows[0][RoundCalc::kMoneyCol] = money;
        now.noCountTowardHdcp = ticked;
        QCOMPARE(RoundCalc::sameEntries(opened, now), same);
        QCOMPARE(RoundCalc::sameEntries(now, opened), same);

        // Without a score on the card the tick stores nothing.
        opened.rows = now.rows = {gridRow({}), gridRow({})};
        // With no score on either sheet, the two compare the same in every case, including the one
        // where only the tick differs.
        QVERIFY(RoundCalc::sameEntries(opened, now));
    }

    // Bad course data gives the notices, one per kind, and still a row to store.
    void roundRecordWithBadCourse()
    {
        // Four pars, no ranks, a zero rating and a zero slope: each flaw gives its own notice, in
        // the order ranks, course info, tee.
        myCourse c = course(QStringLiteral("4,4,3,5"), QString(), 0.0, 0);
        RoundCalc::CardSheet s;
        s.course = &c;
        s.eventID = 1;
        s.playerIDs = {QStringLiteral("5")};
        s.rows = {gridRow(list(kPar72))};
        s.tees = {QStringLiteral("2")};
        s.hdcps = {QStringLiteral("10")};
        const RoundCalc::RowResult r = RoundCalc::roundRecord(s, 0);
        QVERIFY(r.hasScores);
        QCOMPARE(r.notices, (QList<RoundCalc::Notice>{RoundCalc::ranksUnsetNotice(), RoundCalc::courseInfoNotice(),
                                                      RoundCalc::teeUnsetNotice()}));
        QCOMPARE(r.record.netScores, QString());
        QCOMPARE(r.record.scoresByPar, QString());
        QCOMPARE(r.record.scoreDist, QString());
        QCOMPARE(r.record.weeklyHdcps, QString());   // no differential, never "0"
        // The gross scores are still stored as entered.
        QCOMPARE(r.record.grossScores, kPar72);

        // Without a course: "ERR" by par, nothing else fails the row.
        s.course = nullptr;
        // Without a course, the by-par text reads "ERR", while the distribution and the
        // differential stay empty.
        const RoundCalc::RowResult none = RoundCalc::roundRecord(s, 0);
        QCOMPARE(none.record.scoresByPar, QStringLiteral("ERR"));
        QCOMPARE(none.record.scoreDist, QString());
        QCOMPARE(none.record.weeklyHdcps, QString());
    }
};

TOLVANE_CORE_TEST_MAIN(TestRoundCalc)
#include "tst_roundcalc.moc"
