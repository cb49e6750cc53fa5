/*
 * Builds two kinds of message-only window, an activity window (PendingActivityScrn) and a dialog
 * (PendingDialog), which share one layout: a stretch, a centred word-wrapped label naming the
 * title (made by notYetLabel), a centred Close button, and a stretch. They differ only in how
 * Close ends them, and the activity window also takes its name and size from its base class.
 */
#include "mainwindow/pendingactivity.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *notYetLabel(QWidget *parent, const QString &title)
{
    auto *text = new QLabel(QStringLiteral("\"%1\" is not available in this version of Tolvane.").arg(title), parent);
    text->setObjectName(QStringLiteral("pendingLbl"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    return text;
}

} // namespace

PendingActivityScrn::PendingActivityScrn(const QString &name, const QString &title, const QSize &size,
                                         QWidget *parent)
    : ActivityScrn(name, title, size, parent)
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *box = new QVBoxLayout(central);
    box->addStretch();
    box->addWidget(notYetLabel(central, title));
    auto *closeBtn = new QPushButton(QStringLiteral("Close"), central);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    // Close goes through QWidget::close, so the window's own close handling runs just as when the
    // user closes it from the title bar.
    connect(closeBtn, &QPushButton::clicked, this, &QWidget::close);
    box->addWidget(closeBtn, 0, Qt::AlignHCenter);
    box->addStretch();
}

PendingDialog::PendingDialog(const QString &name, const QString &title, const QSize &size, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    resize(size);
    auto *box = new QVBoxLayout(this);
    box->addStretch();
    box->addWidget(notYetLabel(this, title));
    auto *closeBtn = new QPushButton(QStringLiteral("Close"), this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    // As the default button, Close is also pressed by Enter, and accept ends an exec() call with
    // QDialog::Accepted.
    closeBtn->setDefault(true);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    box->addWidget(closeBtn, 0, Qt::AlignHCenter);
    box->addStretch();
}
