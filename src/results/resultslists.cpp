#include "results/resultslists.h"

#include "app/globals2.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

namespace ResultsLists {

void sortBy(printingLB *list, int column, Qt::SortOrder order)
{
    list->header()->setSortIndicatorShown(true);
    list->sortItems(column, order);
}

void enableHeaderSort(printingLB *list)
{
    list->setSortingEnabled(false);
    QHeaderView *h = list->header();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(false);
    QObject::connect(h, &QHeaderView::sectionClicked, list, [list](int column) {
        QHeaderView *h = list->header();
        const bool again = h->isSortIndicatorShown() && h->sortIndicatorSection() == column;
        sortBy(list, column,
               again && h->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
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
        action(int(menu->actions().indexOf(a)));
    });
    return button;
}

void chooseListAction(QToolButton *button, int value)
{
    QMenu *menu = button ? button->menu() : nullptr;
    if (!menu)
        return;
    rebuildMenu(menu);
    if (value >= 0 && value < menu->actions().size())
        menu->actions().at(value)->trigger();
}

} // namespace ResultsLists
