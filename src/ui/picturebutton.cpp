/*
 * Paints a pixmap obtained from a callback, stretched to the whole control, and runs a second
 * callback on a left-button release or a key release. The callbacks are called at each paint and
 * release, so a changed picture shows at the next repaint. A null picture paints nothing.
 */
#include "ui/picturebutton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(std::function<const QPixmap *()> picture, std::function<void()> released,
                             std::function<QString()> name, QWidget *parent)
    : Pressable(Role::PushButton, parent), picture_(std::move(picture)), released_(std::move(released)),
      name_(std::move(name))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    if (const QPixmap *pic = picture_()) {
        QPainter g(this);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(rect(), *pic, pic->rect());
    }
}

// The press is taken so that the release comes here, wherever the mouse then is.
void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Accepting a left press makes Qt send the release here. Other buttons are left unaccepted and
    // go to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    released_();
}

void PictureButton::keyUp()
{
    // The action runs on the key's release, as it does for the mouse.
    released_();
}
