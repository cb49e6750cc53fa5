#include "ui/okcancelctr.h"

#include "app/globals2gui.h"
#include "ui/newmrwbtn.h"

#include <QEvent>
#include <QKeyEvent>

OK_CancelCtr::OK_CancelCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OK_CancelCtr"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);   // the host's background shows through
    resize(350, 38);

    cancelBtn_ = new newMRWBtn(this);
    cancelBtn_->setObjectName(QStringLiteral("myCancelBtn"));
    cancelBtn_->setGeometry(4, 4, 120, 30);
    okBtn_ = new newMRWBtn(this);
    okBtn_->setObjectName(QStringLiteral("myOKBtn"));
    okBtn_->setGeometry(226, 4, 120, 30);

    connect(cancelBtn_, &newMRWBtn::MouseUp, this, &OK_CancelCtr::myCancelBtn_MouseUp);
    connect(cancelBtn_, &newMRWBtn::meClicked, this, &OK_CancelCtr::myCancelBtn_meClicked);
    connect(okBtn_, &newMRWBtn::MouseUp, this, &OK_CancelCtr::myOKBtn_MouseUp);
    connect(okBtn_, &newMRWBtn::meClicked, this, &OK_CancelCtr::myOKBtn_meClicked);
}

OK_CancelCtr::~OK_CancelCtr()
{
    if (watched_)
        watched_->removeEventFilter(this);
}

void OK_CancelCtr::positionMe(int left, int top, const QString &okCaption, const QString &cancelCaption)
{
    move(left, top);
    okBtn_->move(width() - (cancelBtn_->width() + 4), okBtn_->y());
    cancelBtn_->move(4, cancelBtn_->y());
    okBtn_->setCaption(okCaption, true);
    if (cancelCaption.isEmpty()) {
        cancelBtn_->setVisible(false);
    } else {
        cancelBtn_->setVisible(true);
        cancelBtn_->setCaption(cancelCaption, false);
    }
}

void OK_CancelCtr::setVisibles(bool okVisible, bool cancelVisible)
{
    okBtn_->setVisible(okVisible);
    cancelBtn_->setVisible(cancelVisible);
}

bool OK_CancelCtr::Event_KeyDown(const QString &key)
{
    // Return stands for the OK button: while OK is hidden (the host does not offer it yet) the
    // key is left to the host.
    if (Globals2::gIsEnterKey(key)) {
        if (!okBtn_->isVisibleTo(this))
            return false;
        emit OKClicked();
        return true;
    }
    if (key.size() == 1 && key.at(0).unicode() == 27) {
        emit CancelClicked();
        return true;
    }
    return false;
}

void OK_CancelCtr::myCancelBtn_MouseUp(int, int)
{
    cancelBtn_->hndlMouseUp();
    emit CancelClicked();
}

void OK_CancelCtr::myCancelBtn_meClicked() { emit CancelClicked(); }

void OK_CancelCtr::myOKBtn_MouseUp(int, int)
{
    okBtn_->hndlMouseUp();
    emit OKClicked();
}

void OK_CancelCtr::myOKBtn_meClicked() { emit OKClicked(); }

void OK_CancelCtr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The OK button keeps to the right edge.
    okBtn_->move(width() - okBtn_->width() - 4, okBtn_->y());
}

void OK_CancelCtr::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchWindow();
}

bool OK_CancelCtr::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    return QWidget::event(event);
}

void OK_CancelCtr::watchWindow()
{
    // Keys typed in the host window reach the strip when the focused control leaves them to the
    // window (a focused button takes Space, and Return when it is the default, itself).
    QWidget *w = window();
    if (w == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = w;
    if (w && w != this)
        w->installEventFilter(this);
}

bool OK_CancelCtr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watched_ && event->type() == QEvent::KeyPress && isVisibleTo(watched_)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (Event_KeyDown(Globals2::gKeyText(ke)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
