#pragma once
// Reading a stored event for the event window: the Events row with its participants and groups
// taken apart, checked before anything is shown, so a damaged row never leaves the window half
// filled.

#include "events/eventtexts.h"
#include "store/eventrecord.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct LoadedEvent
{
    struct Participant
    {
        qint64 golferID = 0;
        QString name;      // from the roster
        QString crsHdcp;   // as stored
    };

    EventRecord record;
    // Golfers no longer on the roster are left out, and a golfer named more than once is kept
    // once (EventTexts::keepEachGolferOnce); `record` holds the row as stored.
    QList<Participant> participants;
    QList<EventTexts::GroupBox> boxes;        // box 1 first
    EventTexts::ShownTime time;
    bool is9 = false;
};

class EventLoader
{
public:
    // `roster`: golfer id -> display name of every golfer of the league.
    EventLoader(const QSqlDatabase &league, const QHash<qint64, QString> &roster) : db_(league), roster_(roster) {}
    // The loader of the open league (DBCtrl::VextData()).
    static EventLoader league(const QHash<qint64, QString> &roster);

    // The event `recID`, or none with `error` set to a sentence for the user.
    std::optional<LoadedEvent> load(qint64 recID, QString *error = nullptr) const;
    // The same for a record already read.
    std::optional<LoadedEvent> fromRecord(const EventRecord &rec, QString *error = nullptr) const;

private:
    QSqlDatabase db_;
    QHash<qint64, QString> roster_;
};
