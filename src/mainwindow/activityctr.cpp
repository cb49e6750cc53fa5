/*
 * Builds the activity column: a title canvas that draws the title picture, and seven buttons
 * stacked by index, each reporting its release through btnPressed. The column's own painting is
 * handed to the host through the Paint signal, with a painter on the widget.
 */
#include "mainwindow/activityctr.h"

#include "app/resources.h"

#include <QPainter>
#include <QPaintEvent>

namespace {

// The column's title: its picture as the backdrop, nothing else.
class TitleCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Nothing is drawn when the resource gives no picture; otherwise the picture is stretched
        // over the whole canvas.
        if (const QPixmap *pic = Resources::ActivTitle()) {
            QPainter g(this);
            g.drawPixmap(rect(), *pic);
        }
    }
};

} // namespace

const QStringList &ActivityCtr::captions()
{
    static const QStringList names{
        QStringLiteral("Events"),           QStringLiteral("Report By Event"),
        QStringLiteral("Full Report"),      QStringLiteral("Report By Indiv."),
        QStringLiteral("Report By Course"), QStringLiteral("Roster"),
        QStringLiteral("Preferences")};
    return names;
}

ActivityCtr::activityBtn::activityBtn(int index, QWidget *parent) : newMRWBtn(parent), Index(index)
{
    setObjectName(QStringLiteral("activityBtn(%1)").arg(index));
}

ActivityCtr::ActivityCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ActivityCtr"));
    setFixedSize(kSize);
    setFocusPolicy(Qt::NoFocus);

    // Button 0 first, then the title, then the other buttons: the column's creation order.
    addButton(0);
    titleCnv_ = new TitleCanvas(this);
    titleCnv_->setObjectName(QStringLiteral("titleCnv"));
    titleCnv_->setGeometry(0, 0, 160, 40);
    titleCnv_->setFocusPolicy(Qt::NoFocus);
    titleCnv_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 1; i < 7; ++i)
        addButton(i);
}

void ActivityCtr::addButton(int index)
{
    auto *btn = new activityBtn(index, this);
    // Buttons sit 50 pixels apart from y 65: button 0 at 65 and button 6 at 365, whose 30-pixel
    // height ends at 395, inside the 440-high column.
    btn->setGeometry(QRect(QPoint(12, 65 + 50 * index), kButtonSize));
    btn->setCaption(captions().at(index), false);
    // The lambda captures the button so the handler knows which one was released; the MouseUp
    // coordinates are ignored.
    connect(btn, &newMRWBtn::MouseUp, this, [this, btn](int, int) { activityBtn_MouseUp(btn); });
    buttons_.append(btn);
}

void ActivityCtr::activityBtn_MouseUp(activityBtn *btn)
{
    const int index = btn->Index;
    // The button's own release handling runs before the host hears of the press.
    btn->hndlMouseUp();
    emit btnPressed(index);
}

void ActivityCtr::paintEvent(QPaintEvent *event)
{
    QPainter g(this);
    // Slots must draw during the emit: the painter is destroyed when paintEvent returns.
    emit Paint(&g, event->rect());
}
