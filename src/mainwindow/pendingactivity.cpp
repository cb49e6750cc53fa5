#include "mainwindow/pendingactivity.h"

#include "mainwindow/mainscrn.h"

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
    : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(size);
    auto *box = new QVBoxLayout(this);
    box->addStretch();
    box->addWidget(notYetLabel(this, title));
    auto *closeBtn = new QPushButton(QStringLiteral("Close"), this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    connect(closeBtn, &QPushButton::clicked, this, &QWidget::close);
    box->addWidget(closeBtn, 0, Qt::AlignHCenter);
    box->addStretch();
}

void PendingActivityScrn::Event_Close()
{
    if (mainScrn *main = mainScrn::instance())
        main->show();
}

void PendingActivityScrn::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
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
    closeBtn->setDefault(true);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    box->addWidget(closeBtn, 0, Qt::AlignHCenter);
    box->addStretch();
}
