#pragma once
// Storing an event: the check before a save, the insert of a new Events row and the rewrite of a
// stored one. Each write runs in its own transaction and reports success only after the commit;
// nothing prompts (the event window shows the messages).

#include "store/eventrecord.h"

#include <QSqlDatabase>
#include <QSqlError>

class EventSaver
{
public:
    explicit EventSaver(const QSqlDatabase &league) : db_(league) {}
    // The saver of the open league (DBCtrl::VextData()).
    static EventSaver league();

    // The first entry a save needs that the event lacks, in the order name, course, date.
    enum class Missing { None, Name, Course, Date };
    static Missing missingEntry(const EventRecord &rec);

    // Inserts `rec` as a new event (isFinal 0) under a fresh id and sets rec.recID to it.
    bool insert(EventRecord &rec, QSqlError *error = nullptr) const;

    // Rewrites every column of the stored event rec.recID, isFinal 0. A finalised event is never
    // rewritten (its row stays exactly as it is).
    enum class Update { Saved, Missing, Final, Failed };
    Update update(const EventRecord &rec, QSqlError *error = nullptr) const;

private:
    QSqlDatabase db_;
};
