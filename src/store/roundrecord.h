#pragma once
// One golfer's round in one event: a PersScores row as it is stored.
//
// Lists inside the texts: fields separated by ",", hole 1 first.
//   grossScores  18 fields; an unplayed hole is empty, holes 10-18 of a 9-hole event are "X";
//                the whole text is empty when hole 1 has no score
//   netScores    the net score of every played hole, in hole order (unplayed holes left out)
//   scoresByPar  "holes/strokes," for par 3, par 4 and other pars, e.g. "4/12,10/40,4/20,"
//   scoreDist    seven counts: 2+ under par, 1 under, par, 1 over, 2 over, 3 over, 4+ over
//   weeklyHdcps  the round's differential ("" or "0" when the tee gives none)
//   partners     the golfer ids of the other players of the card

#include <QString>
#include <QtGlobal>

struct RoundRecord
{
    qint64 dataID = 0;        // assigned by the database on insert
    qint64 golferID = 0;
    qint64 courseID = 0;      // plCourseID
    qint64 eventID = 0;       // EvID
    int groupID = 0;          // the group box number 1 to 30
    QString dateOfRound{};
    QString grossScores{};
    QString netScores{};
    QString scoresByPar{};
    QString scoreDist{};
    QString weeklyHdcps{};
    QString partners{};
    double weeklyWinnings = 0.0;

    bool operator==(const RoundRecord &) const = default;
};
