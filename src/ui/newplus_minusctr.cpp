/*
 * A strip of two Half children that share one isDepr flag and draw through the strip's paint
 * methods. Mouse presses on a half are filtered by the strip, which records pressedHalf_ so that
 * only the release on that same half completes. The MouseUp handlers clear isDepr, repaint and
 * emit plusPressed or minusPressed. Key presses on a half call the same MouseDown and MouseUp
 * handlers through Half's keyDown and keyUp.
 */
#include "ui/newplus_minusctr.h"

#include "app/resources.h"
#include "ui/pressable.h"

#include <QMouseEvent>
#include <QPainter>

// One half: the strip paints it and takes its mouse presses (through its event filter); a key
// press runs the same mouse-down and mouse-up handlers.
class newPlus_MinusCtr::Half : public Pressable
{
public:
    Half(newPlus_MinusCtr *strip, bool plus, const char *name, int left)
        : Pressable(Role::PushButton, strip), strip_(strip), plus_(plus)
    {
        setObjectName(QString::fromLatin1(name));
        setGeometry(left, 0, 22, 22);
        setAutoFillBackground(false);
        // The strip filters the half's own events, and the filter returns true for every left or
        // other button press and release. Mouse events therefore never reach the half's own
        // handlers.
        installEventFilter(strip);
    }
    QString caption() const override
    {
        const QString verb = plus_ ? QStringLiteral("Add") : QStringLiteral("Remove");
        // For example, item "golfer" gives "Remove golfer" for the minus half, and an empty item
        // gives just "Remove".
        return item.isEmpty() ? verb : verb + QLatin1Char(' ') + item;
    }
    QString item;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        plus_ ? strip_->plusCnv_Paint(g) : strip_->minusCnv_Paint(g);
    }
    void keyDown() override
    {
        strip_->pressedHalf_ = nullptr;   // a mouse press under way gives way to the key
        plus_ ? strip_->plusCnv_MouseDown() : strip_->minusCnv_MouseDown();
    }
    void keyUp() override { plus_ ? strip_->plusCnv_MouseUp() : strip_->minusCnv_MouseUp(); }
    void keyCancelled() override
    {
        // The flag is shared by both halves; only this half is asked to repaint.
        strip_->isDepr = false;
        update();
    }

private:
    newPlus_MinusCtr *strip_;
    bool plus_;
};

namespace {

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
    plusCnv_ = new Half(this, true, "plusCnv", 0);
    minusCnv_ = new Half(this, false, "minusCnv", 22);
}

QWidget *newPlus_MinusCtr::plusCnv() const { return plusCnv_; }
QWidget *newPlus_MinusCtr::minusCnv() const { return minusCnv_; }

void newPlus_MinusCtr::setItemName(const QString &item)
{
    plusCnv_->item = item;
    minusCnv_->item = item;
}

bool newPlus_MinusCtr::eventFilter(QObject *watched, QEvent *event)
{
    const bool plus = watched == plusCnv_;
    if (!plus && watched != minusCnv_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double-click counts as a fresh press, so the second click of a quick pair still works the
    // half.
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
        // Both MouseDown handlers return true, so a left press always records its half.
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
