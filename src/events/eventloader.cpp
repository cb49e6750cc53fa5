/*
 * Turns a stored Events row into what the event window shows. load reads the row by id through
 * EventStore and passes it to fromRecord, which checks the hole count, parses the group and
 * participant texts, keeps each golfer once, and filters both lists by the roster. Any failure
 * returns none with a sentence for the user in `error`, so the caller gets either a whole
 * LoadedEvent or nothing.
 */
#include "events/eventloader.h"

#include "store/dbctrl.h"
#include "store/eventstore.h"

#include <QSqlError>

EventLoader EventLoader::league(const QHash<qint64, QString> &roster)
{
    return EventLoader(DBCtrl::VextData(), roster);
}

std::optional<LoadedEvent> EventLoader::load(qint64 recID, QString *error) const
{
    QSqlError readError;
    const std::optional<EventRecord> rec = EventStore(db_).find(recID, &readError);
    // No row with no valid read error means the id is gone; a read error's own text is passed on
    // instead.
    if (!rec) {
        if (error)
            *error = readError.isValid() ? readError.text()
                                         : QStringLiteral("The event no longer exists.");
        return std::nullopt;
    }
    return fromRecord(*rec, error);
}

std::optional<LoadedEvent> EventLoader::fromRecord(const EventRecord &rec, QString *error) const
{
    // holeTot is 0 for 18 holes and 1 for 9 (is9 below); any other value stops the load before
    // anything is parsed.
    if (rec.holeTot != 0 && rec.holeTot != 1) {
        if (error)
            *error = QStringLiteral("The event's number of holes is not readable.");
        return std::nullopt;
    }
    std::optional<QList<EventTexts::GroupBox>> boxes = EventTexts::parseGroups(rec.groups, error);
    if (!boxes)
        return std::nullopt;
    QList<EventTexts::ParticipantItem> listed = EventTexts::parseParticList(rec.particList);
    EventTexts::keepEachGolferOnce(&listed, &*boxes);

    LoadedEvent out;
    out.record = rec;
    out.is9 = rec.holeTot == 1;
    out.time = EventTexts::shownTime(rec.eventTime);
    for (const EventTexts::ParticipantItem &p : std::as_const(listed)) {
        const auto name = roster_.constFind(p.golferID);
        if (name != roster_.constEnd())
            out.participants.append({p.golferID, *name, p.crsHdcp});
    }
    out.boxes.reserve(boxes->size());
    for (const EventTexts::GroupBox &box : *boxes) {
        EventTexts::GroupBox kept;
        for (const EventTexts::GroupMember &m : box)
            if (roster_.contains(m.golferID))
                kept.append(m);
        out.boxes.append(kept);
    }
    return out;
}
