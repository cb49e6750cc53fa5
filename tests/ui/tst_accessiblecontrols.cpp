// The program's own painted controls as assistive technology and the keyboard meet them: each is
// a push button (or a check box with its state) named by its caption or by what its picture
// does, Tab reaches it, it shows a focus frame, and Space presses it like a click.

#include "app/globals2.h"
#include "app/screenfit.h"
#include "courses/courseinfoctr.h"
#include "courses/selectcolorscrn.h"
#include "courses/teelist.h"
#include "events/eventscrn.h"
#include "events/openeventscrn.h"
#include "golfers/persdatactr.h"
#include "mainwindow/mainscrn.h"
#include "help/helpscrn2.h"
#include "printing/getrowheadings.h"
#include "printing/whattoprintscrn.h"
#include "reports/indivreportscrn.h"
#include "reports/indivytdscrn.h"
#include "results/eventreportscrn.h"
#include "results/getsbfpointsscrn.h"
#include "results/tmpresultsscrn.h"
#include "scorecard/scorecard.h"
#include "settings/backupdlog.h"
#include "settings/prefscrn.h"
#include "store/dbctrlgui.h"
#include "support/checkversscrn.h"
#include "store/opendbscrn.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
// after the test framework, whose checks it uses
#include "results/resultsfixture.h"
#include "testlib/windows.h"
#include "ui/mrwcheckbox.h"
#include "ui/mrwmsgbox.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/okcancelctr.h"
#include "ui/picturebutton.h"
#include "ui/printinglb.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

// One control under test: `window` owns the top-level widget and, through Qt's parent chain, the
// control; `presses` reads a counter that the control's click signal raises.
struct Made {
    std::unique_ptr<QWidget> window;
    QWidget *control = nullptr;
    std::function<int()> presses;   // how often the control's click has been delivered
};

// Builds the control named by `kind` in a window whose first child is a line edit, so the focus
// can start away from the control and Tab has to reach it. Each branch connects the control's own
// click signal to the shared counter. A kind with no branch leaves `control` null, which
// controls() rejects.
Made make(const QString &kind)
{
    Made m;
    // Shared, so the connected lambdas and `presses` read and raise the same int, which outlives
    // this function.
    auto counter = std::make_shared<int>(0);
    m.presses = [counter] { return *counter; };
    if (kind == QLatin1String("swatch")) {
        // The colour picker is the window itself: its single instance is handed to `window`, which
        // deletes it when the Made goes.
        SelectColorScrn *picker = SelectColorScrn::instance();
        m.window.reset(picker);
        new QLineEdit(picker);   // where the focus starts
        // The swatch at the position of "Red" in the colour names, the name controls_data expects
        // for it.
        m.control = picker->swatch(int(Globals2::gColorDesc.indexOf(QStringLiteral("Red"))));
        // A swatch's click is seen through the picker's accepted signal, so the first press also
        // closes the picker, which is why controls() stops after it.
        QObject::connect(picker, &QDialog::accepted, [counter] { ++*counter; });
        return m;
    }
    m.window = std::make_unique<QWidget>();
    m.window->resize(500, 200);
    new QLineEdit(m.window.get());
    if (kind == QLatin1String("button")) {
        auto *b = new newMRWBtn(m.window.get());
        b->setGeometry(10, 40, 128, 30);
        b->setCaption(QStringLiteral("Continue"), false);
        // The handler runs the button's own mouse-up step before counting.
        QObject::connect(b, &newMRWBtn::MouseUp, [b, counter] { b->hndlMouseUp(); ++*counter; });
        m.control = b;
    } else if (kind == QLatin1String("ok") || kind == QLatin1String("cancel")) {
        auto *strip = new OK_CancelCtr(m.window.get());
        strip->positionMe(10, 40, QStringLiteral("Done"), QStringLiteral("Cancel"));
        // The strip has a signal for each half; only the half under test is counted, and its
        // button becomes the control.
        QObject::connect(strip, kind == QLatin1String("ok") ? &OK_CancelCtr::OKClicked : &OK_CancelCtr::CancelClicked,
                         [counter] { ++*counter; });
        m.control = kind == QLatin1String("ok") ? strip->myOKBtn() : strip->myCancelBtn();
    } else if (kind == QLatin1String("check")) {
        auto *box = new mrwCheckBox(m.window.get());
        box->setGeometry(10, 40, 300, 24);
        // The caption set here is what controls_data expects as the accessible name.
        box->myText = QStringLiteral("Do not check for missing scores");
        QObject::connect(box, &mrwCheckBox::MouseUp, [counter] { ++*counter; });
        m.control = box;
    } else if (kind == QLatin1String("plus") || kind == QLatin1String("minus")) {
        auto *strip = new newPlus_MinusCtr(m.window.get());
        strip->move(10, 40);
        strip->setItemName(QStringLiteral("golfer"));
        // As with the OK/Cancel strip, only the chosen half counts and its canvas is the control;
        // with the item name "golfer" the data rows expect "Add golfer" and "Remove golfer".
        QObject::connect(strip, kind == QLatin1String("plus") ? &newPlus_MinusCtr::plusPressed
                                                              : &newPlus_MinusCtr::minusPressed,
                         [counter] { ++*counter; });
        m.control = kind == QLatin1String("plus") ? strip->plusCnv() : strip->minusCnv();
    } else if (kind == QLatin1String("picture")) {
        // The second callable counts presses; the text of the third is the name controls_data
        // expects.
        m.control = new PictureButton([] { return nullptr; }, [counter] { ++*counter; },
                                      [] { return QStringLiteral("Score card of group 3"); }, m.window.get());
        m.control->setGeometry(10, 40, 24, 20);
    }
    return m;
}

// Presses Tab on whatever has the focus until `target` has it, at most `maxTabs` times. False when
// no widget has the focus to start from, or when the target is not reached, as for a control 41
// stops away with the default of 40.
bool tabTo(QWidget *target, int maxTabs = 40)
{
    for (int i = 0; i < maxTabs && !target->hasFocus(); ++i) {
        QWidget *from = QApplication::focusWidget();
        if (!from)
            return false;
        QTest::keyClick(from, Qt::Key_Tab);
    }
    return target->hasFocus();
}

// The control's painted look, compared before and after it takes the focus to see the focus frame.
QImage look(QWidget *w) { return w->grab().toImage(); }

// Every push button below `iface` in the accessibility tree, by name.
void collectButtons(QAccessibleInterface *iface, QStringList &names, int depth = 0)
{
    // The depth cap keeps the walk bounded.
    if (!iface || depth > 30)
        return;
    // Invisible buttons are skipped, so a hidden page's buttons do not count as listed.
    if (iface->role() == QAccessible::Button && !iface->state().invisible)
        names << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i)
        collectButtons(iface->child(i), names, depth + 1);
}

// What a screen reader announces a field as: its name or, for a popup (named by its value on
// this platform), the label it is labelled by, without the colon.
QString announcedAs(QWidget *field)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    // Anything but a popup is announced by its own name.
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    const auto labels = iface->relations(QAccessible::Label);
    // No label or several labels give a text such as "0 labels", which never equals an expected
    // name and shows the count in the failure.
    if (labels.size() != 1)
        return QStringLiteral("%1 labels").arg(labels.size());
    QString name = labels.first().first->text(QAccessible::Name);
    // "Course Name:" becomes "Course Name".
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}


// The roles of the controls a screen reader announces by name: what a user presses, ticks,
// chooses, edits or reads a value from.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::Link:
        return true;
    // Static text, frames, separators and windows fall here and are not checked for names.
    default:
        return false;
    }
}

// A control's name as a screen reader finds it: its own, or that of the label it is labelled by
// (a popup's own name is its value on this platform).
QString spokenName(QAccessibleInterface *iface)
{
    QString name = iface->text(QAccessible::Name).trimmed();
    // A popup takes its label's name whenever that label has one; other controls only when their
    // own name is blank. With no label, or a blank one, the control's own name is kept, possibly
    // empty.
    if (iface->role() == QAccessible::ComboBox || name.isEmpty()) {
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty() && !labels.first().first->text(QAccessible::Name).trimmed().isEmpty())
            name = labels.first().first->text(QAccessible::Name).trimmed();
    }
    return name;
}

QString describe(QAccessibleInterface *iface)
{
    // Builds a line for failure messages: the role's enum key, the object name of the nearest
    // named object up the parent chain (empty when none has one), and the class name, or "-" for
    // an interface with no object.
    QObject *o = iface->object();
    QString path;
    for (QObject *p = o; p; p = p->parent())
        if (!p->objectName().isEmpty()) {
            path = p->objectName();
            break;
        }
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
             path, o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("-"));
}

// Every interface below `iface`. The rows and cells of lists and tables and a popup's list are
// their contents, not controls of their own: not walked.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    // The depth cap bounds the walk. The root is added first, so index 0 is always `iface` itself,
    // which callers skip when looking for windows inside.
    if (!iface || depth > 40)
        return;
    out << iface;
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree
        || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

// Every control of the window announced without a name, and every part of it announced as a
// window or dialog of its own.
QStringList unnamedIn(QWidget *window)
{
    QList<QAccessibleInterface *> parts;
    collect(QAccessible::queryAccessibleInterface(window), parts);
    QStringList found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QAccessible::Role role = parts.at(i)->role();
        // Index 0 is the window being checked, which may of course be a window.
        if (i > 0 && (role == QAccessible::Window || role == QAccessible::Dialog))
            found << QStringLiteral("a window inside the window: ") + describe(parts.at(i));
        if (isControl(role) && spokenName(parts.at(i)).isEmpty())
            found << describe(parts.at(i));
    }
    return found;
}

QString withoutMnemonic(QString caption)
{
    // A doubled ampersand is parked on \x01 so removing mnemonic markers keeps it: "&Save && Quit"
    // becomes "Save \x01 Quit" and then "Save & Quit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// What is wrong with the buttons of `dialog` as assistive technology meets them: each must be a
// push button (a check box or radio button when it can be ticked) named by its caption, or, with
// no caption, by what it does; and nothing below the dialog may be announced as a window.
QStringList buttonFaults(QWidget *dialog)
{
    QStringList faults;
    // Each button found anywhere below the dialog is checked.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        const QString caption = withoutMnemonic(b->text());
        const QString name = iface->text(QAccessible::Name);
        // A checkable button may have any role but a window; every other button must be announced
        // as a push button.
        const bool ownRole = b->isCheckable() ? iface->role() != QAccessible::Window
                                              : iface->role() == QAccessible::Button;
        // A blank name always fails; with a caption, the name must equal it once the mnemonic is
        // removed, while a button without a caption passes with any non-blank name.
        if (!ownRole || name.trimmed().isEmpty() || (!caption.isEmpty() && name != caption))
            faults << QStringLiteral("%1 \"%2\": %3 \"%4\"")
                          .arg(QString::fromLatin1(b->metaObject()->className()), caption,
                               QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
                               name);
    }
    QList<QAccessibleInterface *> parts;
    collect(QAccessible::queryAccessibleInterface(dialog), parts);
    // From index 1, as index 0 is the dialog itself.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i)->role() == QAccessible::Window || parts.at(i)->role() == QAccessible::Dialog)
            faults << QStringLiteral("a window inside the dialog: ") + describe(parts.at(i));
    return faults;
}
} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT
private slots:
    // The windows a test left open (the test's own are gone by now) and the databases; the main
    // window goes without its save question.
    void cleanup()
    {
        // Deleted outright rather than closed, so no save question comes up; with no main window
        // existing() gives null and the delete does nothing.
        delete mainScrn::existing();
        TestSupport::closeEverything();
    }

    void controls_data()
    {
        // The role travels as an int and is compared with the interface's role cast the same way.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("picture push button") << "button" << int(QAccessible::Button) << "Continue";
        QTest::newRow("OK of the OK/Cancel strip") << "ok" << int(QAccessible::Button) << "Done";
        QTest::newRow("Cancel of the OK/Cancel strip") << "cancel" << int(QAccessible::Button) << "Cancel";
        QTest::newRow("check box") << "check" << int(QAccessible::CheckBox) << "Do not check for missing scores";
        QTest::newRow("plus half") << "plus" << int(QAccessible::Button) << "Add golfer";
        QTest::newRow("minus half") << "minus" << int(QAccessible::Button) << "Remove golfer";
        QTest::newRow("picture button") << "picture" << int(QAccessible::Button) << "Score card of group 3";
        QTest::newRow("colour swatch") << "swatch" << int(QAccessible::Button) << "Red";
    }
    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, name);
        Made m = make(kind);
        QVERIFY(m.control);
        m.window->show();
        m.window->activateWindow();
        // The window must be active before focus changes and key events reach its widgets.
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
        // The focus starts on the line edit each made window has, so the control begins unfocused.
        m.window->findChild<QLineEdit *>()->setFocus();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m.control);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // A control that cannot take the focus could never be reached by Tab.
        QVERIFY(iface->state().focusable);

        // A mouse click leaves the focus where it was; Tab reaches the control and frames it.
        const QImage unfocused = look(m.control);
        QVERIFY(tabTo(m.control));
        QVERIFY(iface->state().focused);
        // The look must differ once focused; that difference is how the focus frame is detected.
        QVERIFY(look(m.control) != unfocused);

        const bool checkBox = role == int(QAccessible::CheckBox);
        QTest::keyPress(m.control, Qt::Key_Space);
        QCOMPARE(m.presses(), 0);   // the click ends when the key is let go
        QTest::keyRelease(m.control, Qt::Key_Space);
        QCOMPARE(m.presses(), 1);
        // Only a check box has a state to check; after one press it is ticked.
        if (checkBox)
            QVERIFY(iface->state().checked);

        // The press action of assistive technology is a click as well.
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        // A check box offers the toggle action, every other control the press action.
        const QString action = checkBox ? QAccessibleActionInterface::toggleAction()
                                        : QAccessibleActionInterface::pressAction();
        QVERIFY(actions->actionNames().contains(action));
        if (kind == QLatin1String("swatch"))
            return;   // the first click closed the picker
        // A second click through the action interface raises the count to 2 and unticks a check
        // box again.
        actions->doAction(action);
        QCOMPARE(m.presses(), 2);
        if (checkBox)
            QVERIFY(!iface->state().checked);
    }

    // Return presses the focused button only when it is the window's default, and never twice.
    void returnOnTheDefaultButton()
    {
        // Two separate windows; only the first is shown, and each key click goes straight to its
        // control.
        Made m = make(QStringLiteral("ok"));
        Made other = make(QStringLiteral("button"));
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        // One Return on the strip's OK counts exactly once.
        QTest::keyClick(m.control, Qt::Key_Return);
        QCOMPARE(m.presses(), 1);
        // The plain button is not a default, so Return leaves its count at 0.
        QTest::keyClick(other.control, Qt::Key_Return);
        QCOMPARE(other.presses(), 0);
    }

    // A check box in a group that is checked ignores Space as it ignores a click.
    void checkedGroupMemberIgnoresSpace()
    {
        QWidget host;
        auto *a = new mrwCheckBox(&host);
        auto *b = new mrwCheckBox(&host);
        // Each box names the other as its group.
        a->myGroup = {b};
        a->groupTotal = 1;
        b->myGroup = {a};
        b->groupTotal = 1;
        QSignalSpy ups(a, &mrwCheckBox::MouseUp);
        // The first Space ticks a and leaves b clear.
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(a->value && !b->value);
        // Space on the ticked a changes nothing and raises no second MouseUp.
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(a->value);
        QCOMPARE(ups.count(), 1);
        // Space on b moves the tick from a to b.
        QTest::keyClick(b, Qt::Key_Space);
        QVERIFY(!a->value && b->value);
    }

    // The main window's activity buttons are listed as push buttons, and Tab reaches them.
    void mainWindowButtons()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Access_2026")));
        // Prompts raised while the window opens are answered and counted by this object rather
        // than by the run-wide default handler.
        TestSupport::Prompts prompts;
        mainScrn *w = TestSupport::openMainWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(iface->role(), QAccessible::Window);
        QStringList buttons;
        // The names of visible push buttons anywhere under the window; a failure lists them joined
        // by "|".
        collectButtons(iface, buttons);
        for (const char *caption : {"Events", "Full Report", "Preferences"})
            QVERIFY2(buttons.contains(QLatin1String(caption)), qPrintable(buttons.join(QLatin1Char('|'))));

        // tabTo needs a focused widget to press Tab on; one Tab on the window gives it one when
        // nothing has the focus yet.
        if (!QApplication::focusWidget())
            QTest::keyClick(w, Qt::Key_Tab);
        QWidget *events = nullptr;
        // The Events button is found by its caption among the window's newMRWBtn children.
        for (QWidget *c : w->findChildren<QWidget *>())
            if (auto *b = qobject_cast<newMRWBtn *>(c); b && b->myCaption == QLatin1String("Events"))
                events = b;
        QVERIFY(events);
        // Up to 80 Tabs, as the main window has far more focus stops than the windows make()
        // builds.
        QVERIFY(tabTo(events, 80));
        TestSupport::closeEverything();
    }


    // No control of a league day's windows is announced without a name, and no part of a window
    // is announced as a window of its own. `reached` names a few controls the walk must meet, so
    // a window whose content assistive technology cannot reach fails too.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("reached");
        // Each row names the window and the spoken names the walk must meet in it.
        const auto row = [](const char *window, QStringList reached) { QTest::newRow(window) << window << reached; };
        row("chooser", {"Use the data from", "Open data set", "League"});
        row("main window, golfers", {"Golfers", "First", "Events"});
        row("main window, courses", {"Courses", "Course Name", "Tees"});
        row("main window, courses, laptop screen", {"Courses", "Course Name", "Tees"});
        row("Open Event", {"Previous Events", "Open"});
        row("event window", {"Event Participants", "Group 1", "Score card of group 1"});
        row("score card", {"Scores", "Players", "Done"});
        row("money totals", {"Total Winnings This Event", "Statistic Results", "Event Total"});
        row("Stableford points", {"Par -3 Albatross", "Par", "Par +2 or > Dbl. Bogey"});
        row("Print Selection", {"Print", "Cancel"});
        row("Score Card Games", {"Heading of game row 1", "Heading of game row 2", "Accept"});
        row("Report By Event", {"Player Results", "Statistic Results"});
        row("Full Report", {"Individual Results", "Averages By Par"});
        row("Individual Stats", {"Events Played", "Average Gross Score", "Handicap History 20"});
        row("help", {"Index", "Close"});
        row("Preferences", {"Location of Data Backup", "Save"});
        row("question", {"Save", "Continue", "Don't Save."});
        row("notice", {"The file cannot be read.", "It may be damaged.", "OK"});
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, reached);
        // Every row starts from a league seeded as Names_2026.
        ResultsFixture::seed(QStringLiteral("Names_2026"));
        TestSupport::Prompts prompts;
        // `w` is the window under test; `owned` holds it only when it is made here, while single
        // instances and the main window stay unowned. The QPointer turns null if the window is
        // deleted meanwhile.
        QPointer<QWidget> w;
        std::unique_ptr<QWidget> owned;
        if (window == QLatin1String("chooser")) {
            auto chooser = std::make_unique<OpenDBScrn>();
            // The chooser is given two league names to list.
            chooser->prepare({QStringLiteral("Names_2025"), QStringLiteral("Names_2026")});
            owned = std::move(chooser);
        } else if (window == QLatin1String("Open Event")) {
            owned = std::make_unique<OpenEventScrn>();
        } else if (window == QLatin1String("Print Selection")) {
            owned = std::make_unique<whatToPrintScrn>();
        } else if (window.endsWith(QLatin1String("laptop screen"))) {
            // The window's content scrolls there; the course editor, made when first shown, must
            // lie in the scrolled content too.
            mainScrn *main = TestSupport::openMainWindow();
            // Fits the main window into a 1366 by 736 area, which must put its content in the
            // scroll area named ScreenFit::kScrollName.
            ScreenFit::fit(main, QRect(0, 0, 1366, 736));
            QVERIFY(main->findChild<QScrollArea *>(QString::fromLatin1(ScreenFit::kScrollName)));
            TestSupport::clickTab(main->TabPanel1, int(TestSupport::MainPage::Courses));
            w = main;
        } else if (window.startsWith(QLatin1String("main window"))) {
            w = TestSupport::openMainWindow(window.endsWith(QLatin1String("golfers")) ? TestSupport::MainPage::Golfers
                                                                                      : TestSupport::MainPage::Courses);
        } else if (window == QLatin1String("event window")) {
            // The stored league day, opened the way the window asks for it.
            EventScrn *events = EventScrn::instance();
            events->show();
            events->openTimer->stop();
            // The driver selects the row tagged with event 3 and presses Open, as a user would.
            prompts.pushDialog([](QDialog *d) {
                auto *chooser = qobject_cast<OpenEventScrn *>(d);
                QVERIFY(chooser);
                for (int r = 0; r < chooser->eventList()->rowCount(); ++r)
                    if (chooser->eventList()->rowTag(r).toLongLong() == 3)
                        chooser->eventList()->setListIndex(r);
                chooser->openBtn_MouseUp();
            });
            events->openTimer_Action();
            // Nothing pending shows the Open Event dialog was in fact asked for and driven.
            QCOMPARE(prompts.pending(), 0);
            w = events;
        } else if (window == QLatin1String("score card")) {
            owned = std::make_unique<scoreCard>(false);
        } else if (window == QLatin1String("money totals")) {
            owned = std::make_unique<tmpResultsScrn>(QStringLiteral("Week 3"), QStringLiteral("3"));
            // The unique_ptr owns this window, so closing it must not delete it as well.
            owned->setAttribute(Qt::WA_DeleteOnClose, false);
        } else if (window == QLatin1String("Stableford points")) {
            owned = std::make_unique<getSBFPointsScrn>();
        } else if (window == QLatin1String("Score Card Games")) {
            w = getRowHeadings::instance();
        } else if (window == QLatin1String("Report By Event")) {
            w = EventReportScrn::instance();
        } else if (window == QLatin1String("Full Report")) {
            w = IndivReportScrn::instance();
        } else if (window == QLatin1String("Individual Stats")) {
            w = indivYTDScrn::instance();
        } else if (window == QLatin1String("help")) {
            owned = std::make_unique<helpScrn2>(0);
            // Owned by the unique_ptr, like the money totals window.
            owned->setAttribute(Qt::WA_DeleteOnClose, false);
        } else if (window == QLatin1String("Preferences")) {
            owned = std::make_unique<PrefScrn>();
        } else if (window == QLatin1String("question")) {
            // The question is built as a request and shown in the message box Modal::messageBox
            // makes from it.
            Modal::Request r;
            r.kind = Modal::Kind::Question;
            r.message = QStringLiteral("Would you like to save the current data before continuing?");
            r.buttons = QStringList{QStringLiteral("Save"), QStringLiteral("Continue"), QStringLiteral("Don't Save.")};
            owned = Modal::messageBox(r);
        } else {
            // Any other row is the notice: a message box with a text and its explanation.
            owned = std::make_unique<mrwMsgBox>(true, QStringLiteral("The file cannot be read."),
                                                QStringLiteral("It may be damaged."));
        }
        if (owned)
            w = owned.get();
        QVERIFY(w);
        w->show();
        // The accessibility tree is read only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList unnamed = unnamedIn(w);
        // The failure message lists each unnamed control on its own line.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n  "))));
        QList<QAccessibleInterface *> parts;
        collect(QAccessible::queryAccessibleInterface(w), parts);
        QStringList names;
        for (QAccessibleInterface *part : parts)
            if (!part->state().invisible)
                names << spokenName(part);
        for (const QString &name : reached)
            QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" not reached")));
    }


    // The questions that save, remove, overwrite or clear, asked by the windows and shown in the
    // message box the prompt seam shows: each button a push button named by its caption, the
    // question and its explanation labels with their texts.
    void questionBoxes_data()
    {
        QTest::addColumn<QString>("question");
        for (const char *q : {"save", "remove", "overwrite", "duplicate name", "clear tee"})
            QTest::newRow(q) << q;
    }
    void questionBoxes()
    {
        QFETCH(QString, question);
        ResultsFixture::seed(QStringLiteral("Questions_2026"));
        // Each row raises one question, which the single scripted Escape answers.
        TestSupport::Prompts prompts;
        prompts.pushEscape();
        if (question == QLatin1String("overwrite")) {
            // Asking to create a file under the seeded league's own name raises the overwrite
            // question; dismissed, the call returns false.
            QVERIFY(!DBCtrl::askCreateNewDBFile(QStringLiteral("Questions_2026.sqlite")));
        } else if (question == QLatin1String("clear tee")) {
            mainScrn *w = TestSupport::openMainWindow(TestSupport::MainPage::Courses);
            // The first course is selected and the tee cell of row 2 clicked, so Clear has a tee
            // to ask about.
            TestSupport::clickRow(w->courseList, 0);
            QTableWidget *tees = w->myCrsInfoCtr->teePosList();
            QTest::mouseClick(tees->viewport(), Qt::LeftButton, {},
                              tees->visualItemRect(tees->item(2, teePosListBox::TeeCol)).center());
            w->myCrsInfoCtr->clearBtn()->click();
        } else {
            mainScrn *w = TestSupport::openMainWindow(TestSupport::MainPage::Golfers);
            if (question == QLatin1String("duplicate name")) {
                // A first and last name typed and confirmed with Return raise the duplicate name
                // question.
                TestSupport::typeInto(w->myPersDataCtr->dataFld(0), QStringLiteral("Ann"));
                TestSupport::typeInto(w->myPersDataCtr->dataFld(1), QStringLiteral("Lee"));
                QTest::keyClick(w->myPersDataCtr->dataFld(1), Qt::Key_Return);
            } else {
                TestSupport::clickRow(w->golfersList, 0);
                if (question == QLatin1String("save")) {
                    // Editing the first golfer's name and then moving to another row raises the
                    // save question.
                    TestSupport::typeInto(w->myPersDataCtr->dataFld(0), QStringLiteral("Annie"));
                    TestSupport::clickRow(w->golfersList, 1);
                } else {
                    // The minus half of the golfer strip raises the remove question.
                    TestSupport::press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
                }
            }
        }
        // The scripted answer was used and exactly one prompt was seen; on failure every message
        // seen is listed.
        QCOMPARE(prompts.pending(), 0);
        QVERIFY2(prompts.seen().size() == 1, qPrintable(prompts.messages().join(u'|')));
        const TestSupport::Prompts::Seen asked = prompts.seen().first();
        QCOMPARE(asked.kind, Modal::Kind::Question);
        // The save question offers three buttons.
        if (question == QLatin1String("save"))
            QCOMPARE(asked.buttons.size(), 3);

        // The recorded request, with its window and printer cleared, is enough to rebuild the real
        // box and check what assistive technology finds in it.
        std::unique_ptr<QMessageBox> box = Modal::messageBox(asked.request);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        const QStringList faults = buttonFaults(box.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QList<QAccessibleInterface *> parts;
        collect(QAccessible::queryAccessibleInterface(box.get()), parts);
        QStringList buttons, labels;
        // Push buttons and visible static texts are collected separately.
        for (QAccessibleInterface *part : parts) {
            if (part->role() == QAccessible::Button)
                buttons << part->text(QAccessible::Name);
            else if (part->role() == QAccessible::StaticText && !part->state().invisible)
                labels << part->text(QAccessible::Name);
        }
        // Both lists are sorted, so the box may order its buttons differently from the request.
        buttons.sort();
        QStringList captions = asked.buttons;
        captions.sort();
        QCOMPARE(buttons, captions);
        QVERIFY2(labels.contains(asked.message), qPrintable(labels.join(u'|')));
        if (!asked.explanation.isEmpty())
            QVERIFY2(labels.contains(asked.explanation), qPrintable(labels.join(u'|')));
    }

    // Qt's own dialogs that the prompt seam shows keep their buttons' own roles and captions.
    void qtDialogButtons_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *d : {"message", "file", "folder", "colour", "page setup", "print"})
            QTest::newRow(d) << d;
    }
    void qtDialogButtons()
    {
        QFETCH(QString, dialog);
        // Declared before `d`, so the printer outlives the dialogs built on it.
        QPrinter printer;
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("message")) {
            Modal::Request r;
            r.kind = Modal::Kind::Message;
            r.message = QStringLiteral("The list was exported.");
            d = Modal::messageBox(r);
        } else if (dialog == QLatin1String("colour")) {
            d = std::make_unique<QColorDialog>(Qt::red);
        } else if (dialog == QLatin1String("page setup")) {
            d = std::make_unique<QPageSetupDialog>(&printer);
        } else if (dialog == QLatin1String("print")) {
            d = std::make_unique<QPrintDialog>(&printer);
        } else {
            // Both file rows use a dialog titled Export at the home folder; the folder row
            // switches it to choose folders.
            auto *files = new QFileDialog(nullptr, QStringLiteral("Export"), QDir::homePath());
            if (dialog == QLatin1String("folder"))
                files->setFileMode(QFileDialog::Directory);
            d.reset(files);
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // At least one button must exist, so an empty list cannot pass the check.
        QVERIFY(!d->findChildren<QAbstractButton *>().isEmpty());
        const QStringList faults = buttonFaults(d.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The program's plain windows are announced as windows, with their titles.
    void windowsAnnounced_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("money totals") << "money totals";
        QTest::newRow("backup") << "backup";
        QTest::newRow("help") << "help";
        QTest::newRow("update") << "update";
    }
    void windowsAnnounced()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> w;
        if (window == QLatin1String("money totals")) {
            // Only the money totals window needs databases.
            QVERIFY(TestSupport::freshDatabases(QStringLiteral("Windows_2026")));
            w = std::make_unique<tmpResultsScrn>(QStringLiteral("Week 3"), QStringLiteral("3"));
        } else if (window == QLatin1String("backup"))
            w = std::make_unique<backUpDlog>();
        else if (window == QLatin1String("help"))
            w = std::make_unique<helpScrn2>(0);
        else
            w = std::make_unique<checkVersScrn>(QStringList{"9.0.0", "Faster printing", "&&"});
        // `w` owns the window, so closing it must not delete it too.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // A non-empty title, so the name check below cannot pass on two empty strings.
        QVERIFY(!w->windowTitle().isEmpty());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.get());
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), w->windowTitle());
    }

    // The line across the golfer editor is a separator, not an unnamed frame.
    void linesAreSeparators()
    {
        PersDataCtr editor;
        auto *line = editor.findChild<QFrame *>(QStringLiteral("Separator1"));
        QVERIFY(line);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);
    }

    // Text fields and popups are announced by their labels, not by a group's title or nothing.
    void fieldsNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *window, const char *field, const char *name) {
            // Row names join window and field, such as "golfer editor dataFld(0)".
            QTest::addRow("%s %s", window, field) << window << field << name;
        };
        row("chooser", "newLeagueFld", "League");
        row("chooser", "newYrFld", "Year");
        row("golfer editor", "dataFld(0)", "First");
        row("golfer editor", "dataFld(1)", "Last");
        row("golfer editor", "dataFld(5)", "Zip");
        row("golfer editor", "phoneFld(0)", "Phone1");
        row("golfer editor", "phoneFld(1)", "Phone2");
        row("golfer editor", "birthdateFld", "Birthdate");
        row("golfer editor", "ageFld", "Age");
        row("golfer editor", "teeSelection(0)", "Choice #1");
        row("golfer editor", "UDefFld(0)", "Team");
        row("course editor", "crsData(0)", "Course Name");
        row("course editor", "crsData(5)", "Web Site");
        row("course editor", "phoneFld", "Phone #");
        row("course editor", "notesFld", "Notes");
        row("course editor", "ratingPop", "User Rating");
        row("course editor", "parFld(0)", "Par hole 1");
        row("course editor", "rankFld(17)", "Rank hole 18");
        row("event window", "EventNmFld", "Event Name");
        row("event window", "CoursePop", "Course Name");
        row("event window", "dateFld", "Event Date");
        row("event window", "timeFld", "Event Start Time");
        row("event window", "evNotesFld", "Notes");
        row("Preferences", "dataBackupFld", "Location of Data Backup");
        row("Preferences", "minScoresPop", "Minimum # of scores for calc handicap");
        row("Preferences", "UDFLblFld(0)", "Name of field #2");
        row("Preferences", "UDFValList(0)", "Team values");
    }
    void fieldsNamedByTheirLabels()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        std::unique_ptr<QWidget> w;
        if (window == QLatin1String("chooser")) {
            w = std::make_unique<OpenDBScrn>();
            // The chooser itself must be announced as a dialog.
            QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->role(), QAccessible::Dialog);
        } else if (window == QLatin1String("golfer editor")) {
            w = std::make_unique<PersDataCtr>();
        } else if (window == QLatin1String("course editor")) {
            w = std::make_unique<CourseInfoCtr>();
        } else if (window == QLatin1String("Preferences")) {
            w = std::make_unique<PrefScrn>();
        } else {
            // The event window needs databases; its single instance is handed to `w`, which
            // deletes it at the end.
            QVERIFY(TestSupport::freshDatabases(QStringLiteral("Fields_2026")));
            EventScrn *events = EventScrn::instance();
            events->openTimer->stop();   // no event is asked for
            w.reset(events);
        }
        // Fields are found by object name, such as "dataFld(0)" or "rankFld(17)".
        auto *f = w->findChild<QWidget *>(field);
        QVERIFY(f);
        QCOMPARE(announcedAs(f), name);
    }
};

// Builds main: isolated folders, the program's App with its start-up run, the default prompt
// handler, then the test run.
TOLVANE_TEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
