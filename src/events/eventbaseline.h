#pragma once
// The event as the event window last loaded, stored or started it, and whether the event the
// window shows now would store anything else. The window asks its save question, and shows its
// save button, only while it would; no widgets, no database.
//
//   EventBaseline stored(window.currentRecord());   // after a load, a save or a new event
//   ... the organiser works ...
//   if (stored.differs(window.currentRecord())) ask
//
// What counts is what the organiser enters: name, course, date, start time, hole count, the
// participants with their course handicaps, the groups and the notes. The participant list's
// order does not count (a golfer moved into a box and back returns at the list's end), the
// groups' order does (a group keeps its box and its players their places on the card). The id
// and the final mark are the program's own and do not count.

#include "store/eventrecord.h"

class EventBaseline
{
public:
    EventBaseline() = default;
    explicit EventBaseline(const EventRecord &shown) : base_(shown) {}

    void reset(const EventRecord &shown) { base_ = shown; }
    const EventRecord &record() const { return base_; }

    bool differs(const EventRecord &shown) const;

private:
    EventRecord base_;
};
