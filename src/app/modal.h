#pragma once
// Every modal prompt of the program goes through this seam: notice boxes, questions,
// plain message boxes, file / folder / print / page-setup / colour dialogs and the
// program's own modal windows (choosers, date picker, error reporter ...).
// With no handler installed the real dialog is shown. Tests install a handler that
// answers scripted values and reads the texts that would have been shown.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAbstractButton;
class QDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace Modal {

enum class Kind {
    Notice,       // the program's notice box (stop or caution icon, message, explanation)
    Question,     // two- or three-button question
    Message,      // plain system message box
    OpenFile,     // open-file dialog
    SaveFile,     // save-file dialog
    ChooseFolder, // folder selection
    Print,        // print dialog (copies, page range)
    PageSetup,    // page-setup dialog
    Color,        // system colour picker
    Dialog        // one of the program's own modal windows
};

// Question buttons, in the order of Request::buttons.
constexpr int kActionButton = 0;
constexpr int kCancelButton = 1;
constexpr int kAlternateButton = 2;
// A question closed without a button: Escape, the window's close control. It is answered with
// the question's safeButton, never passed on.
constexpr int kDismissed = -1;

struct Request {
    Kind kind = Kind::Message;
    QString name;            // objectName of an own dialog, or a tag naming the prompt
    QString title;
    QString message;
    QString explanation;
    QStringList buttons;     // Question: action, cancel[, alternate] captions in that order;
                             // ChooseFolder: the caption of the action button (optional)
    int safeButton = kCancelButton; // Question: the button whose choice changes nothing, the
                                    // answer to Escape and to the close control
    bool isStop = false;     // Notice: stop icon (true) or caution icon (false)
    QString directory;       // file dialogs: starting folder, or suggested file path
    QString filter;          // file dialogs: name filter
    QColor color;            // Color: the colour shown first
    QPrinter *printer = nullptr; // Print / PageSetup: the printer being set up
    QWidget *widget = nullptr;   // Dialog: the live window (shown, not modal, while the handler runs)
    QWidget *parent = nullptr;
};

struct Answer {
    int button = 1;          // Question: 0 action, 1 cancel, 2 alternate, kDismissed
    bool accepted = false;   // files, folders, print, page setup, colour, own dialogs
    QString path;            // files and folders
    QColor color;            // Color
};

using Handler = std::function<Answer(const Request &)>;

// Installs the handler that answers every prompt from now on; an empty handler restores the real dialogs.
void setHandler(Handler handler);
bool isScripted();

// Shows the prompt (or asks the handler) and returns the answer. A question answered with no
// button it offers (dismissed) gets its safeButton.
Answer ask(const Request &request);

// The message box a question or a plain message is shown in, made as the real prompt makes it
// and not yet shown; `buttons` (when given) receives a question's buttons in the order of
// Request::buttons. Tests look at it as the user and assistive technology meet it.
std::unique_ptr<QMessageBox> messageBox(const Request &request, QList<QAbstractButton *> *buttons = nullptr);

// Runs one of the program's own modal windows. Returns QDialog::Accepted or QDialog::Rejected.
// Scripted: the window is shown without blocking, the handler drives it, and a window the
// handler left open is rejected.
int exec(QDialog *dialog);

// Short forms.
void message(const QString &text, QWidget *parent = nullptr);
// `safeButton`: what Escape and the close control answer, the choice that changes nothing.
int question(const QString &message, const QString &explanation, const QStringList &buttons, int safeButton,
             QWidget *parent = nullptr);
QString openFile(const QString &title, const QString &directory, const QString &filter,
                 QWidget *parent = nullptr);
QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter,
                 QWidget *parent = nullptr);
QString chooseFolder(const QString &title, const QString &directory, QWidget *parent = nullptr);
bool printDialog(QPrinter *printer, QWidget *parent = nullptr);
bool pageSetup(QPrinter *printer, QWidget *parent = nullptr);
// Returns an invalid colour when the user cancelled.
QColor chooseColor(const QColor &initial, const QString &title, QWidget *parent = nullptr);

} // namespace Modal
