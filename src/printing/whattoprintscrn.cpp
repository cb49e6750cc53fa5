/*
 * Builds the "Print Selection" dialog, runs it modally and returns which of three printouts was
 * picked. Each radio button's toggled signal writes its index into selectedVal_ through
 * selectionBtn_Action. Print accepts and keeps that value; Cancel sets -1 and rejects.
 * getMySelection resets the value to 0, enables or disables the third button, and turns any result
 * other than Accepted into -1. Close requests are ignored, and an event filter on the dialog and
 * its buttons swallows Return, Enter and Escape, so only the two buttons end the dialog.
 */
#include "printing/whattoprintscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "ui/okcancelctr.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

whatToPrintScrn::SelectionBtn::SelectionBtn(int index_, const QString &text, QWidget *parent)
    : QRadioButton(text, parent), index(index_)
{
    setObjectName(QStringLiteral("selectionBtn(%1)").arg(index_));
    // The buttons stack 50 pixels apart from y 70: index 0 at 70, index 1 at 120, index 2 at 170.
    setGeometry(60, 70 + 50 * index_, 274, 20);
}

whatToPrintScrn::whatToPrintScrn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("whatToPrintScrn"));
    setWindowTitle(QStringLiteral("Print Selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(397, 313);

    label1_ = new QLabel(QStringLiteral("PRINT..."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(30, 20, 100, 26);
    QFont f = label1_->font();
    f.setPixelSize(18);
    label1_->setFont(f);

    const QString texts[3] = {QStringLiteral("Score Cards by Group"), QStringLiteral("A List of Groups"),
                              QStringLiteral("A List of Participants")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new SelectionBtn(i, texts[i], this);
        // Filtering each button as well means a key pressed while a button has focus is checked
        // too, not only keys reaching the dialog.
        b->installEventFilter(this);
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                selectionBtn_Action(i);
        });
        selectionBtn_ << b;
    }
    // The lambdas are connected before this, so checking the first button fires toggled and sets
    // selectedVal_ to 0 by the same path as a click.
    selectionBtn_.first()->setChecked(true);

    okCancel_ = new OK_CancelCtr(this);
    okCancel_->setObjectName(QStringLiteral("OK_CancelCtr1"));
    okCancel_->setGeometry(96, 255, 280, 38);
    okCancel_->positionMe(96, 255, QStringLiteral("Print"), QStringLiteral("Cancel"));
    connect(okCancel_, &OK_CancelCtr::OKClicked, this, &whatToPrintScrn::OK_CancelCtr1_OKClicked);
    connect(okCancel_, &OK_CancelCtr::CancelClicked, this, &whatToPrintScrn::OK_CancelCtr1_CancelClicked);

    Globals2::gCenterOnScreen(this);
}

int whatToPrintScrn::ask(bool allowParticipants)
{
    whatToPrintScrn dialog;
    return dialog.getMySelection(allowParticipants);
}

int whatToPrintScrn::getMySelection(bool allowParticipants)
{
    selectedVal_ = 0;
    // Index 2 relies on the constructor having built all three buttons.
    selectionBtn_.at(2)->setEnabled(allowParticipants);
    // A dialog closed any other way than by Print prints nothing.
    if (Modal::exec(this) != QDialog::Accepted)
        selectedVal_ = -1;
    return selectedVal_;
}

void whatToPrintScrn::selectionBtn_Action(int index) { selectedVal_ = index; }

void whatToPrintScrn::OK_CancelCtr1_OKClicked() { accept(); }

void whatToPrintScrn::OK_CancelCtr1_CancelClicked()
{
    selectedVal_ = -1;
    reject();
}

// Every close request is refused. accept() and reject() end the dialog without going through
// closeEvent, so Print and Cancel still close it.
void whatToPrintScrn::closeEvent(QCloseEvent *event) { event->ignore(); }

void whatToPrintScrn::paintEvent(QPaintEvent *)
{
    // Without the background pixmap nothing is painted here and the dialog keeps its default look.
    if (const QPixmap *pic = Resources::msgBoxBkg()) {
        QPainter g(this);
        g.drawPixmap(rect(), *pic);
    }
}

void whatToPrintScrn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The strip watches the window for Return and Escape once it is shown; this filter is put
    // in place after it, so it sees those keys first and keeps them from closing the dialog.
    removeEventFilter(this);
    installEventFilter(this);
}

bool whatToPrintScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Watched: the dialog and its radio buttons.
    if (event->type() == QEvent::KeyPress) {
        const QString key = Globals2::gKeyText(static_cast<QKeyEvent *>(event));
        // Returning true consumes the key before the dialog or the focused button sees it; every
        // other event goes on to QDialog's own filter.
        if (Globals2::gIsEnterKey(key) || key == QString(QChar(27)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
