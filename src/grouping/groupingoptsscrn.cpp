/*
 * A modal dialog that asks for the four grouping options with boxes of radio buttons and returns
 * them as groupOptions. getMyOptions builds, centres and runs the dialog. OK stores each box's
 * checked index and accepts; Cancel clears the stored options and rejects. Only an accepted dialog
 * gives options back. The indexes are the values GroupingEngine reads: order 0 scrambles, partners
 * and handicaps 1 or 2 pick a criterion, and threesomes 1 or 2 move or scatter them.
 */
#include "grouping/groupingoptsscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "ui/okcancelctr.h"

#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {

// A box of radio buttons at (40, top) of the window, its buttons at x 60 and 30 points apart from
// `firstButton` down (window coordinates).
template <size_t N>
QGroupBox *makeBox(QWidget *parent, const QString &name, const QString &title, int top, int height,
                   int firstButton, const QString &arrayName, const std::array<const char *, N> &captions,
                   std::array<QRadioButton *, N> &buttons)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(40, top, 400, height);
    for (size_t i = 0; i < N; ++i) {
        auto *b = new QRadioButton(QString::fromLatin1(captions[i]), box);
        // Button names are arrayName(i), for example orderBtn(0).
        b->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(i));
        // Button y goes from window to box coordinates: top 178 and first button 201 give 23, 53
        // and 83 inside the box. The width is at least 260 or the caption's width plus 4.
        b->setGeometry(20, firstButton - top + 30 * int(i), qMax(260, b->sizeHint().width() + 4), 20);
        b->setAutoFillBackground(true);
        buttons[i] = b;
    }
    // The first button starts checked, so a box left alone answers 0.
    buttons[0]->setChecked(true);
    return box;
}

template <size_t N> qint64 chosen(const std::array<QRadioButton *, N> &buttons)
{
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return qint64(i);
    // No checked button counts as the first one.
    return 0;
}

} // namespace

GroupingOptsScrn::GroupingOptsScrn(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("GroupingOptsScrn"));
    setWindowTitle(QStringLiteral("Grouping Options"));
    // The fixed size holds every box and the OK/Cancel control at the positions below.
    setFixedSize(480, 666);
    setSizeGripEnabled(false);

    label1_ = new QLabel(QStringLiteral("Grouping Options"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(40, 30, 169, 24);
    QFont big = label1_->font();
    big.setPointSize(18);
    label1_->setFont(big);
    QPalette cream = label1_->palette();
    cream.setColor(QPalette::WindowText, QColor(0xFF, 0xFE, 0xE3));
    label1_->setPalette(cream);
    // Keep the title whole where the font is wider than the layout's width, and legible on the
    // light metal: the pale text gets a dark shadow.
    label1_->resize(qMax(169, QFontMetrics(big).horizontalAdvance(label1_->text()) + 4), 24);
    auto *shadow = new QGraphicsDropShadowEffect(label1_);
    shadow->setColor(QColor(0x30, 0x30, 0x30));
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(3);
    label1_->setGraphicsEffect(shadow);

    boxes_[0] = makeBox<2>(this, QStringLiteral("GroupBox1"), QStringLiteral("Order"), 78, 80, 102, QStringLiteral("orderBtn"),
                           {"Scramble Participant List Order", "Group By Participant List Order"}, orderBtn_);
    boxes_[1] = makeBox<3>(this, QStringLiteral("GroupBox2"), QStringLiteral("Frequency of Partnership"), 178, 120, 201,
                           QStringLiteral("partnersBtn"),
                           {"Ignore Previous Playing Partners", "Group By Less Frequently Played",
                            "Group With Most Frequently Played"},
                           partnersBtn_);
    boxes_[2] = makeBox<3>(this, QStringLiteral("GroupBox3"), QStringLiteral("Handicaps"), 313, 120, 336,
                           QStringLiteral("hdcpBtn"),
                           {"Ignore Handicaps", "Group By Similar Handicaps", "Create Groups With Dissimilar Handicaps"},
                           hdcpBtn_);

    okCancel_ = new OK_CancelCtr(this);
    okCancel_->setObjectName(QStringLiteral("OK_CancelCtr1"));
    okCancel_->setGeometry(148, 595, 291, 38);
    connect(okCancel_, &OK_CancelCtr::OKClicked, this, &GroupingOptsScrn::OK_CancelCtr1_OKClicked);
    connect(okCancel_, &OK_CancelCtr::CancelClicked, this, &GroupingOptsScrn::OK_CancelCtr1_CancelClicked);

    boxes_[3] = makeBox<3>(this, QStringLiteral("GroupBox4"), QStringLiteral("Handling Threesomes"), 448, 120, 471,
                           QStringLiteral("hndl3sBtn"),
                           {"Place Threesomes at Beginning", "Place Threesomes Last", "Scatter Threesomes Randomly"},
                           hndl3sBtn_);

    // positionMe gets the same place as the geometry above, together with the buttons' captions.
    okCancel_->positionMe(148, 595, QStringLiteral("Set Options"), QStringLiteral("Cancel"));
    // Tab order follows creation order, so the threesomes box comes after OK/Cancel.
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], okCancel_);
    setTabOrder(okCancel_, boxes_[3]);
}

std::optional<groupOptions> GroupingOptsScrn::getMyOptions(QWidget *parent)
{
    GroupingOptsScrn w(parent);
    Globals2::gCenterOnScreen(&w);
    // The options hold defaults while the dialog runs; only OK overwrites them with the chosen
    // buttons.
    w.myGrpOptions = groupOptions();
    // Any result other than Accepted, Cancel included, gives none.
    if (Modal::exec(&w) != QDialog::Accepted)
        return std::nullopt;
    return w.myGrpOptions;
}

void GroupingOptsScrn::OK_CancelCtr1_OKClicked()
{
    // Each field receives the index of its box's checked button.
    groupOptions o;
    o.doScramble = chosen(orderBtn_);
    o.considerPartners = chosen(partnersBtn_);
    o.considerHdcp = chosen(hdcpBtn_);
    o.place3s = chosen(hndl3sBtn_);
    myGrpOptions = o;
    accept();
}

void GroupingOptsScrn::OK_CancelCtr1_CancelClicked()
{
    myGrpOptions.reset();
    reject();
}

void GroupingOptsScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without the background pixmap, this paints nothing.
    if (const QPixmap *bkg = Resources::NickelBkg())
        p.drawPixmap(rect(), *bkg);
}
