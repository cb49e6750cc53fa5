#include "courses/selectcolorscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>


// ---- swatch ------------------------------------------------------------------------------------

selColorCnv::selColorCnv(int index, SelectColorScrn *owner)
    : Pressable(Role::PushButton, owner), index_(index), owner_(owner)
{
    setObjectName(QStringLiteral("selColorCnv(%1)").arg(index));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setGeometry(index < 5 ? 30 : 199, 32 + 44 * (index % 5), 140, 32);
}

void selColorCnv::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    owner_->selColorCnv_Paint(this, g);
}

void selColorCnv::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps the release on this swatch wherever the pointer goes.
    if (owner_->selColorCnv_MouseDown(this, int(event->position().x()), int(event->position().y())))
        event->accept();
}

void selColorCnv::mouseReleaseEvent(QMouseEvent *event)
{
    owner_->selColorCnv_MouseUp(this, int(event->position().x()), int(event->position().y()));
}

QString selColorCnv::caption() const
{
    if (index_ >= 9)
        return QStringLiteral("Select Color");
    return Globals2::gColorDesc.value(index_);
}

void selColorCnv::keyDown()
{
    owner_->selColorCnv_MouseDown(this, width() / 2, height() / 2);
}

void selColorCnv::keyUp()
{
    owner_->selColorCnv_MouseUp(this, width() / 2, height() / 2);
}

// ---- window ------------------------------------------------------------------------------------

QPointer<SelectColorScrn> &SelectColorScrn::openInstance()
{
    static QPointer<SelectColorScrn> p;
    return p;
}

SelectColorScrn *SelectColorScrn::instance()
{
    QPointer<SelectColorScrn> &p = openInstance();
    if (!p)
        p = new SelectColorScrn;
    return p;
}

SelectColorScrn::SelectColorScrn(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("SelectColorScrn"));
    setWindowTitle(QStringLiteral("Select Tee Color"));
    resize(370, 272);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(false);
    curSelColor = QColor(Qt::white);
    for (int i = 0; i < 10; ++i)
        swatches_ << new selColorCnv(i, this);
}

selColorCnv *SelectColorScrn::swatch(int index) const
{
    return (index >= 0 && index < swatches_.size()) ? swatches_.at(index) : nullptr;
}

QVariant SelectColorScrn::getSelColor()
{
    curSelColor = QColor(Qt::white);
    const int shown = Modal::exec(this);
    // Closed without a choice (Escape, the window's close control): no colour at all, so the
    // tee keeps the one it had.
    const QVariant result = shown == QDialog::Accepted ? curSelColor : QVariant();
    // A closed picker is done with: the next call builds a fresh one.
    if (openInstance() == this)
        openInstance() = nullptr;
    deleteLater();
    return result;
}

void SelectColorScrn::selColorCnv_Paint(selColorCnv *sender, QPainter &g)
{
    QFont f = g.font();
    f.setPixelSize(14);
    g.setFont(f);
    const int i = sender->index();
    const int w = sender->width();
    const int h = sender->height();
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    if (i < 9) {
        if (i < Globals2::gColorList.size())
            g.fillRect(0, 0, 32, h, Globals2::gColorList.at(i));
        g.drawRect(0, 0, w - 1, h - 1);
        if (i < Globals2::gColorDesc.size())
            g.drawText(42, 22, Globals2::gColorDesc.at(i));
    } else {
        g.drawRect(0, 0, w - 1, h - 1);
        g.drawText(32, 22, QStringLiteral("Select Color"));
    }
}

bool SelectColorScrn::selColorCnv_MouseDown(selColorCnv *, int, int)
{
    return true;
}

void SelectColorScrn::selColorCnv_MouseUp(selColorCnv *sender, int, int)
{
    const int i = sender->index();
    if (i < 9) {
        if (i < Globals2::gColorList.size())
            curSelColor = Globals2::gColorList.at(i);
    } else {
        const QColor c = Modal::chooseColor(QColor(Qt::white), QStringLiteral("Select a Color"), this);
        // Cancel means no choice: the tee keeps the colour it had.
        curSelColor = c.isValid() ? QVariant(c) : QVariant();
    }
    accept();
}

void SelectColorScrn::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (const QPixmap *pic = Resources::msgBoxBkg())
        g.drawPixmap(QRect(0, 0, width(), height()), *pic, pic->rect());
    else
        g.fillRect(rect(), QColor(0xEE, 0xEC, 0xE4));
}

void SelectColorScrn::keyPressEvent(QKeyEvent *event)
{
    // A colour is chosen by a swatch only (a click, or Space on the focused one); Tab moves
    // between the swatches. Escape closes the picker without a choice; Return does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    event->accept();
}
