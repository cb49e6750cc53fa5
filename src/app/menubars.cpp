/*
 * Builds the program's menu bars from item tables and wires the items that no window handles
 * itself. Each menu and action gets its name as objectName, so the bar's lookups and the windows'
 * connections find them with a search by name. The tables give shortcuts in a "Cmd+" notation,
 * which shortcutFor turns into Qt key sequences. The edit items act on whichever text widget has
 * focus, worked out at the moment the item fires.
 */
#include "app/menubars.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace MenuBars {

QKeySequence shortcutFor(const QString &notation)
{
    if (notation.isEmpty())
        return QKeySequence();
    QString s = notation;
    // "Cmd+Shift+P" becomes "Ctrl+Shift+P", which PortableText parses the same way on every
    // platform.
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(s, QKeySequence::PortableText);
}

bool applyToFocusedText(EditAction action)
{
    QWidget *w = QApplication::focusWidget();
    // An editable combo box's text lives in its line edit; for a non-editable one this gives null,
    // and the function returns false.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        w = combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        // Select All works on the spin box itself; the other actions go to its inner line edit.
        if (action == EditAction::SelectAll) {
            spin->selectAll();
            return true;
        }
        w = spin->findChild<QLineEdit *>();
    }
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        switch (action) {
        case EditAction::Cut: le->cut(); break;
        case EditAction::Copy: le->copy(); break;
        case EditAction::Paste: le->paste(); break;
        // QLineEdit::del removes the selection, or the character right of the cursor when nothing
        // is selected.
        case EditAction::Clear: le->del(); break;
        case EditAction::SelectAll: le->selectAll(); break;
        }
        return true;
    }
    auto apply = [action](auto *edit) {
        switch (action) {
        case EditAction::Cut: edit->cut(); break;
        case EditAction::Copy: edit->copy(); break;
        case EditAction::Paste: edit->paste(); break;
        // Delete removes only selected text and does nothing in a read-only editor; the other
        // actions are left to the editor.
        case EditAction::Clear: if (!edit->isReadOnly()) edit->textCursor().removeSelectedText(); break;
        case EditAction::SelectAll: edit->selectAll(); break;
        }
    };
    if (auto *te = qobject_cast<QTextEdit *>(w)) {
        apply(te);
        return true;
    }
    if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        apply(pe);
        return true;
    }
    // Focus is not on a text widget, so nothing was done.
    return false;
}

} // namespace MenuBars

MenuBarBase::MenuBarBase(QWidget *parent) : QMenuBar(parent) {}

QAction *MenuBarBase::item(const QString &name) const
{
    // The search is recursive, so it reaches actions that are owned by the menus and not by the
    // bar. When two actions share a name, the first one found wins.
    const QList<QAction *> all = findChildren<QAction *>(name);
    return all.isEmpty() ? nullptr : all.first();
}

QMenu *MenuBarBase::menu(const QString &name) const
{
    // Menus are direct children of the bar, so a shallow search is enough and cannot pick up a
    // nested object with the same name.
    return findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
}

QMenu *MenuBarBase::addNamedMenu(const QString &name, const QString &text)
{
    auto *m = new QMenu(text, this);
    m->setObjectName(name);
    // The title action gets the same name, so item() can find the menu's entry in the bar as well.
    m->menuAction()->setObjectName(name);
    addMenu(m);
    return m;
}

QAction *MenuBarBase::addItem(const QString &menuName, const QString &name, const QString &text,
                              const QString &shortcut, int role)
{
    QMenu *m = menu(menuName);
    // Parenting the action to its menu keeps it in the tree that item() searches.
    auto *a = new QAction(text, m);
    a->setObjectName(name);
    a->setShortcut(MenuBars::shortcutFor(shortcut));
    // The role is passed as an int and cast here; the default 0 is QAction::NoRole.
    a->setMenuRole(static_cast<QAction::MenuRole>(role));
    a->setVisible(true);
    a->setEnabled(true);
    m->addAction(a);
    return a;
}

QAction *MenuBarBase::addSeparator(const QString &menuName, const QString &name)
{
    QMenu *m = menu(menuName);
    auto *a = new QAction(m);
    a->setObjectName(name);
    a->setSeparator(true);
    m->addAction(a);
    return a;
}

void MenuBarBase::connectPlatformItems()
{
    using MenuBars::EditAction;
    // No window handles these; they do what the desktop does with them elsewhere.
    if (QAction *quit = item(QStringLiteral("FileQuit")))
        connect(quit, &QAction::triggered, qApp, [] { QApplication::closeAllWindows(); },
                Qt::QueuedConnection);
    // Lambdas cannot capture structured bindings before C++20, so the loop below copies the action
    // into an init-capture.
    const std::pair<const char *, EditAction> edits[] = {
        {"EditCut", EditAction::Cut},     {"EditCopy", EditAction::Copy},
        {"EditPaste", EditAction::Paste}, {"EditClear", EditAction::Clear},
        {"EditSelectAll", EditAction::SelectAll}};
    for (const auto &[name, action] : edits)
        if (QAction *a = item(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, [action = action] { MenuBars::applyToFocusedText(action); });
}

// --- MenuBar1 -----------------------------------------------------------------------------------

MenuBar1::MenuBar1(QWidget *parent) : MenuBarBase(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // The menus are added in bar order (File, Edit, Help), and all of them must exist before
    // connectPlatformItems looks up its items by name.
    Untitled0();
    Untitled1();
    Untitled2();
    connectPlatformItems();
}

void MenuBar1::Untitled0()
{
    const QString m = QStringLiteral("FileMenu");
    addNamedMenu(m, QStringLiteral("&File"));
    addItem(m, QStringLiteral("FileNew"), QStringLiteral("New"), QStringLiteral("Cmd+N"));
    addItem(m, QStringLiteral("FileOpen"), QStringLiteral("Open"), QStringLiteral("Cmd+O"));
    addItem(m, QStringLiteral("FileExportCourse"), QStringLiteral("Export Course"), QString());
    addItem(m, QStringLiteral("FileImportCourse"), QStringLiteral("Import Course"), QString());
    addItem(m, QStringLiteral("FileBackupDataNow"), QStringLiteral("Backup Data Now"), QString());
    addItem(m, QStringLiteral("FilePrintSetup"), QStringLiteral("Print Setup"), QStringLiteral("Cmd+Shift+P"));
    addItem(m, QStringLiteral("FilePrint"), QStringLiteral("Print..."), QStringLiteral("Cmd+P"));
    addItem(m, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"), QAction::QuitRole);
}

void MenuBar1::Untitled1()
{
    const QString m = QStringLiteral("EditMenu");
    addNamedMenu(m, QStringLiteral("&Edit"));
    addItem(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    addSeparator(m, QStringLiteral("UntitledMenu1"));
    addItem(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    addItem(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    addItem(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    addItem(m, QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString());
    addSeparator(m, QStringLiteral("UntitledMenu0"));
    addItem(m, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Cmd+A"));
    addItem(m, QStringLiteral("EditAbout"), QStringLiteral("About..."), QString(), QAction::AboutRole);
    addItem(m, QStringLiteral("EditPrefs"), QStringLiteral("Preferences"), QString(), QAction::PreferencesRole);
}

void MenuBar1::Untitled2()
{
    const QString m = QStringLiteral("HelpMenu");
    addNamedMenu(m, QStringLiteral("Help"));
    addItem(m, QStringLiteral("HelpOnlineHelp"), QStringLiteral("Online Help"), QString());
    addItem(m, QStringLiteral("HelpCheckVersion"), QStringLiteral("Check Version"), QString());
}

// --- SimpleMenu ---------------------------------------------------------------------------------

SimpleMenu::SimpleMenu(QWidget *parent) : MenuBarBase(parent)
{
    setObjectName(QStringLiteral("SimpleMenu"));
    Untitled0();
    Untitled1();
    connectPlatformItems();
    // Nothing in the report and roster windows shows the About or Preferences windows.
    item(QStringLiteral("EditAbout"))->setEnabled(false);
    item(QStringLiteral("EditPreferences"))->setEnabled(false);
}

void SimpleMenu::Untitled0()
{
    const QString m = QStringLiteral("FileMenu");
    addNamedMenu(m, QStringLiteral("&File"));
    addItem(m, QStringLiteral("FileClose"), QStringLiteral("Close"), QStringLiteral("Cmd+W"));
    addItem(m, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"), QAction::QuitRole);
}

void SimpleMenu::Untitled1()
{
    const QString m = QStringLiteral("EditMenu");
    addNamedMenu(m, QStringLiteral("&Edit"));
    addItem(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    addSeparator(m, QStringLiteral("EditSeparator1"));
    addItem(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    addItem(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    addItem(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    addItem(m, QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString());
    addSeparator(m, QStringLiteral("EditSeparator2"));
    addItem(m, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Cmd+A"));
    // Unlike MenuBar1, About here has ApplicationSpecificRole, so the platform leaves it in this
    // Edit menu.
    addItem(m, QStringLiteral("EditAbout"), QStringLiteral("About..."), QString(), QAction::ApplicationSpecificRole);
    addItem(m, QStringLiteral("EditPreferences"), QStringLiteral("Preferences"), QStringLiteral("Cmd+/"),
            QAction::PreferencesRole);
}
