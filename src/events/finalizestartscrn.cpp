/*
 * A modal dialog that explains what finalising an event does and asks whether to go on. ask builds
 * the dialog on the stack and returns what getFinalVals gives: 0 to finalise with the scorecard
 * check, 1 to finalise without it, -1 for Cancel. getFinalVals sets -1 before showing the dialog,
 * and only the Continue handler replaces it. Layout runs before CreateControls because the buttons
 * are placed using the height that Layout sets.
 */
#include "events/finalizestartscrn.h"

#include "app/modal.h"
#include "app/resources.h"
#include "ui/mrwcheckbox.h"
#include "ui/okcancelctr.h"

#include <QLabel>
#include <QPainter>

finalizeStartScrn::finalizeStartScrn(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
}

int finalizeStartScrn::ask(QWidget *parent)
{
    // The dialog lives only for this call, so its result is read before it is destroyed.
    finalizeStartScrn dialog(parent);
    return dialog.getFinalVals();
}

void finalizeStartScrn::Layout()
{
    setObjectName(QStringLiteral("finalizeStartScrn"));
    setWindowTitle(QStringLiteral("Finalize"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    // The children use fixed coordinates that fit this size; the buttons' y of height() - 47 comes
    // to 369.
    resize(600, 416);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setModal(true);
}

QString finalizeStartScrn::instructionsText()
{
    return QStringLiteral(
        "When an event is finalized, each golfer's scores from this event will be amalgamated into the "
        "golfer's total data. This data cannot be later extracted. Make sure your scores are correct before "
        "finalizing an event.\r\rVext will check each scorecard for completeness. To bypass that check, tick "
        "the box below.\r\rFor some rounds (Shambles, Scrambles, extreme conditions, etc.) it may be  "
        "inappropriate to count scores toward handicaps and other stats. To prevent the counting of scores "
        "toward handicap and other totals, the check box on each score card must be checked. If you did not "
        "do that, but have decided not to count the scores, click 'Cancel' then go back and resave each "
        "score card with that item checked.");
}

void finalizeStartScrn::CreateControls()
{
    instructions_ = new QLabel(this);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setGeometry(40, 29, 520, 233);
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is for display only: it takes no clicks and cannot be selected.
    instructions_->setTextInteractionFlags(Qt::NoTextInteraction);
    instructions_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = instructions_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    instructions_->setPalette(p);
    // The stored paragraphs are separated by carriage returns; a label breaks lines at "\n".
    instructions_->setText(QString(instructionsText()).replace(u'\r', u'\n'));

    noCheckBox_ = new mrwCheckBox(this);
    noCheckBox_->setObjectName(QStringLiteral("noCheckBox"));
    noCheckBox_->setGeometry(40, 280, 300, 24);
    noCheckBox_->myText = QStringLiteral("Do not check for missing scores");
    noCheckBox_->value = false;
    noCheckBox_->groupTotal = 0;

    okCancel_ = new OK_CancelCtr(this);
    okCancel_->setObjectName(QStringLiteral("OK_CancelCtr1"));
    okCancel_->setGeometry(230, 349, 350, 38);
    // positionMe is given the live height, not the 349 from setGeometry, so the buttons sit 47
    // pixels above the bottom edge.
    okCancel_->positionMe(230, height() - 47, QStringLiteral("Continue"), QStringLiteral("Cancel"));
    connect(okCancel_, &OK_CancelCtr::OKClicked, this, &finalizeStartScrn::OK_CancelCtr1_OKClicked);
    connect(okCancel_, &OK_CancelCtr::CancelClicked, this, &finalizeStartScrn::OK_CancelCtr1_CancelClicked);
}

int finalizeStartScrn::getFinalVals()
{
    // Closing the window any other way than by Continue is Cancel: nothing is finalised.
    rtrnValue = -1;
    // Modal::exec returns only once a button handler or the window's close has ended the dialog.
    Modal::exec(this);
    return int(rtrnValue);
}

void finalizeStartScrn::OK_CancelCtr1_OKClicked()
{
    // Ticking the box means scorecards are not checked, and the caller gets 1.
    rtrnValue = noCheckBox_->value ? 1 : 0;
    accept();
}

void finalizeStartScrn::OK_CancelCtr1_CancelClicked()
{
    rtrnValue = -1;
    reject();
}

void finalizeStartScrn::paintEvent(QPaintEvent *)
{
    // The pixmap is stretched over the whole dialog; when there is none, nothing is drawn here.
    if (const QPixmap *pic = Resources::msgBoxBkg()) {
        QPainter g(this);
        g.drawPixmap(rect(), *pic);
    }
}
