/*
 * Base for activity windows that delete themselves once closed and show the main hub again.
 */
#include "mainwindow/activityscrn.h"

#include "mainwindow/mainscrn.h"

#include <QCloseEvent>

ActivityScrn::ActivityScrn(const QString &name, const QString &title, const QSize &size, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(size);
}

void ActivityScrn::returnToHub()
{
    if (mainScrn *main = mainScrn::instance())
        main->show();
}

QWidget *ActivityScrn::hubWindow() { return mainScrn::existing(); }

void ActivityScrn::closeEvent(QCloseEvent *event)
{
    // Event_CancelClose can veto the close; only an accepted close runs Event_Close and returns to
    // the hub.
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
    returnToHub();
}
