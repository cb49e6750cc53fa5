#pragma once
// What a group box asks of the window that hosts it (the event window). The box knows its host
// only through this interface, so it can be built and tested on its own.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

class myCourse;

class GroupBoxHost
{
public:
    virtual ~GroupBoxHost() = default;

    // Drags of golfers from the participant list into a box carry this MIME type; its data is the
    // golfer's display name, a NUL character and the golfer's id as decimal text (UTF-8):
    // groupCtr::mimeForGolfer(name, id) makes it. Start the drag with Qt::CopyAction offered: the
    // box copies the golfer in and places him just after the drag has ended (placing him may ask
    // for his tee in a modal chooser); then it calls removeDraggedRow, where the host removes the
    // participant row. A drop the box refuses (a full box, other data) calls nothing.
    static constexpr const char *kGolferMimeType = "application/x-tolvane-golfer";

    // The slopes of the event's course, tee slots 0 to 4; empty while no course row is loaded.
    // Course handicaps shown from them follow CourseHandicap (grouping/coursehandicap.h).
    virtual QList<qint64> crsTeeSlopes() const = 0;
    // The event's course (its pars and usable tees); none while the event has no course.
    virtual std::shared_ptr<const myCourse> course() const = 0;
    // Called after every drop on box `boxNumber` (1 to 30): the host removes the dragged golfer
    // from its participant list and remembers him for "Undo Move".
    virtual void removeDraggedRow(int boxNumber) = 0;
    // Items "golferID^courseHandicap" joined by ","; appends them as ticked participants.
    virtual void setParticipants(const QString &list, bool clearFirst, bool markDirty) = 0;
    // The event has a name, a course and a date; otherwise the host has told the user and answers false.
    virtual bool checkDataComplete() = 0;
    virtual void setDirty(bool dirty) = 0;
    // The recID of the open event; 0 while it was never stored.
    virtual qint64 getEvID() const = 0;
    // Opens the score card of box `groupNumber` for `players` (items "golferID^tee" joined by ",")
    // with their course handicaps in the same order. The host stores a never-saved event first and
    // opens nothing when that fails.
    virtual void openScoreCard(const QString &players, const QList<int> &crsHdcps, int groupNumber,
                               bool resultsFinal) = 0;
    // Box `boxNumber` changed its rows itself (the organiser dragged them into another order, or
    // setMyPlayers, loadMyPlayers, reinitLB, removeLastAdded or removeGolfer was called on it);
    // the box shows them.
    virtual void boxChanged(int boxNumber) { Q_UNUSED(boxNumber); }
};
