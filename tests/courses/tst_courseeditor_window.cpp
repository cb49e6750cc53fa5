// The course editor on the main window's Courses page, driven through the window's own
// controls: the course list, the plus button, the Save / Update button and the page tabs.

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"
#include "courses/teelist.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace DBCtrl;

namespace {

using TestSupport::press;
using TestSupport::clickRow;
using TestSupport::clickTab;

using TestSupport::courseCount;
using TestSupport::courseRow;
using TestSupport::execSql;

const QString kPars = QStringLiteral("4,5,3,4,4,5,3,4,4,4,4,3,5,4,4,3,5,4");
const QString kRanks = QStringLiteral("7,1,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14");
const QString kPars3 = QStringLiteral("5,4,3,4,5,4,3,4,4,4,5,3,4,4,5,3,4,4");
const QString kRanks3 = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// A fresh data folder: one league and one stored course, "Merrowind Links" (id 4) with tees 1 and 3.
// An event of the league still names the deleted course 9.
void freshData()
{
    // Every test starts from the same stored state: one course with id 4 whose tees 1 and 3 hold
    // the pars, ranks, rating and slope checked later, and one league event whose CourseID is 9
    // even though no course 9 is stored.
    QVERIFY(TestSupport::freshDatabases(QStringLiteral("Vext_2026")));
    execSql(CourseData(),
         "INSERT INTO Courses (CourseID, Name, Street, City, State, Zip, WebSite, PhoneNo, URating,"
         " TeeColor1, TeePars1, TeeRanks1, TeeRating1, TeeSlope1, TeeColor2, TeePars2, TeeRanks2, TeeRating2,"
         " TeeSlope2, TeeColor3, TeePars3, TeeRanks3, TeeRating3, TeeSlope3, TeeColor4, TeePars4, TeeRanks4,"
         " TeeRating4, TeeSlope4, TeeColor5, TeePars5, TeeRanks5, TeeRating5, TeeSlope5, CrsNotes)"
         " VALUES (4, 'Merrowind Links', '1 Shore Rd', 'Vext', 'OR', '97000', 'merrowind.example',"
         " '(541) 555-0100', 7, '#fb0106', ?, ?, 70.5, 121, '', '', '', 0, 0, '#1505ff', ?, ?, 72.1, 130,"
         " '', '', '', 0, 0, '', '', '', 0, 0, 'Windy on the back nine')",
         {kPars, kRanks, kPars3, kRanks3});
    // This event row is what pushes a new course's id past 9 in newCourseOneTee: the existing
    // course takes id 4 and the event still names 9, so the expected new id is 10.
    execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, isFinal) VALUES (1, 'Week 1', '9', 0)");
}

} // namespace

class TestCourseEditorWindow : public QObject
{
    Q_OBJECT

    mainScrn *w = nullptr;
    // Both pointers are set in init from the freshly opened window and cleared in cleanup, so each
    // test works only on its own window.
    CourseInfoCtr *ed = nullptr;

    teePosListBox *list() const { return ed->teePosList(); }
    // Clicks the centre of the cell's visual rectangle, so the row and column must already be laid
    // out and visible in the tee list.
    void clickCell(int row, int column)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row, column)).center());
    }
    void typeCell(int row, int column, const QString &text)
    {
        // A click on an editable cell must open an in-place editor and give it focus; the check
        // below fails the test if focus stayed on the list itself.
        clickCell(row, column);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != list());
        QTest::keyClicks(editor, text);
        // Return commits the editor, and QTRY_COMPARE waits until the list shows the typed text,
        // so later steps see the committed value.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(list()->cellText(row, column), text);
    }
    // Pars one key each from hole 1, then ranks with Tab: the way an organiser enters a tee.
    void typeHoles(const QString &pars, const QString &ranks)
    {
        // For kPars and kRanks the par helper ends with focus on the first rank field: after hole
        // 18, focus moves on to rank 1 rather than to a total.
        TestSupport::typeCoursePars(ed, pars);
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(0));
        QVERIFY(TestSupport::typeCourseRanks(ranks));
    }
    void openCourse(int row)
    {
        // Selecting a row loads that course into the editor; listIndex must follow the click
        // before the form is inspected.
        clickRow(w->courseList, row);
        QCOMPARE(w->courseList->listIndex(), row);
    }

private slots:
    void initTestCase()
    {
    }

    void init()
    {
        freshData();
        // Opens the main window straight on the Courses page; init checks the store holds exactly
        // the one course from freshData.
        w = TestSupport::openMainWindow(TestSupport::MainPage::Courses);
        QVERIFY(w->isActiveWindow());
        ed = w->myCrsInfoCtr;
        QVERIFY(ed->isVisible());
        QCOMPARE(w->courseList->rowCount(), 1);
    }

    void cleanup()
    {
        // The pending-edit flag is cleared before the window is deleted, and the pointers are
        // reset so no test can reach a deleted window.
        if (mainScrn *m = mainScrn::existing()) {
            m->dataDirty = false;
            delete m;
        }
        w = nullptr;
        ed = nullptr;
        // Processes pending events before the next test builds a fresh database and window.
        QTest::qWait(1);
    }

    void newCourseOneTee()
    {
        press(w->coursePlusMinus->plusCnv());
        QVERIFY(ed->crsData(0)->hasFocus());
        // A new, empty form shows no Save button; it appears only after the first keystroke.
        QVERIFY(!w->saveBtn->isVisible());

        QTest::keyClicks(ed->crsData(0), "Vext Hills");
        QVERIFY(w->saveBtn->isVisible());
        QCOMPARE(w->saveBtn->myCaption, QString("Save"));
        ed->crsData(2)->setFocus();
        QTest::keyClicks(ed->crsData(2), "Merrowind");
        // Ticks the fifth tee row, which opens the par and rank fields for that tee.
        clickCell(4, teePosListBox::AvailCol);   // "5 - Championship"
        QVERIFY(ed->parFld(0)->isVisible());
        typeCell(4, teePosListBox::RatingCol, "74.2");
        typeCell(4, teePosListBox::SlopeCol, "139");
        typeHoles(kPars, kRanks);
        // kPars sums to 36 on holes 1 to 9 (4+5+3+4+4+5+3+4+4) and to 36 on holes 10 to 18.
        QCOMPARE(ed->outTotFld()->text(), QString("36"));
        QCOMPARE(ed->inTotFld()->text(), QString("36"));

        // Return in an address field saves.
        ed->crsData(1)->setFocus();
        QTest::keyClicks(ed->crsData(1), "9 Links Way");
        QTest::keyClick(ed->crsData(1), Qt::Key_Return);
        // Return in an address field stores the course and empties the form, so the button hides
        // and the flag clears without pressing Save.
        QVERIFY(!w->saveBtn->isVisible());
        QVERIFY(!w->dataDirty);
        QCOMPARE(ed->IDFld()->text(), QString());           // the form is empty again
        QCOMPARE(ed->crsData(0)->text(), QString());
        QCOMPARE(w->courseList->rowCount(), 2);

        // Never an id that a stored row still names (the league's event names course 9).
        const QSqlRecord row = courseRow(10);
        QVERIFY(!row.isEmpty());
        const QVariantList expected{10, "Vext Hills", "9 Links Way", "Merrowind", "", "", "http://", "", 1};
        for (int c = 0; c < expected.size(); ++c)
            QCOMPARE(row.value(c).toString(), expected.at(c).toString());
        for (int t = 1; t <= 5; ++t) {
            const QString n = QString::number(t);
            const bool used = t == 5;
            // Every tee colour is stored as white, the four unused tees included; only tee 5 gets
            // pars, ranks, rating 74.2 and slope 139.
            QCOMPARE(myCourse::colorFromText(row.value("TeeColor" + n).toString()), QColor(Qt::white));
            QCOMPARE(row.value("TeePars" + n).toString(), used ? kPars : QString());
            QCOMPARE(row.value("TeeRanks" + n).toString(), used ? kRanks : QString());
            QCOMPARE(row.value("TeeRating" + n).toDouble(), used ? 74.2 : 0.0);
            QCOMPARE(row.value("TeeSlope" + n).toInt(), used ? 139 : 0);
        }
        QCOMPARE(row.value("CrsNotes").toString(), QString());
    }

    void updateLoadedCourse()
    {
        openCourse(0);
        QCOMPARE(ed->IDFld()->text(), QString("4"));
        QCOMPARE(ed->crsData(0)->text(), QString("Merrowind Links"));
        QVERIFY(!w->saveBtn->isVisible());   // loading is no edit

        // Leaving the page and coming back keeps the course's own colours.
        clickTab(w->TabPanel1, 0);
        clickTab(w->TabPanel1, 1);

        ed->notesFld()->setFocus();
        ed->notesFld()->moveCursor(QTextCursor::End);
        QTest::keyClicks(ed->notesFld(), " and wet");
        QVERIFY(w->saveBtn->isVisible());
        QCOMPARE(w->saveBtn->myCaption, QString("Update"));
        // Index 8 of the rating pop-up is stored as URating 9.
        ed->ratingPop()->setCurrentIndex(8);
        press(w->saveBtn);
        QVERIFY(!w->saveBtn->isVisible());
        QVERIFY(!w->dataDirty);
        // An update leaves course 4 in the form, unlike a new save, which empties it; the course
        // count stays at 1.
        QCOMPARE(ed->IDFld()->text(), QString("4"));   // an update keeps the course shown

        const QSqlRecord row = courseRow(4);
        QCOMPARE(row.value("CrsNotes").toString(), QString("Windy on the back nine and wet"));
        QCOMPARE(row.value("URating").toInt(), 9);
        QCOMPARE(row.value("TeeColor1").toString(), QString("#fb0106"));
        QCOMPARE(row.value("TeeColor3").toString(), QString("#1505ff"));
        QCOMPARE(row.value("TeePars3").toString(), kPars3);
        QCOMPARE(row.value("TeeRating1").toDouble(), 70.5);
        QCOMPARE(row.value("WebSite").toString(), QString("merrowind.example"));
        QCOMPARE(courseCount(), 1);
    }

    void duplicateRankRefusalKeepsTheEdits()
    {
        openCourse(0);
        // Selects tee 1, whose ranks start 7,1 in kRanks, so typing 7 into the second rank field
        // makes a duplicate.
        clickCell(0, teePosListBox::TeeCol);
        ed->rankFld(1)->setFocus(Qt::TabFocusReason);
        ed->rankFld(1)->selectAll();
        QTest::keyClicks(ed->rankFld(1), "7");   // hole 1 already has rank 7
        QVERIFY(w->saveBtn->isVisible());

        // Prompts records each modal shown while it exists, so the refused save can be checked for
        // exactly one stop notice with its message and explanation.
        TestSupport::Prompts prompts;
        press(w->saveBtn);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Notice);
        QVERIFY(prompts.seen().first().isStop);
        QCOMPARE(prompts.seen().first().message, QString("There are duplicate entries in the handicap rank."));
        QCOMPARE(prompts.seen().first().explanation, QString("Please check your entries."));
        QVERIFY(w->dataDirty);                        // nothing was stored, the edit is still pending
        QCOMPARE(ed->rankFld(1)->text(), QString("7"));
        // The refused save leaves the stored ranks untouched and keeps the typed 7 and the pending
        // flag.
        QCOMPARE(courseRow(4).value("TeeRanks1").toString(), kRanks);

        // Mended, the same button stores it, the field still being typed in included.
        ed->rankFld(1)->setFocus();
        ed->rankFld(1)->selectAll();
        QTest::keyClicks(ed->rankFld(1), "1");
        ed->parFld(0)->setFocus();
        ed->parFld(0)->selectAll();
        // Focus stays in the first par field while Save is pressed; the stored pars still start
        // with 10, which shows a field still being typed in is read on save.
        QTest::keyClicks(ed->parFld(0), "10");
        QCOMPARE(QApplication::focusWidget(), ed->parFld(0));
        press(w->saveBtn);
        QVERIFY(!w->dataDirty);
        QCOMPARE(courseRow(4).value("TeeRanks1").toString(), kRanks);
        // Replacing the first character of "4,5,..." with 10 gives "10,5,..."; ranks are back to
        // kRanks because the second rank is 1 again.
        QCOMPARE(courseRow(4).value("TeePars1").toString(), "10" + kPars.mid(1));
    }

    void duplicateAndClearTee()
    {
        openCourse(0);
        clickCell(1, teePosListBox::AvailCol);   // tick "2 - Senior": an empty tee
        QVERIFY(list()->isTicked(1));
        QCOMPARE(ed->selectedTee(), 1);
        // Ticking an empty tee is not an edit; typing its rating is, which brings the Update
        // caption.
        QVERIFY(!w->saveBtn->isVisible());   // the tick alone stores nothing
        typeCell(1, teePosListBox::RatingCol, "68.0");
        QCOMPARE(w->saveBtn->myCaption, QString("Update"));
        typeCell(1, teePosListBox::SlopeCol, "112");
        // The menu's third action copies tee 3's pars and ranks into the selected tee 2; its first
        // par then shows 5 and the out total 36, from kPars3.
        ed->duplBtn()->menu()->actions().at(2)->trigger();   // copy "3 - Standard"
        QCOMPARE(ed->parFld(0)->text(), QString("5"));
        QCOMPARE(ed->outTotFld()->text(), QString("36"));
        // Stored at once, with the rest of the form.
        QSqlRecord row = courseRow(4);
        // The copy stores at once: tee 2 gets tee 3's pars and ranks, keeps its own typed slope
        // 112, and tee 3 itself is unchanged.
        QCOMPARE(row.value("TeePars2").toString(), kPars3);
        QCOMPARE(row.value("TeeRanks2").toString(), kRanks3);
        QCOMPARE(row.value("TeeSlope2").toInt(), 112);
        QCOMPARE(row.value("TeeRating3").toDouble(), 72.1);

        TestSupport::Prompts prompts;
        // Queues button 0 as the answer to the next prompt, the clear confirmation.
        prompts.pushButton(0);
        QTest::mouseClick(ed->clearBtn(), Qt::LeftButton);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().message,
                 QString("Are you sure you want to clear all of the pars and ranks for the selected tee?"));
        // Clearing unticks the tee, shows 0 in the rank fields, and empties tee 2's pars, ranks
        // and slope in the database while tee 1 is untouched.
        QVERIFY(!list()->isTicked(1));
        QCOMPARE(ed->rankFld(17)->text(), QString("0"));
        row = courseRow(4);
        QCOMPARE(row.value("TeePars2").toString(), QString());
        QCOMPARE(row.value("TeeRanks2").toString(), QString());
        QCOMPARE(row.value("TeeSlope2").toInt(), 0);
        QCOMPARE(row.value("TeePars1").toString(), kPars);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());   // stored at once: nothing left to save
    }

    void saveTakesTheTeeCellStillBeingTyped()
    {
        openCourse(0);
        clickCell(0, teePosListBox::RatingCol);
        // The rating cell's editor is still open when Save is pressed; the save must take its text
        // 71.9 and then show it in the list.
        QVERIFY(list()->isEditingCell());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != list());
        QTest::keyClicks(editor, "71.9");
        QVERIFY(w->saveBtn->isVisible());
        press(w->saveBtn);
        QVERIFY(!w->dataDirty);
        QCOMPARE(courseRow(4).value("TeeRating1").toDouble(), 71.9);
        QCOMPARE(list()->cellText(0, teePosListBox::RatingCol), QString("71.9"));
        // Processing events lets the cell editor close; that close must not set the pending flag
        // again.
        QTest::qWait(1);
        QVERIFY(!w->dataDirty);   // closing the cell afterwards is no new edit
    }

    void gridKeysInTheWindow()
    {
        openCourse(0);
        // Selects tee 3, where hole 9's par is 4 in kPars3.
        clickCell(2, teePosListBox::TeeCol);
        QCOMPARE(ed->parFld(8)->text(), QString("4"));

        // Hole 9's digit goes on to hole 10, not to the out total, and the total follows.
        ed->parFld(8)->setFocus(Qt::TabFocusReason);
        // One digit fills a par field and moves focus to the next hole; raising hole 9 from 4 to 5
        // makes the out total 36 + 1 = 37.
        QTest::keyClick(ed->parFld(8), '5');
        QCOMPARE(QApplication::focusWidget(), ed->parFld(9));
        QCOMPARE(ed->outTotFld()->text(), QString("37"));
        QCOMPARE(w->saveBtn->myCaption, QString("Update"));

        // Hole 18 leads to the first rank and its hint; Tab runs the ranks, then the totals and the notes.
        ed->parFld(17)->setFocus(Qt::TabFocusReason);
        // Hole 18 drops from 4 to 3, so the in total becomes 35, and focus goes to rank 1 with the
        // warning label shown.
        QTest::keyClick(ed->parFld(17), '3');
        QCOMPARE(ed->inTotFld()->text(), QString("35"));
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(0));
        QVERIFY(ed->findChild<QLabel *>("advWarnLbl")->isVisible());
        // Tab walks all eighteen rank fields in hole order before reaching the out total, the in
        // total and then the notes.
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(QApplication::focusWidget(), ed->rankFld(i));
            QTest::keyClick(ed->rankFld(i), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), ed->outTotFld());
        QTest::keyClick(ed->outTotFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->inTotFld());
        QTest::keyClick(ed->inTotFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->notesFld());

        press(w->saveBtn);
        QVERIFY(!w->dataDirty);
        // The stored tee 3 pars are kPars3 with hole 9 set to 5 and hole 18 set to 3.
        QCOMPARE(courseRow(4).value("TeePars3").toString(), QString("5,4,3,4,5,4,3,4,5,4,5,3,4,4,5,3,4,3"));
    }
};

TOLVANE_TEST_MAIN(TestCourseEditorWindow)
#include "tst_courseeditor_window.moc"
