#pragma once
// What the printouts of an event read, gathered from the event window at the moment of printing,
// so the page arithmetic (ScoreCardLayout, GroupListLayout) never touches a window.
//
//     PrintedEvent ev{name, courseName, date, time, {box1.getGolferInfo(), ...}};
//     CardGames games = CardGames::fromHeadings(getRowHeadings::ask());   // {"Net", "Skins", "Y"}

#include "golfers/golfer.h"
#include "ui/listprintlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PrintedEvent {
    QString eventName;          // the event's name as typed
    QString courseName;         // the name of the course chosen in the window
    QString date;               // the date text as shown
    QString time;               // the start time as typed (no AM / PM)
    QList<GolferInfo> groups;   // the filled group boxes in use, in box order
    QList<int> boxNumbers;      // the box number (1-30) of each group; none: numbered 1, 2, ...

    // The number a printout gives group `i` (0-based): its box's number.
    int groupNumber(int i) const { return boxNumbers.value(i, i + 1); }
};

// The two game rows printed under every golfer's score row, and the "Team Score" line.
struct CardGames {
    QString secondRow;          // heading of a golfer's second row ("Net" marks the strokes received)
    QString thirdRow;           // heading of the third row
    bool teamLine = false;      // a "Team Score" line at the bottom of every card

    // From the three texts of the Score Card Games dialog: heading 1, heading 2, "Y" / "N".
    static CardGames fromHeadings(const QStringList &headings);
    // The second row is headed "Net" (letter case ignored): its boxes get the stroke marks.
    bool marksStrokes() const;
};

namespace PrintPages {

// The pages of one copy that the print dialog's page range keeps: pages from..to (1-based;
// 0 at either end means no limit there).
QList<PrintSheet> inRange(const QList<PrintSheet> &sheets, int fromPage, int toPage);

} // namespace PrintPages
