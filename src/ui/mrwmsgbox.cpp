#include "ui/mrwmsgbox.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "ui/okcancelctr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace {
// A multi-line label that shows only the lines that fit whole: text that does not fit the
// label's fixed size is left out instead of showing cut-off glyphs.
class WholeLinesLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        QTextLayout layout(text(), font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int fitting = 0;
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            if (y + line.height() > height() + 0.5)
                break;
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++fitting;
        }
        layout.endLayout();
        for (int i = 0; i < fitting; ++i)
            layout.lineAt(i).draw(&p, QPointF(0, 0));
    }
};
} // namespace

mrwMsgBox::mrwMsgBox(bool isStop, const QString &msg, const QString &explanation, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("mrwMsgBox"));
    setWindowTitle(QStringLiteral("Notice"));
    setModal(true);
    setAutoFillBackground(false);

    canvas1_ = new QWidget(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(11, 14, 84, 84);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->installEventFilter(this);

    alertFld_ = new WholeLinesLabel(this);
    alertFld_->setObjectName(QStringLiteral("alertFld"));
    alertFld_->setGeometry(108, 24, 330, 62);
    QFont bold = QApplication::font();
    bold.setBold(true);
    alertFld_->setFont(bold);
    alertFld_->setWordWrap(true);
    alertFld_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    alertFld_->setTextFormat(Qt::PlainText);
    alertFld_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    msgTxt_ = new WholeLinesLabel(this);
    msgTxt_->setObjectName(QStringLiteral("msgTxt"));
    msgTxt_->setGeometry(108, 98, 330, 18);
    QFont small = QApplication::font();
    small.setPixelSize(10);
    msgTxt_->setFont(small);
    msgTxt_->setWordWrap(true);
    msgTxt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msgTxt_->setTextFormat(Qt::PlainText);
    msgTxt_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    strip_ = new OK_CancelCtr(this);
    strip_->setObjectName(QStringLiteral("OK_CancelCtr1"));
    strip_->setGeometry(140, 140, 302, 38);
    connect(strip_, &OK_CancelCtr::CancelClicked, this, &mrwMsgBox::OK_CancelCtr1_CancelClicked);
    connect(strip_, &OK_CancelCtr::OKClicked, this, &mrwMsgBox::OK_CancelCtr1_OKClicked);

    // The box as the notice needs it.
    isStopIcon = isStop;
    setFixedSize(458, 184);
    msgTxt_->move(msgTxt_->x(), 88);
    alertFld_->resize(alertFld_->width(), 48);
    strip_->positionMe(140, height() - 47, QStringLiteral("OK"), QStringLiteral("Cancel"));
    alertFld_->setText(msg);
    msgTxt_->setText(explanation);

    Globals2::gCenterOnScreen(this);
}

mrwMsgBox::~mrwMsgBox() = default;

void mrwMsgBox::Canvas1_Paint(QPainter &g)
{
    if (const QPixmap *icon = isStopIcon ? Resources::StopIcon() : Resources::cautionIcon())
        g.drawPixmap(QRect(0, 0, canvas1_->width(), canvas1_->height()), *icon, icon->rect());
}

void mrwMsgBox::OK_CancelCtr1_CancelClicked() { done(QDialog::Accepted); }

void mrwMsgBox::OK_CancelCtr1_OKClicked() { done(QDialog::Accepted); }

void mrwMsgBox::Event_Open()
{
    msgTxt_->setFocus(Qt::OtherFocusReason);
    Resources::playDing();
}

void mrwMsgBox::Event_Paint(QPainter &g)
{
    if (const QPixmap *bkg = Resources::msgBoxBkg())
        g.drawPixmap(QRect(0, 0, width(), height()), *bkg, bkg->rect());
    else
        g.fillRect(rect(), palette().window());
}

bool mrwMsgBox::Event_KeyDown(const QString &key)
{
    if (Globals2::gIsEnterKey(key)) {
        done(QDialog::Accepted);
        return true;
    }
    return false;
}

void mrwMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void mrwMsgBox::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Event_Paint(g);
}

void mrwMsgBox::keyPressEvent(QKeyEvent *event)
{
    if (Event_KeyDown(Globals2::gKeyText(event)))
        return;
    // Escape is the strip's (it raises CancelClicked); nothing else closes the box.
    event->ignore();
}

bool mrwMsgBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == canvas1_ && event->type() == QEvent::Paint) {
        QPainter g(canvas1_);
        Canvas1_Paint(g);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
