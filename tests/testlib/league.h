#pragma once
// The league a test starts from, filled in a few calls: golfers and courses as plain rows (only
// the columns named below are written; the others stay NULL),
// events and rounds through EventStore and ScoreStore. Everything goes into the open league
// (DBCtrl::VextData) and the course database (DBCtrl::CourseData); a write that fails fails the
// running test.
//
//   TestSupport::League()
//       .golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 10.5, .team = "Hawks"})
//       .golfer({.id = 2, .first = "Bo", .last = "Ng", .tee1 = 2, .tee2 = 2})
//       .course({.id = 1, .name = "Dunes", .tees = {{1, {.pars = kPars, .ranks = kRanks, .slope = 113}}}})
//       .event(1, week1)
//       .round(annsRound);

#include "store/eventrecord.h"
#include "store/roundrecord.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <map>

namespace TestSupport {

class League
{
public:
    // A PersData row.
    struct Golfer
    {
        qint64 id = 0;
        QString first{};
        QString last{};
        QVariant index = 0.0;                    // HdcpIndex as stored: a number, a text or NULL
        int tee1 = 0;                            // TeePref1, slot 0 to 4
        int tee2 = 0;                            // TeePref2
        QVariant team{};                         // UDef1
        QVariant gender = QStringLiteral("M");   // as the golfer editor stores a new golfer
    };
    // The columns of one tee slot of a Courses row (TeeColorN, TeeParsN, ...).
    struct Tee
    {
        QVariant color{};
        QVariant pars{};
        QVariant ranks{};
        QVariant rating{};
        QVariant slope{};
    };
    // A Courses row; `tees` by slot number 1 to 5.
    struct Course
    {
        qint64 id = 0;
        QString name{};
        std::map<int, Tee> tees{};
        QVariant uRating{};
    };

    League &golfer(const Golfer &golfer);
    League &golfers(std::initializer_list<Golfer> golfers);
    League &course(const Course &course);
    // Event `id` as the event window stores it.
    League &event(qint64 id, EventRecord event);
    // A round as the score card stores it; `*dataID` (when given) receives its DataID.
    League &round(RoundRecord round, qint64 *dataID = nullptr);
};

} // namespace TestSupport
