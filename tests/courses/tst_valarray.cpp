/*
 * Tests ValArray, which holds 18 hole entries as strings and converts them between a list and a
 * comma-joined text. A new or cleared list reads as 18 "0" entries and an empty text, and text
 * made only of zeros or empty fields is stored as empty text. setAllVals overwrites only the
 * fields it is given and leaves the rest. Input with more than 18 fields stores the first 18 and
 * then throws std::out_of_range. An index outside 0 to 17 also throws and stores nothing.
 * isRankSet accepts only the whole numbers 1 to 18, each used once.
 */
#include "courses/valarray.h"
#include "testlib/coreenv.h"

#include <stdexcept>

namespace {
// Builds the list of an empty tee: n entries, each "0".
QStringList zeros(int n) { return QStringList(n, QStringLiteral("0")); }
QString joined(const QStringList &l) { return l.join(u','); }
} // namespace

class TestValArray : public QObject
{
    Q_OBJECT
private slots:
    void newListIsEmptyTee()
    {
        ValArray v;
        QCOMPARE(v.getAllValsAsArray(), zeros(18));
        // The list form pads with "0", but the text form of an empty tee is empty.
        QCOMPARE(v.getAllValsAsStr(), QString());
    }

    // Entries set one by one -> stored text -> read back into a cleared list -> same entries
    // and the same text again.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("readBack");

        const QStringList pars{"4", "5", "3", "4", "4", "5", "3", "4", "4",
                               "4", "4", "3", "5", "4", "4", "3", "5", "4"};
        QTest::newRow("full par list") << pars << joined(pars) << pars;

        QStringList ranks;
        // Counting down from 18 to 1 puts two-digit entries into the text.
        for (int r = 18; r >= 1; --r)
            ranks << QString::number(r);
        QTest::newRow("two-digit ranks") << ranks << joined(ranks) << ranks;

        QStringList first = zeros(18);
        first[0] = "4";
        // The expected text is "4" followed by ",0" 17 times, which makes 18 fields.
        QTest::newRow("hole 1 only") << first << QString("4" + QString(",0").repeated(17)) << first;

        // A tee whose first two holes are "0" keeps its later holes.
        QStringList late = zeros(18);
        late[2] = "4";
        QTest::newRow("first two holes zero") << late << joined(late) << late;

        QStringList lastOnly = zeros(18);
        lastOnly[17] = "5";
        QTest::newRow("only hole 18") << lastOnly << joined(lastOnly) << lastOnly;

        // An emptied field stays an empty field: 18 fields, 17 separators.
        QStringList gap = zeros(18);
        gap[0] = "";
        gap[5] = "4";
        // The expected text is an empty first field, then ",0" four times, ",4", and ",0" twelve
        // times: 1 + 4 + 1 + 12 = 18 fields.
        QTest::newRow("hole 1 empty") << gap << QString(",0,0,0,0,4" + QString(",0").repeated(12)) << gap;

        QStringList spaced = pars;
        // A leading space is stored and read back unchanged, with no trimming.
        spaced[3] = " 4";
        QTest::newRow("text kept as typed") << spaced << joined(spaced) << spaced;

        QTest::newRow("all zero") << zeros(18) << QString() << zeros(18);
        // An empty text leaves a fresh list at its "0" defaults, so entries that were all empty
        // read back as zeros.
        QTest::newRow("all empty") << QStringList(18, QString()) << QString() << zeros(18);
        QStringList mixed = QStringList(18, QString());
        mixed[1] = "0";
        mixed[9] = "0";
        QTest::newRow("zeros and empties only") << mixed << QString() << zeros(18);
    }
    void roundTrip()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(QStringList, readBack);

        ValArray v;
        for (int i = 0; i < 18; ++i)
            v.setMyVal(i, entries.at(i));
        QCOMPARE(v.getAllValsAsStr(), text);
        // Only non-empty text is required to have 17 separators; all-zero rows give empty text.
        if (!text.isEmpty())
            QCOMPARE(text.count(u','), 17);

        // A fresh list is used so that `readBack` shows exactly what setAllVals leaves on default
        // entries.
        ValArray w;
        w.setAllVals(text);
        QCOMPARE(w.getAllValsAsArray(), readBack);
        QCOMPARE(w.getAllValsAsStr(), text);
    }

    void partialTextKeepsLaterEntries()
    {
        ValArray v;
        v.setAllVals(QStringLiteral("4,3"));
        QStringList want = zeros(18);
        want[0] = "4";
        want[1] = "3";
        QCOMPARE(v.getAllValsAsArray(), want);
        QCOMPARE(v.getAllValsAsStr(), joined(want));

        // An empty text changes nothing; a short one overwrites only its own holes.
        v.setAllVals(QString());
        QCOMPARE(v.getAllValsAsArray(), want);
        // ",5" has two fields: hole 1 becomes empty and hole 2 becomes "5", while holes 3 to 18
        // keep their earlier values.
        v.setAllVals(QStringLiteral(",5"));
        want[0] = "";
        want[1] = "5";
        QCOMPARE(v.getAllValsAsArray(), want);
    }

    void tooManyFieldsStoresEighteenThenFails()
    {
        QStringList nineteen;
        for (int i = 1; i <= 19; ++i)
            nineteen << QString::number(i);
        ValArray v;
        // With 19 fields, the first 18 are stored before the exception is thrown.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, v.setAllVals(nineteen.join(u',')));
        QCOMPARE(v.getAllValsAsArray(), nineteen.mid(0, 18));

        ValArray w;
        // The list overload of setAllVals follows the same rule as the text form.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.setAllVals(nineteen));
        QCOMPARE(w.getAllValsAsArray(), nineteen.mid(0, 18));
    }

    void badIndexFailsAndStoresNothing()
    {
        ValArray v;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, v.setMyVal(18, "4"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, v.setMyVal(-1, "4"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, v.getMyVal(18));
        // The failed calls with index 18 and index -1 left every entry at "0".
        QCOMPARE(v.getAllValsAsArray(), zeros(18));
        v.setMyVal(17, "9");
        QCOMPARE(v.getMyVal(17), QString("9"));
    }

    void copiesAreIndependent()
    {
        ValArray a, b;
        a.setAllVals(QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"));
        b.setAllVals(a.getAllValsAsArray());
        QCOMPARE(b.getAllValsAsArray(), a.getAllValsAsArray());

        // Changing the returned list must not reach `a`, so getAllValsAsArray hands back a
        // separate list.
        QStringList snapshot = a.getAllValsAsArray();
        snapshot[0] = "9";
        // Changing `a` after the copy must not reach `b`.
        a.setMyVal(1, "7");
        QCOMPARE(b.getMyVal(0), QString("4"));
        QCOMPARE(b.getMyVal(1), QString("4"));
        QCOMPARE(a.getMyVal(0), QString("4"));
    }

    void clearMakesEmptyTee()
    {
        ValArray v;
        v.setAllVals(QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4"));
        // clearVals returns the list to the empty-tee state, with both the list form and the text
        // form reset.
        v.clearVals();
        QCOMPARE(v.getAllValsAsArray(), zeros(18));
        QCOMPARE(v.getAllValsAsStr(), QString());
    }

    void rankSets_data()
    {
        QTest::addColumn<QString>("ranks");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1 to 18 in any order") << "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,10" << true;
        QTest::newRow("a rank used twice") << "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,14" << false;
        QTest::newRow("one hole without rank") << "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,0" << false;
        QTest::newRow("rank above 18") << "7,15,3,11,1,17,5,13,9,8,16,4,12,2,19,6,14,10" << false;
        // "9.5" fails because ranks must be whole numbers.
        QTest::newRow("not a whole number") << "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,9.5" << false;
        // Empty text leaves 18 "0" entries, so no hole has a rank.
        QTest::newRow("empty tee") << "" << false;
    }
    void rankSets()
    {
        QFETCH(QString, ranks);
        QFETCH(bool, valid);
        ValArray v;
        v.setAllVals(ranks);
        QCOMPARE(v.isRankSet(), valid);
    }
};

TOLVANE_CORE_TEST_MAIN(TestValArray)
#include "tst_valarray.moc"
