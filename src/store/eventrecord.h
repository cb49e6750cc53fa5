#pragma once
// One league day: an Events row as it is stored. The texts are kept exactly as stored;
// the event window's plain classes read and build ParticList and Groups.

#include <QString>
#include <QtGlobal>

struct EventRecord
{
    qint64 recID = 0;         // 0 while the event was never stored
    QString eventName;
    QString courseID;         // stored as text; "" while no course is chosen
    QString eventDate;        // the date text as shown
    QString eventTime;        // "H:MM", PM hours stored plus 12
    int holeTot = 0;          // 0: 18 holes, 1: 9 holes
    QString particList;
    QString groups;           // one TAB-separated field per group box
    QString notes;
    bool isFinal = false;     // stored as 1/0

    bool operator==(const EventRecord &) const = default;
};
