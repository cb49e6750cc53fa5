/*
 * Makes texts fit their controls. fitLabel widens a label to the right within a limit and falls
 * back to a tooltip. fitPopup shrinks a combo box font in half-point steps until the widest item
 * fits the edit field, then widens the drop-down list. Both read the current geometry, so they
 * belong after the control is sized and filled.
 */
#include "ui/textfit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace TextFit {

void fitLabel(QLabel *label, int maxRight)
{
    if (!label)
        return;
    const int needed = label->sizeHint().width();
    const int room = maxRight - label->x();
    if (needed > label->width())
        label->resize(qMin(needed, qMax(room, label->width())), label->height());
    label->setToolTip(needed > label->width() ? label->text() : QString());
}

namespace {
int widestItem(const QComboBox *popup, const QFontMetrics &metrics)
{
    int widest = 0;
    for (int i = 0; i < popup->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(popup->itemText(i)));
    return widest;
}
} // namespace

void fitPopup(QComboBox *popup)
{
    if (!popup || popup->count() == 0)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(popup);
    opt.rect = QRect(QPoint(0, 0), popup->size());
    opt.editable = popup->isEditable();
    // The room is the edit field less a frame width on each side.
    const int room = popup->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, popup).width()
                     - 2 * popup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, popup);
    QFont font = popup->font();
    qreal size = font.pointSizeF();
    constexpr qreal kSmallest = 8.0;
    while (size > kSmallest && widestItem(popup, QFontMetrics(font)) > room) {
        // For example, 11 pt steps to 10.5, then 10, and so on until the widest item fits or 8 is
        // reached.
        size = qMax(kSmallest, size - 0.5);
        font.setPointSizeF(size);
    }
    if (font != popup->font())
        popup->setFont(font);
    QAbstractItemView *list = popup->view();
    const int margin = 4 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The list is measured in its own font, which the shrinking above does not touch.
    list->setMinimumWidth(widestItem(popup, list->fontMetrics()) + margin);
}

} // namespace TextFit
