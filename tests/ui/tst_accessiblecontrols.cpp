// The program's own painted controls as assistive technology and the keyboard meet them: each is
// a push button (or a check box with its state) named by its caption or by what its picture
// does, Tab reaches it, it shows a focus frame, and Space presses it like a click.

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/selectcolorscrn.h"
#include "events/eventscrn.h"
#include "golfers/persdatactr.h"
#include "mainwindow/mainscrn.h"
#include "help/helpscrn2.h"
#include "results/tmpresultsscrn.h"
#include "settings/backupdlog.h"
#include "settings/prefscrn.h"
#include "support/checkversscrn.h"
#include "store/opendbscrn.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/okcancelctr.h"
#include "ui/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

struct Made {
    std::unique_ptr<QWidget> window;
    QWidget *control = nullptr;
    std::function<int()> presses;   // how often the control's click has been delivered
};

Made make(const QString &kind)
{
    Made m;
    auto counter = std::make_shared<int>(0);
    m.presses = [counter] { return *counter; };
    if (kind == QLatin1String("swatch")) {
        SelectColorScrn *picker = SelectColorScrn::instance();
        m.window.reset(picker);
        new QLineEdit(picker);   // where the focus starts
        m.control = picker->swatch(int(Globals2::gColorDesc.indexOf(QStringLiteral("Red"))));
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
        QObject::connect(b, &newMRWBtn::MouseUp, [b, counter] { b->hndlMouseUp(); ++*counter; });
        m.control = b;
    } else if (kind == QLatin1String("ok") || kind == QLatin1String("cancel")) {
        auto *strip = new OK_CancelCtr(m.window.get());
        strip->positionMe(10, 40, QStringLiteral("Done"), QStringLiteral("Cancel"));
        QObject::connect(strip, kind == QLatin1String("ok") ? &OK_CancelCtr::OKClicked : &OK_CancelCtr::CancelClicked,
                         [counter] { ++*counter; });
        m.control = kind == QLatin1String("ok") ? strip->myOKBtn() : strip->myCancelBtn();
    } else if (kind == QLatin1String("check")) {
        auto *box = new mrwCheckBox(m.window.get());
        box->setGeometry(10, 40, 300, 24);
        box->myText = QStringLiteral("Do not check for missing scores");
        QObject::connect(box, &mrwCheckBox::MouseUp, [counter] { ++*counter; });
        m.control = box;
    } else if (kind == QLatin1String("plus") || kind == QLatin1String("minus")) {
        auto *strip = new newPlus_MinusCtr(m.window.get());
        strip->move(10, 40);
        strip->setItemName(QStringLiteral("golfer"));
        QObject::connect(strip, kind == QLatin1String("plus") ? &newPlus_MinusCtr::plusPressed
                                                              : &newPlus_MinusCtr::minusPressed,
                         [counter] { ++*counter; });
        m.control = kind == QLatin1String("plus") ? strip->plusCnv() : strip->minusCnv();
    } else if (kind == QLatin1String("picture")) {
        m.control = new PictureButton([] { return nullptr; }, [counter] { ++*counter; },
                                      [] { return QStringLiteral("Score card of group 3"); }, m.window.get());
        m.control->setGeometry(10, 40, 24, 20);
    }
    return m;
}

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

QImage look(QWidget *w) { return w->grab().toImage(); }

// Every push button below `iface` in the accessibility tree, by name.
void collectButtons(QAccessibleInterface *iface, QStringList &names, int depth = 0)
{
    if (!iface || depth > 30)
        return;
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
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    const auto labels = iface->relations(QAccessible::Label);
    if (labels.size() != 1)
        return QStringLiteral("%1 labels").arg(labels.size());
    QString name = labels.first().first->text(QAccessible::Name);
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT
private slots:
    void controls_data()
    {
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
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
        m.window->findChild<QLineEdit *>()->setFocus();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m.control);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->state().focusable);

        // A mouse click leaves the focus where it was; Tab reaches the control and frames it.
        const QImage unfocused = look(m.control);
        QVERIFY(tabTo(m.control));
        QVERIFY(iface->state().focused);
        QVERIFY(look(m.control) != unfocused);

        const bool checkBox = role == int(QAccessible::CheckBox);
        QTest::keyPress(m.control, Qt::Key_Space);
        QCOMPARE(m.presses(), 0);   // the click ends when the key is let go
        QTest::keyRelease(m.control, Qt::Key_Space);
        QCOMPARE(m.presses(), 1);
        if (checkBox)
            QVERIFY(iface->state().checked);

        // The press action of assistive technology is a click as well.
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        const QString action = checkBox ? QAccessibleActionInterface::toggleAction()
                                        : QAccessibleActionInterface::pressAction();
        QVERIFY(actions->actionNames().contains(action));
        if (kind == QLatin1String("swatch"))
            return;   // the first click closed the picker
        actions->doAction(action);
        QCOMPARE(m.presses(), 2);
        if (checkBox)
            QVERIFY(!iface->state().checked);
    }

    // Return presses the focused button only when it is the window's default, and never twice.
    void returnOnTheDefaultButton()
    {
        Made m = make(QStringLiteral("ok"));
        Made other = make(QStringLiteral("button"));
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QTest::keyClick(m.control, Qt::Key_Return);
        QCOMPARE(m.presses(), 1);
        QTest::keyClick(other.control, Qt::Key_Return);
        QCOMPARE(other.presses(), 0);
    }

    // A check box in a group that is checked ignores Space as it ignores a click.
    void checkedGroupMemberIgnoresSpace()
    {
        QWidget host;
        auto *a = new mrwCheckBox(&host);
        auto *b = new mrwCheckBox(&host);
        a->myGroup = {b};
        a->groupTotal = 1;
        b->myGroup = {a};
        b->groupTotal = 1;
        QSignalSpy ups(a, &mrwCheckBox::MouseUp);
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(a->value && !b->value);
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(a->value);
        QCOMPARE(ups.count(), 1);
        QTest::keyClick(b, Qt::Key_Space);
        QVERIFY(!a->value && b->value);
    }

    // The main window's activity buttons are listed as push buttons, and Tab reaches them.
    void mainWindowButtons()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Access_2026")));
        TestSupport::Prompts prompts;
        mainScrn *w = TestSupport::openMainWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(iface->role(), QAccessible::Window);
        QStringList buttons;
        collectButtons(iface, buttons);
        for (const char *caption : {"Events", "Full Report", "Preferences"})
            QVERIFY2(buttons.contains(QLatin1String(caption)), qPrintable(buttons.join(QLatin1Char('|'))));

        if (!QApplication::focusWidget())
            QTest::keyClick(w, Qt::Key_Tab);
        QWidget *events = nullptr;
        for (QWidget *c : w->findChildren<QWidget *>())
            if (auto *b = qobject_cast<newMRWBtn *>(c); b && b->myCaption == QLatin1String("Events"))
                events = b;
        QVERIFY(events);
        QVERIFY(tabTo(events, 80));
        TestSupport::closeEverything();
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
            QVERIFY(TestSupport::freshDatabases(QStringLiteral("Windows_2026")));
            w = std::make_unique<tmpResultsScrn>(QStringLiteral("Week 3"), QStringLiteral("3"));
        } else if (window == QLatin1String("backup"))
            w = std::make_unique<backUpDlog>();
        else if (window == QLatin1String("help"))
            w = std::make_unique<helpScrn2>(0);
        else
            w = std::make_unique<checkVersScrn>(QStringList{"9.0.0", "Faster printing", "&&"});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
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
            QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->role(), QAccessible::Dialog);
        } else if (window == QLatin1String("golfer editor")) {
            w = std::make_unique<PersDataCtr>();
        } else if (window == QLatin1String("course editor")) {
            w = std::make_unique<CourseInfoCtr>();
        } else if (window == QLatin1String("Preferences")) {
            w = std::make_unique<PrefScrn>();
        } else {
            QVERIFY(TestSupport::freshDatabases(QStringLiteral("Fields_2026")));
            EventScrn *events = EventScrn::instance();
            events->openTimer->stop();   // no event is asked for
            w.reset(events);
        }
        auto *f = w->findChild<QWidget *>(field);
        QVERIFY(f);
        QCOMPARE(announcedAs(f), name);
    }
};

TOLVANE_TEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
