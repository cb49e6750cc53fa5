// Money amounts as the money totals window reads, adds, shows and stores them.

#include "results/money.h"
#include "results/moneytotals.h"
#include "store/dbctrl.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"

#include <QSqlQuery>

// Each private slot runs as a test, and a slot ending in _data fills the table of rows that the
// slot of the same name without _data reads with QFETCH.
class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the text as typed, whether Money::parse accepts it, and the amount in cents
    // that it must yield.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("own form") << "$1,234.50" << true << qint64(123450);
        QTest::newRow("plain number") << "25" << true << qint64(2500);
        QTest::newRow("one decimal") << "12.5" << true << qint64(1250);
        QTest::newRow("no grouping") << "1234.50" << true << qint64(123450);
        QTest::newRow("blanks around") << "  $ 3.75 " << true << qint64(375);
        QTest::newRow("cents only") << "$.5" << true << qint64(50);
        // Empty text is accepted as zero, which the changed-amounts rows below also rely on.
        QTest::newRow("empty is zero") << "" << true << qint64(0);
        QTest::newRow("minus before $") << "-$5.00" << true << qint64(-500);
        QTest::newRow("minus after $") << "$-5" << true << qint64(-500);
        QTest::newRow("parentheses") << "($2.25)" << true << qint64(-225);
        QTest::newRow("millions") << "$1,000,000.01" << true << qint64(100000001);
        QTest::newRow("letters") << "ten" << false << qint64(0);
        QTest::newRow("dollar alone") << "$" << false << qint64(0);
        // A comma is taken only as a thousands separator in groups of three, so it can be neither
        // misplaced nor a decimal point.
        QTest::newRow("comma misplaced") << "1,23.00" << false << qint64(0);
        QTest::newRow("comma decimal") << "12,5" << false << qint64(0);
        QTest::newRow("three decimals") << "12.345" << false << qint64(0);
        QTest::newRow("quote") << "5' OR 1=1" << false << qint64(0);
        QTest::newRow("two signs") << "--5" << false << qint64(0);
        QTest::newRow("too large") << "99999999999999999" << false << qint64(0);
        // Thirteen whole digits and two decimals is the largest accepted: 999999999999999 cents.
        QTest::newRow("largest whole dollars") << "9999999999999.99" << true << qint64(999999999999999);
        // Fourteen whole digits are refused even when grouped and written in the window's own
        // form.
        QTest::newRow("14 digits") << "$12,345,678,901,234.00" << false << qint64(0);
        QTest::newRow("20 digits") << "-99999999999999999999" << false << qint64(0);
        QTest::newRow("trailing junk") << "5$" << false << qint64(0);
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, cents);
        // A refused text gives an empty optional, not a zero amount.
        const std::optional<Money> m = Money::parse(text);
        QCOMPARE(m.has_value(), ok);
        // units() counts hundredths of a cent, so the expected cents are scaled by 100: $1,234.50
        // is 123450 cents, or 12345000 units.
        if (ok)
            QCOMPARE(m->units(), cents * 100);
    }

    // Each row pairs a double as held in the database with the text that format() shows for it.
    void showing_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "$0.00";
        QTest::newRow("12.5") << 12.5 << "$12.50";
        QTest::newRow("grouping") << 1234.5 << "$1,234.50";
        QTest::newRow("millions") << 1234567.0 << "$1,234,567.00";
        // 2.345 shows as $2.35 and 2.344 as $2.34, so format() rounds to cents while fromDouble
        // keeps more than two decimals.
        QTest::newRow("more decimals rounded") << 2.345 << "$2.35";
        QTest::newRow("half a cent down stays") << 2.344 << "$2.34";
        QTest::newRow("negative") << -7.5 << "-$7.50";
        // A NaN read from storage shows as zero rather than failing.
        QTest::newRow("not a number") << std::nan("") << "$0.00";
    }
    // Besides the shown text, this checks that parsing the shown text gives back the amount
    // rounded to cents, so a shown value can be typed back unchanged.
    void showing()
    {
        QFETCH(double, stored);
        QFETCH(QString, shown);
        const Money m = Money::fromDouble(stored);
        QCOMPARE(m.format(), shown);
        // What is shown reads back as the amount shown.
        QCOMPARE(Money::parse(shown)->units(), m.roundedToCents().units());
    }

    void addingIsExact()
    {
        // 0.1 added ten times is exactly one dollar, unlike floating point.
        QList<Money> dimes(10, *Money::parse(QStringLiteral("0.10")));
        // total() and plus() both return optionals, dereferenced here because these small sums
        // cannot be refused.
        QCOMPARE(MoneyTotals::total(dimes)->format(), QStringLiteral("$1.00"));
        QCOMPARE(Money::parse("$10.00")->plus(*Money::parse("$2.50"))->format(), QStringLiteral("$12.50"));
    }

    // A total beyond what an amount holds is refused, never wrapped round to a negative one.
    void totalsThatWouldOverflow_data()
    {
        QTest::addColumn<QList<Money>>("amounts");
        QTest::addColumn<QString>("total");
        // The largest typed amount is 999999999999999 cents, which is 99999999999999900 units.
        const Money big = *Money::parse(QStringLiteral("9999999999999.99"));
        const Money most = Money::fromDouble(1e300);   // a stored amount held at the largest count
        // 92 of them make 91999999999999908 cents ($919,999,999,999,999.08), which is about 9.2e18
        // units and still fits in a qint64; 93 of them would pass the qint64 maximum.
        QTest::newRow("92 of the largest typed") << QList<Money>(92, big) << "$919,999,999,999,999.08";
        QTest::newRow("93 of the largest typed") << QList<Money>(93, big) << "";
        QTest::newRow("largest stored and a cent") << QList<Money>{most, *Money::parse("0.01")} << "";
        // The largest count is the qint64 maximum in units, $922,337,203,685,477.58 and a
        // fraction; taking a dollar away gives the shown total without overflowing.
        QTest::newRow("largest stored less a dollar")
            << QList<Money>{most, *Money::parse("-1")} << "$922,337,203,685,476.58";
        QTest::newRow("lowest stored and minus a cent")
            << QList<Money>{Money::fromDouble(-1e300), *Money::parse("-0.01")} << "";
    }
    void totalsThatWouldOverflow()
    {
        QFETCH(QList<Money>, amounts);
        QFETCH(QString, total);
        const std::optional<Money> sum = MoneyTotals::total(amounts);
        // A refused total compares as an empty string, matching the "" rows.
        QCOMPARE(sum ? sum->format() : QString(), total);
    }

    // Only amounts that would be stored otherwise are a change.
    void changedAmounts_data()
    {
        // Each row is the list of texts in the window, checked against the two stored lines set up
        // in changedAmounts.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("changed");
        QTest::newRow("as shown") << QStringList{"$12.50", "$0.00"} << false;
        // "12.5" and "" parse to the stored 12.50 and zero, so the typed form alone is not a
        // change.
        QTest::newRow("the same amounts typed otherwise") << QStringList{"12.5", ""} << false;
        QTest::newRow("one cent more") << QStringList{"12.51", "0"} << true;
        QTest::newRow("an amount for the golfer who won nothing") << QStringList{"12.50", "5"} << true;
        // Text that cannot be parsed counts as a change, so it is never silently dropped.
        QTest::newRow("not an amount") << QStringList{"12.50", "ten"} << true;
        QTest::newRow("a line fewer") << QStringList{"12.50"} << true;
    }
    void changedAmounts()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, changed);
        // The second line holds a default Money, which the "as shown" row expects to equal
        // "$0.00".
        const QList<MoneyTotals::Line> stored{{1, 5, *Money::parse(QStringLiteral("12.5"))}, {2, 6, Money()}};
        QCOMPARE(MoneyTotals::changed(stored, typed), changed);
        // An amount stored with a third decimal is written to the cent as shown: that is a change.
        const QList<MoneyTotals::Line> fine{{3, 7, Money::fromDouble(2.345)}};
        // The stored 2.345 formats as "$2.35", which would be written as 2.35, so the same text
        // counts as a change.
        QVERIFY(MoneyTotals::changed(fine, {Money::fromDouble(2.345).format()}));
    }

    void writtenByDataIDInOneTransaction()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Money_2026")));
        const ScoreStore store(DBCtrl::VextData());
        RoundRecord a, b, other;
        // a and b share golfer and event, so only DataID can tell their lines apart when written.
        a.golferID = b.golferID = 5;   // two records of one golfer in one event
        a.eventID = b.eventID = 3;
        other.golferID = 6;
        other.eventID = 4;
        other.weeklyWinnings = 9;
        QVERIFY(store.insert(a) && store.insert(b) && store.insert(other));

        // Reading event 3 must return only a and b, with a first; other belongs to event 4.
        QList<MoneyTotals::Line> lines = MoneyTotals::read(DBCtrl::VextData(), 3);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).dataID, a.dataID);
        lines[0].amount = *Money::parse(QStringLiteral("$1,234.50"));
        lines[1].amount = *Money::parse(QStringLiteral("7"));
        QSqlError error;
        QVERIFY(MoneyTotals::write(DBCtrl::VextData(), lines, &error));
        QCOMPARE(store.byId(a.dataID)->weeklyWinnings, 1234.5);
        QCOMPARE(store.byId(b.dataID)->weeklyWinnings, 7.0);
        // The record in another event keeps its 9, so write touched only the DataIDs in the lines.
        QCOMPARE(store.byId(other.dataID)->weeklyWinnings, 9.0);
        QSqlQuery q(DBCtrl::VextData());
        // typeof is SQLite's column-type function; the amount must be stored as a real, not as
        // text.
        QVERIFY(q.exec(QStringLiteral("SELECT typeof(WeeklyWinnings) FROM PersScores WHERE DataID = %1").arg(a.dataID)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("real"));

        // A record that has gone since the window read it: nothing is stored, the error says why.
        lines[0].amount = *Money::parse(QStringLiteral("1"));
        // DataID 999 has no record, so this line cannot be written.
        lines[1].dataID = 999;
        QVERIFY(!MoneyTotals::write(DBCtrl::VextData(), lines, &error));
        QVERIFY(error.isValid());
        // The first line's new 1 was not kept either, so a failing line undoes the whole write.
        QCOMPARE(store.byId(a.dataID)->weeklyWinnings, 1234.5);
    }
};

TOLVANE_TEST_MAIN(TestMoney)
#include "tst_money.moc"
