#include "ui/newplus_minusctr.h"

#include "app/resources.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QWidget *makeCanvas(QWidget *parent, const char *name, int left)
{
    auto *c = new QWidget(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(left, 0, 22, 22);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAutoFillBackground(false);
    c->installEventFilter(parent);
    return c;
}

void drawFace(QPainter &g, const QPixmap *face)
{
    if (face)
        g.drawPixmap(0, 0, *face);   // in its own size from the top-left corner
}
} // namespace

newPlus_MinusCtr::newPlus_MinusCtr(QWidget *parent) : QWidget(parent)
{
    resize(44, 22);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    plusCnv_ = makeCanvas(this, "plusCnv", 0);
    minusCnv_ = makeCanvas(this, "minusCnv", 22);
}

bool newPlus_MinusCtr::eventFilter(QObject *watched, QEvent *event)
{
    const bool plus = watched == plusCnv_;
    if (!plus && watched != minusCnv_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter g(static_cast<QWidget *>(watched));
        plus ? plusCnv_Paint(g) : minusCnv_Paint(g);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return true;
        // A press that never saw its release (a window that came up meanwhile took the mouse)
        // gives way to this one, so neither half stays pressed or dead.
        if (pressedHalf_ && pressedHalf_ != watched) {
            isDepr = false;
            pressedHalf_->update();
        }
        pressedHalf_ = nullptr;
        if (plus ? plusCnv_MouseDown() : minusCnv_MouseDown())
            pressedHalf_ = static_cast<QWidget *>(watched);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || pressedHalf_ != watched)
            return true;
        pressedHalf_ = nullptr;
        plus ? plusCnv_MouseUp() : minusCnv_MouseUp();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void newPlus_MinusCtr::plusCnv_Paint(QPainter &g)
{
    drawFace(g, isDepr ? Resources::PlusDeprBtn() : Resources::PlusBtn());
}

bool newPlus_MinusCtr::plusCnv_MouseDown()
{
    isDepr = true;
    plusCnv_->update();
    return true;
}

void newPlus_MinusCtr::plusCnv_MouseUp()
{
    isDepr = false;
    plusCnv_->update();
    emit plusPressed();
}

void newPlus_MinusCtr::minusCnv_Paint(QPainter &g)
{
    drawFace(g, isDepr ? Resources::MinusDeprBtn() : Resources::MinusBtn());
}

bool newPlus_MinusCtr::minusCnv_MouseDown()
{
    isDepr = true;
    minusCnv_->update();
    return true;
}

void newPlus_MinusCtr::minusCnv_MouseUp()
{
    isDepr = false;
    minusCnv_->update();
    emit minusPressed();
}
