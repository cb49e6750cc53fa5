/*
 * Paints a face picture chosen by the button's state, with a caption sized to the button's width,
 * and turns left mouse presses and Pressable's key callbacks into MouseDown and MouseUp signals.
 * isDepressed is set by a press but cleared only by hndlMouseUp or keyCancelled, not by the
 * release. pressAccepted_ ties each release to a press this button took.
 */
#include "ui/newmrwbtn.h"

#include "app/resources.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

newMRWBtn::newMRWBtn(QWidget *parent) : Pressable(Role::PushButton, parent)
{
    setAutoFillBackground(false);   // the window's background shows through the face
    setAttribute(Qt::WA_Hover, false);
}

newMRWBtn::~newMRWBtn() = default;

void newMRWBtn::setCaption(const QString &caption, bool isDefault)
{
    // A name-change notice goes out only when the text really changes; changing only the default
    // flag sends none.
    const bool renamed = caption != myCaption;
    myCaption = caption;
    this->isDefault = isDefault;
    if (renamed)
        announceNameChange();
}

void newMRWBtn::hndlMouseUp()
{
    isDepressed = false;
    update();
}

// For example, a width of 120 gives 14, and a width of 158 still gives 14.
int newMRWBtn::getSize(int width)
{
    if (width < 101)
        return 12;
    if (width < 159)
        return 14;
    return 18;
}

// For example, height 30 and ascent 14 give k = 2 and 30 - 8 - 2 = 20.
int newMRWBtn::getHgt(int height, int ascent)
{
    const int k = height > 25 ? 2 : 1;
    return height - (height - ascent) / 2 - k;
}

QFont newMRWBtn::captionFont() const
{
    QFont f = QApplication::font();
    f.setPixelSize(getSize(width()));
    return f;
}

QPoint newMRWBtn::captionPosition() const
{
    const QFontMetricsF fm(captionFont());
    // The caption is centred horizontally; a caption wider than the button gets a negative x and
    // is clipped on both sides.
    const int w = static_cast<int>(fm.horizontalAdvance(myCaption));
    const int a = static_cast<int>(fm.ascent());
    return QPoint((width() - w) / 2, getHgt(height(), a));
}

void newMRWBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.5);
    const QString faceName = isDepressed ? QStringLiteral("DepressBtn")
                             : isDefault ? QStringLiteral("DefaultBtn")
                                         : QStringLiteral("CancelBtn");
    // A missing face draws nothing; the caption still shows.
    if (const QPixmap *face = Resources::shared().pictureAt(faceName, size(), devicePixelRatioF()))
        p.drawPixmap(0, 0, *face);
    if (myCaption.isEmpty())
        return;
    p.setFont(captionFont());
    const QPoint at = captionPosition();
    p.setPen(QColor(0xAD, 0xAF, 0xAF));
    p.drawText(at, myCaption);
    p.setPen(Qt::black);
    p.drawText(at - QPoint(1, 1), myCaption);
}

void newMRWBtn::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressAccepted_ = true;
    isDepressed = true;
    update();
    event->accept();
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void newMRWBtn::mouseReleaseEvent(QMouseEvent *event)
{
    // The press grabbed the mouse, so the release comes here wherever the pointer is.
    if (event->button() != Qt::LeftButton || !pressAccepted_) {
        event->ignore();
        return;
    }
    pressAccepted_ = false;
    event->accept();
    emit MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void newMRWBtn::enterEvent(QEnterEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void newMRWBtn::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void newMRWBtn::keyDown()
{
    pressAccepted_ = false;   // a mouse press under way gives way to the key
    isDepressed = true;
    update();
    emit MouseDown(width() / 2, height() / 2);
}

void newMRWBtn::keyUp()
{
    // Only the signal is sent; the owner's handler clears isDepressed through hndlMouseUp.
    emit MouseUp(width() / 2, height() / 2);
}

void newMRWBtn::keyCancelled()
{
    isDepressed = false;
    update();
}
