// placeholder: the picture push button, until its own implementation lands.
#include "ui/newmrwbtn.h"

#include <QMouseEvent>
#include <QPainter>

newMRWBtn::newMRWBtn(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }
newMRWBtn::~newMRWBtn() = default;

void newMRWBtn::setCaption(const QString &caption, bool def)
{
    myCaption = caption;
    isDefault = def;
}

void newMRWBtn::hndlMouseUp()
{
    isDepressed = false;
    update();
}

void newMRWBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, myCaption);
}

void newMRWBtn::mousePressEvent(QMouseEvent *event)
{
    isDepressed = true;
    pressAccepted_ = true;
    update();
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void newMRWBtn::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressAccepted_)
        return;
    pressAccepted_ = false;
    emit MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}
