#pragma once
// The printed group list of an event: the event's name, course and date in bold, then every
// group with its golfers and their course handicaps, in two columns per page. Pure page
// arithmetic, no printer: the sheets are drawn by ListPrintLayout::render (points from the
// printable area's corner, a text's y is its baseline).
//
//   top, top + 18, top + 36   event name, course name, date (bold); the first group at top + 72
//   "Group #n" at the column's x, each golfer "Name  (12) " 24 further right, 18 apart
//   after a group: two empty lines, unless fewer than five lines of room are left below it; then
//   the list goes on in the second column (x + half the printable width, top + 54), or, from the
//   second column, at the top of a new page. A page is begun only for a group that goes on it,
//   so the list never ends with a blank page.
// `top` and `left` are the printable area's offsets on the paper.

#include "printing/printedevent.h"
#include "ui/listprintlayout.h"

#include <QList>

class GroupListLayout
{
public:
    static constexpr int kLineHeight = 18;
    static constexpr int kGolferIndent = 24;
    static constexpr int kRoomNeeded = 90;          // five lines
    static constexpr int kSecondColumnTop = 54;     // below the top margin
    static constexpr int kTextSize = 12;

    // The sheets of one copy of the group list.
    static QList<PrintSheet> PrintGroups(const PrintedEvent &event, const PrintPageValues &page);
};
