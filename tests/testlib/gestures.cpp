#include "testlib/gestures.h"

#include "ui/printinglb.h"

#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace TestSupport {

void press(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
}

void clickRow(printingLB *list, int row)
{
    const QRect r = list->visualItemRect(list->rowItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void clickTab(QTabWidget *tabs, int page)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

} // namespace TestSupport
