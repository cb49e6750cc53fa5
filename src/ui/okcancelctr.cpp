// placeholder: the OK/Cancel strip, until its own implementation lands.
#include "ui/okcancelctr.h"

#include "app/globals2.h"
#include "ui/newmrwbtn.h"

OK_CancelCtr::OK_CancelCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OK_CancelCtr"));
    resize(350, 38);
    cancelBtn_ = new newMRWBtn(this);
    cancelBtn_->setObjectName(QStringLiteral("myCancelBtn"));
    cancelBtn_->setGeometry(4, 4, 120, 30);
    okBtn_ = new newMRWBtn(this);
    okBtn_->setObjectName(QStringLiteral("myOKBtn"));
    okBtn_->setGeometry(226, 4, 120, 30);
    connect(cancelBtn_, &newMRWBtn::MouseUp, this, [this] {
        cancelBtn_->hndlMouseUp();
        emit CancelClicked();
    });
    connect(okBtn_, &newMRWBtn::MouseUp, this, [this] {
        okBtn_->hndlMouseUp();
        emit OKClicked();
    });
}

OK_CancelCtr::~OK_CancelCtr() = default;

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
    if (Globals2::gIsEnterKey(key)) {
        emit OKClicked();
        return true;
    }
    if (key.size() == 1 && key.at(0).unicode() == 27) {
        emit CancelClicked();
        return true;
    }
    return false;
}
