#pragma once
// A finalised league day for the results tests: the course "Maple Run" (pars on tee 3 only),
// five golfers, and event 3 "Week 3" with four golfers in three groups and their score records.
//
//   golfer 1 Ann Lee   tee 3   gross 76 (net 68)  $12.50
//   golfer 2 Bob Ray   tee 3   gross 100 (net 81) $2.35
//   golfer 3 Cy Dunn   tee 3   gross 79 (net 79)  nothing stored
//   golfer 4 Dee Fox   no tee with pars           gross 90, not counted (net empty)
//   golfer 5 Eve Moss  a participant never placed in a group, no score record

#include "courses/mycourse.h"
#include "app/globals2.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"

#include <QStringList>

namespace ResultsFixture {

inline const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
inline const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// Hole scores as one list text.
inline QString card(const QList<int> &holes)
{
    QStringList out;
    for (int h : holes)
        out << QString::number(h);
    return out.join(u',');
}

inline void addRound(qint64 golfer, qint64 event, const QString &gross, const QString &net, double winnings)
{
    RoundRecord r;
    r.golferID = golfer;
    r.eventID = event;
    r.courseID = 2;
    r.groupID = 1;
    r.grossScores = gross;
    r.netScores = net;
    r.weeklyWinnings = winnings;
    QVERIFY(ScoreStore(DBCtrl::VextData()).insert(r));
}

inline void addEvent(qint64 id, const QString &name, bool isFinal, const QString &groups,
                     const QString &courseID = QStringLiteral("2"))
{
    EventRecord e;
    e.eventName = name;
    e.courseID = courseID;
    e.eventDate = QStringLiteral("Saturday, May 2, 2026");
    e.eventTime = QStringLiteral("9:00");
    e.groups = groups;
    e.particList = QStringLiteral("5^10");
    e.isFinal = isFinal;
    QVERIFY(EventStore(DBCtrl::VextData()).insert(e, id));
}

// Fresh databases holding the league day above (event 3, final). `league` names the league file.
inline void seed(const QString &league)
{
    QVERIFY(TestSupport::freshDatabases(league));
    using TestSupport::execSql;
    execSql(DBCtrl::CourseData(), "INSERT INTO Courses (CourseID, Name, TeePars3, TeeRanks3, TeeSlope3, TeeRating3) "
                                  "VALUES (2, 'Maple Run', ?, ?, 120, 70.5)",
            {kPars, kRanks});
    execSql(DBCtrl::VextData(),
            "INSERT INTO PersData (GolferID, FName, LName, TeePref1, TeePref2) VALUES "
            "(1,'Ann','Lee',2,2),(2,'Bob','Ray',2,2),(3,'Cy','Dunn',1,2),(4,'Dee','Fox',0,4),(5,'Eve','Moss',2,2)");
    addEvent(3, QStringLiteral("Week 3"), true, QStringLiteral("1^5^3,2^14^3\t3^--^3\t\t4^9^1"));
    // Ann: 76 gross, 68 net; Bob: 100 gross; Cy: 79 gross, 79 net; Dee: 90 gross, not counted.
    addRound(1, 3, card({4, 5, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 6, 6}),
             card({4, 4, 3, 4, 4, 3, 3, 4, 4, 4, 3, 3, 4, 4, 3, 3, 5, 6}), 12.5);
    addRound(2, 3, card({6, 6, 4, 6, 6, 5, 4, 6, 7, 6, 5, 4, 7, 6, 6, 4, 5, 7}),
             card({5, 5, 3, 5, 5, 4, 3, 5, 6, 5, 4, 3, 6, 5, 5, 3, 4, 5}), 2.345);
    addRound(3, 3, card({4, 4, 3, 5, 4, 4, 2, 4, 5, 4, 5, 4, 5, 5, 5, 4, 6, 6}),
             card({4, 4, 3, 5, 4, 4, 2, 4, 5, 4, 5, 4, 5, 5, 5, 4, 6, 6}), 0);
    addRound(4, 3, card({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), QString(), 0);
    // Another event of the season, not final.
    addEvent(4, QStringLiteral("Week 4"), false, QStringLiteral("1^5^3"));
    addRound(1, 4, card({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), QString(), 50);
}

// Makes Maple Run the current course, as the event window does.
inline void useCourse()
{
    std::optional<QSqlQuery> row = DBCtrl::getCourseRec(QStringLiteral("2"));
    QVERIFY(row.has_value());
    Globals2::gCurCourse = std::make_shared<myCourse>(*row);
}

} // namespace ResultsFixture
