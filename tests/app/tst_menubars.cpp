/*
 * Checks the two menu bars, MenuBar1 and SimpleMenu, first by shape and then by behaviour in real
 * windows. The shape tests flatten each menu into rows of name, text and shortcut and compare them
 * against expected lists. They also check menu roles, which shortcuts each bar holds, and that
 * every MenuBar1 action starts visible and enabled. The behaviour tests put a bar into a
 * QMainWindow and check that key clicks fire the right item. They also check that Quit closes
 * every window and that the Edit items act on the focused line edit.
 */
#include "app/menubars.h"
#include "testlib/testenv.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

namespace {
struct Row {
    // The shortcut is in PortableText form, so an action with no shortcut gives an empty string; a
    // separator's text is replaced by "-" whatever its own text is.
    QString name, text, shortcut;   // shortcut as shown to the user, "-" for a separator
};

// Keeps the menu's own action order, so the expected lists below must match item order, separators
// included.
QList<Row> rowsOf(QMenu *m)
{
    QList<Row> out;
    for (QAction *a : m->actions())
        out << Row{a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                   a->shortcut().toString(QKeySequence::PortableText)};
    return out;
}

// The index selects a top-level title action of the bar; a title must carry no shortcut of its
// own.
void compareMenu(QMenuBar *bar, int index, const QString &name, const QString &title,
                 const QList<Row> &expected)
{
    QAction *titleAction = bar->actions().at(index);
    QCOMPARE(titleAction->objectName(), name);
    QCOMPARE(titleAction->text(), title);
    QVERIFY(titleAction->shortcut().isEmpty());
    const QList<Row> rows = rowsOf(titleAction->menu());
    // Sizes are compared first so the loop below never indexes past the shorter list.
    QCOMPARE(rows.size(), expected.size());
    // Fields are compared one at a time so a failure reports which field of which row differs.
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].name, expected[i].name);
        QCOMPARE(rows[i].text, expected[i].text);
        QCOMPARE(rows[i].shortcut, expected[i].shortcut);
    }
}
} // namespace

class TestMenuBars : public QObject
{
    Q_OBJECT
private slots:
    void mainBar()
    {
        MenuBar1 bar;
        // Three titles: File, Edit and Help.
        QCOMPARE(bar.actions().size(), 3);
        compareMenu(&bar, 0, "FileMenu", "&File",
                    {{"FileNew", "New", "Ctrl+N"},
                     {"FileOpen", "Open", "Ctrl+O"},
                     {"FileExportCourse", "Export Course", ""},
                     {"FileImportCourse", "Import Course", ""},
                     {"FileBackupDataNow", "Backup Data Now", ""},
                     {"FilePrintSetup", "Print Setup", "Ctrl+Shift+P"},
                     {"FilePrint", "Print...", "Ctrl+P"},
                     {"FileQuit", "&Quit", "Ctrl+Q"}});
        compareMenu(&bar, 1, "EditMenu", "&Edit",
                    {{"EditUndo", "&Undo", "Ctrl+Z"},
                     {"UntitledMenu1", "-", ""},
                     {"EditCut", "Cu&t", "Ctrl+X"},
                     {"EditCopy", "&Copy", "Ctrl+C"},
                     {"EditPaste", "&Paste", "Ctrl+V"},
                     {"EditClear", "&Delete", ""},
                     {"UntitledMenu0", "-", ""},
                     {"EditSelectAll", "Select &All", "Ctrl+A"},
                     {"EditAbout", "About...", ""},
                     {"EditPrefs", "Preferences", ""}});
        compareMenu(&bar, 2, "HelpMenu", "Help",
                    {{"HelpOnlineHelp", "Online Help", ""},
                     {"HelpCheckVersion", "Check Version", ""}});
        // Only the items named here are checked for a role; FileNew stands for the items that must
        // keep NoRole.
        QCOMPARE(bar.item("FileQuit")->menuRole(), QAction::QuitRole);
        QCOMPARE(bar.item("EditPrefs")->menuRole(), QAction::PreferencesRole);
        QCOMPARE(bar.item("EditAbout")->menuRole(), QAction::AboutRole);
        QCOMPARE(bar.item("FileNew")->menuRole(), QAction::NoRole);
        // findChildren searches recursively, so this covers the title actions as well as every
        // item; the message names the failing action.
        for (QAction *a : bar.findChildren<QAction *>())
            QVERIFY2(a->isVisible() && a->isEnabled(), qPrintable(a->objectName()));
    }

    void smallBar()
    {
        SimpleMenu bar;
        QCOMPARE(bar.actions().size(), 2);
        compareMenu(&bar, 0, "FileMenu", "&File",
                    {{"FileClose", "Close", "Ctrl+W"}, {"FileQuit", "&Quit", "Ctrl+Q"}});
        compareMenu(&bar, 1, "EditMenu", "&Edit",
                    {{"EditUndo", "&Undo", "Ctrl+Z"},
                     {"EditSeparator1", "-", ""},
                     {"EditCut", "Cu&t", "Ctrl+X"},
                     {"EditCopy", "&Copy", "Ctrl+C"},
                     {"EditPaste", "&Paste", "Ctrl+V"},
                     {"EditClear", "&Delete", ""},
                     {"EditSeparator2", "-", ""},
                     {"EditSelectAll", "Select &All", "Ctrl+A"},
                     {"EditAbout", "About...", ""},
                     {"EditPreferences", "Preferences", "Ctrl+/"}});
        // item() gives null for a name the bar does not hold: SimpleMenu has no Help menu and no
        // New item.
        QVERIFY(!bar.item("HelpMenu"));
        QVERIFY(!bar.item("FileNew"));
        // Unlike MenuBar1, whose About item has AboutRole.
        QCOMPARE(bar.item("EditAbout")->menuRole(), QAction::ApplicationSpecificRole);
    }

    void shortcutsBelongToOneBar()
    {
        MenuBar1 big;
        SimpleMenu small;
        // Each matching action adds 1 when it is in the big bar and 10 when it is in the small
        // one. For example, 10 means one action in the small bar only, and 11 would mean one
        // action in each bar.
        auto owners = [&](const QString &keys) {
            int n = 0;
            // The casts give both pointers one type so they can form a single initializer list.
            for (QMenuBar *bar : {static_cast<QMenuBar *>(&big), static_cast<QMenuBar *>(&small)})
                for (QAction *a : bar->findChildren<QAction *>())
                    if (a->shortcut() == QKeySequence(keys))
                        n += bar == &big ? 1 : 10;
            return n;
        };
        QCOMPARE(owners("Ctrl+W"), 10);
        QCOMPARE(owners("Ctrl+N"), 1);
        QCOMPARE(owners("Ctrl+O"), 1);
        QCOMPARE(owners("Ctrl+P"), 1);
        QCOMPARE(owners("Ctrl+Shift+P"), 1);
        QCOMPARE(owners("Ctrl+/"), 10);
    }

    void eachWindowGetsItsOwnBar()
    {
        QMainWindow w1, w2;
        auto *b1 = new MenuBar1(&w1);
        auto *b2 = new MenuBar1(&w2);
        w1.setMenuBar(b1);
        w2.setMenuBar(b2);
        // If the two windows shared actions, this would also disable b2's item.
        b1->item("FilePrint")->setEnabled(false);   // a window's own state stays its own
        QVERIFY(b2->item("FilePrint")->isEnabled());
        // A single FilePrint under w1 shows that the bar did not create duplicate actions.
        QCOMPARE(w1.findChildren<QAction *>("FilePrint").size(), 1);
        QCOMPARE(b1->menu("FileMenu")->actions().size(), 8);
    }

    void shortcutsTriggerTheirItems_data()
    {
        // The key and the modifiers are stored as ints and cast back to Qt types when fetched.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "FileNew";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "FileOpen";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << "FilePrint";
        QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                      << "FilePrintSetup";
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "EditUndo";
    }
    void shortcutsTriggerTheirItems()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        QMainWindow w;
        auto *bar = new MenuBar1(&w);
        w.setMenuBar(bar);
        w.setCentralWidget(new QWidget(&w));
        w.show();
        // Key events only reach the window's shortcuts once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QStringList triggered;
        // Every action is recorded, so a shortcut that fires a second item fails the exact-list
        // comparison.
        for (QAction *a : bar->findChildren<QAction *>())
            connect(a, &QAction::triggered, &w, [&triggered, a] { triggered << a->objectName(); });
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triggered, QStringList{item});
    }

    void quitClosesEveryWindow()
    {
        QMainWindow a, b;
        auto *bar = new SimpleMenu(&a);
        a.setMenuBar(bar);
        a.show();
        b.show();
        // Window b has no bar of its own, so hiding it shows that Quit reaches beyond its own
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        bar->item("FileQuit")->trigger();
        // Polled, because the windows may close after control returns from trigger().
        QTRY_VERIFY(!a.isVisible() && !b.isVisible());
    }

    void editItemsActOnFocusedField()
    {
        QMainWindow w;
        auto *bar = new SimpleMenu(&w);
        w.setMenuBar(bar);
        auto *field = new QLineEdit("Par 72", &w);
        w.setCentralWidget(field);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        field->setFocus();
        // Focus can change after setFocus returns, hence the polling compare.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        bar->item("EditSelectAll")->trigger();
        QCOMPARE(field->selectedText(), QString("Par 72"));
        // Clear deletes the selection that Select All just made, leaving the field empty.
        bar->item("EditClear")->trigger();
        QCOMPARE(field->text(), QString());
    }
};

TOLVANE_TEST_MAIN(TestMenuBars)
#include "tst_menubars.moc"
