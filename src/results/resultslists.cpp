/*
 * Gives printingLB lists and their List Actions buttons shared behaviour. Header sorting keeps the
 * last column and order as dynamic properties on the list itself, and each click reads them back
 * to choose ascending or descending. showUnsorted sets the column to -1, so the next click on any
 * heading starts ascending. The button's menu is rebuilt on every show and before every
 * programmatic choice, so the index handed to the action always counts over the same three items,
 * and runListAction maps those indexes to printing and exporting.
 */
#include "results/resultslists.h"

#include "app/globals2.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

namespace ResultsLists {

namespace {
// The list's last sort, kept with it: the heading may change its own indicator on a click.
constexpr char kSortColumn[] = "resultsSortColumn";
constexpr char kSortOrder[] = "resultsSortOrder";
} // namespace

void sortBy(printingLB *list, int column, Qt::SortOrder order)
{
    // The properties are written before sorting, so the next heading click sees this sort whether
    // it came from a click or from code.
    list->setProperty(kSortColumn, column);
    list->setProperty(kSortOrder, int(order));
    list->header()->setSortIndicatorShown(true);
    list->sortItems(column, order);
}

void showUnsorted(printingLB *list)
{
    list->setProperty(kSortColumn, -1);
    list->header()->setSortIndicatorShown(false);
}

void enableHeaderSort(printingLB *list)
{
    list->setSortingEnabled(false);
    QHeaderView *h = list->header();
    h->setSectionsClickable(true);
    showUnsorted(list);
    // Clicking column 1 sorts it ascending, a second click on column 1 descending, and a third
    // ascending again, since the stored order is then descending; a click on another column always
    // starts ascending.
    QObject::connect(h, &QHeaderView::sectionClicked, list, [list](int column) {
        const QVariant last = list->property(kSortColumn);
        const bool again = last.isValid() && last.toInt() == column
                           && list->property(kSortOrder).toInt() == int(Qt::AscendingOrder);
        sortBy(list, column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

printingLB::RowCompare numberOrder(const QList<int> &columns)
{
    return [columns](const QTreeWidgetItem *a, const QTreeWidgetItem *b, int column) -> std::optional<bool> {
        if (!columns.contains(column))
            return std::nullopt;
        return Globals2::gItemValue(a->text(column)) < Globals2::gItemValue(b->text(column));
    };
}

namespace {
void rebuildMenu(QMenu *menu)
{
    // Clearing first keeps the menu at exactly three actions however often it is rebuilt; each
    // action's object name is its text.
    menu->clear();
    for (const QString &text : {QStringLiteral("Print List"), QStringLiteral("Export As Text File"),
                                QStringLiteral("Export for Web")}) {
        QAction *a = menu->addAction(text);
        a->setObjectName(text);
    }
}
} // namespace

QToolButton *makeListActionsButton(QWidget *parent, const QString &name, const QRect &geometry,
                                   std::function<void(int)> action)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setText(QStringLiteral("List Actions"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setEnabled(false);
    auto *menu = new QMenu(button);
    menu->setObjectName(name + QStringLiteral("Menu"));
    button->setMenu(menu);
    rebuildMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { rebuildMenu(menu); });
    QObject::connect(menu, &QMenu::triggered, button, [menu, action](QAction *a) {
        // The index is the action's position in the current menu; an action not found gives -1,
        // which runListAction ignores.
        action(int(menu->actions().indexOf(a)));
    });
    return button;
}

void chooseListAction(QToolButton *button, int value)
{
    QMenu *menu = button ? button->menu() : nullptr;
    if (!menu)
        return;
    // Rebuilt first so that `value` counts over the same three items a user would see.
    rebuildMenu(menu);
    // Values outside the menu's range are ignored.
    if (value >= 0 && value < menu->actions().size())
        menu->actions().at(value)->trigger();
}

void runListAction(printingLB *list, int value, const QString &title, const QString &textFile,
                   const QString &htmlFile)
{
    switch (value) {
    case 0:
        list->printMe(title, 0);
        break;
    case 1:
        list->exportMe(title, false, textFile);
        break;
    case 2:
        list->ExportAsHTML(title, std::nullopt, QString(), htmlFile, QString(), false);
        break;
    default:
        break;
    }
}

} // namespace ResultsLists
