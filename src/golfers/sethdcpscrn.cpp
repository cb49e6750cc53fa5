/*
 * Asks, under a caution notice, for a handicap index and returns it as typed, or "" when
 * cancelled. getNewHdcp builds the dialog on the stack, shows it modally and returns newVal.
 * Accept is offered only while the field holds a valid index; updateAccept re-checks this on every
 * edit. Return in the field goes through an event filter to the same path as Accept. An empty
 * field on Accept counts as Cancel.
 */
#include "golfers/sethdcpscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "ui/okcancelctr.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

SetHdcpScrn::SetHdcpScrn(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
}

void SetHdcpScrn::Layout()
{
    setObjectName(QStringLiteral("SetHdcpScrn"));
    setWindowTitle(QStringLiteral("Set Handicap"));
    // The title hint without a close-button hint leaves the window closable only through Accept
    // and Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(505, 316);
    // Modality is window-level only when there is a parent.
    if (parent())
        setWindowModality(Qt::WindowModal);
    // getNewHdcp owns the dialog on its stack, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void SetHdcpScrn::CreateControls()
{
    titleLbl_ = new QLabel(QStringLiteral("CAUTION"), this);
    titleLbl_->setObjectName(QStringLiteral("titleLbl"));
    titleLbl_->setGeometry(203, 20, 100, 34);
    titleLbl_->setAlignment(Qt::AlignCenter);
    QFont big = titleLbl_->font();
    big.setPointSize(18);
    titleLbl_->setFont(big);
    QPalette red = titleLbl_->palette();
    red.setColor(QPalette::WindowText, QColor(0xFB, 0x0A, 0x07));
    titleLbl_->setPalette(red);
    // Keep the title whole where the font is wider than the layout's 100 points, around the same centre.
    const int need = QFontMetrics(big).horizontalAdvance(titleLbl_->text()) + 8;
    if (need > titleLbl_->width())
        titleLbl_->setGeometry(253 - need / 2, 20, need, 34);

    Label2_ = new QLabel(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(40, 66, 424, 139);
    Label2_->setWordWrap(true);
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2_->setText(QStringLiteral(
        "Tolvane will calculate each player's Handicap Index based upon individual scores. The minimum "
        "number of scores needed for that calculation is set in Preferences. Use this feature only to add "
        "the index of a player who joins your league with an already established handicap. A new player "
        "with no established handicap will use the max USGA handicap index (36.4 M, 40.4 F). The player "
        "will use this handicap index until the threshold for calculating an index from earned scores is "
        "reached."));
    QPalette black = Label2_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label2_->setPalette(black);

    okCancel_ = new OK_CancelCtr(this);
    okCancel_->setObjectName(QStringLiteral("myOK_CancelCtr"));
    okCancel_->setGeometry(180, 258, 305, 38);
    connect(okCancel_, &OK_CancelCtr::OKClicked, this, &SetHdcpScrn::myOK_CancelCtr_OKClicked);
    connect(okCancel_, &OK_CancelCtr::CancelClicked, this, &SetHdcpScrn::myOK_CancelCtr_CancelClicked);

    hdcpFld_ = new QLineEdit(this);
    hdcpFld_->setObjectName(QStringLiteral("hdcpFld"));
    hdcpFld_->setGeometry(213, 214, 80, 22);
    hdcpFld_->setPlaceholderText(QStringLiteral("00.0"));
    hdcpFld_->installEventFilter(this);
    connect(hdcpFld_, &QLineEdit::textChanged, this, &SetHdcpScrn::updateAccept);
    hdcpFld_->setFocus();
}

bool SetHdcpScrn::isValidIndex(const QString &text)
{
    // Accepts an optional minus sign, then one or two digits with an optional single decimal, or a
    // bare ".digit". "12.3", "5" and "-.5" pass; "123" and "1.25" do not.
    static const QRegularExpression form(QStringLiteral("^-?(\\d{1,2}(\\.\\d)?|\\.\\d)$"));
    if (!form.match(text).hasMatch())
        return false;
    bool ok = false;
    // The C locale makes "." the decimal mark whatever the system locale. The range check then
    // rejects values such as "-12" or "55", which pass the pattern.
    const double v = QLocale::c().toDouble(text, &ok);
    return ok && v >= -10.0 && v <= 54.0;
}

// The first flag follows the field's validity and the second stays true, so Cancel stays offered
// throughout.
void SetHdcpScrn::updateAccept() { okCancel_->setVisibles(isValidIndex(hdcpFld_->text()), true); }

QString SetHdcpScrn::getNewHdcp(QWidget *parent)
{
    SetHdcpScrn w(parent);
    w.okCancel_->positionMe(180, 258, QStringLiteral("Accept"), QStringLiteral("Cancel"));
    // The field starts empty, so Accept starts hidden until valid text is typed.
    w.okCancel_->setVisibles(false, true);
    w.hdcpFld_->setFocus();
    Modal::exec(&w);
    return w.newVal;
}

void SetHdcpScrn::myOK_CancelCtr_OKClicked()
{
    const QString text = hdcpFld_->text();
    // Accepting an empty field cancels and returns "".
    if (text.isEmpty()) {
        myOK_CancelCtr_CancelClicked();
        return;
    }
    if (!isValidIndex(text))
        return;   // Accept is not offered for it; Return does nothing either
    // The text is returned exactly as typed, for example "-.5", with no reformatting.
    newVal = text;
    accept();
}

void SetHdcpScrn::myOK_CancelCtr_CancelClicked()
{
    newVal.clear();
    reject();
}

bool SetHdcpScrn::hdcpFld_KeyDown(QLineEdit *, const QString &key)
{
    if (Globals2::gIsEnterKey(key)) {
        // The key is consumed even when the text is invalid, so Return never reaches the dialog's
        // own handling.
        myOK_CancelCtr_OKClicked();
        return true;
    }
    return false;
}

bool SetHdcpScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the handicap field are intercepted; everything else goes to QDialog.
    if (watched == hdcpFld_ && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (hdcpFld_KeyDown(hdcpFld_, Globals2::gKeyText(ke))) {
            ke->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SetHdcpScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (const QPixmap *bkg = Resources::msgBoxBkg())
        p.drawPixmap(rect(), *bkg);
}
