#pragma once
// The program's two menu bars. Every window that carries a bar builds its own copy here, so
// all bars of a kind have the same menus, items, captions, access keys, order and shortcuts:
//
//     auto *bar = new MenuBar1(this);
//     setMenuBar(bar);
//     connect(bar->item("FileNew"), &QAction::triggered, this, &mainScrn::_FileNew_Action);
//
// Every menu and item carries its name as objectName (the menus as QMenu, the items and the
// separators as QAction), so `item()` or `findChild<QAction *>("FilePrint")` finds it.
// The bars hold no handling of their own, except for the items no window of the program
// handles: Quit closes every window (each asks its own save question), and Cut, Copy, Paste,
// Delete and Select All act on the text field that has the keyboard focus.

#include <QMenuBar>

class QAction;
class QMenu;

class MenuBarBase : public QMenuBar
{
    Q_OBJECT
public:
    // The item (or menu title action) of this bar with that name; nullptr when there is none.
    QAction *item(const QString &name) const;
    // The menu with that name ("FileMenu", "EditMenu", "HelpMenu"); nullptr when there is none.
    QMenu *menu(const QString &name) const;

protected:
    explicit MenuBarBase(QWidget *parent);
    QMenu *addNamedMenu(const QString &name, const QString &text);
    // `shortcut` in the notation of the item tables ("Cmd+N"; Cmd is Ctrl here), "" for none.
    QAction *addItem(const QString &menuName, const QString &name, const QString &text,
                     const QString &shortcut, int role = 0);
    QAction *addSeparator(const QString &menuName, const QString &name);
    void connectPlatformItems();
};

// The main bar: File, Edit and Help. Carried by the main window and the large working windows.
class MenuBar1 : public MenuBarBase
{
    Q_OBJECT
public:
    explicit MenuBar1(QWidget *parent = nullptr);
    void Untitled0();   // File
    void Untitled1();   // Edit
    void Untitled2();   // Help
};

// The small bar: File and Edit. Carried by the report and roster windows.
class SimpleMenu : public MenuBarBase
{
    Q_OBJECT
public:
    explicit SimpleMenu(QWidget *parent = nullptr);
    void Untitled0();   // File
    void Untitled1();   // Edit
};

namespace MenuBars {
// Translates the tables' notation ("Cmd+Shift+P", "Cmd+/") to a key sequence; "" gives none.
QKeySequence shortcutFor(const QString &notation);
// What the platform-handled Edit items do on the focused text field.
enum class EditAction { Cut, Copy, Paste, Clear, SelectAll };
bool applyToFocusedText(EditAction action);
} // namespace MenuBars
