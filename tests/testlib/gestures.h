#pragma once
// Mouse and keyboard gestures that the window tests make the way a user would.

#include <QString>

class QMimeData;
class QTabWidget;
class QWidget;
class printingLB;

namespace TestSupport {

// A left-button press and release at (5, 5) inside `w`.
void press(QWidget *w);

// A left click in the middle of a list's row.
void clickRow(printingLB *list, int row);

// A left click on a tab of a tab widget's bar.
void clickTab(QTabWidget *tabs, int page);

// Gives `field` the focus and types `text` into it.
void typeInto(QWidget *field, const QString &text);

// Drags `mime` into `target` (a list's viewport), moves it there and drops it, as the desktop
// delivers a drag from another control, then runs what the drop queued. Answers whether the
// target took the drop. `mime` stays the caller's.
bool dropOn(QWidget *target, const QMimeData *mime);

} // namespace TestSupport
