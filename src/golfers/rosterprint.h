#pragma once
// The printed roster: one landscape table of the ticked golfers with seven of the roster list's
// ten columns. Pure page arithmetic, no printer: the sheets are drawn by ListPrintLayout::render.
//
// Positions are points from the printable area's corner; text size 9; title, date and headings in RGB(65, 117, 189), rows in black.
// First page: title at top + 16, date at top + 32, headings at top + 64, rows from top + 80,
// 16 apart. A page ends after the row that takes y past the printable height; continuation
// pages start their rows at the top, without title or headings.

#include "ui/listprintlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace RosterPrint {

// The printed columns and where each comes from in the roster list.
const QStringList &headings();             // "First" ... "Hdcp Index"
const QList<int> &widths();                // 90, 90, 180, 110, 180, 32, 36
const QList<int> &listColumns();           // 1, 2, 3, 4, 6, 7, 8
inline constexpr int kTotalWidth = 718;    // the widths added up

// Whether the table fits the printable width of the page.
bool fits(const PrintPageValues &page);

struct Row {
    bool ticked = false;
    QStringList cells;   // the roster list's ten cells
};

// The sheets of one copy. `rows` are all rows of the list, ticked or not; only ticked rows are
// printed. A list without rows prints "No Data Available" under the headings.
QList<PrintSheet> oneCopy(const QList<Row> &rows, const PrintPageValues &page, const QString &title,
                          const QString &dateText);

} // namespace RosterPrint
