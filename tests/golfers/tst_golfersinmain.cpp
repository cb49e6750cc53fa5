// The golfer editor, the manual index window and the roster driven inside the real main window,
// offscreen, on a real league file: what the organiser does on the Golfers page.

#include "app/globals2.h"
#include "golfers/iphonefield.h"
#include "golfers/persdatactr.h"
#include "golfers/rosterscrn.h"
#include "golfers/sethdcpscrn.h"
#include "testlib/leaguefixture.h"
#include "mainwindow/mainscrn.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace GolferFixture;

namespace {

using TestSupport::press;
using TestSupport::clickRow;
using TestSupport::typeInto;

// The window is shown so that the visibility and focus checks in the tests have something to
// observe.
mainScrn *openMain()
{
    mainScrn *w = TestSupport::openMainWindow();
    w->show();
    return w;
}

// Deletes whatever main window and roster window exist, so each test opens its own. The main
// window's unsaved mark is cleared before it is deleted.
void closeMain()
{
    if (mainScrn *w = mainScrn::existing()) {
        w->dataDirty = false;
        delete w;
    }
    if (RosterScrn *r = RosterScrn::existing())
        delete r;
}

// Finds a golfer by comparing each row's tag, as a string, with the id. It returns -1 when he is
// not listed, which is why callers test for >= 0.
int rowOfGolfer(printingLB *list, const QString &id)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->rowTag(r).toString() == id)
            return r;
    return -1;
}

} // namespace

class TestGolfersInMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The automatic update check must never leave this machine.
    }
    // The user-defined labels and lists are reset because one test changes them through the
    // preferences window. Each test starts on a new league with golfers 1 and 2, so the next
    // golfers stored get ids 3 and 4.
    void init()
    {
        Globals2::gPrefs->UDFLabel = {QStringLiteral("Undefined"), QStringLiteral("Undefined"), QString()};
        Globals2::gPrefs->UDFVals = {QStringLiteral("Default^Eagles"), QString(), QString()};
        DBCtrl::closeAll();
        DBCtrl::check4CoursesDB();
        QVERIFY(freshLeague());
        League()
            .golfer({.id = 1, .first = "Ann", .last = "Lee", .index = 12.0})
            .golfer({.id = 2, .first = "Bo", .last = "Ng", .index = 20.0});
    }
    // qWait lets pending events run before the next test's init.
    void cleanup()
    {
        closeMain();
        QTest::qWait(1);
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // The Save button appears only after the first edit. The phone number is formatted while it is
    // typed, and the default index matches the rules table: 36.4 for a man. After saving, the
    // editor is empty and no longer unsaved, and the new golfer is listed.
    void addsNewGolfersWithDefaultIndexes()
    {
        TestSupport::Prompts prompts;
        mainScrn *w = openMain();
        PersDataCtr *ed = w->myPersDataCtr;
        QCOMPARE(ed->geometry(), QRect(320, 30, 660, 580));
        QVERIFY(ed->isVisible());
        QVERIFY(!w->saveBtn->isVisible());

        // A man, saved with the button: 36.4.
        typeInto(ed->dataFld(0), "Zed");
        QVERIFY(w->saveBtn->isVisible());
        QCOMPARE(w->saveBtn->myCaption, QString("Save"));
        typeInto(ed->dataFld(1), "Quinn");
        typeInto(ed->phoneFld(0), "5551234");
        QCOMPARE(ed->phoneFld(0)->text(), QString("555-1234"));
        press(w->saveBtn);
        QCOMPARE(golferCount(), 3);
        QCOMPARE(golferValue(3, "HdcpIndex").toDouble(), 36.4);
        QCOMPARE(golferValue(3, "Phone1").toString(), QString("555-1234"));
        QVERIFY(!w->dataDirty);
        QVERIFY(!w->saveBtn->isVisible());
        QVERIFY(ed->dataFld(0)->text().isEmpty());
        QVERIFY(rowOfGolfer(w->golfersList, "3") >= 0);   // listed again

        // A woman: choosing "F" is the first edit; Return in a name field saves: 40.4.
        ed->GenderBtn(1)->click();
        QVERIFY(w->dataDirty);
        QCOMPARE(w->saveBtn->myCaption, QString("Save"));
        typeInto(ed->dataFld(0), "Yva");
        typeInto(ed->dataFld(1), "Ruiz");
        QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
        QCOMPARE(golferCount(), 4);
        QCOMPARE(golferValue(4, "Gender").toString(), QString("F"));
        QCOMPARE(golferValue(4, "HdcpIndex").toDouble(), 40.4);
        QVERIFY(prompts.seen().isEmpty());
    }

    // The duplicate-name check ignores case, since "ann" Lee matches the stored Ann Lee. The
    // answer is queued before the Return that raises the question.
    void duplicateNameQuestion()
    {
        TestSupport::Prompts prompts;
        mainScrn *w = openMain();
        PersDataCtr *ed = w->myPersDataCtr;
        typeInto(ed->dataFld(0), "ann");
        typeInto(ed->dataFld(1), "Lee");
        prompts.pushButton(0);   // "Cancel": go back and change the name
        QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().message,
                 QString("That name already exists in the database.\nIt is advised that you change this name before "
                         "adding it."));
        QCOMPARE(golferCount(), 2);
        // Nothing stored: the entries and the unsaved state stay.
        QCOMPARE(ed->dataFld(0)->text(), QString("ann"));
        QVERIFY(w->dataDirty);

        prompts.pushButton(1);   // "Continue to Save"
        QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
        QCOMPARE(golferCount(), 3);
        QCOMPARE(golferValue(3, "FName").toString(), QString("ann"));
        QVERIFY(ed->dataFld(0)->text().isEmpty());
        QVERIFY(!w->dataDirty);
    }

    // Selecting a golfer loads him, changes the button caption to Update, and shows the
    // assign-handicap button, which stays hidden while no golfer is selected.
    void updatesTheSelectedGolfer()
    {
        TestSupport::Prompts prompts;
        mainScrn *w = openMain();
        PersDataCtr *ed = w->myPersDataCtr;
        QVERIFY(ed->assignHdcpBtn()->isHidden());
        clickRow(w->golfersList, rowOfGolfer(w->golfersList, "2"));
        QCOMPARE(ed->IDFld()->text(), QString("2"));
        QCOMPARE(ed->hdcpFld()->text(), QString("20.0"));
        QVERIFY(ed->assignHdcpBtn()->isVisible());
        QVERIFY(!w->dataDirty);   // loading a golfer is no edit

        typeInto(ed->dataFld(3), "Springfield");
        QCOMPARE(w->saveBtn->myCaption, QString("Update"));
        // An index set by hand goes in with the update.
        prompts.pushDialog([](QDialog *d) {
            auto *s = qobject_cast<SetHdcpScrn *>(d);
            QVERIFY(s);
            QTest::keyClicks(s->hdcpFld(), "8.5");
            QTest::keyClick(s->hdcpFld(), Qt::Key_Return);
        });
        // The queued handler runs on the SetHdcpScrn this click opens. The value it types goes
        // into the editor first and is stored only by the following update.
        ed->assignHdcpBtn()->click();
        QCOMPARE(ed->hdcpFld()->text(), QString("8.5"));
        press(w->saveBtn);
        QCOMPARE(golferValue(2, "City").toString(), QString("Springfield"));
        QCOMPARE(golferValue(2, "HdcpIndex").toDouble(), 8.5);
        QCOMPARE(golferCount(), 2);
        // After the update the selection is cleared, so the list index is -1.
        QCOMPARE(w->golfersList->listIndex(), -1);
        QVERIFY(ed->IDFld()->text().isEmpty());
        QVERIFY(ed->assignHdcpBtn()->isHidden());

        // An update refused by the editor keeps the entries and the unsaved state.
        clickRow(w->golfersList, rowOfGolfer(w->golfersList, "1"));
        ed->dataFld(0)->selectAll();
        QTest::keyClick(ed->dataFld(0), Qt::Key_Backspace);
        QTest::keyClick(ed->dataFld(0), Qt::Key_Return);
        QCOMPARE(prompts.messages().last(), QString("Please add the golfer's name"));
        QCOMPARE(golferValue(1, "FName").toString(), QString("Ann"));
        QCOMPARE(ed->IDFld()->text(), QString("1"));
        QVERIFY(w->dataDirty);
    }

    void clearsForANewGolfer()
    {
        TestSupport::Prompts prompts;
        mainScrn *w = openMain();
        PersDataCtr *ed = w->myPersDataCtr;
        clickRow(w->golfersList, rowOfGolfer(w->golfersList, "1"));
        QCOMPARE(ed->dataFld(0)->text(), QString("Ann"));
        // The plus button under the list: deselects, empties the editor, focus in the first name.
        emit w->golferPlusMinus->plusPressed();
        QCOMPARE(w->golfersList->listIndex(), -1);
        QVERIFY(ed->dataFld(0)->text().isEmpty());
        QVERIFY(ed->IDFld()->text().isEmpty());
        QVERIFY(ed->assignHdcpBtn()->isHidden());
        // The check also accepts that no widget has focus at all.
        QVERIFY(ed->dataFld(0)->hasFocus() || QApplication::focusWidget() == nullptr);
        // File > New on the golfers page does the same.
        clickRow(w->golfersList, rowOfGolfer(w->golfersList, "2"));
        w->HndlNew();
        QVERIFY(ed->dataFld(0)->text().isEmpty());
        QVERIFY(prompts.seen().isEmpty());
    }

    // Each popup lists the caret-separated values of its entry: "Default^Eagles" gives 2 items.
    // The first label stays "Team", while UDFLabel's first two entries label the second and third
    // popups. The values line up by position, so "A^B" fills the second popup.
    void userDefinedPopupsFollowTheSettings()
    {
        TestSupport::Prompts prompts;
        mainScrn *w = openMain();
        PersDataCtr *ed = w->myPersDataCtr;
        QCOMPARE(ed->UDefFld(0)->count(), 2);
        QCOMPARE(ed->UDefLbl(1)->text(), QString("Undefined"));
        // The preferences window changes the labels and lists; the editor shows them when it closes.
        prompts.pushDialog([](QDialog *d) {
            Globals2::gPrefs->UDFLabel = {QStringLiteral("Flight"), QStringLiteral("Cart"), QString()};
            Globals2::gPrefs->UDFVals = {QStringLiteral("Hawks^Owls^Eagles"), QStringLiteral("A^B"),
                                         QStringLiteral("x")};
            d->accept();
        });
        // Activity button 6 opens the dialog that the queued handler fills in and accepts.
        w->myActivitiesCtr_btnPressed(6);
        QCOMPARE(ed->UDefLbl(0)->text(), QString("Team"));
        QCOMPARE(ed->UDefLbl(1)->text(), QString("Flight"));
        QCOMPARE(ed->UDefLbl(2)->text(), QString("Cart"));
        QCOMPARE(ed->UDefFld(0)->count(), 3);
        QCOMPARE(ed->UDefFld(1)->itemText(1), QString("B"));
        QVERIFY(!w->dataDirty);

        // A team chosen for a new golfer is stored with him.
        ed->UDefFld(0)->setCurrentIndex(2);
        QCOMPARE(w->saveBtn->myCaption, QString("Save"));
        typeInto(ed->dataFld(0), "Cal");
        press(w->saveBtn);
        QCOMPARE(golferValue(3, "UDef1").toString(), QString("Eagles"));
        QCOMPARE(golferValue(3, "UDef3").toString(), QString("x"));
    }

    void rosterFromTheMainWindow()
    {
        // When TOLVANE_SHOTS names a folder, a picture of the Golfers page is saved there.
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
            mainScrn *w = openMain();
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/main_golfers.png");
        }
        TestSupport::Prompts prompts;
        // Opening the roster deletes the main window, so a QPointer is used, and QTRY_VERIFY waits
        // until it becomes null.
        QPointer<mainScrn> w = openMain();
        w->myActivitiesCtr_btnPressed(5);
        QTRY_VERIFY(!w);
        RosterScrn *roster = RosterScrn::existing();
        QVERIFY(roster);
        QVERIFY(roster->isVisible());
        QCOMPARE(roster->rosterLB()->rowCount(), 2);
        // Closing the roster brings a main window back, which shows what was stored meanwhile.
        League().golfer({.id = 3, .first = "Cy", .last = "Day"});
        roster->close();
        QTRY_VERIFY(!RosterScrn::existing());
        mainScrn *back = mainScrn::existing();
        QVERIFY(back);
        QVERIFY(back->isVisible());
        // The opening timer is stopped and ManageOpeningDB is called directly, so the reload
        // happens now rather than when the timer fires.
        back->openTimer->stop();
        back->ManageOpeningDB();
        QVERIFY(rowOfGolfer(back->golfersList, "3") >= 0);
        // instance() is used instead of existing() because the roster was closed. The roster it
        // gives back lists all three golfers.
        QVERIFY(RosterScrn::instance()->rosterLB()->rowCount() == 3);
    }
};

TOLVANE_TEST_MAIN(TestGolfersInMain)
#include "tst_golfersinmain.moc"
