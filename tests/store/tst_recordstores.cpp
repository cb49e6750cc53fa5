/*
 * Tests the record stores for rounds, events, golfers and courses against the league and course
 * databases, going through each store's insert, read, update and remove calls and then checking
 * the raw rows with SQL. Each write returns a Sql::WriteOutcome whose kind, truth value, error and
 * shown text have to agree with one another. Other tests check that empty texts are stored as ''
 * and never as NULL. A read that hits a damaged page must return no rows, not a partial list.
 * Every test and data row starts from the databases that init sets up.
 */
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/golferstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"

#include <QSqlQuery>
#include <QSqlRecord>

class TestRecordStores : public QObject
{
    Q_OBJECT

private:
    // Builds a round on course 7 with every text field filled, so a stored NULL or a lost value
    // shows up. Golfer, event and group vary between calls so the queries by event, group and
    // golfer can tell the rows apart; 12.5 is the winnings figure that updateWinnings is checked
    // against.
    static RoundRecord round(qint64 golfer, qint64 event, int group)
    {
        RoundRecord r;
        r.golferID = golfer;
        r.courseID = 7;
        r.eventID = event;
        r.groupID = group;
        r.dateOfRound = QStringLiteral("Saturday, May 2, 2026");
        r.grossScores = QStringLiteral("4,5,3,4,4,5,3,4,4,X,X,X,X,X,X,X,X,X");
        r.netScores = QStringLiteral("4,4,3,4,3,5,3,4,4");
        r.scoresByPar = QStringLiteral("2/6,5/21,2/9,");
        r.scoreDist = QStringLiteral("0,0,8,1,0,0,0");
        r.weeklyHdcps = QStringLiteral("-02.7");
        r.partners = QStringLiteral("2,3");
        r.weeklyWinnings = 12.5;
        return r;
    }

private slots:
    // Runs before every test function and every data row. writeOutcomes drops Events and closes
    // the league database, and later tests expect both to be usable again.
    void init() { QVERIFY(TestSupport::freshDatabases(QStringLiteral("Stores_2026"))); }

    void roundsRoundTripAndUpdateByDataID()
    {
        const ScoreStore store(DBCtrl::VextData());
        RoundRecord a = round(1, 3, 1), b = round(1, 3, 2), c = round(2, 4, 1);
        // insert writes the new row's dataID back into the record passed in; the next check
        // depends on that, with b's id above a's because b was inserted after it.
        QVERIFY(store.insert(a) && store.insert(b) && store.insert(c));
        QVERIFY(a.dataID > 0 && b.dataID > a.dataID);

        QCOMPARE(store.byId(a.dataID).value(), a);
        // The lists are compared in order, so event 3 must return a and then b. Golfer 2's round c
        // belongs to event 4 and is left out.
        QCOMPARE(store.byEvent(3), (QList<RoundRecord>{a, b}));
        QCOMPARE(store.byEventGroup(3, 2), QList<RoundRecord>{b});
        QCOMPARE(store.byGolfer(2), QList<RoundRecord>{c});
        // Golfer 1 has two rounds on course 7 in event 3, and find is expected to return b, the
        // later one. With course 8 nothing matches, because every round here is on course 7.
        QCOMPARE(store.find(1, 7, 3)->dataID, b.dataID);
        QVERIFY(!store.find(1, 8, 3));
        // A group's rounds in one read: only the golfers asked for, on that course in that event.
        QCOMPARE(store.byEventGolfers(3, 7, {1, 2, 9}), (QList<RoundRecord>{a, b}));
        QCOMPARE(store.byEventGolfers(4, 7, {1, 2}), QList<RoundRecord>{c});
        QVERIFY(store.byEventGolfers(4, 8, {2}).isEmpty());
        QVERIFY(store.byEventGolfers(3, 7, {}).isEmpty());

        // Two rows of one golfer: each is written by its own id.
        QVERIFY(store.updateWinnings(a.dataID, 1234.5));
        QCOMPARE(store.byId(a.dataID)->weeklyWinnings, 1234.5);
        QCOMPARE(store.byId(b.dataID)->weeklyWinnings, 12.5);
        // A single quote in a stored text must come back unchanged on the next read.
        b.grossScores = QStringLiteral("O'Neil");
        QVERIFY(store.update(b));
        QCOMPARE(store.byId(b.dataID).value(), b);

        // Deletes both rounds of event 3 at once, which leaves only c.
        QVERIFY(store.removeEvent(3));
        QCOMPARE(store.all(), QList<RoundRecord>{c});
        // A row that is gone is an error, not a silent success.
        QCOMPARE(store.update(a).kind(), Sql::WriteOutcome::Kind::Gone);
        QCOMPARE(store.updateWinnings(a.dataID, 1).kind(), Sql::WriteOutcome::Kind::Gone);
    }

    void eventsRoundTripWithFinalFlagAsNumber()
    {
        const EventStore store(DBCtrl::VextData());
        EventRecord e;
        e.eventName = QStringLiteral("Week \"1\" at O'Hara's");
        e.courseID = QStringLiteral("2");
        e.eventDate = QStringLiteral("Saturday, May 2, 2026");
        e.eventTime = QStringLiteral("13:05");
        e.holeTot = 1;
        e.particList = QStringLiteral("1^5,2^--");
        e.groups = QStringLiteral("1^5^3\t\t2^--^1");
        e.notes = QStringLiteral("Notes:");
        // The caller supplies the event's id, 5 here, and the store writes it into e.recID.
        QVERIFY(store.insert(e, 5));
        QCOMPARE(e.recID, qint64(5));
        QCOMPARE(store.find(5).value(), e);

        QVERIFY(store.setFinal(5, true));
        // Reads the raw row to check that the final flag is stored as the integer 1, not as text.
        QSqlQuery q(DBCtrl::VextData());
        QVERIFY(q.exec(QStringLiteral("SELECT isFinal, typeof(isFinal) FROM Events WHERE recID = 5")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), QStringLiteral("integer"));
        QVERIFY(store.find(5)->isFinal);

        e.isFinal = true;
        e.notes = QStringLiteral("changed");
        QVERIFY(store.update(e));
        QCOMPARE(store.all(), QList<EventRecord>{e});
        QVERIFY(store.remove(5));
        // After the remove, find returns nothing, and any later write to id 5 reports Gone, not
        // success.
        QVERIFY(!store.find(5));
        QCOMPARE(store.update(e).kind(), Sql::WriteOutcome::Kind::Gone);
        QCOMPARE(store.setFinal(5, false).kind(), Sql::WriteOutcome::Kind::Gone);
    }

    // Every record write says what it came to: stored, or why not. The texts shown for a failure
    // come from its kind and the database's own code and message.
    void writeOutcomes_data()
    {
        using Kind = Sql::WriteOutcome::Kind;
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("kind");   // Sql::WriteOutcome::Kind
        QTest::addColumn<QString>("shown");   // errorText(); "" for a stored write
        // A shown failure text has the form "Database Error: <code>", a blank line, then the
        // message. Conditions the store detects itself carry code 0; a refusal by the database
        // carries the database's own code and message, for example 1 with "no such table".
        QTest::newRow("stored") << "insert round" << int(Kind::Written) << QString();
        QTest::newRow("row no longer there") << "rewrite a deleted round" << int(Kind::Gone)
                                             << "Database Error: 0\n\nThe score record no longer exists.";
        QTest::newRow("event no longer there") << "finalise a deleted event" << int(Kind::Gone)
                                               << "Database Error: 0\n\nThe event no longer exists.";
        QTest::newRow("refused by the database") << "insert into a dropped table" << int(Kind::Failed)
                                                 << "Database Error: 1\n\nno such table: Events";
        QTest::newRow("no database open") << "remove from a closed league" << int(Kind::NotOpen)
                                          << "Database Error: 0\n\nThe database is not open.";
        QTest::newRow("no new id") << "insert into a closed league" << int(Kind::NoNewId)
                                   << "Database Error: 0\n\nUnable to create a new record.";
    }
    void writeOutcomes()
    {
        QFETCH(QString, write);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        const QSqlDatabase db = DBCtrl::VextData();
        // Shared setup for every row: one stored round in event 3, and event 4 inserted and then
        // removed, so "finalise a deleted event" points at an id that no longer exists.
        RoundRecord r = round(1, 3, 1);
        QVERIFY(ScoreStore(db).insert(r));
        EventRecord e;
        e.eventName = QStringLiteral("Week 1");
        QVERIFY(EventStore(db).insert(e, 4));
        QVERIFY(EventStore(db).remove(4));

        Sql::WriteOutcome out;
        if (write == "insert round") {
            // r already holds the dataID from the first insert, and inserting it again still
            // stores a new row.
            out = ScoreStore(db).insert(r);
        } else if (write == "rewrite a deleted round") {
            // Removes r's row before the update, so the update finds no row with that dataID.
            QVERIFY(ScoreStore(db).removeEvent(3));
            out = ScoreStore(db).update(r);
        } else if (write == "finalise a deleted event") {
            out = EventStore(db).setFinal(4, true);
        } else if (write == "insert into a dropped table") {
            // The result of the drop is not checked; the insert after it is what has to fail with
            // the database's error.
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE Events"));
            out = EventStore(db).insert(e, 5);
        } else {
            GolferRecord g;
            g.firstName = QStringLiteral("Ann");
            // Closing the named connection also closes db, since both handles refer to that one
            // connection. A remove then reports NotOpen, while an insert reports NoNewId.
            DBCtrl::VextData().close();
            out = write == "remove from a closed league" ? GolferStore(db).remove(1) : GolferStore(db).insert(g);
        }
        QCOMPARE(int(out.kind()), kind);
        // ok(), the bool conversion and the presence of an error must all agree with the kind, for
        // every row.
        QCOMPARE(out.ok(), kind == int(Sql::WriteOutcome::Kind::Written));
        QCOMPARE(bool(out), out.ok());
        QCOMPARE(out.error().isValid(), !out.ok());
        QCOMPARE(out.ok() ? QString() : out.errorText(), shown);
    }

    // Texts that hold nothing are stored as '' (the stored formats say so), by an insert and by
    // an update alike; rows written with NULL by older files still read as empty texts.
    void emptyTextsAreStoredEmptyNotNull()
    {
        // Reads the first row of the query and joins each column as its text, or as "NULL" when
        // null, with '|'. Two empty columns therefore give "|" and five give "||||". A failed
        // query returns a text that never equals either.
        auto nulls = [](const QString &sql) {
            QSqlQuery q(DBCtrl::VextData());
            if (!q.exec(sql) || !q.next())
                return QStringLiteral("query failed");
            QStringList out;
            for (int i = 0; i < q.record().count(); ++i)
                out << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            return out.join(u'|');
        };
        const EventStore events(DBCtrl::VextData());
        EventRecord e;
        e.eventName = QStringLiteral("Nobody yet");
        QVERIFY(events.insert(e, 5));
        const QString eventSql = QStringLiteral("SELECT ParticList, Groups FROM Events WHERE recID = 5");
        QCOMPARE(nulls(eventSql), QStringLiteral("|"));
        // Setting the list to a value and then clearing it checks that an update writes '' and not
        // NULL in place of the old text.
        e.particList = QStringLiteral("1^5");
        QVERIFY(events.update(e));
        e.particList = QString();
        QVERIFY(events.update(e));
        QCOMPARE(nulls(eventSql), QStringLiteral("|"));

        const ScoreStore scores(DBCtrl::VextData());
        RoundRecord r = round(1, 5, 1);
        // Empties five of the round's text fields at once.
        r.netScores = r.scoresByPar = r.scoreDist = r.weeklyHdcps = r.partners = QString();
        QVERIFY(scores.insert(r));
        const QString roundSql = QStringLiteral("SELECT netScores, scoresByPar, scoreDist, WeeklyHdcps, Partners "
                                                "FROM PersScores WHERE DataID = %1").arg(r.dataID);
        QCOMPARE(nulls(roundSql), QStringLiteral("||||"));
        r.partners = QStringLiteral("2");
        QVERIFY(scores.update(r));
        r.partners = QString();
        QVERIFY(scores.update(r));
        QCOMPARE(nulls(roundSql), QStringLiteral("||||"));

        // Puts NULLs straight into the rows, bypassing the stores, to check that reads turn them
        // into empty strings.
        QSqlQuery q(DBCtrl::VextData());
        QVERIFY(q.exec(QStringLiteral("UPDATE Events SET ParticList = NULL, Groups = NULL")));
        QVERIFY(q.exec(QStringLiteral("UPDATE PersScores SET netScores = NULL, Partners = NULL")));
        QCOMPARE(events.find(5)->particList, QString());
        QCOMPARE(events.find(5)->groups, QString());
        QCOMPARE(scores.byId(r.dataID)->partners, QString());
        QCOMPARE(scores.byId(r.dataID)->netScores, QString());
    }

    // A read that meets a damaged page after its first rows (the file damaged while open) says
    // so and answers nothing, as one that could not start: never the rows before the damage as
    // if they were all.
    void readDamagedHalfwayAnswersNothing_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("golfer list") << "golfer list";
        QTest::newRow("golfer list of a team") << "team list";
        QTest::newRow("every golfer") << "golfers";
        QTest::newRow("course list") << "course list";
        QTest::newRow("every event") << "events";
        QTest::newRow("every round") << "rounds";
    }
    void readDamagedHalfwayAnswersNothing()
    {
        QFETCH(QString, read);
        // Courses are stored in the course database; every other kind of record is stored in the
        // league database.
        const bool courses = read == QLatin1String("course list");
        const QSqlDatabase db = courses ? DBCtrl::CourseData() : DBCtrl::VextData();
        // 300 rows, each holding a 300-character text, fill many pages, so damaging the last page
        // leaves the first rows readable and breaks the read partway through.
        const QString text(300, u'x');   // rows over many pages: the table is written last
        const int rows = 300;
        {
            // All inserts are committed together, and the commit must succeed before any reading
            // starts.
            Sql::Transaction t(db);
            for (int i = 1; i <= rows; ++i) {
                bool stored = false;
                if (read == QLatin1String("events")) {
                    EventRecord e;
                    e.eventName = text;
                    stored = EventStore(db).insert(e, i).ok();
                } else if (read == QLatin1String("rounds")) {
                    RoundRecord r = round(i, 1, 1);
                    r.partners = text;
                    stored = ScoreStore(db).insert(r).ok();
                } else if (courses) {
                    CourseRecord c;
                    c.name = QStringLiteral("Course %1").arg(i);
                    c.notes = text;
                    stored = CourseStore(db).insert(c).ok();
                } else {
                    GolferRecord g;
                    g.firstName = QStringLiteral("Golfer");
                    g.lastName = QString::number(i);
                    g.street = text;
                    // Every golfer gets the same udef1 value, so the "Reds" team list should
                    // return all 300 rows, just like the unfiltered list.
                    g.udef1 = QStringLiteral("Reds");
                    stored = GolferStore(db).insert(g).ok();
                }
                QVERIFY(stored);
            }
            QVERIFY(t.commit());
        }
        // Returns how many rows the chosen read produced and fills in error; it is used once
        // before the damage and once after.
        const auto readRows = [&read, &db](QSqlError *error) -> qsizetype {
            if (read == QLatin1String("golfer list"))
                return GolferStore(db).list(QString(), error).size();
            if (read == QLatin1String("team list"))
                return GolferStore(db).list(QStringLiteral("Reds"), error).size();
            if (read == QLatin1String("golfers"))
                return GolferStore(db).all(error).size();
            if (read == QLatin1String("course list"))
                return CourseStore(db).list(error).size();
            if (read == QLatin1String("events"))
                return EventStore(db).all(error).size();
            return ScoreStore(db).all(error).size();
        };
        QSqlError error;
        // Before the damage, every row is read and no error is set.
        QCOMPARE(readRows(&error), rows);
        QVERIFY(!error.isValid());

        QVERIFY(TestSupport::damageLastPage(db.databaseName()));
        // After the damage the read returns zero rows, and the error is classed as damage; its
        // text is printed if that check fails.
        QCOMPARE(readRows(&error), 0);
        QVERIFY2(Sql::isDamage(error), qPrintable(error.text()));
    }

    // No text column of a table a store writes ever holds NULL: a text left empty is stored as
    // '', whichever write put it there (a new row, the rewrite of a row that held text, the
    // roll-over of golfers from an older season whose rows hold NULL).
    void noStoredTextIsNull_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("rewrite");
        QTest::newRow("golfer, new") << "PersData" << false;
        QTest::newRow("golfer, rewritten") << "PersData" << true;
        QTest::newRow("golfer taken over into a new season") << "rollover" << false;
        QTest::newRow("course, new") << "Courses" << false;
        QTest::newRow("course, rewritten") << "Courses" << true;
        QTest::newRow("event, new") << "Events" << false;
        QTest::newRow("event, rewritten") << "Events" << true;
        QTest::newRow("round, new") << "PersScores" << false;
        QTest::newRow("round, rewritten") << "PersScores" << true;
    }
    void noStoredTextIsNull()
    {
        QFETCH(QString, table);
        QFETCH(bool, rewrite);
        QSqlDatabase db = DBCtrl::VextData();
        QString key;
        qint64 id = 0;
        if (table == "PersData") {
            const GolferStore store(db);
            GolferRecord full;
            full.firstName = full.lastName = full.street = full.city = full.state = full.zip = full.email =
                full.phone1 = full.phone2 = full.birthdate = full.age = full.udef1 = full.udef2 = full.udef3 =
                    QStringLiteral("text");
            GolferRecord empty;
            // Only the gender is cleared explicitly; every other text of empty keeps its default.
            empty.gender = QString();
            // For a rewrite, the row is inserted with every text set and then updated with empty
            // texts, so every column goes from holding text to empty.
            GolferRecord r = rewrite ? full : empty;
            QVERIFY(store.insert(r));
            empty.id = r.id;
            if (rewrite)
                QVERIFY(store.update(empty));
            key = QStringLiteral("GolferID");
            id = r.id;
        } else if (table == "rollover") {
            // This golfer row sets only numeric columns, so all its text columns hold NULL in the
            // 2026 file. The golfers are then copied into a new 2027 file.
            TestSupport::execSql(db, QStringLiteral("INSERT INTO PersData (GolferID, HdcpIndex, TeePref1, TeePref2) "
                                                    "VALUES (9, 4.5, 0, 1)"));
            QVERIFY(DBCtrl::createNewDBFile(QStringLiteral("Stores_2027")));
            QCOMPARE(DBCtrl::transferGolfers(QStringLiteral("Stores_2026.sqlite")), DBCtrl::TransferResult::Copied);
            // The connection is fetched again after the new season's file is made, and the check
            // reads golfer 9 from it.
            db = DBCtrl::VextData();
            table = QStringLiteral("PersData");
            key = QStringLiteral("GolferID");
            id = 9;
        } else if (table == "Courses") {
            db = DBCtrl::CourseData();
            const CourseStore store(db);
            CourseRecord full;
            full.name = full.street = full.city = full.state = full.zip = full.webSite = full.phoneNo = full.notes =
                QStringLiteral("text");
            // Fills color, pars and ranks for every tee, so the rewrite has to clear each tee's
            // columns too.
            for (CourseTeeRecord &t : full.tees)
                t.color = t.pars = t.ranks = QStringLiteral("4");
            CourseRecord r = rewrite ? full : CourseRecord();
            QVERIFY(store.insert(r));
            CourseRecord empty;
            empty.id = r.id;
            if (rewrite)
                QVERIFY(store.update(empty));
            key = QStringLiteral("CourseID");
            id = r.id;
        } else if (table == "Events") {
            const EventStore store(db);
            EventRecord full;
            full.eventName = full.courseID = full.eventDate = full.eventTime = full.particList = full.groups =
                full.notes = QStringLiteral("1");
            EventRecord r = rewrite ? full : EventRecord();
            QVERIFY(store.insert(r, 3));
            EventRecord empty;
            empty.recID = 3;
            if (rewrite)
                QVERIFY(store.update(empty));
            key = QStringLiteral("recID");
            id = 3;
        } else {
            const ScoreStore store(db);
            RoundRecord r = rewrite ? round(1, 3, 1) : RoundRecord();
            QVERIFY(store.insert(r));
            RoundRecord empty;
            empty.dataID = r.dataID;
            if (rewrite)
                QVERIFY(store.update(empty));
            key = QStringLiteral("DataID");
            id = r.dataID;
        }

        // Every column the table declares as text; the handicap index is a number kept in one.
        QSqlQuery info(db);
        // In the rows of table_info, column 1 holds the column's name and column 2 its declared
        // type. Every VarChar column is checked, except HdcpIndex.
        QVERIFY(info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
        QStringList texts;
        while (info.next())
            if (info.value(2).toString().compare(QStringLiteral("VarChar"), Qt::CaseInsensitive) == 0
                && info.value(1).toString() != QStringLiteral("HdcpIndex"))
                texts << info.value(1).toString();
        // Requiring at least six columns keeps the check from passing on an empty list, for
        // example if the declared type names changed.
        QVERIFY(texts.size() >= 6);
        QStringList typeOf;
        for (const QString &c : texts)
            typeOf << QStringLiteral("'%1 ' || typeof(%1)").arg(c);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(typeOf.join(u','), table, key).arg(id)));
        QVERIFY(q.next());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(q.value(i).toString(), texts.at(i) + QStringLiteral(" text"));
    }
};

TOLVANE_CORE_TEST_MAIN(TestRecordStores)
#include "tst_recordstores.moc"
