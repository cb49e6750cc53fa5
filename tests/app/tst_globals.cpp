#include "app/globals2.h"
#include "testlib/testenv.h"

using namespace Globals2;

class TestGlobals : public QObject
{
    Q_OBJECT
private slots:
    void csvSums_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<int>("sum");
        QTest::newRow("unplayed and empty items") << "4,5,X,,6" << 15;
        QTest::newRow("empty text") << "" << 0;
        QTest::newRow("truncates after each addition") << "1.5,1.5" << 2;
        QTest::newRow("negative halves") << "-1.5,-1.5" << -2;
        QTest::newRow("leading number of an item") << "7abc,3" << 10;
    }
    void csvSums()
    {
        QFETCH(QString, csv);
        QFETCH(int, sum);
        QCOMPARE(gParseTotsOfCSVArray(csv), sum);
    }

    void byRange()
    {
        QCOMPARE(gParseTotsOfCSVByRange("1,1,1,1,1,1,1,1,1", 9, 17), 0);
        QCOMPARE(gParseTotsOfCSVByRange("1,2,3,4,5,6,7,8,9", 0, 8), 45);
        QCOMPARE(gParseTotsOfCSVByRange("1,2,3", 1, 2), 5);
        QCOMPARE(gParseTotsOfCSVByRange("1,2,3", 2, 1), 0);
    }

    void oneDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("cuts") << 12.37 << "12.3";
        QTest::newRow("negative cuts toward zero") << -12.37 << "-12.3";
        QTest::newRow("whole") << 17.0 << "17.0";
        QTest::newRow("small") << 0.29 << "0.2";
        QTest::newRow("nearly ten") << 9.99 << "9.9";
        QTest::newRow("negative to zero") << -0.05 << "0.0";
    }
    void oneDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(gCalcDblToNPlaces(value, 1), text);
    }

    void trims()
    {
        QCOMPARE(RTrim("Leagues_2019.sqlite", ".sqlite"), QString("Leagues_2019"));
        QCOMPARE(RTrim("Leagues.sqlite", ".sqlite"), QString("Leagu"));
        QCOMPARE(LTrim("   a b  ", " "), QString("a b  "));
        QCOMPARE(RTrim("SQL", "sql"), QString());
    }

    void questionSeam()
    {
        TestSupport::Prompts prompts;
        prompts.pushButton(2);
        QCOMPARE(gShowMsgDlog("Save", "Cancel", true, "Save?", "Why"), 2);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().buttons,
                 QStringList({"Save", "Cancel", "Don't Save."}));
        prompts.pushButton(2);   // an alternate answer without a third button counts as cancel
        QCOMPARE(gShowMsgDlog("Remove", "Cancel", false, "Remove?", ""), 1);
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestGlobals)
#include "tst_globals.moc"
