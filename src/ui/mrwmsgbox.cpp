/*
 * Builds a modal notice dialog with an icon canvas, two NoticeLabel text fields and an OK/Cancel
 * strip, placed at fixed coordinates and then grown to fit the text. NoticeLabel lays out its text
 * through layOut; measuring, drawing and shownLines all pick their lines through shownLineNumbers,
 * so what is measured and what is painted agree. The constructor sets both texts before calling
 * fitTexts, which sizes the labels, moves the explanation and the strip, and sets the window
 * height. The dialog background and the icon canvas are painted by Event_Paint and Canvas1_Paint;
 * the canvas is reached through an event filter.
 */
#include "ui/mrwmsgbox.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "ui/okcancelctr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {
// The most the message and the explanation may grow to; beyond it their middle lines give way.
constexpr int kMaxAlertHeight = 360;
constexpr int kMaxExplanationHeight = 120;

// The text laid out at `width`: line ends ("\n", "\r\n", "\r") break lines, long words wrap
// anywhere.
void layOut(QTextLayout &layout, const QString &text, const QFont &font, int width)
{
    // Order matters: turning "\r\n" into "\n" first keeps a Windows line end from becoming two
    // breaks. All breaks then become QChar::LineSeparator, which the layout takes as a forced line
    // end.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(u'\n', QChar::LineSeparator);
    layout.setText(t);
    layout.setFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Lines are created until the text runs out, and each gets the full width. The callers place
    // the lines themselves when they draw them.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

// Which lines show in `height`: all of them, or the first ones, a gap (-1) and the last ones.
QList<int> shownLineNumbers(const QTextLayout &layout, int height)
{
    QList<int> shown;
    const int n = layout.lineCount();
    qreal total = 0;
    for (int i = 0; i < n; ++i)
        total += layout.lineAt(i).height();
    // Half a pixel of slack, so a fractional total such as 48.3 still fits a height of 48.
    if (total <= height + 0.5) {
        for (int i = 0; i < n; ++i)
            shown << i;
        return shown;
    }
    // The average line height counts how many lines fit. For example, 10 lines totalling 150 in a
    // height of 48 give a line height of 15 and room of 3, so the lines shown are 0, the gap and
    // 9.
    const qreal lineHeight = n > 0 ? total / n : 1;
    const int room = int((height + 0.5) / lineHeight);
    if (room < 3) {   // no room for a gap: the lines that fit whole
        for (int i = 0; i < qMin(room, n); ++i)
            shown << i;
        return shown;
    }
    // The gap uses one line of room, and when the rest is odd the tail gets the larger share: a
    // room of 4 gives head 1 and tail 2.
    const int tail = room / 2;
    const int head = room - 1 - tail;
    for (int i = 0; i < head; ++i)
        shown << i;
    shown << -1;
    for (int i = n - tail; i < n; ++i)
        shown << i;
    return shown;
}

const QString kGap = QString(QChar(0x2026));
} // namespace

// The width must already be final, because the wrapping depends on it. fitTexts calls this before
// resizing the label and uses the rounded-up sum of the line heights.
int NoticeLabel::neededHeight() const
{
    QTextLayout layout;
    layOut(layout, text(), font(), width());
    qreal total = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        total += layout.lineAt(i).height();
    return qCeil(total);
}

QStringList NoticeLabel::shownLines() const
{
    QTextLayout layout;
    layOut(layout, text(), font(), width());
    // Line offsets index the converted text held by the layout, not text(), so slices are taken
    // from here.
    const QString laidOut = layout.text();
    QStringList lines;
    for (int i : shownLineNumbers(layout, height())) {
        if (i < 0) {
            lines << kGap;
            continue;
        }
        const QTextLine line = layout.lineAt(i);
        QString t = laidOut.mid(line.textStart(), line.textLength());
        while (!t.isEmpty() && (t.back() == QChar::LineSeparator || t.back().isSpace()))
            t.chop(1);
        lines << t;
    }
    return lines;
}

void NoticeLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    QTextLayout layout;
    layOut(layout, text(), font(), width());
    qreal y = 0;
    // Chosen lines are stacked from y = 0, so the skipped middle lines leave no hole. Each line is
    // drawn at the running y whatever its own layout position is, and the gap line advances by the
    // font's height.
    for (int i : shownLineNumbers(layout, height())) {
        if (i < 0) {
            const QFontMetricsF fm(font());
            p.drawText(QPointF(0, y + fm.ascent()), kGap);
            y += fm.height();
            continue;
        }
        const QTextLine line = layout.lineAt(i);
        line.draw(&p, QPointF(0, y - line.y()));
        y += line.height();
    }
}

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
    // The canvas has no paint code of its own; the dialog's eventFilter paints it.
    canvas1_->installEventFilter(this);

    alertFld_ = new NoticeLabel(this);
    alertFld_->setObjectName(QStringLiteral("alertFld"));
    alertFld_->setGeometry(108, 24, 330, 62);
    QFont bold = QApplication::font();
    bold.setBold(true);
    alertFld_->setFont(bold);
    alertFld_->setWordWrap(true);
    alertFld_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    alertFld_->setTextFormat(Qt::PlainText);
    alertFld_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    msgTxt_ = new NoticeLabel(this);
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
    // The fixed size comes first, so that height() is 184 when the strip is placed at 184 - 47 =
    // 137. The texts are set before fitTexts because it measures them.
    setFixedSize(458, 184);
    msgTxt_->move(msgTxt_->x(), 88);
    alertFld_->resize(alertFld_->width(), 48);
    strip_->positionMe(140, height() - 47, QStringLiteral("OK"), QStringLiteral("Cancel"));
    alertFld_->setText(msg);
    msgTxt_->setText(explanation);
    fitTexts();

    Globals2::gCenterOnScreen(this);
}

// For example, a message needing 80 pixels puts the explanation at 24 + 80 + 16 = 120. With 18
// pixels of explanation the box becomes max(184, 120 + 18 + 78) = 216, and the strip moves to 169.
// Minimal texts give 88 and 184, the constructor's own values.
void mrwMsgBox::fitTexts()
{
    // A message that needs more lines than the label has pushes the explanation, the strip and
    // the window's bottom edge down by as much; so does a long explanation.
    const int alertHeight = qBound(48, alertFld_->neededHeight(), kMaxAlertHeight);
    alertFld_->resize(alertFld_->width(), alertHeight);
    msgTxt_->move(msgTxt_->x(), alertFld_->y() + alertHeight + 16);
    const int explanationHeight = qBound(18, msgTxt_->neededHeight(), kMaxExplanationHeight);
    msgTxt_->resize(msgTxt_->width(), explanationHeight);
    const int boxHeight = qMax(184, msgTxt_->y() + explanationHeight + 78);
    // When the height is unchanged, the strip stays where positionMe put it, which is the same
    // height - 47.
    if (boxHeight == height())
        return;
    setFixedSize(width(), boxHeight);
    strip_->move(strip_->x(), boxHeight - 47);
}

mrwMsgBox::~mrwMsgBox() = default;

void mrwMsgBox::Canvas1_Paint(QPainter &g)
{
    // The pixmap is stretched to the canvas; a missing pixmap leaves the canvas unpainted.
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
    // Auto-fill is off, so without the picture nothing else fills the background and the palette's
    // window colour is used.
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
    // False lets keyPressEvent ignore the key, so it travels on to the parent and the strip's
    // window filter.
    return false;
}

void mrwMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent comes on every show; the flag makes focus and the chime happen only the first
    // time.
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
        // True stops the canvas's own paint handling after this painter has drawn.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
