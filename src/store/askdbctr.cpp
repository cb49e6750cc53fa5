/*
 * Builds a fixed 500 x 44 strip: a wrapped red label in the left 401 pixels and a Cancel button
 * near the right edge. The button's click is passed on as CancelClicked. The strip itself takes no
 * focus and paints no background of its own.
 */
#include "store/askdbctr.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

askDBCtr::askDBCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("askDBCtr"));
    setFixedSize(500, 44);
    // A translucent background with no auto fill lets the parent's background show through the
    // strip.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    cancelBtn_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelBtn_->setObjectName(QStringLiteral("mCancelBtn"));
    cancelBtn_->setGeometry(420, 11, 60, 22);
    // Neither default nor auto-default, so pressing Return in the surrounding window does not
    // trigger Cancel.
    cancelBtn_->setAutoDefault(false);
    cancelBtn_->setDefault(false);
    cancelBtn_->setFocusPolicy(Qt::StrongFocus);
    connect(cancelBtn_, &QPushButton::clicked, this, &askDBCtr::CancelClicked);

    label_ = new QLabel(QStringLiteral("To copy all golfer's personal data from another DataBase, click that DB above. "
                                       "To create a new blank DB, click Cancel -->"),
                        this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(0, 0, 401, 44);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x21, 0x1C));
    // Only WindowText changes, so the label text is drawn in red while the rest of its palette is
    // inherited.
    label_->setPalette(pal);

    setTabOrder(cancelBtn_, label_);
}
