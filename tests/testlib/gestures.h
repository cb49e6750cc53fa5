#pragma once
// Mouse and keyboard gestures that the window tests make the way a user would.

#include <QString>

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

} // namespace TestSupport
