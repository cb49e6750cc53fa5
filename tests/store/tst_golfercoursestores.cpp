/*
 * Exercises GolferStore and CourseStore against fresh league and course databases. Inserts, reads,
 * updates, removals and saves are checked round trip, along with the write outcomes Gone, Failed
 * and NoNewId. DBCtrl::Transaction is checked for nesting: an inner unit acts as a savepoint of
 * the outer one, and an outer unit dropped without commit discards everything inside it. init
 * rebuilds both databases before each test, so ids start at 1 in every test.
 */
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/golferstore.h"
#include "store/writeerrors.h"
#include "testlib/coreenv.h"
#include "testlib/dbfixture.h"

#include <QSqlQuery>

using TestSupport::execSql;

class TestGolferCourseStores : public QObject
{
    Q_OBJECT

    static GolferRecord golfer(const QString &first, const QString &last, const QString &team = QString())
    {
        // Only the names and the team, kept in udef1, vary; the fixed city, index and tees give
        // later checks a known start, such as the city still being Lund.
        GolferRecord g;
        g.firstName = first;
        g.lastName = last;
        g.city = QStringLiteral("Lund");
        g.hdcpIndex = 12.3;
        g.gender = QStringLiteral("F");
        g.teePref1 = 2;
        g.teePref2 = 4;
        g.udef1 = team;
        return g;
    }

    static int rows(const QSqlDatabase &db, const QString &table)
    {
        QSqlQuery q(db);
        // Gives -1 when the query fails or returns no row, so a missing table never reads as an
        // empty one.
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1;
    }

private slots:
    // Each test gets new databases made from this base name, which is why every first insert gets
    // id 1.
    void init() { QVERIFY(TestSupport::freshDatabases(QStringLiteral("Stores_2026"))); }

    void golfersRoundTrip()
    {
        const GolferStore store(DBCtrl::VextData());
        GolferRecord a = golfer(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Red"));
        GolferRecord b = golfer(QStringLiteral("Bo"), QStringLiteral("Ng"), QStringLiteral("Blue"));
        QVERIFY(store.insert(a) && store.insert(b));
        // insert writes the new id back into the record, so a and b cannot be const.
        QCOMPARE(a.id, 1);
        QCOMPARE(b.id, 2);
        QCOMPARE(store.golfer(1), std::optional<GolferRecord>(a));
        QCOMPARE(store.count(), 2);
        QVERIFY(store.exists(2) && !store.exists(3));
        // The first name matches whatever its case: ann finds Ann.
        QVERIFY(store.hasName(QStringLiteral("ann"), QStringLiteral("Lee")));
        QVERIFY(!store.hasName(QStringLiteral("Ann"), QStringLiteral("lee")));   // the last name as stored
        // list filters on the team held in udef1; with no argument it returns every golfer.
        QCOMPARE(store.list(QStringLiteral("Blue")).size(), 1);
        QCOMPARE(store.list(QStringLiteral("Blue")).first().firstName, QStringLiteral("Bo"));
        QCOMPARE(store.list().size(), 2);

        a.city = QStringLiteral("Malmö");
        QVERIFY(store.update(a));
        QCOMPARE(store.golfer(1)->city, QStringLiteral("Malmö"));
        QVERIFY(store.setHdcpIndex(2, 8.4));
        QCOMPARE(store.golfer(2)->hdcpIndex, 8.4);

        QVERIFY(store.remove(1));
        QVERIFY(!store.golfer(1).has_value());
        // a golfer who is gone cannot be updated
        QCOMPARE(store.update(a).kind(), Sql::WriteOutcome::Kind::Gone);
        // setHdcpIndex on a missing id also reports Gone, the same as update.
        QCOMPARE(store.setHdcpIndex(1, 3.0).kind(), Sql::WriteOutcome::Kind::Gone);
        // his id is never handed out again
        GolferRecord c = golfer(QStringLiteral("Cy"), QStringLiteral("Day"));
        QVERIFY(store.insert(c));
        // Ids 1 and 2 were handed out and 1 was removed, so the next id is 3.
        QCOMPARE(c.id, 3);
    }

    void newIdsNeverReuseReferencedOnes()
    {
        // No golfer row exists, yet a score row names golfer 4 and partners 9 and 12; the new id
        // goes past all of them: 12 + 1 = 13.
        execSql(DBCtrl::VextData(), QStringLiteral("INSERT INTO PersScores (GolferID, Partners) VALUES (4, '9,12')"));
        GolferRecord g = golfer(QStringLiteral("Di"), QStringLiteral("Ek"));
        QVERIFY(GolferStore(DBCtrl::VextData()).insert(g));
        QCOMPARE(g.id, 13);
    }

    void coursesRoundTrip()
    {
        const CourseStore store(DBCtrl::CourseData());
        CourseRecord c;
        c.name = QStringLiteral("Pine Hills");
        c.uRating = 4;
        c.tees[0].color = QStringLiteral("White");
        c.tees[0].pars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
        c.tees[0].rating = 71.2;
        c.tees[0].slope = 128;
        QVERIFY(store.insert(c));
        QCOMPARE(c.id, 1);
        const std::optional<CourseRecord> back = store.course(1);
        QVERIFY(back.has_value());
        QCOMPARE(back->name, c.name);
        QCOMPARE(back->tees[0], c.tees[0]);
        QCOMPARE(back->tees[3].pars, QString());   // texts stored as texts, never as NULL
        QSqlQuery q(DBCtrl::CourseData());
        // Street was never set on the record, yet it is stored as an empty text.
        QVERIFY(q.exec("SELECT COUNT(*) FROM Courses WHERE Street IS NULL") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        // finish ends the active read on this connection before the store writes through it.
        q.finish();

        c.notes = QStringLiteral("Windy");
        QVERIFY(store.update(c));
        QCOMPARE(store.course(1)->notes, QStringLiteral("Windy"));
        QCOMPARE(store.list().size(), 1);
        QVERIFY(store.remove(1));
        QVERIFY(!store.exists(1));
        // A removed course reports Gone on update, as golfers do.
        QCOMPARE(store.update(c).kind(), Sql::WriteOutcome::Kind::Gone);
    }

    // Writes of several classes form one unit: an inner transaction is a savepoint of the outer one.
    void transactionsNest()
    {
        QSqlDatabase db = DBCtrl::VextData();
        const GolferStore golfers(db);
        {
            DBCtrl::Transaction outer(db);
            QVERIFY(outer.isActive() && !outer.isNested());
            GolferRecord a = golfer(QStringLiteral("Ann"), QStringLiteral("Lee"));
            QVERIFY(golfers.insert(a));   // its own unit, released into the outer one
            // The store's own unit has already been released, so only the outer one is open.
            QCOMPARE(DBCtrl::Transaction::depth(db), 1);
            {
                DBCtrl::Transaction inner(db);
                QVERIFY(inner.isActive() && inner.isNested());
                QVERIFY(DBCtrl::execWrite(db, QStringLiteral("UPDATE PersData SET City = 'X'"), {}));
                inner.rollback();   // undoes only its own write
            }
            // The rollback undid only the City update; the insert made earlier in the outer unit
            // is still visible inside it.
            QCOMPARE(golfers.golfer(a.id)->city, QStringLiteral("Lund"));
            // the outer unit is dropped: the inner commits go with it
        }
        // Zero, not -1: the table exists and only its rows were discarded.
        QCOMPARE(rows(db, QStringLiteral("PersData")), 0);
        // No unit stays open once every Transaction object is out of scope.
        QCOMPARE(DBCtrl::Transaction::depth(db), 0);
        {
            DBCtrl::Transaction outer(db);
            GolferRecord a = golfer(QStringLiteral("Ann"), QStringLiteral("Lee"));
            GolferRecord b = golfer(QStringLiteral("Bo"), QStringLiteral("Ng"));
            QVERIFY(golfers.insert(a) && golfers.insert(b));
            QVERIFY(outer.commit());
        }
        QCOMPARE(rows(db, QStringLiteral("PersData")), 2);
        // a failed write inside a unit leaves the rest of the unit alone
        {
            DBCtrl::Transaction outer(db);
            QSqlError err;
            // execWrite returns false and fills the optional error argument.
            QVERIFY(!DBCtrl::execWrite(db, QStringLiteral("INSERT INTO Nowhere VALUES (1)"), {}, &err));
            QVERIFY(err.isValid());
            QVERIFY(golfers.setHdcpIndex(1, 5.5));
            QVERIFY(outer.commit());
        }
        // Golfer 1 is the first of the two golfers committed above.
        QCOMPARE(golfers.golfer(1)->hdcpIndex, 5.5);
    }

    // save: insert for id 0, update for a stored id; a record that cannot be rewritten is "gone",
    // never inserted anew, and "gone" is told apart from the database's own errors.
    void saveInsertsOrRewrites()
    {
        const GolferStore golfers = GolferStore::league();
        const CourseStore courses = CourseStore::library();
        GolferRecord g = golfer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        QVERIFY(golfers.save(g));
        QCOMPARE(g.id, 1);
        g.city = QStringLiteral("Ystad");
        QVERIFY(golfers.save(g));
        // The second save rewrote the row with id 1; the count stays at 1.
        QCOMPARE(rows(DBCtrl::VextData(), QStringLiteral("PersData")), 1);
        QCOMPARE(golfers.golfer(1)->city, QStringLiteral("Ystad"));
        CourseRecord c;
        c.name = QStringLiteral("Pine Hills");
        QVERIFY(courses.save(c));
        QVERIFY(c.id > 0);

        // Both -1 and 7 are treated as stored ids that no row holds.
        for (qint64 id : {qint64(-1), qint64(7)}) {
            GolferRecord other = g;
            other.id = id;
            QCOMPARE(golfers.save(other).kind(), Sql::WriteOutcome::Kind::Gone);
            CourseRecord otherCourse = c;
            otherCourse.id = id;
            QCOMPARE(courses.save(otherCourse).kind(), Sql::WriteOutcome::Kind::Gone);
        }
        QCOMPARE(rows(DBCtrl::VextData(), QStringLiteral("PersData")), 1);
        QCOMPARE(rows(DBCtrl::CourseData(), QStringLiteral("Courses")), 1);

        // The database's own refusal is not "gone".
        execSql(DBCtrl::VextData(),
                QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PersData BEGIN SELECT RAISE(ABORT, 'no'); END"));
        const Sql::WriteOutcome refused = golfers.save(g);
        // The trigger aborts every update of PersData, so the rewrite fails and the outcome
        // carries the database error.
        QCOMPARE(refused.kind(), Sql::WriteOutcome::Kind::Failed);
        QVERIFY(refused.error().isValid());

        // No league open: a stored golfer cannot be rewritten.
        DBCtrl::closeAll();
        QCOMPARE(GolferStore::league().save(g).kind(), Sql::WriteOutcome::Kind::Gone);
    }

    void writesWithoutAnOpenDatabaseFail()
    {
        DBCtrl::closeAll();
        GolferRecord g = golfer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // With no league open, insert gets no id and reports NoNewId rather than Gone.
        QCOMPARE(GolferStore(DBCtrl::VextData()).insert(g).kind(), Sql::WriteOutcome::Kind::NoNewId);
        DBCtrl::Transaction t(DBCtrl::VextData());
        // A transaction on a closed connection never starts, and its commit returns false.
        QVERIFY(!t.isActive());
        QVERIFY(!t.commit());
    }
};

TOLVANE_CORE_TEST_MAIN(TestGolferCourseStores)
#include "tst_golfercoursestores.moc"
