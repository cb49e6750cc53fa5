/*
 * Routes every modal prompt through one path. A caller describes a prompt as a Request, and ask
 * either hands it to the handler installed with setHandler or shows the matching Qt dialog in
 * showReal. For questions, ask then reduces any answer outside the offered buttons to the caller's
 * safe button. exec runs the program's own dialogs and, when a handler is installed, shows the
 * dialog without blocking and lets the handler work it. The small wrappers at the end each fill a
 * Request and return the single field their caller needs.
 */
#include "app/modal.h"

#include "ui/mrwmsgbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

namespace Modal {

namespace {
Handler &handlerSlot()
{
    // Starts empty, so isScripted is false and real dialogs are shown until setHandler installs a
    // handler.
    static Handler h;
    return h;
}

Answer showReal(const Request &r)
{
    Answer a;
    switch (r.kind) {
    case Kind::Notice: {
        // The program's own notice box; it gives no answer.
        mrwMsgBox box(r.isStop, r.message, r.explanation, r.parent);
        // Going through exec lets an installed handler see the notice box too.
        exec(&box);
        a.accepted = true;
        a.button = 0;
        break;
    }
    case Kind::Message:
        // The returned box is a temporary, so it is destroyed as soon as the statement ends.
        messageBox(r)->exec();
        a.accepted = true;
        a.button = 0;
        break;
    case Kind::Question: {
        QList<QAbstractButton *> buttons;
        const std::unique_ptr<QMessageBox> box = messageBox(r, &buttons);
        box->exec();
        // A close that pressed no listed button gives -1, which ask then turns into the safe
        // button.
        a.button = int(buttons.indexOf(box->clickedButton()));
        break;
    }
    case Kind::OpenFile:
        a.path = QFileDialog::getOpenFileName(r.parent, r.title, r.directory, r.filter);
        // An empty path means the user cancelled.
        a.accepted = !a.path.isEmpty();
        break;
    case Kind::SaveFile:
        a.path = QFileDialog::getSaveFileName(r.parent, r.title, r.directory, r.filter);
        a.accepted = !a.path.isEmpty();
        break;
    case Kind::ChooseFolder: {
        QFileDialog dlg(r.parent, r.title, r.directory);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        // buttons: the caption of the action button, when the caller names one
        if (!r.buttons.isEmpty())
            dlg.setLabelText(QFileDialog::Accept, r.buttons.first());
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            a.path = dlg.selectedFiles().first();
        a.accepted = !a.path.isEmpty();
        break;
    }
    case Kind::Print: {
        QPrintDialog dlg(r.printer, r.parent);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        a.accepted = dlg.exec() == QDialog::Accepted;
        break;
    }
    case Kind::PageSetup: {
        QPageSetupDialog dlg(r.printer, r.parent);
        a.accepted = dlg.exec() == QDialog::Accepted;
        break;
    }
    case Kind::Color:
        a.color = QColorDialog::getColor(r.color, r.parent, r.title);
        a.accepted = a.color.isValid();
        break;
    case Kind::Dialog:
        // Only a QDialog can be run here; any other widget leaves accepted false.
        if (auto *dlg = qobject_cast<QDialog *>(r.widget))
            a.accepted = dlg->exec() == QDialog::Accepted;
        break;
    }
    return a;
}
} // namespace

std::unique_ptr<QMessageBox> messageBox(const Request &r, QList<QAbstractButton *> *buttonsOut)
{
    auto box = std::make_unique<QMessageBox>(r.parent);
    box->setIcon(r.kind == Kind::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    box->setWindowTitle(r.title.isEmpty() ? QStringLiteral("Tolvane") : r.title);
    box->setText(r.message);
    box->setInformativeText(r.explanation);
    QList<QAbstractButton *> buttons;
    if (r.kind == Kind::Question) {
        // Roles follow position: action, cancel, then the optional third button. Captions beyond
        // the third are not shown.
        const QMessageBox::ButtonRole roles[] = {QMessageBox::AcceptRole, QMessageBox::RejectRole,
                                                 QMessageBox::DestructiveRole};
        for (int i = 0; i < r.buttons.size() && i < 3; ++i)
            buttons << box->addButton(r.buttons.at(i), roles[i]);
        if (!buttons.isEmpty())
            box->setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
        // Escape and the close control press the button that changes nothing.
        if (r.safeButton >= 0 && r.safeButton < buttons.size())
            box->setEscapeButton(buttons.at(r.safeButton));
    }
    if (buttonsOut)
        *buttonsOut = buttons;
    return box;
}

void setHandler(Handler handler) { handlerSlot() = std::move(handler); }

bool isScripted() { return static_cast<bool>(handlerSlot()); }

Answer ask(const Request &request)
{
    Answer a;
    if (handlerSlot()) {
        Handler h = handlerSlot(); // the handler may replace itself while it runs
        a = h(request);
    } else {
        a = showReal(request);
    }
    // For example, buttons {"Save", "Cancel"} with safe button 1 and a handler answer of 5 becomes
    // 1, so accepted comes out false.
    if (request.kind == Kind::Question) {
        // Anything but one of the offered buttons is the safe answer.
        if (a.button < 0 || a.button >= request.buttons.size())
            a.button = request.safeButton;
        a.accepted = a.button == kActionButton;
    }
    return a;
}

int exec(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (!handlerSlot())
        return dialog->exec();
    // The handler may delete the dialog; the guarded pointer becomes null when it does, which is
    // then read as Rejected.
    QPointer<QDialog> guard(dialog);
    // Preset so that a dialog closed by the handler without accepting reads as Rejected.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    // Lets the dialog finish showing and laying out before the handler inspects or drives it.
    QApplication::processEvents();
    Request r;
    r.kind = Kind::Dialog;
    r.name = dialog->objectName();
    r.title = dialog->windowTitle();
    r.widget = dialog;
    Handler h = handlerSlot();
    h(r);
    if (!guard)
        return QDialog::Rejected;
    // A dialog the handler left open is rejected, so no dialog stays on screen after exec returns.
    if (guard->isVisible())
        guard->reject();
    return guard->result();
}

void message(const QString &text, QWidget *parent)
{
    Request r;
    r.kind = Kind::Message;
    r.message = text;
    r.parent = parent;
    ask(r);
}

int question(const QString &message, const QString &explanation, const QStringList &buttons, int safeButton,
             QWidget *parent)
{
    Request r;
    r.kind = Kind::Question;
    r.message = message;
    r.explanation = explanation;
    r.buttons = buttons;
    r.safeButton = safeButton;
    r.parent = parent;
    // The index returned has already been reduced to an offered button or the safe one.
    return ask(r).button;
}

QString openFile(const QString &title, const QString &directory, const QString &filter, QWidget *parent)
{
    Request r;
    r.kind = Kind::OpenFile;
    r.title = title;
    r.directory = directory;
    r.filter = filter;
    r.parent = parent;
    const Answer a = ask(r);
    return a.accepted ? a.path : QString();
}

QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter, QWidget *parent)
{
    Request r;
    r.kind = Kind::SaveFile;
    r.title = title;
    // The suggested path goes in the directory argument, which may also carry a file name to
    // preset.
    r.directory = suggestedPath;
    r.filter = filter;
    r.parent = parent;
    const Answer a = ask(r);
    return a.accepted ? a.path : QString();
}

QString chooseFolder(const QString &title, const QString &directory, QWidget *parent)
{
    Request r;
    r.kind = Kind::ChooseFolder;
    r.title = title;
    r.directory = directory;
    r.parent = parent;
    const Answer a = ask(r);
    return a.accepted ? a.path : QString();
}

bool printDialog(QPrinter *printer, QWidget *parent)
{
    Request r;
    r.kind = Kind::Print;
    r.printer = printer;
    r.parent = parent;
    return ask(r).accepted;
}

bool pageSetup(QPrinter *printer, QWidget *parent)
{
    Request r;
    r.kind = Kind::PageSetup;
    r.printer = printer;
    r.parent = parent;
    return ask(r).accepted;
}

QColor chooseColor(const QColor &initial, const QString &title, QWidget *parent)
{
    Request r;
    r.kind = Kind::Color;
    r.color = initial;
    r.title = title;
    r.parent = parent;
    const Answer a = ask(r);
    // On cancel this returns an invalid QColor.
    return a.accepted ? a.color : QColor();
}

} // namespace Modal
