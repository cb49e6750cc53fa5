// The main window's two pages behind one interface: each road that leaves, drops, saves or
// removes a record runs alike on the golfer page and on the course page.

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/teelist.h"
#include "events/eventscrn.h"
#include "golfers/persdatactr.h"
#include "mainwindow/hubpage.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "settings/prefscrn.h"
#include "store/dbctrl.h"
#include "store/opendbscrn.h"
#include "store/prefs.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <functional>

using TestSupport::Prompts;

namespace {

const QString kQuestion = QStringLiteral("Would you like to save the current data before continuing?");

// Two golfers and two courses, none used by an event.
void freshLeague()
{
    QVERIFY(TestSupport::freshDatabases(QStringLiteral("Hub_League")));
    TestSupport::execSql(DBCtrl::VextData(),
                         "INSERT INTO PersData (GolferID, FName, LName, Gender, HdcpIndex, TeePref1, TeePref2) "
                         "VALUES (1, 'Ann', 'Lee', 'F', '12.0', 0, 0), (2, 'Bob', 'Ng', 'M', '8.0', 0, 0)");
    const QString pars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
    const QString ranks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
    for (const auto &c : {QVariantList{1, "Pine Hills", pars, ranks}, QVariantList{2, "Oak Glen", pars, ranks}})
        TestSupport::execSql(DBCtrl::CourseData(),
                             "INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
                             "TeeSlope1, URating) VALUES (?, ?, '#FF0000', ?, ?, 70.5, 121, 5)",
                             c);
}

// The page's table, database, id column and name column.
struct PageTable {
    QSqlDatabase db;
    QString table, idColumn, nameColumn;
};

PageTable tableOf(int page)
{
    if (page == 0)
        return {DBCtrl::VextData(), "PersData", "GolferID", "FName"};
    return {DBCtrl::CourseData(), "Courses", "CourseID", "Name"};
}

// The stored name of record `id` of the page's table; "" when the row is gone.
QString storedName(int page, qint64 id)
{
    const PageTable t = tableOf(page);
    QSqlQuery q(t.db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.nameColumn, t.table, t.idColumn));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// The first text field of the page's editor: the golfer's first name, the course's name.
QLineEdit *nameField(mainScrn *w, int page)
{
    return page == 0 ? w->myPersDataCtr->dataFld(0) : w->myCrsInfoCtr->crsData(0);
}

void typeName(mainScrn *w, int page, const QString &text)
{
    QLineEdit *f = nameField(w, page);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

mainScrn *openOnPage(int page)
{
    return TestSupport::openMainWindow(page == 0 ? TestSupport::MainPage::Golfers : TestSupport::MainPage::Courses);
}

// A trigger that makes the database refuse every `action` (DELETE, UPDATE) on the page's table.
void refuse(int page, const QString &action, const QString &why)
{
    const PageTable t = tableOf(page);
    QVERIFY(QSqlQuery(t.db).exec(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                                     .arg(action, t.table, why)));
}

void pressMinus(mainScrn *w)
{
    TestSupport::press(w->currentPage()->plusMinus()->findChild<QWidget *>(QStringLiteral("minusCnv")));
}

void keys(QWidget *start, const QList<Qt::Key> &pressed)
{
    start->setFocus();
    for (Qt::Key k : pressed)
        QTest::keyClick(QApplication::focusWidget(), k);
}

void clickTeeCell(CourseInfoCtr *ed, int row, int column)
{
    teePosListBox *list = ed->teePosList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, column)).center());
}

// What the organiser does in the editor of a page: whether it changes the record shown, and
// whether it is tried on the empty editor too (otherwise on the first stored record only).
struct Gesture {
    QString name;
    bool changes;
    bool onEmptyEditor;
    std::function<void(mainScrn *, Prompts &)> run;
};
const QList<Gesture> &gestures()
{
    static const QList<Gesture> all{
        // --- the golfer editor
        {"golfer: Tab through every field", false, true,
         [](mainScrn *w, Prompts &) { keys(w->myPersDataCtr->dataFld(0), QList<Qt::Key>(20, Qt::Key_Tab)); }},
        {"golfer: arrow keys", false, false,
         [](mainScrn *w, Prompts &) {
             keys(w->myPersDataCtr->dataFld(0), {Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home});
         }},
        {"golfer: letter typed and taken back", false, false,
         [](mainScrn *w, Prompts &) { keys(w->myPersDataCtr->dataFld(2), {Qt::Key_End, Qt::Key_X, Qt::Key_Backspace}); }},
        {"golfer: tee popup opened, nothing chosen", false, false,
         [](mainScrn *w, Prompts &) {
             w->myPersDataCtr->teeSelection(0)->showPopup();
             w->myPersDataCtr->teeSelection(0)->hidePopup();
         }},
        {"golfer: birth date entered and left", false, false,
         [](mainScrn *w, Prompts &) { keys(w->myPersDataCtr->birthdateFld(), {Qt::Key_Tab}); }},
        {"golfer: the shown golfer clicked again", false, false,
         [](mainScrn *w, Prompts &) { TestSupport::clickRow(w->golfersList, 0); }},
        {"golfer: Preferences saved as they were", false, true,
         [](mainScrn *w, Prompts &prompts) {
             prompts.pushDialog([](QDialog *d) { TestSupport::press(qobject_cast<PrefScrn *>(d)->saveBtn()); });
             TestSupport::press(w->myActivitiesCtr->activityBtnAt(6));
         }},
        {"golfer: letter typed", true, true,
         [](mainScrn *w, Prompts &) { keys(w->myPersDataCtr->dataFld(0), {Qt::Key_End, Qt::Key_X}); }},
        {"golfer: other gender ticked", true, true,
         [](mainScrn *w, Prompts &) {
             PersDataCtr *ed = w->myPersDataCtr;
             QTest::mouseClick(ed->GenderBtn(ed->GenderBtn(0)->isChecked() ? 1 : 0), Qt::LeftButton);
         }},
        {"golfer: other tee chosen", true, false,
         [](mainScrn *w, Prompts &) { keys(w->myPersDataCtr->teeSelection(1), {Qt::Key_Down}); }},
        // --- the course editor
        {"course: Tab through every field", false, true,
         [](mainScrn *w, Prompts &) { keys(w->myCrsInfoCtr->crsData(0), QList<Qt::Key>(20, Qt::Key_Tab)); }},
        {"course: letter typed and taken back", false, false,
         [](mainScrn *w, Prompts &) { keys(w->myCrsInfoCtr->crsData(1), {Qt::Key_End, Qt::Key_X, Qt::Key_Backspace}); }},
        {"course: tee shown, pars entered and left", false, false,
         [](mainScrn *w, Prompts &) {
             clickTeeCell(w->myCrsInfoCtr, 0, teePosListBox::TeeCol);
             keys(w->myCrsInfoCtr->parFld(0), {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
         }},
        {"course: rating cell opened and left", false, false,
         [](mainScrn *w, Prompts &) {
             clickTeeCell(w->myCrsInfoCtr, 0, teePosListBox::RatingCol);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"course: the shown course clicked again", false, false,
         [](mainScrn *w, Prompts &) { TestSupport::clickRow(w->courseList, 0); }},
        {"course: letter typed", true, true,
         [](mainScrn *w, Prompts &) { keys(w->myCrsInfoCtr->crsData(0), {Qt::Key_End, Qt::Key_X}); }},
        {"course: par typed", true, false,
         [](mainScrn *w, Prompts &) {
             clickTeeCell(w->myCrsInfoCtr, 0, teePosListBox::TeeCol);
             keys(w->myCrsInfoCtr->parFld(0), {Qt::Key_5});
         }},
        {"course: empty tee ticked (nothing stored yet)", false, true,
         [](mainScrn *w, Prompts &) { clickTeeCell(w->myCrsInfoCtr, 1, teePosListBox::AvailCol); }},
        {"course: rating typed, its cell still open", true, false,
         [](mainScrn *w, Prompts &) {
             clickTeeCell(w->myCrsInfoCtr, 0, teePosListBox::RatingCol);
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("71"));
         }},
    };
    return all;
}

} // namespace

class TestHubPages : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshLeague(); }
    void cleanup()
    {
        if (mainScrn *w = mainScrn::existing()) {
            w->dataDirty = false;
            delete w;
        }
        QTest::qWait(1);
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void pages()
    {
        mainScrn *w = openOnPage(0);
        QCOMPARE(w->page(0)->list(), w->golfersList);
        QCOMPARE(w->page(1)->list(), w->courseList);
        QCOMPARE(w->currentPage(), w->page(0));
        TestSupport::clickTab(w->TabPanel1, 1);
        QCOMPARE(w->currentPage(), w->page(1));
        QCOMPARE(w->currentPage()->editor(), static_cast<QWidget *>(w->myCrsInfoCtr));
    }

    // Only a record that differs from the one shown is unsaved: a gesture that changes nothing
    // leaves no flag, no Save button and no question when the window closes; one real change
    // shows the button and asks.
    void questionOnlyForAChange_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<int>("row");   // -1: the empty editor
        for (int i = 0; i < gestures().size(); ++i) {
            const Gesture &g = gestures().at(i);
            QTest::newRow(qPrintable(g.name + QStringLiteral(", stored record"))) << i << 0;
            if (g.onEmptyEditor)
                QTest::newRow(qPrintable(g.name + QStringLiteral(", empty editor"))) << i << -1;
        }
    }
    void questionOnlyForAChange()
    {
        QFETCH(int, gesture);
        QFETCH(int, row);
        const Gesture &g = gestures().at(gesture);
        const bool changes = g.changes;
        // A stored golfer whose age was stored years ago: leaving his birth date writes today's.
        TestSupport::execSql(DBCtrl::VextData(), "UPDATE PersData SET Birthdate = '02/03/1970', Age = '20' "
                                                 "WHERE GolferID = 1");
        Prompts prompts;
        const int page = g.name.startsWith(QStringLiteral("course")) ? 1 : 0;
        QPointer<mainScrn> w = openOnPage(page);
        if (row >= 0)
            TestSupport::clickRow(w->currentPage()->list(), row);
        g.run(w, prompts);
        QCOMPARE(w->dataDirty, changes);
        QCOMPARE(w->saveBtn->isVisible(), changes);

        if (changes)
            prompts.pushButton(1);   // Continue: the window stays with its edits
        w->close();
        QCOMPARE(prompts.messages().count(kQuestion), changes ? 1 : 0);
        QCOMPARE(!w.isNull() && w->isVisible(), changes);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(storedName(page, 1), page == 0 ? QStringLiteral("Ann") : QStringLiteral("Pine Hills"));
    }

    // By keyboard alone: the page's list has the focus, and Tab from it reaches the editor's first
    // field (the team popup lies between on the golfer page), never a control of the hidden page.
    void tabFromListToEditor_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tabs");
        QTest::newRow("golfers") << 0 << 2;
        QTest::newRow("courses") << 1 << 1;
    }
    void tabFromListToEditor()
    {
        QFETCH(int, page);
        QFETCH(int, tabs);
        Prompts prompts;
        QPointer<mainScrn> w = openOnPage(page);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget *list = w->currentPage()->list();
        list->setFocus(Qt::OtherFocusReason);
        QWidget *first = page == 0 ? static_cast<QWidget *>(w->myPersDataCtr->dataFld(0)) : w->myCrsInfoCtr->crsData(0);
        QStringList road;
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            road << f->objectName();
            QVERIFY2(f->isVisible(), qPrintable(road.join(QStringLiteral(" > "))));
        }
        QVERIFY2(QApplication::focusWidget() == first, qPrintable(road.join(QStringLiteral(" > "))));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The organiser's first road: Tab through the empty golfer editor, then Events opens the
    // event window without a question.
    void tabThroughThenEvents()
    {
        Prompts prompts;
        QPointer<mainScrn> w = openOnPage(0);
        keys(w->myPersDataCtr->dataFld(0), QList<Qt::Key>(20, Qt::Key_Tab));
        prompts.pushCancel();   // the event window's Open Event dialog
        TestSupport::press(w->myActivitiesCtr->activityBtnAt(0));
        QTRY_VERIFY(w.isNull());
        QPointer<EventScrn> events = EventScrn::existing();
        QVERIFY(events && events->isVisible());
        QTRY_COMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.messages().count(kQuestion), 0);
        events->close();
        QTRY_VERIFY(mainScrn::existing());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Leaving a page with unsaved edits and dropping them ("Don't Save."): the page's editor shows
    // the stored record again (or is empty for a record never stored), nothing is written, and
    // coming back asks nothing.
    void droppedEditsOnPageChange_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");   // -1: a new record typed into the empty editor
        QTest::newRow("stored golfer") << 0 << 1;
        QTest::newRow("new golfer") << 0 << -1;
        QTest::newRow("stored course") << 1 << 1;
        QTest::newRow("new course") << 1 << -1;
    }
    void droppedEditsOnPageChange()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        const QString before = row < 0 ? QString() : p->list()->cell(row, 0);
        if (row >= 0)
            TestSupport::clickRow(p->list(), row);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());

        prompts.pushButton(2);   // Don't Save.
        TestSupport::clickTab(w->TabPanel1, 1 - page);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(w->TabPanel1->currentIndex(), 1 - page);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), before);
        QCOMPARE(p->editorID(), row < 0 ? QString() : QString::number(row + 1));
        QCOMPARE(p->list()->rowCount(), 2);
        QCOMPARE(storedName(page, 1), page == 0 ? QStringLiteral("Ann") : QStringLiteral("Pine Hills"));
        QCOMPARE(storedName(page, 2), page == 0 ? QStringLiteral("Bob") : QStringLiteral("Oak Glen"));

        TestSupport::clickTab(w->TabPanel1, page);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(w->TabPanel1->currentIndex(), page);
    }

    // Removing the record whose edits are unsaved: the row goes from the database and the list,
    // and the edits go with it (no question on leaving, no Save of a row that is gone).
    void removeEditedRecord_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("golfers") << 0;
        QTest::newRow("courses") << 1;
    }
    void removeEditedRecord()
    {
        QFETCH(int, page);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        TestSupport::clickRow(p->list(), 0);
        typeName(w, page, QStringLiteral("Changed"));
        prompts.pushButton(0);   // Remove
        pressMinus(w);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("Are you sure you wish to remove ")));
        QCOMPARE(storedName(page, 1), QString());
        QCOMPARE(p->list()->rowCount(), 1);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
        TestSupport::clickTab(w->TabPanel1, 1 - page);
        QCOMPARE(prompts.seen().size(), 1);   // no save question
        QCOMPARE(w->TabPanel1->currentIndex(), 1 - page);
    }

    // A removal the database refuses is told twice (the database's error, then what failed), and
    // the row, the record and the edits all stay.
    void refusedRemoval_data() { removeEditedRecord_data(); }
    void refusedRemoval()
    {
        QFETCH(int, page);
        refuse(page, QStringLiteral("DELETE"), QStringLiteral("kept"));
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        TestSupport::clickRow(p->list(), 1);
        typeName(w, page, QStringLiteral("Changed"));
        prompts.pushButton(0);   // Remove
        pressMinus(w);
        const QStringList told = prompts.messages();
        QCOMPARE(told.size(), 3);
        QVERIFY(told.at(1).startsWith(QStringLiteral("Database Error: ")) && told.at(1).contains("kept"));
        QCOMPARE(told.at(2), page == 0 ? QStringLiteral("There was a database error when removing the player.")
                                       : QStringLiteral("There was a database error when removing the course."));
        QCOMPARE(prompts.seen().at(2).explanation, QStringLiteral("Please contact Merrowind"));
        QCOMPARE(p->list()->rowCount(), 2);
        QVERIFY(!storedName(page, 2).isEmpty());
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), QStringLiteral("Changed"));
    }

    // Saving a record that was removed behind the window's back: "Unable to update record", once;
    // the entries and the flag stay, and no new row appears in its place.
    void saveOfAGoneRecord_data() { removeEditedRecord_data(); }
    void saveOfAGoneRecord()
    {
        QFETCH(int, page);
        const PageTable t = tableOf(page);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        TestSupport::clickRow(w->currentPage()->list(), 0);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(QSqlQuery(t.db).exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 1").arg(t.table, t.idColumn)));
        QVERIFY(!w->SaveData());
        QCOMPARE(prompts.messages(), QStringList{"Unable to update record"});
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), QStringLiteral("Changed"));
        QSqlQuery count(t.db);
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)) && count.next());
        QCOMPARE(count.value(0).toInt(), 1);
    }

    // A failed write through a page is the database's error, told once in the plain box.
    void failedWriteIsToldOnce_data() { removeEditedRecord_data(); }
    void failedWriteIsToldOnce()
    {
        QFETCH(int, page);
        refuse(page, QStringLiteral("UPDATE"), QStringLiteral("disk says no"));
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        TestSupport::clickRow(w->currentPage()->list(), 1);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(!w->SaveData());
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("Database Error: ")));
        QVERIFY(prompts.messages().at(0).contains(QStringLiteral("disk says no")));
        QVERIFY(w->dataDirty);
        QCOMPARE(storedName(page, 2), page == 0 ? QStringLiteral("Bob") : QStringLiteral("Oak Glen"));
    }

    // A league damaged past its first page (its tables are listed, none of its rows can be
    // read): chosen at the start it is refused in words; found damaged while it is open (by the
    // golfer list or the golfer count, also when the list reads its first golfers before it
    // meets the damage) it is told in words and closed. Either way the window shows no league,
    // and nothing is written into the file, a save tried afterwards included.
    void damagedLeagueIsToldAndNeverWritten_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("chosen at the start") << "start";
        QTest::newRow("while open: the team filter refills the list") << "list";
        QTest::newRow("while open: the list meets the damage after its first golfers") << "late";
        QTest::newRow("while open: Events counts the golfers") << "count";
    }
    void damagedLeagueIsToldAndNeverWritten()
    {
        QFETCH(QString, when);
        const QString path = DBCtrl::vextDataFile();
        const QString league = QFileInfo(path).fileName();
        Globals2::gPrefs->prLastDB = QStringLiteral("Other.sqlite");
        Prompts prompts;
        mainScrn *w = nullptr;
        if (when == "start") {
            DBCtrl::closeAll();
            QVERIFY(TestSupport::damageAfterFirstPage(path));
            prompts.pushDialog([league](QDialog *d) {
                auto *sheet = qobject_cast<OpenDBScrn *>(d);
                QVERIFY(sheet);
                sheet->selectedDB = league;
                sheet->accept();
            });
            w = openOnPage(0);
        } else {
            const int golfers = when == "late" ? 400 : 2;
            if (when == "late")   // of the team chosen below, over many pages, the last one damaged
                TestSupport::execSql(DBCtrl::VextData(),
                                     "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                     "INSERT INTO PersData (GolferID, FName, LName, Street, UDef1, TeePref1, TeePref2) "
                                     "SELECT i, 'Golfer', i, hex(randomblob(150)), ?, 0, 0 FROM n",
                                     {Globals2::gPrefs->UDFVals[0].section(u'^', 0, 0)});
            w = openOnPage(0);
            QCOMPARE(w->golfersList->rowCount(), golfers);
            QVERIFY(when == "late" ? TestSupport::damageLastPage(path) : TestSupport::damageAfterFirstPage(path));
            if (when == "count")
                TestSupport::press(w->myActivitiesCtr->activityBtnAt(0));
            else
                w->selectTeamPop->setCurrentIndex(1);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray damaged = f.readAll();
        f.close();

        QCOMPARE(prompts.pending(), 0);
        QStringList told = prompts.messages();
        told.removeAll(QString());   // the chooser
        QCOMPARE(told, QStringList{QStringLiteral("The league file could not be read: ") + QDir::toNativeSeparators(path)});
        QVERIFY(prompts.seen().last().explanation.endsWith(QStringLiteral("Restore it from a backup.")));
        QVERIFY(!DBCtrl::isVextDataOpen());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane"));
        QCOMPARE(w->golfersList->rowCount(), 0);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("0"));
        QVERIFY(!EventScrn::existing());
        QCOMPARE(Globals2::gPrefs->prLastDB, QStringLiteral("Other.sqlite"));   // not remembered as the last league

        // A golfer typed and saved goes nowhere (no league is open).
        typeName(w, 0, QStringLiteral("Cy"));
        w->myPersDataCtr->dataFld(1)->setText(QStringLiteral("Dunn"));
        QVERIFY(!w->SaveData());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{league});
    }
};

TOLVANE_TEST_MAIN(TestHubPages)
#include "tst_hubpages.moc"
