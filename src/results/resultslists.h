#pragma once
// What the result windows' lists share: sorting by a click on a heading (a second click on the
// same heading reverses the order), the number order of score columns, and the "List Actions"
// button with its three items.

#include "ui/printinglb.h"

#include <QList>
#include <functional>

class QMenu;
class QToolButton;

namespace ResultsLists {

// A click on a heading sorts the list by that column, ascending, or reversed when it is already
// sorted by it. The list's own sorting stays off, so rows keep the order they are added in.
void enableHeaderSort(printingLB *list);

// Sorts the list by `column` in `order`, showing it on the heading.
void sortBy(printingLB *list, int column, Qt::SortOrder order);

// Rows stay in the order they were added; the heading shows no sort.
void showUnsorted(printingLB *list);

// Cells of `columns` compare by the number they begin with (an empty cell counts 0); any other
// column by its text.
printingLB::RowCompare numberOrder(const QList<int> &columns);

// The "List Actions" button (disabled until its owner enables it) at `geometry`. Every press
// rebuilds its menu ("Print List", "Export As Text File", "Export for Web") and a choice calls
// `action` with the item's index.
QToolButton *makeListActionsButton(QWidget *parent, const QString &name, const QRect &geometry,
                                   std::function<void(int)> action);
// Chooses menu item `value` of such a button as the user would (nothing for another value).
void chooseListAction(QToolButton *button, int value);

// Does List Actions item `value` on `list`: 0 prints it under `title`, 1 exports it as a text
// file `textFile`, 2 as a web page `htmlFile`; any other value does nothing.
void runListAction(printingLB *list, int value, const QString &title, const QString &textFile,
                   const QString &htmlFile);

} // namespace ResultsLists
