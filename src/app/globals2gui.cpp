/*
 * Shows the program's notices, questions and page setup through Modal, so an installed answering
 * handler sees each of them the same way as a real dialog. The page layout the user accepts is
 * kept in a function-local static for the whole run, and gPrinterSettings holds a short text form
 * of it; gGetPrinterSetup is the only place that fills both. The key helpers turn a QKeyEvent into
 * the one-character codes and yes/no tests the key handlers use. gDeliverKey lets an event filter
 * send a key on at once, with a flag the filter must check.
 */
#include "app/globals2gui.h"

#include "app/modal.h"
#include "app/screenfit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>

namespace Globals2 {

namespace {
// The page layout accepted during this run; gPrinterSettings holds its description.
QPageLayout &runPageLayout()
{
    // Default-constructed and only meaningful once gGetPrinterSetup has stored an accepted layout,
    // which is when gPrinterSettings stops being empty.
    static QPageLayout layout;
    return layout;
}
} // namespace

void gShowMsg(bool isStop, const QString &msg, const QString &explanation)
{
    Modal::Request r;
    r.kind = Modal::Kind::Notice;
    r.isStop = isStop;
    r.message = msg;
    r.explanation = explanation;
    Modal::ask(r);
}

int gShowMsgDlog(const QString &actionCaption, const QString &cancelCaption, bool showAlternate,
                 const QString &msg, const QString &explanation, int safeAnswer)
{
    QStringList buttons{actionCaption, cancelCaption};
    if (showAlternate)
        buttons << QStringLiteral("Don't Save.");
    return Modal::question(msg, explanation, buttons, safeAnswer);
}

bool gGetPrinterSetup(QPrinter &printer, bool alwaysAsk)
{
    // Applied before any dialog opens, so the page-setup dialog starts from the last accepted
    // setup rather than the printer's default.
    if (!gPrinterSettings.isEmpty())
        printer.setPageLayout(runPageLayout());
    if (!gPrinterSettings.isEmpty() && !alwaysAsk)
        return true;
    // A cancelled dialog leaves both the stored layout and gPrinterSettings as they were.
    if (!Modal::pageSetup(&printer))
        return false;
    runPageLayout() = printer.pageLayout();
    const QPageLayout &l = runPageLayout();
    // Page size key, orientation and left margin in points, for example "A4;portrait;72"; the
    // fixed US-English locale keeps the decimal point the same on every system.
    gPrinterSettings = QStringLiteral("%1;%2;%3")
                           .arg(l.pageSize().key())
                           .arg(l.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                          : QStringLiteral("portrait"))
                           .arg(QLocale(QLocale::English, QLocale::UnitedStates)
                                    .toString(l.margins(QPageLayout::Point).left()));
    return true;
}

void gCenterOnScreen(QWidget *window) { ScreenFit::fit(window); }

void gShowNotice(const Notice &notice)
{
    switch (notice.box) {
    case Notice::Box::None: return;
    case Notice::Box::Plain: Modal::message(notice.message); return;
    case Notice::Box::Stop:
    // Stop and Caution share one box; only Stop sets its stop flag.
    case Notice::Box::Caution: gShowMsg(notice.box == Notice::Box::Stop, notice.message, notice.explanation); return;
    }
}

bool gIsEnterKey(const QKeyEvent *event)
{
    return event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

QString gKeyText(const QKeyEvent *event)
{
    if (!event)
        return QString();
    switch (event->key()) {
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    default: break;
    }
    const QString t = event->text();
    // Control characters and DEL come from Ctrl combinations or non-text keys, so they give an
    // empty text rather than a key code.
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
        return QString();
    return t.left(1);
}

bool gIsModifierOnly(const QKeyEvent *event)
{
    // A null event tests key 0, which matches no case and gives false.
    switch (event ? event->key() : 0) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

bool gIsShortcut(const QKeyEvent *event)
{
    return event && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

void gDeliverKey(QObject *control, QKeyEvent *event, bool &delivering)
{
    // The flag is raised only while sendEvent runs, which delivers synchronously, so the filter
    // sees the key a second time while the flag is still set.
    delivering = true;
    QCoreApplication::sendEvent(control, event);
    delivering = false;
    // Accepting afterwards stops the held key from travelling on after it has already been
    // delivered.
    event->accept();
}

} // namespace Globals2
