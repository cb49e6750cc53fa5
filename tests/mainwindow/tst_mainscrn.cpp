// The main window driven through its real widgets, offscreen: opening, lists and team filter,
// Save/Update, the save question on every road that leaves unsaved edits, deleting, menus and
// the activity column.

#include "app/globals2.h"
#include "app/menubars.h"
#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"
#include "golfers/persdatactr.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "settings/backupjob.h"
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

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

using namespace DBCtrl;
using TestSupport::Prompts;

namespace {

using TestSupport::press;
using TestSupport::clickRow;
using TestSupport::clickTab;

using TestSupport::execSql;
using TestSupport::openMainWindow;

// Full text of the save question. Tests compare the whole message list against a list holding only
// this text, so any extra or reworded prompt makes them fail.
const QString kQuestion = QStringLiteral("Would you like to save the current data before continuing?");

// The MRW/Vext folder under the test environment's data home. startAfterACrashDuringASave builds
// the paths of the course database and of the league file under DBFiles from it.
QString vextDir() { return TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext"); }

// Returns the first column of the first row as an int, or -1 when the query fails or yields no
// row, so a broken query cannot pass for a count of zero. For example, SELECT COUNT(*) FROM
// PersData on the fresh league gives 4.
int countRows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Reads a golfer's first name straight from the league database, not from the editor, so callers
// see what a save actually wrote. The id text is bound as a 64-bit integer.
QString storedFirstName(const QString &id)
{
    QSqlQuery q(VextData());
    q.prepare(QStringLiteral("SELECT FName FROM PersData WHERE GolferID = ?"));
    q.addBindValue(id.toLongLong());
    // An unknown id or a failed query gives an empty string; deleteGolfer relies on this to show
    // that a golfer's row is gone.
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// A fresh data folder: the course database with two courses, and the league "Club_Elite" with four
// golfers on three teams; course 2 is used by three events, golfer 2 has two stored rounds.
void freshLeague()
{
    // A failed QVERIFY in this void helper records the failure and returns from freshLeague only.
    // The calling test slot keeps running.
    QVERIFY(TestSupport::freshDatabases(QStringLiteral("Club_Elite")));
    // Each row is id, first name, last name, team (UDef1) and gender. "O'Neil" puts an apostrophe
    // in both a name and a team. Dee's team "Retired" is not one of the team names set at the end.
    const QVariantList golfers[] = {
        {1, "Ann", "Lee", "Default", "M"},
        {2, "Bob", "O'Neil", "O'Neil", "M"},
        {3, "Cy", "Diaz", "O'Neil", "M"},
        {4, "Dee", "Fox", "Retired", "F"},
    };
    // The values are bound, not spliced into the SQL, so the apostrophes need no escaping. Every
    // golfer gets handicap index 12.0 and tee preferences 0.
    for (const auto &g : golfers)
        execSql(VextData(),
             "INSERT INTO PersData (GolferID, FName, LName, UDef1, Gender, HdcpIndex, TeePref1, TeePref2) "
             "VALUES (?,?,?,?,?,'12.0',0,0)", g);
    // Eighteen pars shared by both courses' first tee. The front nine adds to 36 and the back nine
    // to 36, par 72. The ranks give the front nine the odd numbers and the back nine the even
    // ones.
    const QString pars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
    const QString ranks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
    // Pine Hills is course 1, with first tee colour #FF0000. coursePageKeepsTheShownCourseModel
    // checks that this colour survives an update of the course name.
    execSql(CourseData(), "INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, TeeSlope1, URating) "
                       "VALUES (1, 'Pine Hills', '#FF0000', ?, ?, 70.5, 121, 5)", {pars, ranks});
    execSql(CourseData(), "INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, TeeSlope1, URating) "
                       "VALUES (2, 'Oak Glen', '#0000FF', ?, ?, 69.0, 113, 5)", {pars, ranks});
    // Three events, all on course 2, with the id stored as text. This is why deleting Oak Glen is
    // refused with "3 events" while Pine Hills can be removed.
    for (int e = 1; e <= 3; ++e)
        execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, isFinal) VALUES (?, 'Week', '2', 0)", {e});
    // Two stored rounds for golfer 2 (Bob). deleteGolfer checks that both rows outlive his
    // PersData row.
    execSql(VextData(), "INSERT INTO PersScores (GolferID, EvID, GrossScores) VALUES (2, 1, '5,4,3')");
    execSql(VextData(), "INSERT INTO PersScores (GolferID, EvID, GrossScores) VALUES (2, 2, '4,4,4')");
    // The team list, three names joined by '^': Default, O'Neil and Empty Team. With "All Teams"
    // first, the popup holds 4 items, as startStateAndLayout checks. Empty Team has no golfers,
    // which gives teamFilter its empty row.
    Globals2::gPrefs->UDFVals[0] = QStringLiteral("Default^O'Neil^Empty Team");
}

void closeMain()
{
    // Deletes the main window only if one exists. dataDirty is cleared first, so no unsaved-edit
    // state is left on the window as it goes.
    if (mainScrn *w = mainScrn::existing()) {
        w->dataDirty = false;
        delete w;
    }
}

QLineEdit *golferField(mainScrn *w, int i)
{
    // Finds the golfer editor's i-th text field by its object name: "dataFld(0)" is the first-name
    // field. Returns null when no child has that name.
    return w->myPersDataCtr->findChild<QLineEdit *>(QStringLiteral("dataFld(%1)").arg(i));
}

// Types into the golfer editor's first-name field as the user would.
void typeGolferName(mainScrn *w, const QString &text)
{
    QLineEdit *f = golferField(w, 0);
    // Stops the helper on a missing field before it is used.
    QVERIFY(f);
    f->setFocus();
    // Selecting everything first makes the typed text replace the current name instead of being
    // appended to it.
    f->selectAll();
    // Real key events, so the editor reports a change and the window sets dataDirty and shows the
    // save button, as it would for a user.
    QTest::keyClicks(f, text);
}

void typeCourseName(mainScrn *w, const QString &text)
{
    // Same steps as typeGolferName for the course editor's first field (the course name). There is
    // no null check here.
    QLineEdit *f = w->myCrsInfoCtr->crsData(0);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

// The id field of each editor. Empty text means no stored record is shown, which is how tests tell
// a cleared editor from a loaded one.
QString golferShown(mainScrn *w) { return w->myPersDataCtr->IDFld()->text(); }
QString courseShown(mainScrn *w) { return w->myCrsInfoCtr->IDFld()->text(); }

// Rectangle of a control in the central widget's coordinates. mapTo walks through intermediate
// parents such as a tab page, so controls inside TabPanel1 are measured in the same frame as the
// rest.
QRect windowRect(mainScrn *w, QWidget *c) { return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()); }

QWidget *visibleWindow(const QString &name)
{
    // Hidden windows with the same name are skipped; the first visible match is returned, or null.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

class TestMainScrn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The automatic update check must never leave this machine.
    }
    // init runs before every test function and before every data row. Each case therefore starts
    // from the same four golfers, two courses and three events.
    void init() { freshLeague(); }
    void cleanup()
    {
        closeMain();
        // Turns the event loop once, so queued events and deferred deletions left by the test are
        // handled before the next init rebuilds the data folder.
        QTest::qWait(1);
    }

    // --- window and opening ------------------------------------------------------------------
    void startStateAndLayout()
    {
        // instance() creates the window when there is none; a second call must return the same
        // object.
        mainScrn *w = mainScrn::instance();
        QCOMPARE(mainScrn::instance(), w);   // one main window
        // The opening sequence has not run yet: it waits on openTimer, 400 ms. That is why the
        // golfer list is still empty below.
        QVERIFY(w->openTimer->isActive());
        QCOMPARE(w->openTimer->interval(), 400);
        QVERIFY(!w->checkVersTimer->isActive());
        QCOMPARE(w->centralWidget()->size(), QSize(1190, 760));
        QCOMPARE(w->TabPanel1->currentIndex(), 0);
        QVERIFY(w->myPersDataCtr->isVisible());
        QVERIFY(!w->myCrsInfoCtr->isVisible());
        QVERIFY(!w->saveBtn->isVisible());
        QVERIFY(!w->golferPlusMinus->isVisibleTo(w->TabPanel1));
        QVERIFY(!w->coursePlusMinus->isVisibleTo(w->TabPanel1));
        // The golfer list is empty before opening, while the team popup is already filled: "All
        // Teams" plus the three names from UDFVals gives 4.
        QCOMPARE(w->golfersList->rowCount(), 0);
        QCOMPARE(w->totGolferFld->text(), QString());
        QCOMPARE(w->selectTeamPop->count(), 4);
        QCOMPARE(w->selectTeamPop->itemText(0), QStringLiteral("All Teams"));
        QVERIFY(!w->dataDirty && !w->openNewDB && !w->userSelectedUpgrade);

        // Window coordinates of the controls, also of those on a tab page.
        QCOMPARE(windowRect(w, w->TabPanel1), QRect(20, 10, 260, 720));
        // The popup ends at 48+20 = 68, and the golfer list starts 6 px below it, at 74. The list
        // ends at 74+620 = 694, the same bottom as the course list on the other page (50+644), and
        // 6 px above the plus/minus control at 700.
        QCOMPARE(windowRect(w, w->golfersList), QRect(24, 74, 250, 620));
        QCOMPARE(windowRect(w, w->selectTeamPop), QRect(24, 48, 250, 20));
        QCOMPARE(windowRect(w, w->totGolferFld), QRect(214, 699, 60, 22));
        QCOMPARE(windowRect(w, w->Label1), QRect(147, 701, 60, 20));
        // The golfer and course plus/minus controls share one rectangle, each on its own tab page.
        QCOMPARE(windowRect(w, w->golferPlusMinus), QRect(24, 700, 44, 22));
        QCOMPARE(windowRect(w, w->myPersDataCtr), QRect(320, 30, 660, 580));
        QCOMPARE(windowRect(w, w->myCrsInfoCtr), QRect(314, 30, 672, 640));
        QCOMPARE(windowRect(w, w->saveBtn), QRect(804, 700, 120, 30));
        QCOMPARE(windowRect(w, w->myActivitiesCtr), QRect(1007, 30, 160, 440));
        QCOMPARE(windowRect(w, w->Canvas1), QRect(1044, 510, 100, 100));
        // The course list lives on the second page, so that page is brought up before it is
        // measured.
        clickTab(w->TabPanel1, 1);
        QCOMPARE(windowRect(w, w->courseList), QRect(24, 50, 250, 644));
        QCOMPARE(windowRect(w, w->coursePlusMinus), QRect(24, 700, 44, 22));
    }

    void openingFillsListsAndTitle()
    {
        mainScrn *w = mainScrn::instance();
        // Checked empty before waiting, so the rows below must come from the timer's opening
        // sequence, not from creating the window.
        QCOMPARE(w->golfersList->rowCount(), 0);
        // QTRY_COMPARE runs the event loop while polling up to its default timeout, which lets the
        // 400 ms openTimer fire.
        QTRY_COMPARE(w->golfersList->rowCount(), 4);   // the 400 ms timer runs the sequence
        QCOMPARE(w->courseList->rowCount(), 2);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("4"));
        // The title is built from the league file name without its extension, as the title rows
        // below check.
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: Club_Elite"));
        QCOMPARE(w->golfersList->cell(1, 0), QStringLiteral("Bob"));
        QCOMPARE(w->golfersList->cell(1, 1), QStringLiteral("O'Neil"));
        // Each row's tag carries the record id as text; row 1 is Bob, golfer 2.
        QCOMPARE(w->golfersList->rowTag(1).toString(), QStringLiteral("2"));
        QCOMPARE(w->courseList->cell(1, 0), QStringLiteral("Oak Glen"));
        QCOMPARE(w->courseList->rowTag(1).toString(), QStringLiteral("2"));
    }

    void chooserClosedWithoutChoiceAtStart()
    {
        closeAll();   // a first launch: no league is open
        Globals2::gPrefs->prLastDB = QStringLiteral("Club_Elite.sqlite");
        // While prompts is alive, each modal dialog is handed to the next handler pushed onto it.
        // pending() counts the queued handlers not yet used, so 0 below means the chooser appeared
        // and was answered.
        Prompts prompts;
        prompts.pushDialog([](QDialog *d) { QVERIFY(qobject_cast<OpenDBScrn *>(d)); d->reject(); });
        mainScrn *w = openMainWindow();
        QCOMPARE(prompts.pending(), 0);   // the chooser was shown
        QCOMPARE(w->golfersList->rowCount(), 0);
        // With no league the opening still runs. The count reads "0", not the empty text seen
        // before opening. The course list, from the separate course database, is filled.
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("0"));
        QCOMPARE(w->courseList->rowCount(), 2);
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane"));
        QCOMPARE(Globals2::gPrefs->prLastDB, QStringLiteral("Club_Elite.sqlite"));   // unchanged
        // No golfers in the list: Events refuses.
        press(w->myActivitiesCtr->activityBtnAt(0));
        // The Events button is refused because the golfer list is empty.
        QCOMPARE(prompts.messages().last(), QStringLiteral("Please add golfers to the database."));
    }

    // The program killed in the middle of a save of the league and one of the course database:
    // the next start opens both, with what was stored before, and says nothing.
    void startAfterACrashDuringASave()
    {
        closeAll();
        // A recursive CTE counts i from 1 to 2000 and inserts ids 101 to 2100. Each row gets
        // hex(randomblob(400)), an 800-character text, and 'Lost' as its third value. %1 names the
        // table and columns, %2 the third value.
        const QString bulk = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO %1 SELECT 100 + i, hex(randomblob(400)), %2 FROM n");
        // Leaves the league file with an unfinished transaction that deletes golfers 2 to 4 and
        // adds the 2000 rows. The checks below expect none of it to be visible.
        QVERIFY(TestSupport::leaveHotJournal(vextDir() + QStringLiteral("/DBFiles/Club_Elite.sqlite"), {
            QStringLiteral("DELETE FROM PersData WHERE GolferID > 1"),
            bulk.arg(QStringLiteral("PersData (GolferID, FName, LName)"), QStringLiteral("'Lost'"))}));
        QVERIFY(TestSupport::leaveHotJournal(vextDir() + QStringLiteral("/VextCourses.sqlite"), {
            bulk.arg(QStringLiteral("Courses (CourseID, Name, CrsNotes)"), QStringLiteral("'Lost'"))}));
        Globals2::gPrefs->prLastDB = QStringLiteral("Club_Elite.sqlite");
        Prompts prompts;
        // The handler calls dbSetValues rather than accept, which is the chooser's Continue path
        // for the league it offers.
        prompts.pushDialog([](QDialog *d) {   // the chooser offers the league alone: Continue
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QCOMPARE(sheet->curDBFld->text(), QStringLiteral("Club_Elite.sqlite"));
            sheet->dbSetValues();
        });
        mainScrn *w = openMainWindow();
        QCOMPARE(prompts.pending(), 0);
        // Exactly one prompt, the chooser. Neither the interrupted league save nor the interrupted
        // course database save produces any message.
        QCOMPARE(prompts.seen().size(), 1);   // the chooser and nothing else
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: Club_Elite"));
        QCOMPARE(w->golfersList->rowCount(), 4);
        // Four golfers, with Dee still in row 3, show that the deleted rows are back and that no
        // 'Lost' golfer appears.
        QCOMPARE(w->golfersList->cell(3, 0), QStringLiteral("Dee"));
        QCOMPARE(w->courseList->rowCount(), 2);
    }

    void fileOpenConnectsAnotherLeague()
    {
        // A second league beside Club_Elite.
        const QString first = QStringLiteral("Club_Elite.sqlite");
        // Tia is inserted through VextData() right after the new league is created. The last
        // checks expect her in Tuesday_2025, and openLeagueDB then returns to Club_Elite.
        QVERIFY(createNewDBFile(QStringLiteral("Tuesday_2025")));
        execSql(VextData(), "INSERT INTO PersData (GolferID, FName, LName) VALUES (1, 'Tia', 'Moss')");
        QVERIFY(openLeagueDB(first));
        Globals2::gPrefs->prLastDB = first;
        // Cleared here, so the final check shows that switching leagues itself marks the
        // preferences as changed.
        Globals2::gPrefs->prefsDirty = false;
        Prompts prompts;
        mainScrn *w = openMainWindow();

        // A choice that cannot be opened leaves the league, its lists and its title.
        QFile::remove(leagueFilePath(QStringLiteral("Broken.sqlite")));
        QFile broken(leagueFilePath(QStringLiteral("Broken.sqlite")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a database");
        broken.close();
        // Queues a chooser handler that picks the given league file and accepts. name is captured
        // by value because the handler runs later, inside the menu action.
        auto choose = [&prompts](const QString &name) {
            prompts.pushDialog([name](QDialog *d) {
                auto *sheet = qobject_cast<OpenDBScrn *>(d);
                QVERIFY(sheet);
                sheet->selectedDB = name;
                sheet->accept();
            });
        };
        choose(QStringLiteral("Broken.sqlite"));
        w->menuItem(QStringLiteral("FileOpen"))->trigger();
        // Stopping the timer and calling ManageOpeningDB directly runs the opening now, instead of
        // 400 ms later.
        w->openTimer->stop();
        w->ManageOpeningDB();
        // The message names the unreadable file with the platform's native path separators.
        QCOMPARE(prompts.messages().last(), QStringLiteral("The league file could not be read: ")
                                                + QDir::toNativeSeparators(leagueFilePath(QStringLiteral("Broken.sqlite"))));
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: Club_Elite"));
        QCOMPARE(w->golfersList->rowCount(), 4);
        QVERIFY(isVextDataOpen());
        QCOMPARE(QFileInfo(vextDataFile()).fileName(), first);
        QCOMPARE(Globals2::gPrefs->prLastDB, first);   // remembered only after a connect

        // The other league: its golfers, its name, remembered for the next start.
        choose(QStringLiteral("Tuesday_2025.sqlite"));
        w->menuItem(QStringLiteral("FileOpen"))->trigger();
        w->openTimer->stop();
        w->ManageOpeningDB();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: Tuesday_2025"));
        QCOMPARE(w->golfersList->rowCount(), 1);
        QCOMPARE(w->golfersList->cell(0, 0), QStringLiteral("Tia"));
        QCOMPARE(Globals2::gPrefs->prLastDB, QStringLiteral("Tuesday_2025.sqlite"));
        // Set by the successful switch, since prLastDB changed.
        QVERIFY(Globals2::gPrefs->prefsDirty);
    }

    void title_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // Each row gives a league file name and the expected title. Club_Elite ends in letters
        // that also occur in "sqlite", and the expected title keeps them all. Upper-case
        // extensions are dropped too, blanks are kept, and a name without an extension is used
        // whole.
        QTest::newRow("plain") << "Seniors_2019.sqlite" << "Tolvane: Seniors_2019";
        QTest::newRow("letters of the extension kept") << "Club_Elite.sqlite" << "Tolvane: Club_Elite";
        QTest::newRow("blank before extension") << "Tuesday Site.sqlite" << "Tolvane: Tuesday Site";
        QTest::newRow("upper-case extension") << "Fall.SQLITE" << "Tolvane: Fall";
        QTest::newRow("no extension") << "Club_Elite" << "Tolvane: Club_Elite";
    }
    void title()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        // A static call, so no window or league is needed to check titles.
        QCOMPARE(mainScrn::titleForLeagueFile(file), title);
    }

    // --- lists ---------------------------------------------------------------------------------
    void teamFilter_data()
    {
        // item is the popup index; firstNames is the expected list contents in row order.
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("firstNames");
        QTest::newRow("All Teams") << 0 << QStringList{"Ann", "Bob", "Cy", "Dee"};
        QTest::newRow("Default") << 1 << QStringList{"Ann"};
        QTest::newRow("apostrophe") << 2 << QStringList{"Bob", "Cy"};
        QTest::newRow("no golfers") << 3 << QStringList{};
    }
    void teamFilter()
    {
        QFETCH(int, item);
        QFETCH(QStringList, firstNames);
        mainScrn *w = openMainWindow();
        // The list is read right after, with no event-loop turn. The filter must therefore apply
        // within the index change.
        w->selectTeamPop->setCurrentIndex(item);
        QStringList shown;
        for (int r = 0; r < w->golfersList->rowCount(); ++r)
            shown << w->golfersList->cell(r, 0);
        QCOMPARE(shown, firstNames);
        // The count field follows the filtered list, not the league total.
        QCOMPARE(w->totGolferFld->text(), QString::number(firstNames.size()));
    }

    void teamNamedAllTeamsIsATeam()
    {
        // "All Teams" is the popup's first item, not a text: a team of that name lists its own.
        Globals2::gPrefs->UDFVals[0] = QStringLiteral("all teams");
        mainScrn *w = openMainWindow();
        w->selectTeamPop->setCurrentIndex(1);
        QCOMPARE(w->golfersList->rowCount(), 0);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("0"));
    }

    void selectingLoadsAndDeselectingClears()
    {
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 1);
        QCOMPARE(golferShown(w), QStringLiteral("2"));
        QVERIFY(w->golferPlusMinus->isVisible());
        QVERIFY(!w->saveBtn->isVisible() && !w->dataDirty);
        // Index -1 removes the selection. The editor must empty and the plus/minus control hide.
        w->golfersList->setListIndex(-1);
        QCOMPARE(golferShown(w), QString());
        QVERIFY(!w->golferPlusMinus->isVisible());
        // Clearing the selection leaves the count of listed golfers unchanged.
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("4"));
    }

    // --- Save / Update --------------------------------------------------------------------------
    void captionRules()
    {
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anne"));
        QVERIFY(w->dataDirty);
        QVERIFY(w->saveBtn->isVisible());
        // "Update" because a stored golfer is being edited. A new record shows "Save", as checked
        // below.
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Update"));
        // The save button is the default, which is why Return in a field saves further down.
        QVERIFY(w->saveBtn->isDefault);

        // Saving by the button (released outside it still counts) rewrites the golfer and deselects.
        QTest::mousePress(w->saveBtn, Qt::LeftButton, {}, QPoint(5, 5));
        // The release lands 500 px to the right, outside the 120 px wide button, yet the save
        // still happens.
        QTest::mouseRelease(w->saveBtn, Qt::LeftButton, {}, QPoint(500, 5));
        QCOMPARE(storedFirstName(QStringLiteral("1")), QStringLiteral("Anne"));
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
        // A golfer update ends with no selection. A course update keeps its course shown instead
        // (coursePageKeepsTheShownCourseModel).
        QCOMPARE(w->golfersList->listIndex(), -1);
        QCOMPARE(golferShown(w), QString());

        // Typing into the empty editor: "Save", and Return adds the golfer.
        typeGolferName(w, QStringLiteral("Eve"));
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Save"));
        // Return in the first-name field saves the new golfer: 4 rows become 5.
        QTest::keyClick(golferField(w, 0), Qt::Key_Return);
        QCOMPARE(w->golfersList->rowCount(), 5);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("5"));
        QVERIFY(!w->dataDirty);
    }

    void failedAddKeepsTheEntries()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        // A golfer without a first name is refused by the editor: nothing is lost, the flag stays.
        golferField(w, 1)->setFocus();
        // Text goes into field 1 while the first-name field stays empty. The editor refuses
        // records without a first name.
        QTest::keyClicks(golferField(w, 1), QStringLiteral("Nofirst"));
        QVERIFY(w->dataDirty);
        // SaveData returns false when the editor refuses. The edits, the flag and the button all
        // remain.
        QVERIFY(!w->SaveData());
        QVERIFY(w->dataDirty);
        QVERIFY(w->saveBtn->isVisible());
        QCOMPARE(golferField(w, 1)->text(), QStringLiteral("Nofirst"));
        QCOMPARE(w->golfersList->rowCount(), 4);
    }

    void staleCaptionNeverAddsAStoredRecord()
    {
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 2);
        // The first change reported "new" (as a stale report would); the save still updates.
        emit w->myPersDataCtr->dataChged(false);
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Save"));
        typeGolferName(w, QStringLiteral("Cyrus"));
        QVERIFY(w->SaveData());
        // Still 4 rows: the save rewrote golfer 3 instead of inserting a copy.
        QCOMPARE(countRows(VextData(), QStringLiteral("SELECT COUNT(*) FROM PersData")), 4);
        QCOMPARE(storedFirstName(QStringLiteral("3")), QStringLiteral("Cyrus"));
    }

    // --- the save question ------------------------------------------------------------------
    void questionOnListChange_data()
    {
        // answer is the index of the button chosen: 0 Save, 1 Continue, 2 Don't Save.
        QTest::addColumn<int>("answer");
        QTest::newRow("Save") << 0;
        QTest::newRow("Continue") << 1;
        QTest::newRow("Don't Save.") << 2;
    }
    void questionOnListChange()
    {
        QFETCH(int, answer);
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        prompts.pushButton(answer);
        // Clicking another golfer while edits are unsaved must raise the question exactly once.
        clickRow(w->golfersList, 3);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(prompts.seen().at(0).buttons, (QStringList{"Save", "Continue", "Don't Save."}));
        QCOMPARE(prompts.seen().at(0).explanation, QStringLiteral("If you do not save, your changes will be lost"));
        switch (answer) {
        case 0:   // saved; the list ends without a selection and the editor empty
            QCOMPARE(storedFirstName(QStringLiteral("1")), QStringLiteral("Anna"));
            QVERIFY(!w->dataDirty);
            QCOMPARE(golferShown(w), QString());
            break;
        case 1:   // cancelled: back on the golfer being edited, with the edits
            QCOMPARE(storedFirstName(QStringLiteral("1")), QStringLiteral("Ann"));
            QVERIFY(w->dataDirty && w->saveBtn->isVisible());
            QCOMPARE(w->golfersList->listIndex(), 0);
            QCOMPARE(golferShown(w), QStringLiteral("1"));
            QCOMPARE(golferField(w, 0)->text(), QStringLiteral("Anna"));
            break;
        default:  // dropped: the clicked golfer is shown
            QCOMPARE(storedFirstName(QStringLiteral("1")), QStringLiteral("Ann"));
            QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
            QCOMPARE(golferShown(w), QStringLiteral("4"));
            break;
        }
    }

    // The same three answers as questionOnListChange.
    void questionOnPageChange_data() { questionOnListChange_data(); }
    void questionOnPageChange()
    {
        QFETCH(int, answer);
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 1);
        typeGolferName(w, QStringLiteral("Rob"));
        prompts.pushButton(answer);
        clickTab(w->TabPanel1, 1);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        // Only Continue keeps the golfers page; Save and Don't Save both move on to the courses
        // page.
        QCOMPARE(w->TabPanel1->currentIndex(), answer == 1 ? 0 : 1);
        QCOMPARE(w->myCrsInfoCtr->isVisible(), answer != 1);
        QCOMPARE(w->dataDirty, answer == 1);
        QCOMPARE(storedFirstName(QStringLiteral("2")), answer == 0 ? QStringLiteral("Rob") : QStringLiteral("Bob"));
        if (answer == 2)   // the golfer editor shows the stored golfer again
            QCOMPARE(golferField(w, 0)->text(), QStringLiteral("Bob"));
    }

    void questionOnFileOpen()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        prompts.pushButton(1);   // Continue: nothing happens
        w->menuItem(QStringLiteral("FileOpen"))->trigger();
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        // With Continue, neither the reopen flag nor the opening timer is armed.
        QVERIFY(!w->openNewDB && !w->openTimer->isActive());
        QVERIFY(w->dataDirty);

        // Don't Save.: the league is asked for again; a cancelled chooser keeps the league open.
        prompts.clear();
        prompts.pushButton(2);
        // The second queued answer cancels the league chooser that Don't Save leads to.
        prompts.pushCancel();
        w->menuItem(QStringLiteral("FileOpen"))->trigger();
        // Don't Save arms a new opening: openNewDB is set and openTimer is started. It runs below
        // by direct call.
        QVERIFY(w->openNewDB && w->openTimer->isActive());
        w->openTimer->stop();
        w->ManageOpeningDB();
        QVERIFY(!w->openNewDB);
        QVERIFY(isVextDataOpen());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: Club_Elite"));
        QCOMPARE(w->golfersList->rowCount(), 4);
        // The database still has 4 golfers, and Ann was not renamed, because the edits were
        // dropped.
        QCOMPARE(countRows(VextData(), QStringLiteral("SELECT COUNT(*) FROM PersData")), 4);
    }

    void questionOnClose_data() { questionOnListChange_data(); }
    void questionOnClose()
    {
        QFETCH(int, answer);
        Prompts prompts;
        QPointer<mainScrn> w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        prompts.pushButton(answer);
        // close() returns false only for Continue, which keeps the window open.
        QCOMPARE(w->close(), answer != 1);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(storedFirstName(QStringLiteral("1")), answer == 0 ? QStringLiteral("Anna") : QStringLiteral("Ann"));
        if (answer == 1) {
            QVERIFY(w->isVisible() && w->dataDirty);
        } else {
            // The window deletes itself later, so this polls until the QPointer becomes null.
            QTRY_VERIFY(w.isNull());
        }
    }

    void cleanCloseAsksNothing()
    {
        Prompts prompts;
        QPointer<mainScrn> w = openMainWindow();
        // With no edits, close succeeds at once and no prompt is recorded.
        QVERIFY(w->close());
        QCOMPARE(prompts.seen().size(), 0);
    }

    void plusAndNewStartANewRecord()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 2);
        // The plus half of the control is found by its object name and pressed. It clears the
        // selection and the editor, ready for a new golfer.
        press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("plusCnv")));
        QCOMPARE(w->golfersList->listIndex(), -1);
        QCOMPARE(golferShown(w), QString());

        // File > New while a new golfer is being typed asks before the entries go.
        typeGolferName(w, QStringLiteral("Zed"));
        prompts.pushButton(1);
        // File > New while a new golfer is being typed. Continue (1) keeps "Zed"; then Don't Save
        // (2) empties the field.
        w->menuItem(QStringLiteral("FileNew"))->trigger();
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(golferField(w, 0)->text(), QStringLiteral("Zed"));
        prompts.pushButton(2);
        w->menuItem(QStringLiteral("FileNew"))->trigger();
        QCOMPARE(golferField(w, 0)->text(), QString());
        QVERIFY(!w->dataDirty);
    }

    // --- courses --------------------------------------------------------------------------------
    void coursePageKeepsTheShownCourseModel()
    {
        mainScrn *w = openMainWindow();
        clickTab(w->TabPanel1, 1);
        QVERIFY(Globals2::gCurCourse);
        // With no course chosen, the course page holds a blank course model with id 0.
        QCOMPARE(Globals2::gCurCourse->CrsID, 0);   // blank model for a course being entered
        clickRow(w->courseList, 0);
        QCOMPARE(courseShown(w), QStringLiteral("1"));
        auto shown = Globals2::gCurCourse;
        clickTab(w->TabPanel1, 0);
        clickTab(w->TabPanel1, 1);
        // Switching pages and back keeps the same course object, so its tee colours are not
        // reloaded or replaced.
        QCOMPARE(Globals2::gCurCourse, shown);   // the shown course keeps its colours
        // An update writes the stored colour back unchanged.
        typeCourseName(w, QStringLiteral("Pine Hills GC"));
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Update"));
        // The name change is saved as an update. The stored tee colour must come back as #FF0000.
        QVERIFY(w->SaveData());
        QSqlQuery q(CourseData());
        QVERIFY(q.exec(QStringLiteral("SELECT Name, TeeColor1 FROM Courses WHERE CourseID = 1")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Pine Hills GC"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("#FF0000"));
        QCOMPARE(w->courseList->listIndex(), 0);   // a course update keeps the course shown
        QCOMPARE(courseShown(w), QStringLiteral("1"));
    }

    void refusedCourseAddKeepsTheEntries()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickTab(w->TabPanel1, 1);
        typeCourseName(w, QStringLiteral("New Links"));
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Save"));
        // A course name alone gives no tee data, so the editor refuses; the message below gives
        // the reason.
        QVERIFY(!w->SaveData());   // no tee with data: the editor's rules refuse
        QCOMPARE(prompts.messages(), QStringList{"You must provide correct data for at least 1 tee position"});
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());
        QCOMPARE(w->myCrsInfoCtr->crsData(0)->text(), QStringLiteral("New Links"));
        QCOMPARE(w->courseList->rowCount(), 2);
    }

    // --- deleting ---------------------------------------------------------------------------------
    void deleteCourseUsedByEventsIsRefused()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickTab(w->TabPanel1, 1);
        clickRow(w->courseList, 1);
        // Pressing minus on Oak Glen. Course 2 is used by the three events from freshLeague.
        press(w->coursePlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
        QCOMPARE(prompts.messages(),
                 QStringList{"There are 3 events which use this course. It cannot be deleted from this season."});
        QCOMPARE(prompts.seen().at(0).explanation, QStringLiteral("You can delete this course at the start of a new season."));
        // Shown as a stop message with no choice; both courses stay.
        QVERIFY(prompts.seen().at(0).isStop);
        QCOMPARE(w->courseList->rowCount(), 2);
    }

    void deleteUnusedCourse()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickTab(w->TabPanel1, 1);
        clickRow(w->courseList, 0);
        // Answers the confirmation with Remove. Pine Hills has no events, so it can go.
        prompts.pushButton(0);   // Remove
        press(w->coursePlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
        QCOMPARE(prompts.messages(), QStringList{"Are you sure you wish to remove Pine Hills from the list of courses?"});
        QCOMPARE(prompts.seen().at(0).buttons, (QStringList{"Remove", "Cancel"}));
        QCOMPARE(w->courseList->rowCount(), 1);
        QCOMPARE(countRows(CourseData(), QStringLiteral("SELECT COUNT(*) FROM Courses")), 1);
        QCOMPARE(courseShown(w), QString());
        // After removal no course is selected, so the plus/minus control hides.
        QVERIFY(!w->coursePlusMinus->isVisible());
    }

    void deleteGolfer_data()
    {
        // answer is the button index of the removal confirmation: 0 Remove, 1 Cancel.
        QTest::addColumn<int>("answer");
        QTest::newRow("Remove") << 0;
        QTest::newRow("Cancel") << 1;
    }
    void deleteGolfer()
    {
        QFETCH(int, answer);
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 1);
        prompts.pushButton(answer);
        press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
        QCOMPARE(prompts.messages(), QStringList{"Are you sure you wish to remove Bob from the list of golfers?"});
        QCOMPARE(prompts.seen().at(0).explanation, QStringLiteral("All personal data for this player will be deleted"));
        // Cancel leaves the list and the shown golfer (Bob, id 2) untouched.
        if (answer == 1) {
            QCOMPARE(w->golfersList->rowCount(), 4);
            QCOMPARE(golferShown(w), QStringLiteral("2"));
            return;
        }
        QCOMPARE(w->golfersList->rowCount(), 3);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("3"));
        QCOMPARE(golferShown(w), QString());
        // An empty stored name means Bob's row is gone from PersData.
        QCOMPARE(storedFirstName(QStringLiteral("2")), QString());
        // His rounds stay, and his id is not given to the next golfer.
        QCOMPARE(countRows(VextData(), QStringLiteral("SELECT COUNT(*) FROM PersScores WHERE GolferID = 2")), 2);
        // The ids used were 1 to 4. The next id must be above 4, so neither Bob's freed id 2 nor
        // any lower id is handed out again.
        QVERIFY(nextGolferID() > 4);
    }

    void deleteEditedGolferAsksNoSaveQuestion()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        // The queued answer goes to the removal confirmation, the only prompt expected; the edits
        // of the removed golfer raise no save question.
        prompts.pushButton(0);
        press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
        QCOMPARE(prompts.messages(), QStringList{"Are you sure you wish to remove Ann from the list of golfers?"});
        // Removing the edited golfer also clears the unsaved-edit flag.
        QVERIFY(!w->dataDirty);
        QCOMPARE(w->golfersList->rowCount(), 3);
    }

    // --- menus ----------------------------------------------------------------------------------
    void menusPerPage()
    {
        mainScrn *w = openMainWindow();
        // The actions are kept as pointers so their text and enabled state can be checked across
        // page switches.
        QAction *print = w->menuItem(QStringLiteral("FilePrint"));
        QAction *exportCrs = w->menuItem(QStringLiteral("FileExportCourse"));
        QAction *importCrs = w->menuItem(QStringLiteral("FileImportCourse"));
        QCOMPARE(w->menuItem(QStringLiteral("FileOpen"))->text(), QStringLiteral("Open New DB"));
        QCOMPARE(print->text(), QStringLiteral("Print Golfers"));
        QVERIFY(!exportCrs->isEnabled());
        QVERIFY(!importCrs->isEnabled());
        QVERIFY(w->menuItem(QStringLiteral("FilePrintSetup"))->isEnabled());
        QVERIFY(w->menuItem(QStringLiteral("FileNew"))->isEnabled());

        clickTab(w->TabPanel1, 1);
        QCOMPARE(print->text(), QStringLiteral("Print Courses"));
        QVERIFY(importCrs->isEnabled());
        QVERIFY(!exportCrs->isEnabled());
        clickRow(w->courseList, 0);
        QVERIFY(exportCrs->isEnabled());
        // A course still selected on the hidden page keeps Export enabled on the golfers page.
        clickTab(w->TabPanel1, 0);
        QVERIFY(exportCrs->isEnabled());
        QVERIFY(!importCrs->isEnabled());
        // The state is refreshed before a menu shows, too.
        exportCrs->setEnabled(false);
        // Emitting aboutToShow runs the same refresh as opening the File menu, which turns Export
        // back on.
        emit w->menuBar1->menu(QStringLiteral("FileMenu"))->aboutToShow();
        QVERIFY(exportCrs->isEnabled());
    }

    void menuCommands()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        // Cleared so the first print finds no accepted page setup and offers one first.
        Globals2::gPrinterSettings.clear();

        // Print Golfers: the page setup (none accepted yet), then the print dialog.
        prompts.pushAccept();
        // The page setup is accepted, then the print dialog is cancelled.
        prompts.pushCancel();
        w->menuItem(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(prompts.seen().size(), 2);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::PageSetup);
        QCOMPARE(prompts.seen().at(1).kind, Modal::Kind::Print);
        // The accepted page setup is kept even though printing was cancelled.
        QVERIFY(!Globals2::gPrinterSettings.isEmpty());

        // Print Setup always offers the page setup.
        prompts.clear();
        prompts.pushCancel();
        w->menuItem(QStringLiteral("FilePrintSetup"))->trigger();
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::PageSetup);

        // Export Course: the selected course, by the save dialog; cancelled, nothing happens.
        clickTab(w->TabPanel1, 1);
        clickRow(w->courseList, 1);
        prompts.clear();
        prompts.pushCancel();
        w->menuItem(QStringLiteral("FileExportCourse"))->trigger();
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).title, QStringLiteral("Export Course"));
        // The save dialog proposes a file named after the selected course, Oak Glen, with an .xml
        // extension.
        QVERIFY(prompts.seen().at(0).directory.endsWith(QStringLiteral("Oak Glen.xml")));

        // Import Course cancelled: the list and its selection stay.
        prompts.clear();
        prompts.pushCancel();
        w->menuItem(QStringLiteral("FileImportCourse"))->trigger();
        QCOMPARE(prompts.seen().at(0).title, QStringLiteral("Select a Course File"));
        QCOMPARE(w->courseList->listIndex(), 1);

        // Help opens a new window each time; About and Backup are single windows.
        const auto count = [](const QString &name) {
            int n = 0;
            for (QWidget *t : QApplication::topLevelWidgets())
                n += t->objectName() == name && t->isVisible();
            return n;
        };
        w->menuItem(QStringLiteral("HelpOnlineHelp"))->trigger();
        w->menuItem(QStringLiteral("HelpOnlineHelp"))->trigger();
        QCOMPARE(count(QStringLiteral("helpScrn2")), 2);
        w->menuItem(QStringLiteral("EditAbout"))->trigger();
        w->menuItem(QStringLiteral("EditAbout"))->trigger();
        QCOMPARE(count(QStringLiteral("AboutScrn")), 1);
        w->menuItem(QStringLiteral("FileBackupDataNow"))->trigger();
        w->menuItem(QStringLiteral("FileBackupDataNow"))->trigger();
        QCOMPARE(count(QStringLiteral("backUpDlog")), 1);
        copyThread::waitForAll();   // the copy has ended before the next test replaces the data folder
        // Closes every other visible window and leaves the main window open.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != w && t->isWindow() && t->isVisible())
                t->close();
        QVERIFY(w->isVisible());
    }

    // --- activity column --------------------------------------------------------------------
    void activityWindowsReplaceTheMainWindow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        // question is the object name of the dialog the activity window raises by itself as it
        // opens; only the Events row has one.
        QTest::addColumn<QString>("question");   // the window's own question as it opens
        QTest::newRow("Events") << 0 << "EventScrn" << "OpenEventScrn";
        QTest::newRow("Report By Event") << 1 << "EventReportScrn" << "";
        QTest::newRow("Full Report") << 2 << "IndivReportScrn" << "";
        QTest::newRow("Report By Indiv.") << 3 << "indivYTDScrn" << "";
        QTest::newRow("Report By Course") << 4 << "CourseCompareScrn" << "";
        QTest::newRow("Roster") << 5 << "RosterScrn" << "";
    }
    void activityWindowsReplaceTheMainWindow()
    {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(QString, question);
        Prompts prompts;
        QPointer<mainScrn> w = openMainWindow();
        // The automatic update check of this launch runs before the window is left (with no
        // update address it contacts nobody); once it has run, no later main window arms it.
        QTRY_VERIFY(!w->checkVersTimer->isActive());
        // That dialog is answered with Return.
        if (!question.isEmpty())
            prompts.pushDialog([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
        press(w->myActivitiesCtr->activityBtnAt(index));
        // Leaving for an activity deletes the main window; the QPointer turns null once it is
        // gone.
        QTRY_VERIFY(w.isNull());
        QWidget *activity = visibleWindow(window);
        QVERIFY2(activity, qPrintable(window));
        if (!question.isEmpty()) {
            // The event window asks which event to open a moment after it shows: the question is
            // answered ("New") before the window is closed, however long the showing took.
            QTRY_COMPARE(prompts.pending(), 0);
            QCOMPARE(prompts.seen().size(), 1);
            QCOMPARE(prompts.seen().at(0).name, question);
        }

        // Its close brings a new main window on the databases already open: no chooser.
        activity->close();
        // existing() is read here, not instance(), so the check only passes if closing the
        // activity window itself brought back a visible main window.
        mainScrn *again = mainScrn::existing();
        QVERIFY(again && again->isVisible());
        QVERIFY(!again->dataDirty && !again->openNewDB && !again->userSelectedUpgrade);
        QCOMPARE(again->windowTitle(), QStringLiteral("Tolvane: Club_Elite"));
        QTRY_COMPARE(again->golfersList->rowCount(), 4);
        QCOMPARE(again->courseList->rowCount(), 2);
        QVERIFY(!again->checkVersTimer->isActive());   // the update check ran once this launch
        // No dialog appeared beyond those answered by the queued handlers.
        QCOMPARE(prompts.unexpected(), 0);
    }

    // An activity pressed before the opening sequence has run (400 ms after the window appears)
    // runs it first: the event window opens on the filled lists, with no word about missing
    // courses, however busy the machine.
    void activityPressedBeforeTheOpeningSequence()
    {
        Prompts prompts;
        // A new window right after cleanup: openTimer is still pending, and the course list is
        // empty.
        QPointer<mainScrn> w = mainScrn::instance();
        QVERIFY(w->openTimer->isActive());
        QCOMPARE(w->courseList->rowCount(), 0);
        prompts.pushDialog([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
        press(w->myActivitiesCtr->activityBtnAt(0));
        // No message at all, in particular no refusal for missing courses, although the course
        // list was empty when the button was pressed.
        QCOMPARE(prompts.messages(), QStringList());
        QTRY_VERIFY(w.isNull());
        QWidget *events = visibleWindow(QStringLiteral("EventScrn"));
        QVERIFY(events);
        QTRY_COMPARE(prompts.pending(), 0);   // its own question, a moment after it shows
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).name, QStringLiteral("OpenEventScrn"));
        events->close();
        QCOMPARE(prompts.unexpected(), 0);
    }

    void eventsRefusals()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        // A team filter that lists nobody still lets the league's golfers count.
        w->selectTeamPop->setCurrentIndex(3);
        execSql(CourseData(), "DELETE FROM Courses");
        // Courses are deleted from the database and the list is refilled, so the Events check
        // finds no course.
        w->AddCoursesToLB();
        press(w->myActivitiesCtr->activityBtnAt(0));
        QCOMPARE(prompts.messages(), QStringList{"Please add at least 1 course to the database."});
        QCOMPARE(prompts.seen().at(0).explanation, QStringLiteral("New events may then be created."));
        // Golfers are removed only in the database; the next press is refused for the missing
        // golfers.
        execSql(VextData(), "DELETE FROM PersData");
        prompts.clear();
        press(w->myActivitiesCtr->activityBtnAt(0));
        QCOMPARE(prompts.messages(), QStringList{"Please add golfers to the database."});
        QVERIFY(w->isVisible());
        // After both refusals the main window stays up and no event window opened.
        QVERIFY(!visibleWindow(QStringLiteral("EventScrn")));
    }

    void activityContinueStays()
    {
        Prompts prompts;
        QPointer<mainScrn> w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        prompts.pushButton(1);
        // Index 2 is Full Report. Continue on the save question keeps the main window alive, with
        // its edits.
        press(w->myActivitiesCtr->activityBtnAt(2));
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QVERIFY(!w.isNull() && w->isVisible() && w->dataDirty);
    }

    void preferencesKeepTheShownGolfer()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 1);   // Bob, team "O'Neil"
        // While the preferences dialog is open, the handler changes the team list so that O'Neil
        // moves to the third place, then accepts.
        prompts.pushDialog([](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("PrefScrn"));
            Globals2::gPrefs->UDFVals[0] = QStringLiteral("Default^Other^O'Neil");
            d->accept();
        });
        press(w->myActivitiesCtr->activityBtnAt(6));
        QVERIFY(w->isVisible());
        auto *team = w->myPersDataCtr->findChild<QComboBox *>(QStringLiteral("UDefFld(0)"));
        QVERIFY(team);
        // The team combo still shows Bob's team by name, after its position in the list changed.
        QCOMPARE(team->currentText(), QStringLiteral("O'Neil"));
        // Reloading the team list while Bob is shown does not count as an edit.
        QVERIFY(!w->dataDirty);
    }

    // --- quitting ---------------------------------------------------------------------------------
    void quitAsksAndContinueRefuses()
    {
        Prompts prompts;
        mainScrn *w = openMainWindow();
        clickRow(w->golfersList, 0);
        typeGolferName(w, QStringLiteral("Anna"));
        prompts.pushButton(1);
        // Quit with unsaved edits raises the save question; Continue keeps the window and clears
        // any quitting state.
        w->menuItem(QStringLiteral("FileQuit"))->trigger();
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QVERIFY(w->isVisible());
        QVERIFY(!mainScrn::isQuitting());
    }

    // --- update check ---------------------------------------------------------------------------
    void updateCheck_data()
    {
        // versionFile is the body the local server returns; announced says whether an update
        // window is expected.
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<bool>("announced");
        QTest::newRow("newer") << QByteArray("999999\nnotes\n") << true;
        QTest::newRow("same") << QByteArray("0\n") << false;
    }
    void updateCheckUnreachable()
    {
        // Nothing listens there: only a check asked for from the Help menu reports it.
        QTcpServer probe;
        // Listening on a free local port, then closing, leaves a port number nothing listens on,
        // so connecting to it fails.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        // The address is static state shared by every window, so it is restored at the end.
        const QUrl old = mainScrn::versionFileUrl();
        mainScrn::setVersionFileUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/Vext/vextNewVersInfo.txt").arg(port)));
        Prompts prompts;
        mainScrn *w = openMainWindow();
        w->checkVersTimer->stop();   // the test starts every check itself
        // A direct call starts the automatic check, which must stay silent on failure.
        w->checkVersTimer_Action();   // the automatic check: silent
        // The check is asynchronous: it is still running right after starting, and the test polls
        // for its end.
        QVERIFY(w->isCheckingVersion());
        QTRY_VERIFY(!w->isCheckingVersion());
        QCOMPARE(prompts.seen().size(), 0);
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        QTRY_COMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.messages().at(0),
                 QStringLiteral("An error occurred while checking version. The update server could not be reached."));
        mainScrn::setVersionFileUrl(old);
    }
    void updateCheck()
    {
        QFETCH(QByteArray, versionFile);
        QFETCH(bool, announced);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // A one-shot HTTP server. Each connection's first request is answered with status 200, an
        // exact Content-Length and Connection: close, then the socket disconnects.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket *s = server.nextPendingConnection();
            // versionFile is captured by value because the handler runs after this lambda returns.
            connect(s, &QTcpSocket::readyRead, s, [s, versionFile] {
                // The request is read and dropped; every path gets the same body.
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(versionFile.size()) +
                         "\r\nConnection: close\r\n\r\n" + versionFile);
                s->disconnectFromHost();
            });
        });
        const QUrl old = mainScrn::versionFileUrl();
        mainScrn::setVersionFileUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/Vext/vextNewVersInfo.txt").arg(server.serverPort())));
        Prompts prompts;
        mainScrn *w = openMainWindow();
        w->checkVersTimer->stop();   // only the check asked for runs
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        // A check started from the Help menu is marked as asked for by the user, which allows the
        // "latest version" message.
        QVERIFY(w->userSelectedUpgrade);
        if (announced) {
            // A newer version opens its own window instead of a message box.
            QTRY_VERIFY(visibleWindow(QStringLiteral("checkVersScrn")));
            QCOMPARE(prompts.seen().size(), 0);
        } else {
            QTRY_COMPARE(prompts.messages(), QStringList{"You have the latest version."});
        }
        mainScrn::setVersionFileUrl(old);
        // Update windows left open are deleted so they do not remain among the top-level widgets
        // seen by later tests.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == "checkVersScrn")
                delete t;
    }
};

TOLVANE_TEST_MAIN(TestMainScrn)
#include "tst_mainscrn.moc"
