/*
 * Checks NextIds, which finds the next free golfer, event, round and course id by scanning every
 * column that holds or names such an id, and the DBCtrl lookups that follow the same rule. A
 * data-driven test fills the league database and compares all four results; another reads a single
 * Events column in each reference form; the last drops a table and expects -1 with an error.
 */
#include "store/dbctrl.h"
#include "store/nextids.h"
#include "testlib/coreenv.h"
#include "testlib/dbfixture.h"

#include <QSqlQuery>

// One rule for the id of every new row: past every id that stored rows hold or name, in each of
// the forms the tables keep them.
class TestNextIds : public QObject
{
    Q_OBJECT

private slots:
    // Each data row starts from new databases, so earlier rows never raise the ids.
    void init() { QVERIFY(TestSupport::freshDatabases(QStringLiteral("Ids_2026"))); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void nextIdOfEveryTable_data()
    {
        QTest::addColumn<QStringList>("rows");   // statements on the league database
        QTest::addColumn<qint64>("golfer");
        QTest::addColumn<qint64>("event");
        QTest::addColumn<qint64>("round");
        QTest::addColumn<qint64>("course");
        QTest::newRow("empty league") << QStringList() << qint64(1) << qint64(1) << qint64(1) << qint64(1);
        // Partners 3 and 17 and group members 8 and 21 each lead their entry; the largest, 21,
        // gives golfer 22, while DataID 1 and recID 1 give round 2 and event 2.
        QTest::newRow("golfers named only by partners and groups")
            << QStringList{"INSERT INTO PersScores (DataID, GolferID, Partners) VALUES (1, 2, '3,17^2')",
                           "INSERT INTO Events (recID, Groups) VALUES (1, '8^10^1\t21^9^2')"}
            << qint64(22) << qint64(2) << qint64(2) << qint64(1);
        // EvID 9 names an event with no row, so the next event is 10; DataID 4 gives round 5.
        QTest::newRow("an event named only by rounds")
            << QStringList{"INSERT INTO PersScores (DataID, GolferID, EvID) VALUES (4, 1, 9)"}
            << qint64(2) << qint64(10) << qint64(5) << qint64(1);
        // The deleted row's id 50 still counts: the next event is 51, even though no row remains.
        QTest::newRow("a deleted event's id stays used")
            << QStringList{"INSERT INTO Events (recID) VALUES (50)", "DELETE FROM Events"}
            << qint64(1) << qint64(51) << qint64(1) << qint64(1);
        // CourseID holds text: '12' in an event and plCourseID 4 in a round give course 13.
        QTest::newRow("courses named by events and rounds")
            << QStringList{"INSERT INTO Events (recID, CourseID) VALUES (1, '12')",
                           "INSERT INTO PersScores (DataID, plCourseID) VALUES (1, 4)"}
            << qint64(1) << qint64(2) << qint64(2) << qint64(13);
        // 'x12' does not begin with a number and the empty text names nothing, so course stays 1,
        // while recIDs 1 and 2 give event 3.
        QTest::newRow("texts that name no course")
            << QStringList{"INSERT INTO Events (recID, CourseID) VALUES (1, 'x12')",
                           "INSERT INTO Events (recID, CourseID) VALUES (2, '')"}
            << qint64(1) << qint64(3) << qint64(1) << qint64(1);
    }
    void nextIdOfEveryTable()
    {
        QFETCH(QStringList, rows);
        QFETCH(qint64, golfer);
        QFETCH(qint64, event);
        QFETCH(qint64, round);
        QFETCH(qint64, course);
        const QSqlDatabase db = DBCtrl::VextData();
        for (const QString &sql : rows)
            TestSupport::execSql(db, sql);
        QCOMPARE(NextIds::event(db), event);
        QCOMPARE(NextIds::round(db), round);
        // The course id needs the course database, the league database and the data folder.
        QCOMPARE(NextIds::course(DBCtrl::CourseData(), db, DBCtrl::dataFol()), course);
        QCOMPARE(NextIds::golfer(db), golfer);
        // DBCtrl's own lookups answer by the same rule
        QCOMPARE(DBCtrl::nextEventID(), event);
        QCOMPARE(DBCtrl::nextCourseID(), course);
    }

    // Each form of reference, read alone.
    void forms_data()
    {
        QTest::addColumn<int>("form");   // NextIds::Form
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("largest");
        QTest::newRow("id") << int(NextIds::Form::Id) << "17" << qint64(17);
        // LeadingId accepts surrounding spaces but no other text: '17,30' yields 0, not 17.
        QTest::newRow("leading id") << int(NextIds::Form::LeadingId) << " 17 " << qint64(17);
        QTest::newRow("leading id, other text") << int(NextIds::Form::LeadingId) << "17,30" << qint64(0);
        // Entries split at commas and tabs, and only the number before the first ^ counts: 17, 30
        // and 5, so 30 and not 99.
        QTest::newRow("list") << int(NextIds::Form::IdList) << "17^99^1,30^2\t5" << qint64(30);
        // No entry begins with a number, and 4 comes after a ^, so the result is 0.
        QTest::newRow("list without ids") << int(NextIds::Form::IdList) << "a,b^4" << qint64(0);
    }
    void forms()
    {
        QFETCH(int, form);
        QFETCH(QString, stored);
        QFETCH(qint64, largest);
        const QSqlDatabase db = DBCtrl::VextData();
        TestSupport::execSql(db, QStringLiteral("INSERT INTO Events (recID, Notes) VALUES (200, ?)"), {stored});
        // Starting at -1 means a call that leaves found untouched cannot pass as 0.
        qint64 found = -1;
        QVERIFY(NextIds::largest(db, {{QStringLiteral("Events"), QStringLiteral("Notes"), NextIds::Form(form)}}, &found));
        QCOMPARE(found, largest);
    }

    void unreadableTablesHandOutNothing()
    {
        const QSqlDatabase db = DBCtrl::VextData();
        // Every lookup below reads PersScores, so each one returns -1 and hands out no id.
        TestSupport::execSql(db, QStringLiteral("DROP TABLE PersScores"));
        QSqlError error;
        QCOMPARE(NextIds::event(db, &error), -1);
        QVERIFY(error.isValid());
        QCOMPARE(NextIds::round(db), -1);
        QCOMPARE(NextIds::golfer(db), -1);
        QCOMPARE(DBCtrl::nextCourseID(), -1);
    }
};

TOLVANE_CORE_TEST_MAIN(TestNextIds)
#include "tst_nextids.moc"
