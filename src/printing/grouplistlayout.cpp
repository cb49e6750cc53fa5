/*
 * Lays out the group list as PrintSheet pages: a bold three-line heading, then each group's number
 * and golfers, flowing down the first column, then the second, then onto a new page. x, y and
 * secondColumn form the cursor and are reset at each page break. pageFull only marks a full page;
 * the break itself happens when the next group arrives.
 */
#include "printing/grouplistlayout.h"

#include "app/globals2.h"

#include <cstdlib>

QList<PrintSheet> GroupListLayout::PrintGroups(const PrintedEvent &event, const PrintPageValues &page)
{
    // abs gives positive offsets whatever sign the page values carry.
    const int left = std::abs(page.pageLeft);
    const int top = std::abs(page.pageTop);
    int x = left;
    int y = top;
    bool secondColumn = false;

    QList<PrintSheet> sheets;
    PrintSheet sheet;
    sheet.addText(x, y, event.eventName, kTextSize, QColor(), true);
    y += kLineHeight;
    sheet.addText(x, y, event.courseName, kTextSize, QColor(), true);
    y += kLineHeight;
    sheet.addText(x, y, event.date, kTextSize, QColor(), true);
    y += 2 * kLineHeight;

    bool pageFull = false;
    for (int i = 0; i < event.groups.size(); ++i) {
        if (pageFull) {
            // The page break waits for the group that needs it.
            sheets << sheet;
            sheet = PrintSheet();
            x = left;
            y = top;
            secondColumn = false;
            pageFull = false;
        }
        const GolferInfo &group = event.groups.at(i);
        // The printed number is the group's box number, or its position counted from 1 when no box
        // numbers are given.
        sheet.addText(x, y, QStringLiteral("Group #") + QString::number(event.groupNumber(i)), kTextSize);
        y += kLineHeight;
        for (int j = 0; j < group.count(); ++j) {
            sheet.addText(x + kGolferIndent, y,
                          group.mNames.value(j) + QStringLiteral(" ") + Globals2::gEncaseParen(group.mCrsHdcp.value(j)),
                          kTextSize);
            y += kLineHeight;
        }
        // Example: page height 700. A group ending at y 620 needs 620 + 90 = 710, which is more
        // than 700, so the list moves on. A group ending at 600 only gets its two blank lines.
        if (page.height < y + kRoomNeeded) {
            if (!secondColumn) {
                x += page.width / 2;
                y = top + kSecondColumnTop;
                secondColumn = true;
            } else {
                pageFull = true;
            }
        } else {
            y += 2 * kLineHeight;
        }
    }
    // The last sheet is always added, so an event with no groups still yields one page with its
    // heading.
    sheets << sheet;
    return sheets;
}
