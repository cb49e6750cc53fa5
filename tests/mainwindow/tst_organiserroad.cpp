// One organiser's road through the real program, offscreen: the first start creates a league in
// the chooser, golfers are typed in (an apostrophe in a name, a woman without an index), the
// Preferences bring a team, the roster ticks, exports and prints, the team filter of the next main
// window lists that team, edits meet the save question, an index is set by hand, a golfer is
// deleted and File > Open is cancelled. The slots run in order and share the league they build.
// With TOLVANE_SHOTS set to a folder, each window is saved there as a picture.

#include "app/globals2.h"
#include "app/menubars.h"
#include "golfers/iphonefield.h"
#include "golfers/persdatactr.h"
#include "golfers/playerslistscrn.h"
#include "golfers/rosterscrn.h"
#include "golfers/sethdcpscrn.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/opendbscrn.h"
#include "store/prefs.h"
#include "testlib/pdftools.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/okcancelctr.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using TestSupport::Prompts;

namespace {

using TestSupport::press;
using TestSupport::clickRow;
using TestSupport::clickTab;
using TestSupport::typeInto;
using TestSupport::saveShot;
using TestSupport::visibleMainWindow;

const QString kQuestion = QStringLiteral("Would you like to save the current data before continuing?");

int rowNamed(printingLB *list, const QString &first)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cell(r, 0) == first)
            return r;
    return -1;
}

QVariant stored(const QString &column, const QString &firstName)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("SELECT %1 FROM PersData WHERE FName = ?").arg(column));
    q.addBindValue(firstName);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

int golferCount()
{
    QSqlQuery q(DBCtrl::VextData());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM PersData")) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestOrganiserRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir exportDir_;
    QString league_;

    PersDataCtr *editor() { return visibleMainWindow()->myPersDataCtr; }

private slots:
    void initTestCase()
    {
        Globals2::gPrefs->prHTMLLoc = exportDir_.path();
        Globals2::gPrinterSettings.clear();
        league_ = QStringLiteral("Club Elite_") + QString::number(QDate::currentDate().year());
    }
    void cleanupTestCase() { TestSupport::closeEverything(); }

    // A first launch: nothing stored yet, the chooser offers only a new league.
    void firstStartCreatesALeague()
    {
        QCOMPARE(DBCtrl::hasVextData(), false);
        Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QVERIFY(sheet->selDB[2]->isChecked());
            QVERIFY(!sheet->selDB[0]->isEnabled() && !sheet->selDB[1]->isEnabled());
            QCOMPARE(sheet->newLeagueFld->text(), QStringLiteral("My Golf League"));
            sheet->newLeagueFld->selectAll();
            QTest::keyClicks(sheet->newLeagueFld, QStringLiteral("Club Elite"));
            saveShot(sheet, QStringLiteral("chooser"));
            press(sheet->ContBtn);
        });
        mainScrn *w = mainScrn::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane"));
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + league_);   // 400 ms later
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(QFile::exists(DBCtrl::leagueFilePath(league_ + QStringLiteral(".sqlite"))));
        QCOMPARE(Globals2::gPrefs->prLastDB, league_ + QStringLiteral(".sqlite"));
        QVERIFY(Globals2::gPrefs->prefsDirty);
        QCOMPARE(w->golfersList->rowCount(), 0);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("0"));
        QCOMPARE(w->courseList->rowCount(), 0);
        QVERIFY(w->checkVersTimer->isActive());   // the update check, once this launch
        saveShot(w, QStringLiteral("main_first_start"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));   // keys go where the focus is, as on a desktop
    }

    void addGolfers()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        PersDataCtr *ed = editor();

        // Bob O'Neil: an apostrophe in the name; Return in the last name saves him.
        typeInto(ed->dataFld(0), QStringLiteral("Bob"));
        QVERIFY(w->saveBtn->isVisible());
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Save"));
        typeInto(ed->dataFld(1), QStringLiteral("O'Neil"));
        typeInto(ed->dataFld(6), QStringLiteral("bob@example.org"));
        QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
        QCOMPARE(golferCount(), 1);
        QCOMPARE(stored("LName", "Bob").toString(), QStringLiteral("O'Neil"));
        QCOMPARE(stored("HdcpIndex", "Bob").toDouble(), 36.4);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());

        // Dee Fox, a woman without an index: 40.4. Phone and birth date typed, then the Save
        // button clicked straight from the birth-date field.
        ed->GenderBtn(1)->click();
        typeInto(ed->dataFld(0), QStringLiteral("Dee"));
        typeInto(ed->dataFld(1), QStringLiteral("Fox"));
        typeInto(ed->phoneFld(0), QStringLiteral("5551234567"));
        QCOMPARE(ed->phoneFld(0)->text(), QStringLiteral("(555) 123-4567"));
        ed->birthdateFld()->setFocus();
        ed->birthdateFld()->setCursorPosition(0);
        QTest::keyClicks(ed->birthdateFld(), QStringLiteral("0512"));
        press(w->saveBtn);   // an incomplete date is refused as on leaving the field
        QCOMPARE(prompts.messages().value(0), QStringLiteral("Please enter 8 digits.\nmm/dd/yyyy"));
        QCOMPARE(golferCount(), 1);
        QVERIFY(w->dataDirty);
        QVERIFY(ed->birthdateFld()->hasFocus());
        QTest::keyClicks(ed->birthdateFld(), QStringLiteral("1980"));
        saveShot(w, QStringLiteral("main_typing_golfer"));
        press(w->saveBtn);
        QCOMPARE(golferCount(), 2);
        QCOMPARE(stored("Gender", "Dee").toString(), QStringLiteral("F"));
        QCOMPARE(stored("HdcpIndex", "Dee").toDouble(), 40.4);
        QCOMPARE(stored("Phone1", "Dee").toString(), QStringLiteral("(555) 123-4567"));
        QCOMPARE(stored("Birthdate", "Dee").toString(), QStringLiteral("05/12/1980"));
        QCOMPARE(stored("Age", "Dee").toString(), PersDataCtr::calcAge(QStringLiteral("05/12/1980"), QDate::currentDate()));

        // The same name again (first name in other letters): the question; "Cancel" keeps the entries to mend.
        ed->GenderBtn(0)->click();
        typeInto(ed->dataFld(0), QStringLiteral("bob"));
        typeInto(ed->dataFld(1), QStringLiteral("O'Neil"));
        prompts.pushButton(0);
        QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
        QCOMPARE(prompts.messages().last(),
                 QStringLiteral("That name already exists in the database.\nIt is advised that you change this name "
                                "before adding it."));
        QCOMPARE(golferCount(), 2);
        QCOMPARE(ed->dataFld(1)->text(), QStringLiteral("O'Neil"));
        QVERIFY(w->dataDirty);
        ed->dataFld(0)->selectAll();
        QTest::keyClicks(ed->dataFld(0), QStringLiteral("Rob"));
        QTest::keyClick(ed->dataFld(0), Qt::Key_Return);
        QCOMPARE(golferCount(), 3);

        // A name that would break the stored lists is refused, and kept for mending.
        typeInto(ed->dataFld(0), QStringLiteral("Al^Bo"));
        QTest::keyClick(ed->dataFld(0), Qt::Key_Return);
        QCOMPARE(golferCount(), 3);
        QVERIFY(prompts.messages().last().contains(QStringLiteral("\"^\"")));
        QCOMPARE(ed->dataFld(0)->text(), QStringLiteral("Al^Bo"));
        prompts.pushButton(2);   // the plus / New road asks before the entries go: Don't Save.
        w->menuItem(QStringLiteral("FileNew"))->trigger();
        QVERIFY(ed->dataFld(0)->text().isEmpty() && !w->dataDirty);

        QCOMPARE(w->golfersList->rowCount(), 3);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("3"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    void preferencesBringATeam()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        PersDataCtr *ed = editor();
        prompts.pushDialog([](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("PrefScrn"));
            Globals2::gPrefs->UDFLabel = {QStringLiteral("Flight"), QStringLiteral("Cart"), QString()};
            Globals2::gPrefs->UDFVals = {QStringLiteral("Default^O'Neil"), QStringLiteral("A^B"), QString()};
            d->accept();
        });
        press(w->myActivitiesCtr->activityBtnAt(6));
        QCOMPARE(prompts.pending(), 0);
        QVERIFY(w->isVisible());
        QCOMPARE(ed->UDefLbl(1)->text(), QStringLiteral("Flight"));
        QCOMPARE(ed->UDefFld(0)->count(), 2);
        QCOMPARE(w->selectTeamPop->count(), 2);   // the filter waits for the next main window

        // Rob joins the team "O'Neil".
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Rob")));
        QCOMPARE(ed->dataFld(0)->text(), QStringLiteral("Rob"));
        ed->UDefFld(0)->setCurrentIndex(1);
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Update"));
        press(w->saveBtn);
        QCOMPARE(stored("UDef1", "Rob").toString(), QStringLiteral("O'Neil"));
        QCOMPARE(golferCount(), 3);
    }

    void rosterTicksExportsAndPrints()
    {
        Prompts prompts;
        QPointer<mainScrn> w = visibleMainWindow();
        press(w->myActivitiesCtr->activityBtnAt(5));
        QTRY_VERIFY(w.isNull());
        RosterScrn *roster = RosterScrn::existing();
        QVERIFY(roster && roster->isVisible());
        printingLB *lb = roster->rosterLB();
        QCOMPARE(lb->rowCount(), 3);
        int deeRow = -1;
        for (int r = 0; r < lb->rowCount(); ++r)
            if (lb->cell(r, 1) == QStringLiteral("Dee"))
                deeRow = r;
        QVERIFY(deeRow >= 0);
        QCOMPARE(lb->cell(deeRow, 8), QStringLiteral("40.4"));
        // Untick Dee with the mouse, on her tick box.
        QVERIFY(lb->cellCheck(deeRow, 0));
        const QRect box = lb->visualRect(lb->model()->index(deeRow, 0));
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, box.center());
        if (lb->cellCheck(deeRow, 0))   // a style may place the indicator off the cell's centre
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        QVERIFY(!lb->cellCheck(deeRow, 0));
        saveShot(roster, QStringLiteral("roster"));

        // The List Actions menu: the two exports hold the ticked golfers only.
        QMenu *menu = roster->PrintResultsBtrn()->menu();
        menu->actions().at(1)->trigger();
        QTRY_VERIFY(QFile::exists(exportDir_.filePath(QStringLiteral("Roster.txt"))));
        menu->actions().at(2)->trigger();
        QTRY_VERIFY(QFile::exists(exportDir_.filePath(QStringLiteral("Vext_Roster.html"))));
        for (const QString &name : {QStringLiteral("Roster.txt"), QStringLiteral("Vext_Roster.html")}) {
            QFile f(exportDir_.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString body = QString::fromUtf8(f.readAll());
            QVERIFY2(body.contains(QStringLiteral("Roster of Golfers")), qPrintable(name));
            QVERIFY2(body.contains(QStringLiteral("Rob")), qPrintable(name));
            QVERIFY2(body.contains(QStringLiteral("O'Neil")) || body.contains(QStringLiteral("O&#39;Neil")),
                     qPrintable(name));
            QVERIFY2(!body.contains(QStringLiteral("Dee")), qPrintable(name));
        }
        QVERIFY(prompts.messages().last().startsWith(QStringLiteral("The file was successfully created at: ")));

        // Print Selected Rows to a PDF: page setup (none yet this run), then the print dialog.
        const QString pdf = exportDir_.filePath(QStringLiteral("roster.pdf"));
        TestSupport::PrintScript script;
        script.pdf = pdf;
        script.install();
        menu->actions().at(0)->trigger();
        QTRY_VERIFY(QFile::exists(pdf));
        TestSupport::installDefaultHandler();
        QCOMPARE(script.kinds(), QList<Modal::Kind>({Modal::Kind::PageSetup, Modal::Kind::Print}));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString text = TestSupport::pdfText(pdf, true);
            QVERIFY(!text.isNull());   // pdftotext finished
            QVERIFY(text.contains(QStringLiteral("Roster of Golfers")));
            QVERIFY(text.contains(QStringLiteral("bob@example.org")));
            QVERIFY(!text.contains(QStringLiteral("Dee")));
        }
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            QFile::copy(pdf, qEnvironmentVariable("TOLVANE_SHOTS") + QStringLiteral("/road_roster.pdf"));

        // "Close Screen" brings a new main window on the league already open: no chooser.
        press(roster->closeBtn());
        QTRY_VERIFY(!RosterScrn::existing());
        QVERIFY(visibleMainWindow());
        QTRY_COMPARE(visibleMainWindow()->golfersList->rowCount(), 3);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void teamFilterOfTheNextMainWindow()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + league_);
        QCOMPARE(w->selectTeamPop->count(), 3);
        QCOMPARE(w->selectTeamPop->itemText(2), QStringLiteral("O'Neil"));

        // Unsaved edits: another team asks first; "Continue" keeps the filter and the edits.
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Bob")));
        typeInto(editor()->dataFld(2), QStringLiteral("1 Main St"));
        prompts.pushButton(1);
        w->selectTeamPop->setCurrentIndex(2);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(w->selectTeamPop->currentIndex(), 0);
        QCOMPARE(w->golfersList->rowCount(), 3);
        QCOMPARE(editor()->dataFld(2)->text(), QStringLiteral("1 Main St"));
        QVERIFY(w->dataDirty);
        prompts.clear();
        prompts.pushButton(2);   // Don't Save.: the team is listed, the edits are gone
        w->selectTeamPop->setCurrentIndex(2);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QVERIFY(!w->dataDirty && editor()->dataFld(2)->text().isEmpty());
        QCOMPARE(stored("Street", "Bob").toString(), QString());
        prompts.clear();

        QCOMPARE(w->golfersList->rowCount(), 1);
        QCOMPARE(w->golfersList->cell(0, 0), QStringLiteral("Rob"));
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("1"));
        saveShot(w, QStringLiteral("main_team_filter"));
        // Events: the league has golfers, but no course yet.
        press(w->myActivitiesCtr->activityBtnAt(0));
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Please add at least 1 course to the database.")});
        w->selectTeamPop->setCurrentIndex(0);
        QCOMPARE(w->golfersList->rowCount(), 3);
    }

    // Unsaved edits meet the question on each road that would leave them.
    void editsMeetTheSaveQuestion()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        PersDataCtr *ed = editor();
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Bob")));
        typeInto(ed->dataFld(3), QStringLiteral("Springfield"));
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Update"));

        // Another golfer clicked, "Continue": back on Bob, the edits kept.
        prompts.pushButton(1);
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Dee")));
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(ed->dataFld(0)->text(), QStringLiteral("Bob"));
        QCOMPARE(ed->dataFld(3)->text(), QStringLiteral("Springfield"));
        QCOMPARE(w->golfersList->listIndex(), rowNamed(w->golfersList, QStringLiteral("Bob")));

        // The Courses page, "Don't Save.": the page changes, nothing is written.
        prompts.pushButton(2);
        clickTab(w->TabPanel1, 1);
        QCOMPARE(w->TabPanel1->currentIndex(), 1);
        QVERIFY(!w->dataDirty);
        QCOMPARE(stored("City", "Bob").toString(), QString());
        clickTab(w->TabPanel1, 0);

        // Closing the window with edits, "Save": written, and the window goes.
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Bob")));
        typeInto(ed->dataFld(3), QStringLiteral("Shelbyville"));
        prompts.pushButton(0);
        QPointer<mainScrn> gone = w;
        QVERIFY(w->close());
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(stored("City", "Bob").toString(), QStringLiteral("Shelbyville"));
        QCOMPARE(prompts.messages().size(), 3);

        // A main window again, on the league still open.
        mainScrn *again = mainScrn::instance();
        QTRY_COMPARE(again->golfersList->rowCount(), 3);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void indexSetByHand()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        PersDataCtr *ed = editor();
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Dee")));
        QCOMPARE(ed->hdcpFld()->text(), QStringLiteral("40.4"));
        QVERIFY(ed->assignHdcpBtn()->isVisible());
        prompts.pushDialog([](QDialog *d) {
            auto *s = qobject_cast<SetHdcpScrn *>(d);
            QVERIFY(s);
            newMRWBtn *accept = s->myOK_CancelCtr()->myOKBtn();
            QVERIFY(!accept->isVisible());
            QTest::keyClicks(s->hdcpFld(), QStringLiteral("abc"));
            QVERIFY(!accept->isVisible());
            QTest::keyClick(s->hdcpFld(), Qt::Key_Return);   // nothing accepted
            QVERIFY(s->isVisible());
            s->hdcpFld()->clear();
            QTest::keyClicks(s->hdcpFld(), QStringLiteral("60.0"));
            QVERIFY(!accept->isVisible());
            s->hdcpFld()->clear();
            QTest::keyClicks(s->hdcpFld(), QStringLiteral("12.3"));
            QVERIFY(accept->isVisible());
            saveShot(s, QStringLiteral("set_handicap"));
            press(accept);
        });
        press(ed->assignHdcpBtn());
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(ed->hdcpFld()->text(), QStringLiteral("12.3"));
        QCOMPARE(w->saveBtn->myCaption, QStringLiteral("Update"));
        QTest::keyClick(ed->dataFld(0), Qt::Key_Return);
        QCOMPARE(stored("HdcpIndex", "Dee").toDouble(), 12.3);
        QVERIFY(!w->dataDirty);
    }

    void deleteAGolfer()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        clickRow(w->golfersList, rowNamed(w->golfersList, QStringLiteral("Rob")));
        prompts.pushButton(0);   // Remove
        press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv")));
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("Are you sure you wish to remove Rob from the list of golfers?")});
        QCOMPARE(golferCount(), 2);
        QCOMPARE(w->golfersList->rowCount(), 2);
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("2"));
        QVERIFY(editor()->IDFld()->text().isEmpty());
        QVERIFY(!w->golferPlusMinus->isVisible());
    }

    void fileOpenCancelledKeepsTheLeague()
    {
        // Another league beside this one (a copy of last season's file).
        const QString other = QStringLiteral("Tuesday_2025.sqlite");
        QVERIFY(QFile::copy(DBCtrl::leagueFilePath(league_ + QStringLiteral(".sqlite")),
                            DBCtrl::leagueFilePath(other)));
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        prompts.pushDialog([this, other](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QCOMPARE(sheet->curDBFld->text(), league_ + QStringLiteral(".sqlite"));
            QCOMPARE(sheet->DBListbox->count(), 1);
            QCOMPARE(sheet->DBListbox->item(0)->text(), other);
            d->close();   // the close box: no choice
        });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);   // the shortcut of File > Open
        QVERIFY(w->openNewDB);
        QTRY_COMPARE(prompts.pending(), 0);
        QTRY_VERIFY(!w->openNewDB);
        QVERIFY(DBCtrl::isVextDataOpen());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + league_);
        QCOMPARE(w->golfersList->rowCount(), 2);
        QCOMPARE(golferCount(), 2);
        QCOMPARE(Globals2::gPrefs->prLastDB, league_ + QStringLiteral(".sqlite"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    void playerPickerListsTheRoster()
    {
        playersListScrn picker;
        Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            auto *p = qobject_cast<playersListScrn *>(d);
            QVERIFY(p);
            QCOMPARE(p->theList()->rowCount(), 2);
            saveShot(p, QStringLiteral("player_picker"));
            clickRow(p->theList(), rowNamed(p->theList(), QStringLiteral("Bob O'Neil")));
        });
        QCOMPARE(picker.getAPlayer(), QStringLiteral("Bob O'Neil^1"));
    }
};

TOLVANE_TEST_MAIN(TestOrganiserRoad)
#include "tst_organiserroad.moc"
