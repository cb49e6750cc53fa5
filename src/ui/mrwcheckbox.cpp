/*
 * Draws and drives a picture check box. Event_Open loads the ticked and empty pictures once,
 * either on the first show or when it is called earlier. A mouse press or keyDown first asks
 * Event_MouseDown whether the box takes the click. The release or keyUp that follows then runs
 * Event_MouseUp, which flips value and sets the group members to the opposite value.
 */
#include "ui/mrwcheckbox.h"

#include "app/resources.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

mrwCheckBox::mrwCheckBox(QWidget *parent) : Pressable(Role::CheckBox, parent)
{
    setAutoFillBackground(false);
}

void mrwCheckBox::Event_Open()
{
    // Because opened_ is set, showEvent does not repeat this open after an early direct call.
    opened_ = true;
    myValuePict = Resources::boxWithCheck();
    myUnselPict = Resources::boxNoCheck();
    emit Open();
}

void mrwCheckBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened_)
        Event_Open();
}

void mrwCheckBox::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Until Event_Open has run both pointers are null, so only the text is drawn.
    if (const QPixmap *pict = value ? myValuePict : myUnselPict)
        g.drawPixmap(1, 1, *pict);
    g.setPen(QColor(0, 0, 0));
    QFont f = g.font();
    f.setPixelSize(12);
    g.setFont(f);
    g.drawText(QPoint(42, 20), myText);
}

bool mrwCheckBox::Event_MouseDown()
{
    // A checked member of a group ignores the click entirely.
    return !(groupTotal >= 1 && value);
}

void mrwCheckBox::Event_MouseUp()
{
    value = !value;
    repaint();
    announceCheckedChange();
    // Limiting the count to the list size keeps a groupTotal larger than myGroup in range. With A
    // checked and B clicked, B becomes true and A becomes false.
    const qint64 members = qMin<qint64>(groupTotal, myGroup.size());
    for (qint64 i = 0; i < members; ++i) {
        mrwCheckBox *other = myGroup.at(i);
        if (!other || other == this)
            continue;
        other->value = !value;
        other->repaint();
        other->announceCheckedChange();
    }
    // Emitted last, so a handler already sees the whole group updated.
    emit MouseUp();
}

void mrwCheckBox::mousePressEvent(QMouseEvent *event)
{
    // pressAccepted_ blocks a second press before the release; this path is also used by a double
    // click.
    if (event->button() != Qt::LeftButton || pressAccepted_ || !Event_MouseDown()) {
        event->ignore();
        return;
    }
    pressAccepted_ = true;
    event->accept();
}

void mrwCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is a click of its own.
    mousePressEvent(event);
}

void mrwCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressAccepted_) {
        event->ignore();
        return;
    }
    pressAccepted_ = false;
    Event_MouseUp();
}

void mrwCheckBox::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void mrwCheckBox::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void mrwCheckBox::keyDown()
{
    keyAccepted_ = Event_MouseDown();
}

void mrwCheckBox::keyUp()
{
    // Only a key press accepted by keyDown toggles on release.
    if (keyAccepted_) {
        keyAccepted_ = false;
        Event_MouseUp();
    }
}
