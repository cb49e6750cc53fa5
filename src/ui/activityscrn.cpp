/*
 * A function-local static Hub, replaced by setHub, is the activity windows' only way back to the
 * main window. closeEvent asks Event_CancelClose first. An allowed close runs Event_Close and then
 * returnToHub, which does nothing without a show function.
 */
#include "ui/activityscrn.h"

#include <QCloseEvent>

namespace {

ActivityScrn::Hub &theHub()
{
    static ActivityScrn::Hub hub;
    return hub;
}

} // namespace

ActivityScrn::ActivityScrn(const QString &name, const QString &title, const QSize &size, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(size);
}

void ActivityScrn::setHub(Hub hub) { theHub() = std::move(hub); }

void ActivityScrn::returnToHub()
{
    if (theHub().show)
        theHub().show();
}

QWidget *ActivityScrn::hubWindow() { return theHub().existing ? theHub().existing() : nullptr; }

void ActivityScrn::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
    returnToHub();
}
