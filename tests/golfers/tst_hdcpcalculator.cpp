/*
 * Checks how HdcpCalculator turns stored differentials into a handicap index and writes it into
 * the open league. Each test starts from a fresh league with a minimum of 5 scores. The static
 * helpers are checked without a database: calcNumScoresToUse, indexFromStored over newest-first
 * texts, and newestStored or newestStoredOf for reading rows. calcNewIndex is then run against
 * PersData and PersScores rows. Problems come back through a Notice and a false return, while
 * golfers with too few scores keep their old index.
 */
#include "app/globals2.h"
#include "golfers/hdcpcalculator.h"
#include "testlib/leaguefixture.h"
#include "store/prefs.h"
#include "testlib/coreenv.h"

using namespace GolferFixture;

namespace {
// Builds count one-decimal texts starting at from and moving by step, so values(11, 11, -1) gives
// "11.0" down to "1.0".
QStringList values(double from, int count, double step = 1.0)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::number(from + i * step, 'f', 1);
    return out;
}

// A calculator made as the program makes one: with the minimum of the settings in use.
HdcpCalculator fromPrefs() { return HdcpCalculator(int(Globals2::gPrefs->prMinScores)); }
} // namespace

class TestHdcpCalculator : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Several tests change this shared setting, so every test first puts back a minimum of 5
        // and an empty league.
        Globals2::gPrefs->prMinScores = 5;
        QVERIFY(freshLeague());
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void numScoresToUse_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("used");
        // The rows fix the step function: up to 6 scores use 1, 7–8 use 2, 9–10 use 3, 11–12 use
        // 5, 13–14 use 6, 15–16 use 8, 17–19 use 9, and 20 or more use 10. Zero and negative
        // counts still give 1.
        const int table[][2] = {{-3, 1}, {0, 1}, {1, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {10, 3},
                                {11, 5}, {12, 5}, {13, 6}, {14, 6}, {15, 8}, {16, 8}, {17, 9},
                                {19, 9}, {20, 10}, {25, 10}};
        for (const auto &row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void numScoresToUse()
    {
        QFETCH(int, count);
        QFETCH(int, used);
        QCOMPARE(fromPrefs().calcNumScoresToUse(count), used);
        // For 0 or negative counts the result is larger than the count, so the bound is only
        // checked from 1 to 20.
        if (count >= 1 && count <= 20)
            QVERIFY(used <= count);
    }

    void index_data()
    {
        QTest::addColumn<QStringList>("newestFirst");
        QTest::addColumn<int>("minScores");
        QTest::addColumn<QString>("index");

        // Rows are newest first. The index is the mean of the lowest used differentials times
        // 0.96, cut (not rounded) to one decimal, or empty when fewer numeric values than the
        // minimum exist. Here five values use one: 9.9 × 0.96 = 9.504, giving "9.5".
        QTest::newRow("fewer than the minimum") << QStringList{"12.3", "15.0", "20.1", "09.9"} << 5 << "";
        QTest::newRow("exactly the minimum uses the lowest")
            << QStringList{"12.3", "15.0", "20.1", "09.9", "18.0"} << 5 << "9.5";
        QTest::newRow("none at all") << QStringList{} << 0 << "";
        QTest::newRow("minimum 0, only empty rows") << QStringList{"", ""} << 0 << "";
        // 12.3 × 0.96 = 11.808, which is cut to "11.8".
        QTest::newRow("one value cut to one decimal") << QStringList{"12.3"} << 1 << "11.8";
        QTest::newRow("22.5 times 0.96 is 21.6, binary rounding noise does not cut it") << QStringList{"22.5"} << 1 << "21.6";
        // -3.4 × 0.96 = -3.264, and cutting toward zero gives "-3.2", not "-3.3".
        QTest::newRow("negative cut toward zero") << QStringList{"-03.4"} << 1 << "-3.2";
        // Order is by number, not by text. -22.6 × 0.96 = -21.696, which is cut toward zero to
        // "-21.6".
        QTest::newRow("numeric order: -22.6 is lowest") << QStringList{"-08.3", "-22.6", "05.0"} << 1 << "-21.6";
        QTest::newRow("numeric order: 104.2 after 99.9") << QStringList{"104.2", "99.9"} << 1 << "95.9";
        // A bare "0" is skipped like a non-number, so only 12.3 counts and a minimum of 2 is not
        // met. The row "00.0" shows that a zero with decimals is kept.
        QTest::newRow("\"0\" is no differential") << QStringList{"0", "12.3"} << 2 << "";
        QTest::newRow("\"0\" never counts as 0.0") << QStringList{"0", "12.3"} << 1 << "11.8";
        QTest::newRow("00.0 is a real zero") << QStringList{"00.0", "12.3"} << 1 << "0.0";
        QTest::newRow("non-numbers are skipped") << QStringList{"abc", "7x", "12.3"} << 1 << "11.8";
        QTest::newRow("non-numbers do not count toward the minimum")
            << QStringList{"abc", "12.3"} << 2 << "";
        // 10.0 to 70.0 is seven values, which use 2: (10 + 20) / 2 = 15, and 15 × 0.96 = 14.4.
        QTest::newRow("7 values average the lowest 2") << values(10, 7, 10) << 5 << "14.4";
        // 11.0 down to 1.0 is eleven values, which use 5: the mean of 1 to 5 is 3, and 3 × 0.96 =
        // 2.88, cut to 2.8.
        QTest::newRow("11 values average the lowest 5") << values(11, 11, -1) << 5 << "2.8";
        {
            // 3 empty rows among the 20 newest, then much lower older values that must not be read.
            QStringList rows{"", "", ""};
            // The 20 newest hold only 17 numbers, 10 to 26, which use 9: the mean of 10 to 18 is
            // 14, and 14 × 0.96 = 13.44, cut to 13.4.
            rows << values(10, 17) << values(1, 5, 0);
            QTest::newRow("empty rows use up the 20 newest") << rows << 5 << "13.4";
        }
        // 30 to 49 use 10: the mean of 30 to 39 is 34.5, and 34.5 × 0.96 = 33.12, cut to 33.1. The
        // five older 1.0 rows would lower it if they were read.
        QTest::newRow("only the 20 newest of 25") << (values(30, 20) << values(1, 5, 0)) << 5 << "33.1";
    }
    void index()
    {
        QFETCH(QStringList, newestFirst);
        QFETCH(int, minScores);
        QFETCH(QString, index);
        QCOMPARE(HdcpCalculator::indexFromStored(newestFirst, minScores), index);
    }

    void writesIntoTheLeagueFile()
    {
        League().golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 30.0});
        for (const char *v : {"12.3", "15.0", "20.1", "09.9", "18.0"})
            QVERIFY(addDifferential(1, QString::fromLatin1(v)));
        Notice problem;
        // calcNewIndex takes the golfer id as text and an optional Notice, and returns true when
        // nothing went wrong.
        QVERIFY(fromPrefs().calcNewIndex("1", &problem));
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 9.5);
        QVERIFY(!problem.isSet());

        // Again over unchanged data: the same index.
        fromPrefs().calcNewIndex("1");
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 9.5);
    }

    void tooFewLeavesTheIndex()
    {
        League().golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 30.0});
        // Only 12.3, 15.0, 18.0 and 20.0 are numbers, four in all, which is below 5, so the stored
        // 30.0 stays.
        for (const char *v : {"12.3", "15.0", "", "0", "18.0", "20.0"})
            QVERIFY(addDifferential(1, QString::fromLatin1(v)));
        QVERIFY(addDifferential(1, QVariant()));   // NULL
        fromPrefs().calcNewIndex("1");
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 30.0);

        // The minimum is read when the calculator is made.
        Globals2::gPrefs->prMinScores = 4;
        HdcpCalculator calc = fromPrefs();
        Globals2::gPrefs->prMinScores = 10;
        // The calculator still uses the 4 it captured: four values use one, and 12.3 × 0.96 gives
        // 11.8, even though the setting now says 10.
        calc.calcNewIndex("1");
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 11.8);
    }

    void newestRowsByDataID()
    {
        League().golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 30.0});
        // Five old low rows, then 20 newer ones: only the newer ones count.
        for (int i = 0; i < 5; ++i)
            QVERIFY(addDifferential(1, "01.0"));
        for (const QString &v : values(30, 20))
            QVERIFY(addDifferential(1, v));
        // Another golfer's rows are not his.
        League().golfer({.id = 2, .first = "Bo", .last = "Ng", .index = 20.0});
        QVERIFY(addDifferential(2, "-05.0"));
        // Newest is decided by insertion order, so the five 1.0 rows fall outside the 20 newest.
        // Golfer 2's -05.0 is neither read for golfer 1 nor updated.
        fromPrefs().calcNewIndex("1");
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 33.1);
        QCOMPARE(golferValue(2, "HdcpIndex").toDouble(), 20.0);
    }

    void newestStoredReadsOneGolfersNewestRows()
    {
        for (int i = 1; i <= 22; ++i)
            QVERIFY(addDifferential(1, QString::number(i) + ".0"));
        QVERIFY(addDifferential(2, "-05.0"));
        QVERIFY(addDifferential(1, QVariant()));   // NULL: an empty text, still one of the newest
        QSqlError error;
        // Gives the golfer's newest texts, at most 20, newest first, with NULL read as an empty
        // text. A failed query is reported through the optional error.
        const QStringList stored = HdcpCalculator::newestStored(DBCtrl::VextData(), 1, &error);
        QVERIFY(!error.isValid());
        QStringList expected{""};
        // The NULL row is newest, then 22 down to 4, which makes 20 texts; 1 to 3 are too old.
        for (int i = 22; i >= 4; --i)
            expected << QString::number(i) + ".0";
        QCOMPARE(stored, expected);
        QCOMPARE(HdcpCalculator::newestStored(DBCtrl::VextData(), 2), QStringList{"-05.0"});
        QCOMPARE(HdcpCalculator::newestStored(DBCtrl::VextData(), 3), QStringList());

        // All of them in one walk: what the read per golfer gives, golfers without rows left out.
        const QHash<qint64, QStringList> all = HdcpCalculator::newestStoredOf(DBCtrl::VextData(), {1, 2, 3}, &error);
        QVERIFY(!error.isValid());
        QCOMPARE(all.value(1), expected);
        QCOMPARE(all.value(2), QStringList{"-05.0"});
        QVERIFY(!all.contains(3));
        QCOMPARE(HdcpCalculator::newestStoredOf(DBCtrl::VextData(), {2}), (QHash<qint64, QStringList>{{2, {"-05.0"}}}));
        QVERIFY(HdcpCalculator::newestStoredOf(DBCtrl::VextData(), {}).isEmpty());

        // With the table gone, both reads return an empty result and set the error.
        QVERIFY(exec("DROP TABLE PersScores"));
        QCOMPARE(HdcpCalculator::newestStored(DBCtrl::VextData(), 1, &error), QStringList());
        QVERIFY(error.isValid());
        error = QSqlError();
        QVERIFY(HdcpCalculator::newestStoredOf(DBCtrl::VextData(), {1}, &error).isEmpty());
        QVERIFY(error.isValid());
    }

    void missingGolferIsReportedAndOthersGoOn()
    {
        Globals2::gPrefs->prMinScores = 1;
        // Golfer 7 has a differential but no record, so calcNewIndex fails with a Stop notice.
        // Golfer 8 is still updated: 10.0 × 0.96 = 9.6.
        QVERIFY(addDifferential(7, "10.0"));   // golfer 7 has no PersData row
        League().golfer({.id = 8, .first = "Cy", .last = "Day", .index = 30.0});
        QVERIFY(addDifferential(8, "10.0"));
        HdcpCalculator calc = fromPrefs();
        Notice problem, none;
        QVERIFY(!calc.calcNewIndex("7", &problem));
        QVERIFY(calc.calcNewIndex("8", &none));
        QVERIFY(!none.isSet());
        QCOMPARE(problem.box, Notice::Box::Stop);
        QCOMPARE(problem.message, QString("Unable to update the player's handicap."));
        QCOMPARE(problem.explanation, QString("Unable to retrieve this golfer's record"));
        QVERIFY(!golferValue(7, "HdcpIndex").isValid());
        QCOMPARE(golferValue(8, "HdcpIndex").toDouble(), 9.6);
    }

    void failedWriteIsReported()
    {
        Globals2::gPrefs->prMinScores = 1;
        League().golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 30.0});
        QVERIFY(addDifferential(1, "10.0"));
        // The trigger aborts every update of PersData, so the write fails and the notice carries
        // the database's text "kept" as its explanation.
        QVERIFY(exec("CREATE TRIGGER keep BEFORE UPDATE ON PersData BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        Notice problem;
        QVERIFY(!fromPrefs().calcNewIndex("1", &problem));
        QCOMPARE(problem.box, Notice::Box::Stop);
        QVERIFY(problem.message.startsWith("Database Error: "));
        QCOMPARE(problem.explanation, QString("kept"));
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 30.0);
    }

    void noLeagueOrBadIdWritesNothing()
    {
        Notice problem;
        // An id with extra SQL text matches no golfer, so the call succeeds, writes nothing and
        // leaves PersData countable.
        QVERIFY(fromPrefs().calcNewIndex("1; DROP TABLE PersData", &problem));
        QCOMPARE(golferCount(), 0);
        DBCtrl::closeAll();
        // With no league open, the call still returns true and sets no notice.
        QVERIFY(fromPrefs().calcNewIndex("1", &problem));
        QVERIFY(!problem.isSet());
    }
};

TOLVANE_CORE_TEST_MAIN(TestHdcpCalculator)
#include "tst_hdcpcalculator.moc"
