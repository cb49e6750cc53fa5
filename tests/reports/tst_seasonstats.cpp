// The season table's figures, computed from seeded leagues: which rounds count, the averages by
// par, the score distribution and the scoring averages, 9- and 18-hole rounds, rounds of events
// that are not final or gone, and cards that lack some of their values.

#include "app/globals2.h"
#include "reports/seasonstats.h"
#include "seasonfixture.h"
#include "store/partidict.h"
#include "testlib/testenv.h"

using namespace SeasonFixture;

// Registering RoundRecord lets a QList of them serve as a QTest data column.
Q_DECLARE_METATYPE(RoundRecord)

namespace {

// A round of golfer 1 in event `event`.
RoundRecord R(qint64 event, const QString &gross, const QString &net = QString(), const QString &byPar = QString(),
              const QString &dist = QString())
{
    // All rounds are golfer 1's on course 1 with differential 12.0. Net, by-par and distribution
    // stay empty unless given, and an empty net card is what the data rows treat as a card not
    // counted toward the handicap.
    RoundRecord r;
    r.golferID = 1;
    r.courseID = 1;
    r.eventID = event;
    r.groupID = 1;
    r.dateOfRound = QStringLiteral("Friday, May 1, 2026");
    r.grossScores = gross;
    r.netScores = net;
    r.scoresByPar = byPar;
    r.scoreDist = dist;
    r.weeklyHdcps = QStringLiteral("12.0");
    return r;
}

// The seven distribution cells expected when no counted round supplies a distribution.
QStringList zeros7() { return QStringList(7, QStringLiteral("0")); }

// name, rounds, par 3-5, distribution, score, front, back, net
QStringList row(const QString &rounds, const QStringList &par, const QStringList &dist, const QStringList &avgs)
{
    // Cells are compared whole. Index 0 is the name, 1 the round count, 2 to 4 the par averages, 5
    // to 11 the distribution and 12 the score average.
    return QStringList{QStringLiteral("Ann Lee"), rounds} + par + dist + avgs;
}

// Three empty par cells, for when no round supplies par data.
const QStringList kNoPar{"", "", ""};

} // namespace

class TestSeasonStats : public QObject
{
    Q_OBJECT

    QList<SeasonRow> table()
    {
        // The participant dictionary is rebuilt from the seeded golfers so rows can name them.
        Globals2::gCreatePartiDict();
        QSqlError error;
        const QHash<qint64, bool> evDict = SeasonStats::finalFlags(DBCtrl::VextData(), &error);
        const QList<SeasonRow> rows = SeasonStats::rows(DBCtrl::VextData(), evDict, Globals2::gPartiDict, &error);
        // QVERIFY returns from its enclosing function, so it runs inside a void lambda; table()
        // itself has to return a value.
        [&] { QVERIFY2(!error.isValid(), qPrintable(error.text())); }();
        return rows;
    }

private slots:
    void init()
    {
        // Golfer 1 exists in every test, and event 9 is never created, so its rounds belong to no
        // event.
        QVERIFY(fresh());
        League().golfer(seasonGolfer(1, "Ann", "Lee"));
        // events 1 to 5 final, 6 and 7 not; event 9 was deleted after its cards were saved
        for (int e = 1; e <= 7; ++e)
            League().event(e, seasonEvent(e, e <= 5));
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void golferRow_data()
    {
        QTest::addColumn<QList<RoundRecord>>("rounds");
        QTest::addColumn<QStringList>("cells");   // empty: the golfer gets no row

        // Both distributions sum to 18 holes. par1 and par2 hold holes/strokes for par 3, 4 and 5.
        const QString dist1 = "0,1,8,6,2,1,0";
        const QString dist2 = "1,0,9,5,3,0,0";
        const QString par1 = "4/15,10/45,4/21,";
        const QString par2 = "4/13,10/42,4/20,";

        // Gross 90, 85 and 88 total 263, and 263 / 3 = 87.67 is cut to 87.6. The back nines give
        // 131 / 3 = 43.6, and nets of 70, 72 and 74 average 72.0.
        QTest::newRow("three rounds, averages cut not rounded")
            << QList<RoundRecord>{R(1, card(45, 45), card(70)), R(2, card(43, 42), card(72)), R(3, card(44, 44), card(74))}
            << row("3", kNoPar, zeros7(), {"87.6", "44.0", "43.6", "72.0"});
        // Without net cards the net cell is empty; the gross is 354 / 4 = 88.5.
        QTest::newRow("four rounds")
            << QList<RoundRecord>{R(1, card(45, 45)), R(2, card(43, 42)), R(3, card(44, 44)), R(4, card(46, 45))}
            << row("4", kNoPar, zeros7(), {"88.5", "44.5", "44.0", ""});
        // Only the event 1 round counts: 6 and 7 are not final, and 9 does not exist.
        QTest::newRow("rounds of unfinalised and deleted events left out")
            << QList<RoundRecord>{R(6, card(50, 50)), R(1, card(40, 40), card(66)), R(9, card(60, 60)), R(7, card(30, 30))}
            << row("1", kNoPar, zeros7(), {"80.0", "40.0", "40.0", "66.0"});
        QTest::newRow("only unfinalised rounds: no row")
            << QList<RoundRecord>{R(6, card(40, 40)), R(9, card(40, 40))} << QStringList{};
        // The gross is (90 + 42) / 2 = 66.0 and the front (44 + 42) / 2 = 43.0, while the back
        // nine averages over the eighteen-hole card alone, 46.0.
        QTest::newRow("nine after eighteen")
            << QList<RoundRecord>{R(1, card(44, 46)), R(2, nine(42))} << row("2", kNoPar, zeros7(), {"66.0", "43.0", "46.0", ""});
        // The net card is the first nine fields of card(35, 0). The gross and front are both 87 /
        // 2 = 43.5.
        QTest::newRow("nine-hole rounds only: no back nine to average")
            << QList<RoundRecord>{R(1, nine(42), card(35, 0).split(',').mid(0, 9).join(',')), R(2, nine(45))}
            << row("2", kNoPar, zeros7(), {"43.5", "43.5", "", "35.0"});
        // Par 3 is 28 / 8 = 3.5, par 4 is 87 / 20 = 4.35 cut to 4.3, par 5 is 41 / 8 = 5.125 cut
        // to 5.1, and the distributions add cell by cell.
        QTest::newRow("par averages and distribution")
            << QList<RoundRecord>{R(1, card(40, 41), card(70), par1, dist1), R(2, card(38, 37), card(68), par2, dist2)}
            << row("2", {"3.5", "4.3", "5.1"}, {"1", "1", "17", "11", "5", "1", "0"}, {"78.0", "39.0", "39.0", "69.0"});
        // Par, distribution and net come only from the counted round, so par 3 is 15 / 4 = 3.75,
        // cut to 3.7; the gross (81 + 90) / 2 = 85.5 still uses both.
        QTest::newRow("card not counted toward the handicap")
            << QList<RoundRecord>{R(1, card(40, 41), card(70), par1, dist1), R(2, card(45, 45))}
            << row("2", {"3.7", "4.5", "5.2"}, dist1.split(','), {"85.5", "42.5", "43.0", "70.0"});
        // The short par and distribution fields drop round 2 from those cells only; its gross
        // still counts.
        QTest::newRow("too few par fields leave out that round only")
            << QList<RoundRecord>{R(1, card(40, 41), card(70), par1, dist1), R(2, card(40, 41), card(70), "4/13,10/42", "1,1,1,1,1,1")}
            << row("2", {"3.7", "4.5", "5.2"}, dist1.split(','), {"81.0", "40.0", "41.0", "70.0"});
        // A card with no gross scores still counts as a round, but the averages use round 1 alone.
        QTest::newRow("card without gross scores")
            << QList<RoundRecord>{R(1, card(40, 40), card(70)), R(2, QString())}
            << row("2", kNoPar, zeros7(), {"80.0", "40.0", "40.0", "70.0"});
        QTest::newRow("nothing to average: empty cells")
            << QList<RoundRecord>{R(1, QString()), R(2, ",,,,,,,,,,,,,,,,,")} << row("2", kNoPar, zeros7(), {"", "", "", ""});
        // A par with no holes gives an empty cell rather than a division by zero; par 4 is 60 / 14
        // = 4.28, cut to 4.2.
        QTest::newRow("no hole of a par")
            << QList<RoundRecord>{R(1, card(40, 40), QString(), "0/0,14/60,4/20,", "0,0,0,0,0,0,0")}
            << row("1", {"", "4.2", "5.0"}, zeros7(), {"80.0", "40.0", "40.0", ""});
        // The blank and the "X" count 0: sixteen fives give 80, with 40 on each nine.
        QTest::newRow("unscored holes and marks count 0")
            << QList<RoundRecord>{R(1, "5,5,,5,5,5,5,5,5,5,5,5,5,5,5,5,5,X")} << row("1", kNoPar, zeros7(), {"80.0", "40.0", "40.0", ""});
    }
    void golferRow()
    {
        QFETCH(QList<RoundRecord>, rounds);
        QFETCH(QStringList, cells);
        for (const RoundRecord &r : rounds)
            League().round(r);
        const QList<SeasonRow> rows = table();
        if (cells.isEmpty()) {
            QVERIFY(rows.isEmpty());
            return;
        }
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().golferID, 1);
        QCOMPARE(rows.first().cells(), cells);
    }

    // Rows come out by golfer ID, not by insertion order. Golfer 12 has only an event 6 round and
    // 40 is off the roster, so neither gets a row, and golfer 7's 80 and 82 average 81.0.
    void rowsInGolferOrderForTheRoster()
    {
        League()
            .golfer(seasonGolfer(7, "Zed", "Adams"))
            .golfer(seasonGolfer(3, "Bea", "Young"))
            .golfer(seasonGolfer(12, "Cy", "Moss"));   // no finalised round
        for (qint64 golfer : {7, 3, 1, 12, 40}) {   // 40 was deleted from the roster
            RoundRecord r = R(golfer == 12 ? 6 : 1, card(40, 40));
            r.golferID = golfer;
            League().round(r);
        }
        RoundRecord again = R(2, card(41, 41));
        again.golferID = 7;
        League().round(again);

        const QList<SeasonRow> rows = table();
        QStringList names;
        QList<qint64> ids;
        for (const SeasonRow &r : rows) {
            names << r.name;
            ids << r.golferID;
        }
        QCOMPARE(ids, (QList<qint64>{1, 3, 7}));
        QCOMPARE(names, (QStringList{"Ann Lee", "Bea Young", "Zed Adams"}));
        QCOMPARE(rows.at(2).rounds, 2);
        QCOMPARE(rows.at(2).cells().at(12), QString("81.0"));
    }

    // After the first rename, rows fails while finalFlags still reads the events; after the second
    // rename, finalFlags comes back empty with an error.
    void unreadableLeagueIsAnError()
    {
        League().round(R(1, card(40, 40)));
        TestSupport::execSql(DBCtrl::VextData(), "ALTER TABLE PersScores RENAME TO OldScores");
        QSqlError error;
        const QHash<qint64, bool> evDict = SeasonStats::finalFlags(DBCtrl::VextData(), &error);
        QVERIFY(!error.isValid());
        QCOMPARE(evDict.value(1), true);
        QCOMPARE(evDict.value(6), false);
        QVERIFY(SeasonStats::rows(DBCtrl::VextData(), evDict, {{1, "Ann Lee"}}, &error).isEmpty());
        QVERIFY(error.isValid());

        TestSupport::execSql(DBCtrl::VextData(), "ALTER TABLE Events RENAME TO OldEvents");
        error = QSqlError();
        QVERIFY(SeasonStats::finalFlags(DBCtrl::VextData(), &error).isEmpty());
        QVERIFY(error.isValid());
    }
};

TOLVANE_TEST_MAIN(TestSeasonStats)
#include "tst_seasonstats.moc"
