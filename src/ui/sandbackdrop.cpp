/*
 * Paints the widget's background with the sand picture stretched to at least 1000 wide, or with a
 * flat sand colour when there is no picture.
 */
#include "ui/sandbackdrop.h"

#include "app/resources.h"

#include <QPainter>

void SandBackdrop::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (const QPixmap *pic = Resources::sandBkg())
        g.drawPixmap(QRect(0, 0, qMax(width(), 1000), height()), *pic, pic->rect());
    else
        g.fillRect(rect(), QColor(0xE8, 0xDC, 0xB8));
}
