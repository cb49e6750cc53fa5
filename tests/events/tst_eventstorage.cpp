// Storing, loading, checking and finalising events against a real league file, without a window.

#include "events/eventfinalizer.h"
#include "events/eventloader.h"
#include "events/eventroster.h"
#include "events/eventsaver.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"
#include "testlib/league.h"

#include <QSqlQuery>
#include <QSqlRecord>

using TestSupport::execSql;
using TestSupport::League;

namespace {

// Every helper and test below reads and writes the league file through the handle this returns.
QSqlDatabase league() { return DBCtrl::VextData(); }

// Returns the whole Events row for recID, or an empty QSqlRecord when the query fails or finds no
// row. Reading a column from that empty record gives an invalid QVariant, so toInt() yields 0 and
// toString() yields an empty string.
QSqlRecord eventRow(qint64 recID)
{
    QSqlQuery q(league());
    q.prepare("SELECT * FROM Events WHERE recID = ?");
    q.addBindValue(recID);
    return q.exec() && q.next() ? q.record() : QSqlRecord();
}

// Reads a golfer's stored HdcpIndex straight from PersData, so the finalize tests can see what was
// written without going through EventFinalizer. Returns an invalid QVariant when no such golfer
// exists.
QVariant golferIndex(qint64 id)
{
    QSqlQuery q(league());
    q.prepare("SELECT HdcpIndex FROM PersData WHERE GolferID = ?");
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// Every column is set so the insert test can compare each one. In the loader test, HoleTot 1 comes
// back as a 9-hole event. Groups uses a tab between boxes and a comma between entries, so the
// loader reads it as three boxes: the first holds two golfers, the second is empty and the third
// holds one.
EventRecord sampleEvent()
{
    EventRecord r;
    r.eventName = "Spring Stroke";
    r.courseID = "3";
    r.eventDate = "Saturday, May 2, 2026";
    r.eventTime = "13:05";
    r.holeTot = 1;
    r.particList = "4^12,5^--";
    r.groups = "1^5^1,2^7^3\t\t3^^2";
    r.notes = "Shotgun start";
    return r;
}

// Eighteen comma-separated hole scores, which the missing-score rows treat as a complete card. k9
// fills only the first nine fields and marks the back nine with X. It passes for a 9-hole event
// and is incomplete for an 18-hole one.
const QString k18 = "4,5,3,4,4,5,3,4,4,4,5,3,4,4,5,3,4,4";
const QString k9 = "4,5,3,4,4,5,3,4,4,X,X,X,X,X,X,X,X,X";

} // namespace

using Result = MissingScoreCheck::Result;
using Kind = MissingScoreCheck::Kind;
using IdBoxes = QList<QList<qint64>>;
using Rounds = QList<RoundRecord>;
// These registrations let the QTest data columns below hold these types and let QFETCH read them
// back.
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(IdBoxes)
Q_DECLARE_METATYPE(Rounds)

class TestEventStorage : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts on fresh databases. That
    // is why the first inserted event can be expected to get recID 1.
    void init() { QVERIFY(TestSupport::freshDatabases("Events_2026")); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // Checks that insert writes all columns, forces isFinal to 0 and assigns the new id into the
    // record it was given.
    void insertWritesEveryColumnAndNeverReusesAnId()
    {
        const EventSaver saver(league());
        EventRecord a = sampleEvent();
        a.isFinal = true;   // a new event is never stored final
        QSqlError err;
        QVERIFY(saver.insert(a, &err));
        QCOMPARE(a.recID, 1);
        const QSqlRecord row = eventRow(1);
        QCOMPARE(row.value("EventName").toString(), QString("Spring Stroke"));
        QCOMPARE(row.value("CourseID").toString(), QString("3"));
        QCOMPARE(row.value("EventDate").toString(), QString("Saturday, May 2, 2026"));
        QCOMPARE(row.value("EventTime").toString(), QString("13:05"));
        QCOMPARE(row.value("HoleTot").toInt(), 1);
        QCOMPARE(row.value("ParticList").toString(), QString("4^12,5^--"));
        QCOMPARE(row.value("Groups").toString(), QString("1^5^1,2^7^3\t\t3^^2"));
        QCOMPARE(row.value("Notes").toString(), QString("Shotgun start"));
        QCOMPARE(row.value("isFinal").toInt(), 0);

        EventRecord b = sampleEvent();
        QVERIFY(saver.insert(b, &err));
        QCOMPARE(b.recID, 2);
        // The newest event deleted: its id is not handed out again, nor one score rows still carry.
        QVERIFY(DBCtrl::deleteEvent("2"));
        League().round({.golferID = 1, .eventID = 7, .groupID = 1, .grossScores = k18, .weeklyHdcps = "10.0"});
        EventRecord c = sampleEvent();
        QVERIFY(saver.insert(c, &err));
        // After event 2 is deleted, the highest stored event is 1, but a score row still names
        // event 7. The new event gets 8, even though ids 2 to 6 are unused.
        QCOMPARE(c.recID, 8);
        // nextEventID reports 9, one past the event just inserted.
        QCOMPARE(DBCtrl::nextEventID(), 9);
    }

    // update must return Saved for an open event, Final for a finalised one and Missing for an
    // unknown id.
    void updateRewritesAnOpenEventOnly()
    {
        const EventSaver saver(league());
        EventRecord a = sampleEvent();
        QVERIFY(saver.insert(a));
        // The apostrophe, the zero hole count and the cleared groups all have to survive the round
        // trip that find checks next.
        a.eventName = "O'Brien Cup";
        a.holeTot = 0;
        a.groups.clear();
        QCOMPARE(saver.update(a), EventSaver::Update::Saved);
        QCOMPARE(EventStore(league()).find(a.recID).value(), a);

        // A finalised event keeps its row, isFinal included.
        QVERIFY(EventStore(league()).setFinal(a.recID, true));
        EventRecord changed = a;
        changed.eventName = "Changed";
        QCOMPARE(saver.update(changed), EventSaver::Update::Final);
        QCOMPARE(eventRow(a.recID).value("EventName").toString(), QString("O'Brien Cup"));
        QCOMPARE(eventRow(a.recID).value("isFinal").toInt(), 1);

        // Neither an id that was never stored nor the unsaved id 0 is treated as a row to rewrite.
        changed.recID = 99;
        QCOMPARE(saver.update(changed), EventSaver::Update::Missing);
        changed.recID = 0;
        QCOMPARE(saver.update(changed), EventSaver::Update::Missing);
    }

    // Each step clears one more field, which shows the order of precedence. A missing course is
    // reported before a missing date, and a missing name before both, so with all three cleared
    // only Name is reported.
    void missingEntries()
    {
        EventRecord r = sampleEvent();
        QCOMPARE(EventSaver::missingEntry(r), EventSaver::Missing::None);
        r.eventName = "  ";   // blanks are a name
        QCOMPARE(EventSaver::missingEntry(r), EventSaver::Missing::None);
        r.eventDate.clear();
        QCOMPARE(EventSaver::missingEntry(r), EventSaver::Missing::Date);
        r.courseID.clear();
        QCOMPARE(EventSaver::missingEntry(r), EventSaver::Missing::Course);
        r.eventName.clear();
        QCOMPARE(EventSaver::missingEntry(r), EventSaver::Missing::Name);
    }

    void loadTakesTheRowApart()
    {
        EventRecord a = sampleEvent();
        QVERIFY(EventSaver(league()).insert(a));
        // Golfer 5 and 3 have left the roster.
        const QHash<qint64, QString> roster{{1, "Ann Lee"}, {2, "Bo Li"}, {4, "Cy Young"}};
        QString error;
        // On failure load returns no value and writes a message into error. QVERIFY2 prints that
        // message.
        const std::optional<LoadedEvent> ev = EventLoader(league(), roster).load(a.recID, &error);
        QVERIFY2(ev, qPrintable(error));
        QCOMPARE(ev->record, a);
        QVERIFY(ev->is9);
        // The stored 24-hour "13:05" is split into a 12-hour text "1:05" and a pm flag.
        QCOMPARE(ev->time.text, QString("1:05"));
        QVERIFY(ev->time.pm);
        // Of "4^12,5^--", golfer 5 is not on the roster, so only golfer 4 remains. Its course
        // handicap text "12" is taken from the list entry.
        QCOMPARE(ev->participants.size(), 1);
        QCOMPARE(ev->participants.at(0).name, QString("Cy Young"));
        QCOMPARE(ev->participants.at(0).crsHdcp, QString("12"));
        // Box 2 stays empty and box 3 is gone from the roster: the boxes keep their positions.
        QCOMPARE(ev->boxes.size(), 3);
        QCOMPARE(ev->boxes.at(0).size(), 2);
        QVERIFY(ev->boxes.at(1).isEmpty());
        QVERIFY(ev->boxes.at(2).isEmpty());

        // A golfer named in the list and in a box is read once, in his box; the row stays as stored.
        EventRecord b = sampleEvent();
        b.particList = "4^12,2^7,1^5";
        QVERIFY(EventSaver(league()).insert(b));
        const std::optional<LoadedEvent> twice = EventLoader(league(), roster).load(b.recID, &error);
        QVERIFY2(twice, qPrintable(error));
        QCOMPARE(twice->record, b);
        QCOMPARE(twice->participants.size(), 1);
        // Golfers 2 and 1 sit in the first box, so of the three listed only golfer 4 is a
        // participant. The first box matches the one loaded from the earlier event.
        QCOMPARE(twice->participants.at(0).golferID, qint64(4));
        QCOMPARE(twice->boxes.at(0), ev->boxes.at(0));
    }

    // HoleTot 2 is outside the values the loader accepts. 31 boxes exceed the limit of 30 named in
    // the message.
    void damagedRowsAreRefused_data()
    {
        QTest::addColumn<int>("holeTot");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("error");
        QTest::newRow("holes") << 2 << 1 << "The event's number of holes is not readable.";
        QTest::newRow("groups") << 0 << 31 << "The event holds 31 groups; an event has at most 30.";
    }
    void damagedRowsAreRefused()
    {
        QFETCH(int, holeTot);
        QFETCH(int, groups);
        QFETCH(QString, error);
        // The row is inserted raw, bypassing EventSaver. The groups text is `groups` copies of one
        // box joined by tabs, so the loader sees exactly that many boxes.
        execSql(league(), "INSERT INTO Events (recID, EventName, HoleTot, Groups) VALUES (4, 'X', ?, ?)",
                {holeTot, QStringList(groups, "1^^1").join(u'\t')});
        QString said;
        QVERIFY(!EventLoader(league(), {}).load(4, &said));
        QCOMPARE(said, error);
        // An id with no row gives its own message rather than a parse error.
        QVERIFY(!EventLoader(league(), {}).load(5, &said));
        QCOMPARE(said, QString("The event no longer exists."));
    }

    // golfers filters by exact team text. An empty team returns everyone, and "Hawks" does not
    // match "Hawks'". The optional list excludes the given ids.
    void rosterForTheParticipantList()
    {
        League()
            .golfer({1, "Ann", "Lee", 10.5, 0, 0, "Hawks"})
            .golfer({2, "Bo", "O'Li", -1.2, 2, 1, "Hawks'"})
            .golfer({3, "Cy", "Young", 20.0, 9, 0, "Hawks"});
        const auto names = [](const QList<EventRoster::Golfer> &gs) {
            QStringList out;
            for (const auto &g : gs)
                out << QString::number(g.golferID) + ":" + g.name;
            return out;
        };
        QCOMPARE(names(EventRoster::golfers(league(), "")), QStringList({"1:Ann Lee", "2:Bo O'Li", "3:Cy Young"}));
        QCOMPARE(names(EventRoster::golfers(league(), "Hawks")), QStringList({"1:Ann Lee", "3:Cy Young"}));
        QCOMPARE(names(EventRoster::golfers(league(), "Hawks'")), QStringList({"2:Bo O'Li"}));
        QCOMPARE(names(EventRoster::golfers(league(), "Hawks", {3})), QStringList({"1:Ann Lee"}));

        // hdcpInfo returns one entry per golfer in PersData, and courseHandicap looks golfers up
        // in it by id.
        const QHash<qint64, EventRoster::HdcpInfo> info = EventRoster::hdcpInfo(league());
        QCOMPARE(info.size(), 3);
        const QList<qint64> slopes{113, 0, 120, 0, 0};
        const CourseHandicap::TeesWithPars pars{true, true, true, true, true};
        // On a slope of 113, golfer 1's index of 10.5 comes out as "11". Golfer 2's -1.2, on slot
        // 2's slope of 120, comes out as "-1".
        QCOMPARE(EventRoster::courseHandicap(slopes, pars, info, 1), QString("11"));
        QCOMPARE(EventRoster::courseHandicap(slopes, pars, info, 2), QString("-1"));   // slot 2's slope
        QCOMPARE(EventRoster::courseHandicap(slopes, pars, info, 3), QString("20"));   // slot 9: the second tee
        // A golfer missing from the info hash gets "0", while an empty slope list gives an empty
        // string for anyone.
        QCOMPARE(EventRoster::courseHandicap(slopes, pars, info, 77), QString("0"));   // not on the roster
        QCOMPARE(EventRoster::courseHandicap({}, pars, info, 1), QString());
        // Slot 2 has a slope but no pars: nobody can keep a card there.
        QCOMPARE(EventRoster::courseHandicap(slopes, {true, true, false, true, true}, info, 2), QString("--"));

        // The course goes into the separate course database. courseSlopes returns all five
        // TeeSlope columns in order, zeros included. It returns an empty list for an unknown or
        // empty course id.
        execSql(DBCtrl::CourseData(),
                "INSERT INTO Courses (CourseID, Name, TeeSlope1, TeeSlope2, TeeSlope3, TeeSlope4, TeeSlope5) "
                "VALUES (5, 'Dunes', 113, 0, 120, 0, 131)");
        QCOMPARE(EventRoster::courseSlopes(DBCtrl::CourseData(), "5"), (QList<qint64>{113, 0, 120, 0, 131}));
        QVERIFY(EventRoster::courseSlopes(DBCtrl::CourseData(), "6").isEmpty());
        QVERIFY(EventRoster::courseSlopes(DBCtrl::CourseData(), "").isEmpty());
    }

    // Each row gives the rounds of event 1, the golfer ids per box, the hole count and the
    // expected result. A result names the failing box by its 1-based position, and an empty Result
    // means nothing is missing.
    void missingScores_data()
    {
        QTest::addColumn<Rounds>("rounds");
        QTest::addColumn<IdBoxes>("boxes");
        QTest::addColumn<bool>("is9");
        QTest::addColumn<Result>("result");
        auto r = [](qint64 golfer, int group, const QString &gross) {
            RoundRecord x;
            x.golferID = golfer;
            x.eventID = 1;
            x.groupID = group;
            x.grossScores = gross;
            return x;
        };
        // chop(2) removes the final ",4", leaving 17 fields. The zero variant turns hole 1's 4
        // into 0. The gap variant deletes that digit, so the first field becomes empty.
        QString seventeen = k18;
        seventeen.chop(2);
        QString zero = k18;
        zero.replace(0, 1, "0");
        QString gap = k18;
        gap.replace(0, 1, "");
        QTest::newRow("no box") << Rounds{} << IdBoxes{} << false << Result{};
        QTest::newRow("complete") << Rounds{r(1, 1, k18), r(2, 1, k18), r(3, 2, k18)} << IdBoxes{{1, 2}, {3}}
                                  << false << Result{};
        QTest::newRow("empty box passed over") << Rounds{r(3, 2, k18)} << IdBoxes{{}, {3}} << false << Result{};
        QTest::newRow("group without scores") << Rounds{r(1, 1, k18)} << IdBoxes{{1}, {3}} << false
                                              << Result{Kind::NoScores, 2};
        // Golfer 9's card does not excuse golfer 2, who has no round.
        QTest::newRow("a golfer without a card") << Rounds{r(1, 1, k18), r(9, 1, k18)} << IdBoxes{{1, 2}}
                                                 << false << Result{Kind::GolferWithout, 1};
        // Golfer 2's round names group 3, so it does not count for the first box.
        QTest::newRow("card of another box") << Rounds{r(1, 1, k18), r(2, 3, k18)} << IdBoxes{{1, 2}} << false
                                             << Result{Kind::GolferWithout, 1};
        QTest::newRow("17 holes") << Rounds{r(1, 1, seventeen)} << IdBoxes{{1}} << false
                                  << Result{Kind::Incomplete, 1};
        QTest::newRow("a zero") << Rounds{r(1, 1, zero)} << IdBoxes{{1}} << false << Result{Kind::Incomplete, 1};
        QTest::newRow("a gap") << Rounds{r(1, 1, gap)} << IdBoxes{{1}} << false << Result{Kind::Incomplete, 1};
        QTest::newRow("9 holes of an 18-hole event") << Rounds{r(1, 1, k9)} << IdBoxes{{1}} << false
                                                     << Result{Kind::Incomplete, 1};
        QTest::newRow("9-hole event") << Rounds{r(1, 1, k9)} << IdBoxes{{1}} << true << Result{};
        QTest::newRow("9 fields") << Rounds{r(1, 1, "4,4,4,4,4,4,4,4,4")} << IdBoxes{{1}} << true << Result{};
        QTest::newRow("8 fields") << Rounds{r(1, 1, "4,4,4,4,4,4,4,4")} << IdBoxes{{1}} << true
                                  << Result{Kind::Incomplete, 1};
        // One complete card for a golfer is enough, even alongside an incomplete one.
        QTest::newRow("one complete card of two") << Rounds{r(1, 1, gap), r(1, 1, k18)} << IdBoxes{{1}} << false
                                                  << Result{};
        // Box 3 also lacks scores, but only the first failing box is reported.
        QTest::newRow("first failing box named") << Rounds{r(1, 1, k18), r(2, 2, gap)} << IdBoxes{{1}, {2}, {3}}
                                                 << false << Result{Kind::Incomplete, 2};
    }
    void missingScores()
    {
        QFETCH(Rounds, rounds);
        QFETCH(IdBoxes, boxes);
        QFETCH(bool, is9);
        QFETCH(Result, result);
        QCOMPARE(MissingScoreCheck::check(rounds, boxes, is9), result);
    }

    // run reads the rounds itself and uses only those of the given event. Golfer 2's round for
    // event 2 therefore leaves him without a card in event 1.
    void missingScoresReadTheEventsRounds()
    {
        League()
            .round({.golferID = 1, .eventID = 1, .groupID = 1, .grossScores = k18, .weeklyHdcps = "10.0"})
            .round({.golferID = 2, .eventID = 2, .groupID = 1,
                    .grossScores = k18, .weeklyHdcps = "10.0"});   // another event
        QCOMPARE(MissingScoreCheck::run(league(), 1, {{1}}, false).value(), Result{});
        QCOMPARE(MissingScoreCheck::run(league(), 1, {{1, 2}}, false).value(), (Result{Kind::GolferWithout, 1}));
    }

    // The box list {1, 2, 44} decides who is considered. Golfer 3 has rounds but is not in a box,
    // and 44 has no PersData row.
    void finalizeWritesIndexesAndTheFlagTogether()
    {
        League()
            .golfer({1, "Ann", "Lee", 30.0})
            .golfer({2, "Bo", "Li", 25.0})
            .golfer({3, "Cy", "Young", 20.0});
        EventRecord ev = sampleEvent();
        QVERIFY(EventSaver(league()).insert(ev));
        for (int i = 0; i < 5; ++i) {
            League()
                .round({.golferID = 1, .eventID = ev.recID, .groupID = 1,
                        .grossScores = k18, .weeklyHdcps = QString::number(10 + i) + ".0"})
                .round({.golferID = 3, .eventID = ev.recID, .groupID = 1, .grossScores = k18, .weeklyHdcps = "12.0"});
        }
        // With a single round, golfer 2's index stays at 25.0 and he is left out of
        // indexesWritten.
        League().round({.golferID = 2, .eventID = ev.recID, .groupID = 1,
                        .grossScores = k18, .weeklyHdcps = "1.0"});   // one differential: too few for an index

        const EventFinalizer finalizer(league(), 5);
        const EventFinalizer::Result res = finalizer.finalize(ev.recID, {1, 2, 44});
        QCOMPARE(res.outcome, EventFinalizer::Outcome::Finalised);
        QCOMPARE(res.indexesWritten, QList<qint64>{1});
        QCOMPARE(res.notOnRoster, QList<qint64>{44});
        QCOMPARE(golferIndex(1).toDouble(), 9.6);   // the lowest of five, times 0.96
        QCOMPARE(golferIndex(2).toDouble(), 25.0);
        QCOMPARE(golferIndex(3).toDouble(), 20.0);  // not in a box
        QCOMPARE(eventRow(ev.recID).value("isFinal").toInt(), 1);

        // Once final, the event is refused and golfer 3's index is not touched.
        QCOMPARE(finalizer.finalize(ev.recID, {3}).outcome, EventFinalizer::Outcome::AlreadyFinal);
        QCOMPARE(golferIndex(3).toDouble(), 20.0);
        // Both the unsaved id 0 and an id with no row report NotStored, and nothing is written.
        QCOMPARE(finalizer.finalize(0, {3}).outcome, EventFinalizer::Outcome::NotStored);
        QCOMPARE(finalizer.finalize(77, {3}).outcome, EventFinalizer::Outcome::NotStored);
        QCOMPARE(golferIndex(3).toDouble(), 20.0);
    }

    // The trigger makes any update of isFinal abort with the text "locked".
    void aFailedFinalizeWritesNothing()
    {
        League().golfer({1, "Ann", "Lee", 30.0});
        EventRecord ev = sampleEvent();
        QVERIFY(EventSaver(league()).insert(ev));
        for (int i = 0; i < 5; ++i)
            League().round({.golferID = 1, .eventID = ev.recID, .groupID = 1,
                            .grossScores = k18, .weeklyHdcps = "10.0"});
        execSql(league(), "CREATE TRIGGER noFinal BEFORE UPDATE OF isFinal ON Events "
                          "BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const EventFinalizer::Result res = EventFinalizer(league(), 5).finalize(ev.recID, {1});
        QCOMPARE(res.outcome, EventFinalizer::Outcome::Failed);
        QVERIFY(res.error.text().contains("locked"));
        // Golfer 1's index would otherwise become 9.6, but it stays at 30.0. Whatever the order of
        // writes inside finalize, neither the index nor the flag survives the failed update.
        QCOMPARE(golferIndex(1).toDouble(), 30.0);
        QCOMPARE(eventRow(ev.recID).value("isFinal").toInt(), 0);
    }

    void aFailedDifferentialsReadUndoesTheIndexesBeforeIt()
    {
        League()
            .golfer({1, "Ann", "Lee", 30.0})
            .golfer({2, "Bo", "Li", 25.0});
        EventRecord ev = sampleEvent();
        QVERIFY(EventSaver(league()).insert(ev));
        for (int i = 0; i < 5; ++i) {
            League()
                .round({.golferID = 1, .eventID = ev.recID, .groupID = 1, .grossScores = k18, .weeklyHdcps = "10.0"})
                .round({.golferID = 2, .eventID = ev.recID, .groupID = 1, .grossScores = k18, .weeklyHdcps = "12.0"});
        }
        // Golfer 2's differentials cannot be read (an integer overflow while reading them), after
        // golfer 1's new index has been written.
        execSql(league(), "ALTER TABLE PersScores RENAME TO Rounds");
        execSql(league(), "CREATE VIEW PersScores AS SELECT DataID, GolferID, CASE WHEN GolferID = 2 "
                          "THEN abs(-9223372036854775807 - 1) ELSE WeeklyHdcps END AS WeeklyHdcps FROM Rounds");
        const EventFinalizer::Result res = EventFinalizer(league(), 5).finalize(ev.recID, {1, 2});
        QCOMPARE(res.outcome, EventFinalizer::Outcome::Failed);
        QVERIFY(res.error.text().contains("integer overflow"));
        // Golfer 1's index, already written when the error occurs, is rolled back to 30.0 along
        // with everything else.
        QCOMPARE(golferIndex(1).toDouble(), 30.0);
        QCOMPARE(golferIndex(2).toDouble(), 25.0);
        QCOMPARE(eventRow(ev.recID).value("isFinal").toInt(), 0);
    }
};

// The moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
TOLVANE_CORE_TEST_MAIN(TestEventStorage)
#include "tst_eventstorage.moc"
