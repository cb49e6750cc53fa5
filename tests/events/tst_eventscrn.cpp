// The event window offscreen, through its real widgets, against a real league file: the window
// and its first question, a new event saved column by column, reopening, the save question, the
// menus, the Open Event dialog with its deletion, the course choice, teams and re-adding, a
// damaged event and finalising.

#include "eventfixture.h"

#include "courses/mycourse.h"
#include "events/finalizestartscrn.h"
#include "help/helpscrn2.h"
#include "mainwindow/mainscrn.h"
#include "scorecard/scorecard.h"
#include "testlib/gestures.h"
#include "ui/calendar.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace EventFixture;
using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;

namespace {

// Picks 2 May 2026 in the date picker.
void pickMay2(Prompts &prompts)
{
    // The handler is only queued here; it runs on the next modal dialog, so callers push it before
    // pressing selCalendar. The year is found by its text, the month by its popup index.
    prompts.pushDialog([](QDialog *d) {
        auto *cal = qobject_cast<Calendar *>(d);
        QVERIFY(cal);
        cal->PopupYear()->setCurrentIndex(cal->PopupYear()->findText("2026"));
        cal->PopupMonth()->setCurrentIndex(4);
        // Only 37 day buttons are scanned, and hidden ones are skipped, so the first visible
        // button reading "2" is the one clicked. A QVERIFY or QFAIL here returns from the lambda,
        // not from the test slot.
        for (int i = 0; i < 37; ++i)
            if (!cal->BevelButton1(i)->isHidden() && cal->BevelButton1(i)->text() == "2") {
                QTest::mouseClick(cal->BevelButton1(i), Qt::LeftButton);
                // Returning after the first match means exactly one click reaches the calendar,
                // which then closes and fills dateFld.
                return;
            }
        // Reached only when no visible button reads "2" for the chosen month, which fails the
        // running test.
        QFAIL("no day 2");
    });
}

// A new event with name, course and date typed in and saved (recID 1 in a fresh league).
EventScrn *storedEvent(Prompts &prompts, const QString &name = "Spring Stroke")
{
    // In a fresh league the first stored event gets recID 1, which is why the tests that use this
    // helper read eventRow(1).
    EventScrn *w = newEvent(prompts, name, "May 2, 2026");
    // Pressing the action button saves the new event, so the window returned is clean and shows
    // "Update Event" on its next edit.
    press(w->actionBtn);
    return w;
}


} // namespace

// Each slot starts on a fresh league with no main window, and drives EventScrn through its
// widgets, with Prompts answering every modal dialog and message in order.
class TestEventScrn : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // freshLeague() reports failure as false, so a league that cannot be rebuilt stops the
        // slot before any window opens.
        QVERIFY(freshLeague());
        // Closing an event window brings a main window back; deleting any left over lets the first
        // test check that one really comes back. Deleting a null pointer does nothing.
        delete mainScrn::existing();
    }
    // Windows left open by a slot are closed here, so EventScrn::instance() does not hand the next
    // slot a window that is already there.
    void cleanup() { closeWindows(); }
    // Runs once after the last slot, closing every database connection the tests opened.
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void theWindowAsksForAnEventAsItOpens()
    {
        Prompts prompts;
        // A QPointer is used because the window deletes itself after closing; the check near the
        // end of this slot needs to see that.
        QPointer<EventScrn> w = EventScrn::instance();
        // A second call to instance() gives back the same window rather than a new one.
        QCOMPARE(EventScrn::instance(), w.data());
        w->show();
        QStringList listed;
        // The handler may be pushed after show() because the Open Event dialog only appears once
        // openTimer fires.
        prompts.pushDialog([&listed](QDialog *d) {
            auto *dlg = qobject_cast<OpenEventScrn *>(d);
            QCOMPARE(dlg->windowTitle(), QString("Open Event"));
            // Fixed dialog size and label text for an empty league; the open button stays hidden
            // while there is no event to open.
            QCOMPARE(dlg->size(), QSize(480, 362));
            QCOMPARE(dlg->Label1()->text(), QString("(No Events Saved)"));
            QVERIFY(dlg->openBtn()->isHidden());
            QTest::keyClick(dlg, Qt::Key_Return);   // a new event
        });
        // The dialog is still pending at this point: show() only starts the 300 ms timer, which
        // QTRY_COMPARE below waits out.
        QVERIFY(w->openTimer->isActive());
        QCOMPARE(w->openTimer->interval(), 300);
        QTRY_COMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);

        // The form.
        QCOMPARE(w->windowTitle(), QString("Vext Events"));
        // Fixed pixel geometry of the form; moving or resizing any of these widgets means changing
        // these values.
        QCOMPARE(w->centralWidget()->size(), QSize(1130, 770));
        QCOMPARE(w->partiList->geometry(), QRect(20, 92, 210, 596));
        // The three list columns are placement, golfer name and handicap.
        QCOMPARE(w->partiList->headings(), QStringList({"P", "Golfer", "Hcp*"}));
        QCOMPARE(w->myTabPanel->geometry(), QRect(260, 136, 860, 492));
        QCOMPARE(w->myTabPanel->tabText(1), QString("Groups 16-30"));
        QCOMPARE(w->findChild<QLabel *>("dataLbl(3)")->text(), QString("Event Start Time:"));
        QCOMPARE(w->findChild<QRadioButton *>("totalHolesBtn(1)")->text(), QString("9-hole"));
        QCOMPARE(w->timeFld->placeholderText(), QString("10:15"));
        QCOMPARE(w->TitleLbl->palette().color(QPalette::WindowText), QColor(0x41, 0x75, 0xBD));
        QCOMPARE(w->evNotesFld->toPlainText(), QString("Notes:"));

        // A new event: the whole roster ticked, no course yet, 18 holes, nothing to save.
        QCOMPARE(rows(w->partiList), QStringList({"Ann Lee::x", "Bo Li::x", "Cy Young::x", "Di Ng::x", "Ed Ox::x",
                                                  "Flo Po::x", "Gus Ry::x"}));
        // A new event holds one selection entry per golfer, seven in this league.
        QCOMPARE(w->isSelDict().size(), 7);
        QCOMPARE(w->totalPartiFld->text(), QString("7"));
        QVERIFY(w->selAllBtn->isChecked());
        QCOMPARE(w->selAllBtn->text(), QString("Deselect All"));
        QVERIFY(w->totalHolesBtn(0)->isChecked());
        QVERIFY(w->actionBtn->isHidden());
        QVERIFY(w->ResFinalCnv->isHidden());
        QVERIFY(!w->finalizeBtn->isHidden() && !w->viewResultsCnv->isHidden());
        QVERIFY(w->manCreateGroupsBtn->isEnabled() && w->autoCreateGroupsBtn->isEnabled());
        // Three teams choices: index 2 is Owls and index 1 is Hawks, as teamsAndReAdding relies
        // on.
        QCOMPARE(w->selectTeamPop->count(), 3);
        QCOMPARE(w->selectTeamPop->itemText(2), QString("Owls"));
        QCOMPARE(w->CoursePop->itemText(0), QString("Select Course"));
        QCOMPARE(w->CoursePop->itemText(1), QString("Dunes"));
        // The course's ID travels as item data, and CrsIDFld shows it once the course is chosen.
        QCOMPARE(w->CoursePop->itemData(1).toString(), QString("1"));
        // The menu state is refreshed by hand so the checks below read it as the window sets it
        // now.
        w->Event_EnableMenuItems();
        QCOMPARE(w->menuItem("FileNew")->text(), QString("New Event"));
        QCOMPARE(w->menuItem("FileOpen")->text(), QString("Open Event"));
        QVERIFY(!w->menuItem("EditUndo")->isEnabled());
        QVERIFY(!w->menuItem("FileImportCourse")->isEnabled());
        // A new event with nothing typed counts as clean, which is why the action button above is
        // hidden.
        QVERIFY(w->isDirty() == false);

        // Closing a clean window asks nothing and brings a main window back.
        w->close();
        // QTRY polls until the window has been deleted; the QPointer turns null at that moment.
        QTRY_VERIFY(w.isNull());
        QVERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
        // The only prompt seen is the Open Event dialog; a clean window closes without the save
        // question.
        QCOMPARE(prompts.seen().size(), 1);
    }

    void aNewEventIsStoredColumnByColumn()
    {
        Prompts prompts;
        // With notices switched on, the success message after saving is shown and recorded, so the
        // test can compare it.
        Globals2::gPrefs->prShowNotice = true;
        EventScrn *w = openWindow(prompts);
        typeInto(w->EventNmFld, "Spring Stroke");
        QVERIFY(w->isDirty());
        QVERIFY(w->actionBtn->isVisible());
        // The caption reads "Create Event" while evIDFld is empty; after the first save it reads
        // "Update Event".
        QCOMPARE(w->actionBtn->myCaption, QString("Create Event"));

        chooseCourse(w, "Dunes");
        QCOMPARE(w->CrsIDFld->text(), QString("1"));
        QCOMPARE(w->course()->CrsName, QString("Dunes"));
        // One slope per tee slot, five slots in all, taken from the chosen course.
        QCOMPARE(w->crsTeeSlopes(), (QList<qint64>{113, 0, 120, 0, 0}));
        // Choosing a course fills the handicap column for every listed golfer; the texts are
        // compared exactly as the window writes them.
        QCOMPARE(rows(w->partiList), QStringList({"Ann Lee:11:x", "Bo Li:13:x", "Cy Young:--:x", "Di Ng:-1:x",
                                                  "Ed Ox:5:x", "Flo Po:24:x", "Gus Ry:10:x"}));

        // The picker writes the weekday too, so its text differs from a typed "May 2, 2026";
        // onlyAnEditMarksTheEventChanged depends on that.
        pickMay2(prompts);
        press(w->selCalendar);
        QCOMPARE(w->dateFld->text(), QString("Saturday, May 2, 2026"));
        typeInto(w->timeFld, "1:05");
        // One Down key moves the choice from AM to PM; with "1:05" this is stored as "13:05".
        QTest::keyClick(w->amPmPop, Qt::Key_Down);
        QCOMPARE(w->amPmPop->currentText(), QString("PM"));
        // The second radio button is 9 holes; its index, 1, is what lands in HoleTot.
        QTest::mouseClick(w->totalHolesBtn(1), Qt::LeftButton);
        QVERIFY(w->is9Holes());
        // A new event's notes start as "Notes:", and typeInto adds to what is there, so clearing
        // first makes the stored Notes exactly "Shotgun start".
        w->evNotesFld->clear();
        typeInto(w->evNotesFld, "Shotgun start");

        // Cy does not play: the total follows 100 ms after the click.
        tick(w->partiList, rowOf(w->partiList, "Cy Young"), false);
        // The total is refreshed 100 ms after the click, so right after it the field still reads 7
        // and QTRY waits for 6.
        QCOMPARE(w->totalPartiFld->text(), QString("7"));
        QTRY_COMPARE(w->totalPartiFld->text(), QString("6"));
        // The selection dictionary is keyed by golfer ID as text; Cy Young is "3".
        QCOMPARE(w->isSelDict().value("3"), false);

        // A screenshot is saved only when TOLVANE_SHOTS names a folder.
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/eventscrn-new.png");
        // Clearing the record makes said() hold only what the save itself says.
        prompts.clear();
        press(w->actionBtn);
        QCOMPARE(said(prompts), QStringList{"The Event was successfully created"});
        QCOMPARE(w->evIDFld->text(), QString("1"));
        QVERIFY(!w->isDirty());
        QVERIFY(w->actionBtn->isHidden());
        // Saving also fills the global participant map, from golfer ID to name.
        QCOMPARE(Globals2::gPartiDict.value(7), QString("Gus Ry"));

        const QSqlRecord row = eventRow(1);
        QCOMPARE(row.value("EventName").toString(), QString("Spring Stroke"));
        QCOMPARE(row.value("CourseID").toString(), QString("1"));
        QCOMPARE(row.value("EventDate").toString(), QString("Saturday, May 2, 2026"));
        QCOMPARE(row.value("EventTime").toString(), QString("13:05"));
        QCOMPARE(row.value("HoleTot").toInt(), 1);
        // Only ticked golfers are stored, as ID^handicap joined by commas: Di Ng, ID 4 with
        // handicap -1, gives "4^-1", and Cy Young, unticked, is left out.
        QCOMPARE(row.value("ParticList").toString(), QString("1^11,2^13,4^-1,5^5,6^24,7^10"));
        QCOMPARE(row.value("Groups").toString(), QString());
        QCOMPARE(row.value("Notes").toString(), QString("Shotgun start"));
        QCOMPARE(row.value("isFinal").toInt(), 0);

        // The next change is an update of the same row.
        typeInto(w->EventNmFld, "!");
        QCOMPARE(w->actionBtn->myCaption, QString("Update Event"));
        prompts.clear();
        press(w->actionBtn);
        QCOMPARE(said(prompts), QStringList{"The Event was successfully updated"});
        QCOMPARE(eventRow(1).value("EventName").toString(), QString("Spring Stroke!"));
        // The update rewrites recID 1 and adds no second row.
        QCOMPARE(eventCount(), 1);
    }

    // A stored text that is not UTF-8 cannot be shown as it is; saving the event unchanged keeps
    // its bytes instead of writing the replacement characters shown.
    void anUnchangedEventIsNotRewritten()
    {
        // Both texts are inserted as raw bytes through CAST, so the window receives text it cannot
        // show unchanged.
        execSql(league(), "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, "
                          "Groups, Notes, isFinal) VALUES (1, CAST(X'4A6F73E9' AS TEXT), '1', 'Tuesday, May 5, 2026', "
                          "'10:15', 0, '1^11', '', CAST(X'4361666580' AS TEXT), 0)");
        // Reading hex() of both columns compares the stored bytes exactly; a failed query gives an
        // empty string, which then fails the comparison.
        const auto stored = [] {
            QSqlQuery q(league());
            return q.exec("SELECT hex(EventName) || '/' || hex(Notes) FROM Events WHERE recID = 1") && q.next()
                       ? q.value(0).toString()
                       : QString();
        };
        QCOMPARE(stored(), QString("4A6F73E9/4361666580"));
        Prompts prompts;
        EventScrn *w = openWindow(prompts, openRow(1));
        QCOMPARE(w->evIDFld->text(), QString("1"));
        // Saving with nothing edited reports success and leaves nothing unsaved, while the hex
        // check after it shows that neither column was rewritten.
        QVERIFY(w->implementAction());
        QVERIFY(!w->hasUnsavedChanges());
        QCOMPARE(stored(), QString("4A6F73E9/4361666580"));
        // A real change is written.
        w->timeFld->clear();
        typeInto(w->timeFld, "9:00");
        press(w->actionBtn);
        QCOMPARE(eventRow(1).value("EventTime").toString(), QString("9:00"));
    }

    // A start time whose hour is no hour of the day is refused, whatever its size.
    void startTimeOutOfRange_data()
    {
        // Both rows give an hour past 23: one far wider than any integer type, one just past the
        // end of the day.
        QTest::addColumn<QString>("typed");
        QTest::newRow("20 digits") << "99999999999999999999:00";
        QTest::newRow("25") << "25:00";
    }
    void startTimeOutOfRange()
    {
        QFETCH(QString, typed);
        Prompts prompts;
        // newEvent is given a name and a date; the course comes from the fixture, so only the
        // start time can hold the save back.
        EventScrn *w = newEvent(prompts, "Spring Stroke", "May 2, 2026");
        typeInto(w->timeFld, typed);
        QTest::keyClick(w->amPmPop, Qt::Key_Down);   // PM: the hour plus 12
        prompts.clear();
        press(w->actionBtn);
        QCOMPARE(said(prompts), QStringList{"Please set a start time such as 10:15 for this event."});
        // The refused save writes no row at all.
        QCOMPARE(eventCount(), 0);
        // After the refusal the window still works: PM is still chosen, so "1:05" is stored as
        // "13:05" and the event gets recID 1.
        w->timeFld->clear();
        typeInto(w->timeFld, "1:05");
        press(w->actionBtn);
        QCOMPARE(eventRow(1).value("EventTime").toString(), QString("13:05"));
    }

    void reopeningShowsTheEventAsStored()
    {
        Prompts prompts;
        {
            EventScrn *w = storedEvent(prompts);
            // The time field is empty after storedEvent, so "12:30" is its whole text.
            typeInto(w->timeFld, "12:30");
            QTest::keyClick(w->amPmPop, Qt::Key_Down);
            // Ed Ox is unticked before the update, so he is not stored and does not come back when
            // the event is reopened.
            tick(w->partiList, rowOf(w->partiList, "Ed Ox"), false);
            press(w->actionBtn);
            // PM adds 12 to every hour, 12 included, so 12:30 PM is stored as "24:30"; reopening
            // shows it again as 12:30 PM.
            QCOMPARE(eventRow(1).value("EventTime").toString(), QString("24:30"));
            closeWindow(w);
        }
        // The roster changed since: Di's index, and Flo left the league.
        execSql(league(), "UPDATE PersData SET HdcpIndex = 30 WHERE GolferID = 4");
        execSql(league(), "DELETE FROM PersData WHERE GolferID = 6");
        QStringList listed;
        // The handler reads every row of the Open Event list, name and status, before opening
        // recID 1.
        EventScrn *w = openWindow(prompts, [&listed](OpenEventScrn *d) {
            for (int r = 0; r < d->eventList()->rowCount(); ++r)
                listed << d->eventList()->cell(r, 0) + "|" + d->eventList()->cell(r, 1);
            openRow(1)(d);
        });
        // "---" is the status column of an event that is not final; a finalised one shows "Final".
        QCOMPARE(listed, QStringList{"Spring Stroke|---"});
        QCOMPARE(w->evIDFld->text(), QString("1"));
        QCOMPARE(w->EventNmFld->text(), QString("Spring Stroke"));
        QCOMPARE(w->CoursePop->currentText(), QString("Dunes"));
        QCOMPARE(w->dateFld->text(), QString("May 2, 2026"));
        QCOMPARE(w->timeFld->text(), QString("12:30"));
        QCOMPARE(w->amPmPop->currentText(), QString("PM"));
        QVERIFY(w->totalHolesBtn(0)->isChecked());
        // Stored participants, ticked, handicaps for the course as it is now.
        QCOMPARE(rows(w->partiList), QStringList({"Ann Lee:11:x", "Bo Li:13:x", "Cy Young:--:x", "Di Ng:30:x",
                                                  "Gus Ry:10:x"}));
        // A loaded event starts with an empty selection dictionary, unlike a new one, which holds
        // every golfer.
        QVERIFY(w->isSelDict().isEmpty());
        QVERIFY(!w->isDirty());
        QVERIFY(w->actionBtn->isHidden());
        // The team choice is still enabled because the event is not final; finalising turns it
        // off.
        QVERIFY(w->selectTeamPop->isEnabled());

        // Loading a morning event after an afternoon one selects AM again.
        execSql(league(), "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, "
                          "Groups, Notes, isFinal) VALUES (2, 'Early', '1', 'June 1', '9:05', 1, '', '', '', 0)");
        // FileOpen on a clean window asks no question; the handler opens row 2 once the timer
        // brings up the dialog.
        prompts.pushDialog([](QDialog *d) { openRow(2)(qobject_cast<OpenEventScrn *>(d)); });
        w->menuItem("FileOpen")->trigger();
        // QTRY waits for the 300 ms open timer to fire and the event to load.
        QTRY_COMPARE(w->EventNmFld->text(), QString("Early"));
        QCOMPARE(w->amPmPop->currentText(), QString("AM"));
        QCOMPARE(w->timeFld->text(), QString("9:05"));
        QVERIFY(w->totalHolesBtn(1)->isChecked());
        // An empty participant list loads as no rows, not as the whole roster.
        QCOMPARE(w->partiList->rowCount(), 0);
    }

    void theSaveQuestion()
    {
        Prompts prompts;
        QPointer<EventScrn> w = openWindow(prompts);
        typeInto(w->EventNmFld, "Cup");

        // Cancel keeps the window and its changes.
        prompts.pushButton(1);
        // close() returns false when the close is refused, and the window stays open.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible() && w->isDirty());
        QCOMPARE(prompts.seen().last().message, QString("Do you wish to save changes before closing or continuing?"));
        QCOMPARE(prompts.seen().last().buttons, QStringList({"Save", "Cancel", "Don't Save."}));

        // "Save" checks the entries first: a failed save keeps the window open, dirty.
        prompts.pushButton(0);
        QVERIFY(!w->close());
        // Save checks the entries first; with no course chosen it shows this message, stores
        // nothing and keeps the window open.
        QCOMPARE(said(prompts).last(), QString("Please Select a Course"));
        QVERIFY(w->isVisible() && w->isDirty());
        QCOMPARE(eventCount(), 0);

        // "Save" with the entries complete stores the event and closes.
        chooseCourse(w, "Dunes");
        // The date field takes free text; "June 1" is enough for the save to go through.
        typeInto(w->dateFld, "June 1");
        prompts.pushButton(0);
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(eventRow(1).value("EventName").toString(), QString("Cup"));

        // "Don't Save." drops the changes.
        delete mainScrn::existing();
        w = openWindow(prompts, openRow(1));
        typeInto(w->EventNmFld, "X");
        prompts.pushButton(2);
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(eventRow(1).value("EventName").toString(), QString("Cup"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Every edit of a stored event marks it changed, shows "Update Event" and makes closing ask;
    // a gesture that leaves the event as stored marks nothing and closing asks nothing.
    void onlyAnEditMarksTheEventChanged_data()
    {
        // Each row pairs a gesture, chosen by number in the switch below, with whether it should
        // leave the stored event changed.
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("changes");
        QTest::newRow("date picked") << 0 << true;
        QTest::newRow("AM/PM") << 1 << true;
        QTest::newRow("holes") << 2 << true;
        QTest::newRow("notes") << 3 << true;
        QTest::newRow("select all") << 4 << true;
        QTest::newRow("re-add") << 5 << true;
        QTest::newRow("time") << 6 << true;
        QTest::newRow("a golfer moved into a box") << 7 << true;
        QTest::newRow("Tab through the fields") << 8 << false;
        QTest::newRow("a tick taken back") << 9 << false;
        QTest::newRow("notes typed and taken back") << 10 << false;
        QTest::newRow("AM/PM popup opened, nothing chosen") << 11 << false;
        QTest::newRow("the same date picked again") << 12 << false;
        QTest::newRow("a golfer moved into a box and back") << 13 << false;
        QTest::newRow("a score card looked at") << 14 << false;
        QTest::newRow("a team chosen") << 15 << true;
        QTest::newRow("a team chosen, then all teams again") << 16 << false;
    }
    void onlyAnEditMarksTheEventChanged()
    {
        QFETCH(int, edit);
        QFETCH(bool, changes);
        Prompts prompts;
        // storedEvent has just saved, so every case starts from a clean event that already has a
        // recID.
        QPointer<EventScrn> w = storedEvent(prompts);
        QVERIFY(!w->isDirty());
        switch (edit) {
        // The stored date was typed as "May 2, 2026"; the picker writes "Saturday, May 2, 2026",
        // so the text differs and the event is changed.
        case 0: pickMay2(prompts); press(w->selCalendar); break;
        case 1: QTest::keyClick(w->amPmPop, Qt::Key_Down); break;
        case 2: QTest::mouseClick(w->totalHolesBtn(1), Qt::LeftButton); break;
        case 3: typeInto(w->evNotesFld, "x"); break;
        case 4: QTest::mouseClick(w->selAllBtn, Qt::LeftButton); break;
        case 5:
            // Ann is unticked and hidden, and the event saved without her, so re-adding her is a
            // real change against the stored list.
            tick(w->partiList, 0, false);
            w->hideNoParti();
            press(w->actionBtn);
            QVERIFY(!w->isDirty());
            prompts.pushDialog([](QDialog *d) {
                // Index 0 in the re-add dialog's list is Ann Lee, the only golfer missing from the
                // event.
                d->findChild<printingLB *>("theList")->setListIndex(0);   // Ann Lee
            });
            QTest::mouseClick(w->ReAddBtn, Qt::LeftButton);
            // A re-added golfer goes to the end of the list, with her handicap for the chosen
            // course.
            QCOMPARE(w->partiList->cell(w->partiList->rowCount() - 1, 1), QString("Ann Lee"));
            QCOMPARE(w->partiList->cell(w->partiList->rowCount() - 1, 2), QString("11"));
            break;
        case 6: typeInto(w->timeFld, "9"); break;
        case 7:
            // Switching to manual groups saves first; the drop that follows is the one edit.
            QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);
            QVERIFY(dropInto(w, "Ann Lee", 1));
            break;
        case 8:
            // Focus and Tab only work in an active window, so the test waits until the window is
            // active.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->EventNmFld->setFocus();
            for (int i = 0; i < 5; ++i)   // name, date, course, time, AM/PM, on to the notes
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->evNotesFld);
            break;
        case 9:
            // Row 2 is unticked and ticked again, so the participants end up as stored.
            tick(w->partiList, 2, false);
            tick(w->partiList, 2, true);
            break;
        case 10:
            // With the cursor at the end, the typed "x" is exactly what Backspace removes.
            w->evNotesFld->moveCursor(QTextCursor::End);
            typeInto(w->evNotesFld, "x");
            QTest::keyClick(w->evNotesFld, Qt::Key_Backspace);
            break;
        case 11:
            // Opening the popup and closing it without a choice leaves AM/PM as it was.
            w->amPmPop->showPopup();
            w->amPmPop->hidePopup();
            break;
        case 12:
            pickMay2(prompts);
            // The first pick writes the weekday form and the save stores it, so the second pick
            // writes the same text again.
            press(w->selCalendar);
            press(w->actionBtn);
            pickMay2(prompts);
            press(w->selCalendar);
            break;
        case 13:
            QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);
            QVERIFY(dropInto(w, "Ann Lee", 1));
            // Undo takes the drop back, and the box is empty again.
            w->menuItem("EditUndo")->trigger();
            QCOMPARE(w->cc.at(0)->countMyGolfers(), 0);
            break;
        case 14:
            QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);
            QVERIFY(dropInto(w, "Ann Lee", 1));
            // The drop is saved first, so only the look at the score card is being tested.
            press(w->actionBtn);
            prompts.pushDialog([](QDialog *d) {
                auto *card = qobject_cast<scoreCard *>(d);
                QVERIFY(card);
                press(card->OK_CancelCtr1()->myCancelBtn());
            });
            // The card opens modally from the box's button and the handler cancels it; pending()
            // being 0 shows it really opened.
            press(w->cc.at(0)->scBtn());
            QCOMPARE(prompts.pending(), 0);
            break;
        case 15:
            // A save would now store only the team's golfers.
            w->selectTeamPop->setCurrentIndex(2);
            QCOMPARE(w->partiList->rowCount(), 3);
            break;
        case 16:
            // isDirty is worked out each time rather than set once: going back to all teams
            // restores the seven stored golfers and the event is clean again.
            w->selectTeamPop->setCurrentIndex(2);
            QVERIFY(w->isDirty());
            w->selectTeamPop->setCurrentIndex(0);
            QCOMPARE(w->partiList->rowCount(), 7);
            break;
        }
        QCOMPARE(w->isDirty(), changes);
        QCOMPARE(w->actionBtn->isVisible(), changes);
        if (changes)
            QCOMPARE(w->actionBtn->myCaption, QString("Update Event"));

        // Counts the save questions recorded, so a close that asks nothing counts as zero.
        const auto questions = [&prompts] {
            return said(prompts).count(QStringLiteral("Do you wish to save changes before closing or continuing?"));
        };
        if (changes)
            prompts.pushButton(1);   // Cancel: the window stays with its changes
        // A changed event stays open because Cancel was queued; a clean one closes without asking.
        w->close();
        QCOMPARE(questions(), changes ? 1 : 0);
        if (!changes)
            QTRY_VERIFY(w.isNull());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Tab leaves the notes for the next control and Shift+Tab comes back: no keyboard trap, and
    // neither key types into the notes.
    void tabLeavesTheNotes()
    {
        Prompts prompts;
        QPointer<EventScrn> w = storedEvent(prompts);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->evNotesFld->setFocus();
        const QString notes = w->evNotesFld->toPlainText();
        // By default a QTextEdit takes Tab as text; here Tab must move the focus on, and the
        // unchanged notes below show that no tab was typed.
        QTest::keyClick(w->evNotesFld, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next && next != w->evNotesFld);
        // Backtab is the key Qt reports for Shift+Tab.
        QTest::keyClick(next, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->evNotesFld);
        QCOMPARE(w->evNotesFld->toPlainText(), notes);
        QVERIFY(!w->isDirty());
        w->close();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A finalised event is never stored again: its fields are read-only, yet each takes the
    // focus and lets Tab and Shift+Tab through; nothing typed shows, so nothing is lost unsaid.
    void aFinalisedEventIsReadOnlyAndTabGoesThrough_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "EventNmFld";
        QTest::newRow("date") << "dateFld";
        QTest::newRow("start time") << "timeFld";
        QTest::newRow("notes") << "evNotesFld";
    }
    void aFinalisedEventIsReadOnlyAndTabGoesThrough()
    {
        QFETCH(QString, field);
        Prompts prompts;
        // isFinal 1 makes the loaded event final; its stored groups put two golfers in the first
        // box.
        execSql(league(), "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, "
                          "Groups, Notes, isFinal) VALUES (1, 'Done Day', '1', 'May 2, 2026', '9:00', 0, '1^11,2^13', "
                          "'3^--^3,5^5^1', 'Notes: rain', 1)");
        QPointer<EventScrn> w = openWindow(prompts, openRow(1));
        QVERIFY(w->resultsFinal());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget *f = w->findChild<QWidget *>(field);
        QVERIFY(f);
        // The named fields are either a QLineEdit or a QTextEdit; the lambda reads whichever one
        // the field is.
        const auto text = [f] {
            if (auto *line = qobject_cast<QLineEdit *>(f))
                return line->text();
            return qobject_cast<QTextEdit *>(f)->toPlainText();
        };
        const QString before = text();
        // A read-only field must still take the focus, so the keys below reach it.
        f->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f);
        // Typed characters, Backspace and Delete must all leave the text as it was.
        QTest::keyClicks(f, "x1");
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClick(f, Qt::Key_Delete);
        QCOMPARE(text(), before);
        QTest::keyClick(f, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next && next != f);
        // Shift+Tab from the next widget must return to the field, so no field traps the focus.
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f);

        // The choices show the event as it is and cannot be changed; nor can the ticks and boxes.
        for (QWidget *choice : {static_cast<QWidget *>(w->CoursePop), static_cast<QWidget *>(w->amPmPop),
                                static_cast<QWidget *>(w->totalHolesBtn(0)), static_cast<QWidget *>(w->totalHolesBtn(1)),
                                static_cast<QWidget *>(w->selAllBtn), w->selCalendar})
            QVERIFY2(!choice->isEnabled(), qPrintable(choice->objectName()));
        QCOMPARE(w->CoursePop->currentText(), QString("Dunes"));
        // Row items lose their checkable flag, so the tick that follows leaves the golfer ticked.
        QVERIFY(!(w->partiList->rowItem(0)->flags() & Qt::ItemIsUserCheckable));
        tick(w->partiList, 0, false);
        QVERIFY(w->partiList->cellCheck(0, 0));
        groupCtr *box = w->cc.at(0);
        // Even with a golfer selected the remove control stays hidden, and calling the handler
        // directly removes no one: the box keeps both golfers.
        box->groupLB()->setListIndex(0);
        QVERIFY(box->removeCnv(0)->isHidden());
        box->hndlRemovePlayer(0);
        QCOMPARE(box->countMyGolfers(), 2);

        // Closing asks nothing: nothing was changed.
        QVERIFY(!w->isDirty());
        w->close();
        QTRY_VERIFY(w.isNull());
        // The stored notes are left as inserted, so closing wrote nothing.
        QCOMPARE(eventRow(1).value("Notes").toString(), QString("Notes: rain"));
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(said(prompts).isEmpty());
    }

    void newAndOpenFromTheMenu()
    {
        Prompts prompts;
        EventScrn *w = storedEvent(prompts);
        w->evNotesFld->moveCursor(QTextCursor::End);
        typeInto(w->evNotesFld, " Windy");
        QTest::keyClick(w->amPmPop, Qt::Key_Down);
        QTest::mouseClick(w->totalHolesBtn(1), Qt::LeftButton);
        // The notes, PM and 9 holes typed above are stored by this save and checked when the event
        // is reopened.
        QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);   // saves first, then manual mode
        QVERIFY(w->createGroupsON());
        QVERIFY(!w->isDirty());
        typeInto(w->EventNmFld, " changed");

        // Cancel in the question: nothing changes.
        prompts.pushButton(1);
        // Cancel in the save question leaves both the typed name and the changed state as they
        // were.
        w->menuItem("FileNew")->trigger();
        QCOMPARE(w->EventNmFld->text(), QString("Spring Stroke changed"));
        QVERIFY(w->isDirty());

        // Don't Save: a new event, notes, AM/PM, holes and manual mode reset, the first page of
        // groups shown.
        w->myTabPanel->setCurrentIndex(1);
        prompts.pushButton(2);
        w->menuItem("FileNew")->trigger();
        QVERIFY(w->EventNmFld->text().isEmpty());
        QVERIFY(w->evIDFld->text().isEmpty());
        QCOMPARE(w->CoursePop->currentIndex(), 0);
        QCOMPARE(w->evNotesFld->toPlainText(), QString("Notes:"));
        QCOMPARE(w->amPmPop->currentText(), QString("AM"));
        QVERIFY(w->totalHolesBtn(0)->isChecked());
        QVERIFY(!w->createGroupsON());
        QVERIFY(!w->manCreateGroupsBtn->isChecked());
        QCOMPARE(w->myTabPanel->currentIndex(), 0);
        QVERIFY(!w->isDirty());
        QCOMPARE(w->partiList->rowCount(), 7);
        // Don't Save leaves the stored row as it was.
        QCOMPARE(eventRow(1).value("EventName").toString(), QString("Spring Stroke"));

        // Open on a clean event asks nothing; the dialog follows 300 ms later.
        prompts.clear();
        prompts.pushDialog([](QDialog *d) { openRow(1)(qobject_cast<OpenEventScrn *>(d)); });
        w->menuItem("FileOpen")->trigger();
        // Right after the trigger the dialog is still pending; it only opens once the timer fires.
        QVERIFY(w->openTimer->isActive());
        QCOMPARE(prompts.pending(), 1);
        QTRY_COMPARE(w->evIDFld->text(), QString("1"));
        // The notes typed earlier, " Windy" after "Notes:", were stored by the manual-groups save
        // and come back with the event.
        QCOMPARE(w->evNotesFld->toPlainText(), QString("Notes: Windy"));
        QCOMPARE(prompts.seen().size(), 1);
    }

    void theOpenEventDialog()
    {
        Prompts prompts;
        // Two events share the name Opener, one of them final; Closer is a third. Scores are added
        // to 3 and 9 only.
        execSql(league(), "INSERT INTO Events (recID, EventName, isFinal, HoleTot) VALUES (3, 'Opener', 0, 0), "
                          "(5, 'Opener', 1, 0), (9, 'Closer', 0, 0)");
        auto round = [](qint64 golfer, qint64 event) {
            RoundRecord r;
            r.golferID = golfer;
            r.eventID = event;
            r.groupID = 1;
            QVERIFY(ScoreStore(league()).insert(r));
        };
        round(1, 3);
        round(2, 3);
        round(1, 9);

        // Queues a handler for the dialog, then runs it; ask() gives the answer as text, the
        // event's recID or "0" for a new event.
        auto show = [&prompts](std::function<void(OpenEventScrn *)> drive) {
            prompts.pushDialog([drive](QDialog *d) { drive(qobject_cast<OpenEventScrn *>(d)); });
            return OpenEventScrn::ask();
        };
        QCOMPARE(show([](OpenEventScrn *d) {
                     QCOMPARE(d->eventList()->rowCount(), 3);
                     QCOMPARE(d->eventList()->cell(0, 0), QString("Opener"));
                     QCOMPARE(d->eventList()->cell(0, 1), QString("---"));
                     QCOMPARE(d->eventList()->cell(1, 1), QString("Final"));
                     QCOMPARE(d->Label1()->text(), QString("previous event."));
                     QVERIFY(d->deleteBtn()->isHidden());
                     // Open without a selection asks for one and stays open.
                     d->openBtn_MouseUp();
                     QCOMPARE(d->Label1()->text(), QString("PLEASE SELECT AN EVENT"));
                     QVERIFY(d->isVisible());
                     // Selecting a row shows the delete button; row 1 is the final Opener, whose
                     // recID 5 comes back as the answer.
                     d->eventList()->setListIndex(1);
                     QVERIFY(d->deleteBtn()->isVisible());
                     d->openBtn_MouseUp();
                 }),
                 QString("5"));
        // Return answers a new event, whatever is selected.
        QCOMPARE(show([](OpenEventScrn *d) {
                     d->eventList()->setListIndex(2);
                     QTest::keyClick(d->eventList(), Qt::Key_Return);
                 }),
                 QString("0"));
        // Escape does not close it.
        QCOMPARE(show([](OpenEventScrn *d) {
                     QTest::keyClick(d, Qt::Key_Escape);
                     QVERIFY(d->isVisible());
                     d->createBtn_MouseUp();
                 }),
                 QString("0"));

        // Deleting: Cancel keeps it; a finalised event is never deleted; Delete removes the event
        // and its score records in one go.
        prompts.clear();
        prompts.pushDialog([](QDialog *dlg) {
            auto *d = qobject_cast<OpenEventScrn *>(dlg);
            d->eventList()->setListIndex(0);
            press(d->deleteBtn());
            QCOMPARE(d->eventList()->rowCount(), 3);
            d->eventList()->setListIndex(1);
            press(d->deleteBtn());
            QCOMPARE(d->eventList()->rowCount(), 3);
            d->eventList()->setListIndex(0);
            press(d->deleteBtn());
            QCOMPARE(d->eventList()->rowCount(), 2);
            QVERIFY(d->deleteBtn()->isHidden());
            d->createBtn_MouseUp();
        });
        // The stop notice for the final event uses no queued answer, so Delete (0) goes to the
        // second question.
        prompts.pushButton(1);
        prompts.pushButton(0);
        QCOMPARE(OpenEventScrn::ask(), QString("0"));
        QCOMPARE(said(prompts),
                 QStringList({"Deleting this event will remove all scores, groupings and other data.",
                              "This event has been finalized and cannot be deleted.",
                              "Deleting this event will remove all scores, groupings and other data."}));
        // seen() also holds the dialog itself at index 0, so the delete question is at index 1 and
        // the stop notice at index 2.
        QCOMPARE(prompts.seen().at(1).buttons, QStringList({"Delete", "Cancel"}));
        QCOMPARE(prompts.seen().at(1).explanation, QString("This action cannot be undone!"));
        QCOMPARE(prompts.seen().at(2).explanation, QString("To remove all Events, start a new season"));
        QVERIFY(prompts.seen().at(2).isStop);
        QVERIFY(eventRow(3).isEmpty());
        QVERIFY(!eventRow(5).isEmpty());
        // Event 3's scores go with it, while those of event 9 stay.
        QVERIFY(ScoreStore(league()).byEvent(3).isEmpty());
        QCOMPARE(ScoreStore(league()).byEvent(9).size(), 1);

        // A deletion the database refuses is reported, and the event, its row in the list and its
        // score records stay.
        execSql(league(), "CREATE TRIGGER keepCloser BEFORE DELETE ON Events WHEN old.recID = 9 "
                          "BEGIN SELECT RAISE(ABORT, 'kept'); END");
        prompts.clear();
        prompts.pushDialog([](QDialog *dlg) {
            auto *d = qobject_cast<OpenEventScrn *>(dlg);
            // After event 3 was deleted the list holds Opener 5 and Closer, so row 1 is now
            // Closer.
            d->eventList()->setListIndex(1);   // "Closer"
            press(d->deleteBtn());
            QCOMPARE(d->eventList()->rowCount(), 2);
            d->createBtn_MouseUp();
        });
        // Delete is chosen in the question, so the refusal comes from the database itself.
        prompts.pushButton(0);
        OpenEventScrn::ask();
        QCOMPARE(said(prompts).size(), 2);
        QVERIFY(said(prompts).at(1).startsWith("Database Error: "));
        // The error shows the database's own text, and event 9 keeps both its row and its scores,
        // so no score was deleted without the event.
        QVERIFY(said(prompts).at(1).contains("kept"));
        QVERIFY(!eventRow(9).isEmpty());
        QCOMPARE(ScoreStore(league()).byEvent(9).size(), 1);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void theCourseChoice()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        // Dunes is chosen first, so the course that fails next has a chosen one to replace.
        chooseCourse(w, "Dunes");
        prompts.clear();
        // An incomplete course: one stop notice, no course afterwards.
        chooseCourse(w, "Unfinished");
        QCOMPARE(said(prompts), QStringList{"The data for that course is not complete."});
        QVERIFY(prompts.seen().at(0).isStop);
        QCOMPARE(prompts.seen().at(0).explanation, QString("Each course must have at least 1 tee with pars and ranks"));
        // After the notice the choice goes back to "Select Course", and the course ID, the course,
        // the slopes and the handicaps are all cleared.
        QCOMPARE(w->CoursePop->currentIndex(), 0);
        QVERIFY(w->CrsIDFld->text().isEmpty());
        QVERIFY(!w->course());
        QVERIFY(w->crsTeeSlopes().isEmpty());
        QCOMPARE(w->partiList->cell(0, 2), QString());
        QVERIFY(!w->isDirty());   // without a course the new event is as it started

        // "Select Course" chosen by hand.
        chooseCourse(w, "Dunes");
        prompts.clear();
        // Choosing index 0 by hand is looked up like a course and gives this message.
        w->CoursePop->setCurrentIndex(0);
        QCOMPARE(said(prompts), QStringList{"Unable to find the course's data."});
        QVERIFY(w->crsTeeSlopes().isEmpty());

        // A damaged course library (a tee column gone): the course is taken with what it has.
        execSql(DBCtrl::CourseData(), "ALTER TABLE Courses DROP COLUMN TeeRanks5");
        prompts.clear();
        chooseCourse(w, "Dunes");
        QCOMPARE(said(prompts), QStringList());
        QVERIFY(w->course());
        QCOMPARE(w->course()->CrsName, QString("Dunes"));
        QCOMPARE(w->partiList->cell(0, 2), QString("11"));
    }

    void teamsAndReAdding()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        chooseCourse(w, "Dunes");
        // Owls holds Cy, Di and Flo; Di, row 1, is unticked before the team changes.
        w->selectTeamPop->setCurrentIndex(2);   // Owls
        QCOMPARE(rows(w->partiList), QStringList({"Cy Young:--:x", "Di Ng:-1:x", "Flo Po:24:x"}));
        tick(w->partiList, 1, false);
        w->selectTeamPop->setCurrentIndex(1);   // Hawks
        QCOMPARE(rows(w->partiList), QStringList({"Ann Lee:11:x", "Bo Li:13:x", "Ed Ox:5:x"}));
        w->selectTeamPop->setCurrentIndex(2);
        // Ticks outlast team changes: Di is still unticked when Owls is shown again.
        QCOMPARE(rows(w->partiList), QStringList({"Cy Young:--:x", "Di Ng:-1:-", "Flo Po:24:x"}));
        // Cy and Flo are the ticked Owls; the total updates after its 100 ms delay.
        QTRY_COMPARE(w->totalPartiFld->text(), QString("2"));
        QVERIFY(w->selAllBtn->isChecked());

        // Re-adding a golfer of another team, and one already listed (ticked or not).
        prompts.clear();
        // Column 1 of the re-add list holds the golfer ID; 7 is Gus Ry, who is not an Owl, so he
        // is added at the end, ticked.
        prompts.pushDialog([](QDialog *d) {
            auto *list = d->findChild<printingLB *>("theList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->cell(r, 1) == "7")
                    list->setListIndex(r);
        });
        QTest::mouseClick(w->ReAddBtn, Qt::LeftButton);
        QCOMPARE(rows(w->partiList).last(), QString("Gus Ry:10:x"));
        QCOMPARE(w->totalPartiFld->text(), QString("3"));
        // ID 4 is Di, already listed though unticked, so she is refused and the list stays at four
        // rows.
        prompts.pushDialog([](QDialog *d) {
            auto *list = d->findChild<printingLB *>("theList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->cell(r, 1) == "4")
                    list->setListIndex(r);
        });
        QTest::mouseClick(w->ReAddBtn, Qt::LeftButton);
        QCOMPARE(said(prompts), QStringList{"That player is already participating"});
        QCOMPARE(w->partiList->rowCount(), 4);

        // Deselect All, Select All.
        QTest::mouseClick(w->selAllBtn, Qt::LeftButton);
        QCOMPARE(w->selAllBtn->text(), QString("Select All"));
        QCOMPARE(w->totalPartiFld->text(), QString("0"));
        QVERIFY(!w->manCreateGroupsBtn->isEnabled() && !w->autoCreateGroupsBtn->isEnabled());
        QTest::mouseClick(w->selAllBtn, Qt::LeftButton);
        QCOMPARE(w->totalPartiFld->text(), QString("4"));
        // With four golfers ticked, manual groups is enabled again while automatic groups stays
        // disabled.
        QVERIFY(w->manCreateGroupsBtn->isEnabled() && !w->autoCreateGroupsBtn->isEnabled());
    }

    void aDamagedEventOpensAsANewOne()
    {
        Prompts prompts;
        // Thirty-one copies of one group entry, joined by tabs, make a Groups field one past the
        // limit in the message.
        execSql(league(), "INSERT INTO Events (recID, EventName, CourseID, HoleTot, ParticList, Groups, isFinal) "
                          "VALUES (4, 'Broken', '1', 0, '1^11', ?, 0)",
                {QStringList(31, "2^13^1").join(u'\t')});
        EventScrn *w = openWindow(prompts, openRow(4));
        QCOMPARE(said(prompts), QStringList{"Error in loading the Event Data\n\nThe event holds 31 groups; an "
                                                 "event has at most 30."});
        // A rejected event opens as a new one: no name and no ID, the whole roster listed, and
        // clean.
        QVERIFY(w->EventNmFld->text().isEmpty());
        QVERIFY(w->evIDFld->text().isEmpty());
        QCOMPARE(w->partiList->rowCount(), 7);
        QVERIFY(!w->isDirty());
        QVERIFY(w->actionBtn->isHidden());
    }

    void finalisingLocksTheEvent()
    {
        Prompts prompts;
        EventScrn *w = storedEvent(prompts);

        // Cancel, or closing the dialog, changes nothing.
        prompts.pushDialog([](QDialog *d) {
            auto *f = qobject_cast<finalizeStartScrn *>(d);
            QCOMPARE(f->windowTitle(), QString("Finalize"));
            QCOMPARE(f->size(), QSize(600, 416));
            QCOMPARE(f->OK_CancelCtr1()->pos(), QPoint(230, 369));
            QCOMPARE(f->OK_CancelCtr1()->myOKBtn()->myCaption, QString("Continue"));
            QCOMPARE(f->noCheckBox()->myText, QString("Do not check for missing scores"));
            QVERIFY(f->instructions()->text().contains("Vext will check each scorecard for completeness."));
            f->close();
        });
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QCOMPARE(eventRow(1).value("isFinal").toInt(), 0);
        QVERIFY(w->finalizeBtn->isVisible());

        // A changed event is saved first.
        typeInto(w->EventNmFld, " Final");
        chooseFinalize(prompts, false);
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QCOMPARE(eventRow(1).value("EventName").toString(), QString("Spring Stroke Final"));
        QCOMPARE(eventRow(1).value("isFinal").toInt(), 1);
        QVERIFY(w->resultsFinal());
        QVERIFY(w->finalizeBtn->isHidden() && w->viewResultsCnv->isHidden());
        QVERIFY(w->ResFinalCnv->isVisible());
        // A final event hides the grouping and re-add controls and locks the team choice.
        QVERIFY(w->manCreateGroupsBtn->isHidden() && w->autoCreateGroupsBtn->isHidden() && w->ReAddBtn->isHidden());
        QVERIFY(!w->selectTeamPop->isEnabled());

        // Locked: the name keeps its text, no change shows the save button.
        typeInto(w->EventNmFld, "zz");
        QCOMPARE(w->EventNmFld->text(), QString("Spring Stroke Final"));
        typeInto(w->dateFld, "1");
        QCOMPARE(w->dateFld->text(), QString("May 2, 2026"));
        tick(w->partiList, 0, false);
        // Even asked directly, the window does not mark a final event changed.
        w->setDirty(true);
        QVERIFY(!w->isDirty());
        QVERIFY(w->actionBtn->isHidden());
        QCOMPARE(eventRow(1).value("isFinal").toInt(), 1);

        // Opened again, it is shown final.
        QPointer<EventScrn> guard(w);
        QVERIFY(w->close());   // clean: no question
        QTRY_VERIFY(guard.isNull());
        // The main window that closing brought back is deleted before the event window opens
        // again.
        delete mainScrn::existing();
        w = openWindow(prompts, [](OpenEventScrn *d) {
            QCOMPARE(d->eventList()->cell(0, 1), QString("Final"));
            openRow(1)(d);
        });
        QVERIFY(w->resultsFinal());
        QVERIFY(w->ResFinalCnv->isVisible());
        QVERIFY(w->finalizeBtn->isHidden());
        QVERIFY(w->EventNmFld->isReadOnly());
        QCOMPARE(prompts.unexpected(), 0);
    }

    void finalisingNeedsAStoredEvent()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        typeInto(w->EventNmFld, "Unsaved");
        // Finalising an unsaved event tries the save first; with no course chosen it fails, and no
        // Finalize dialog opens.
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QCOMPARE(said(prompts).last(), QString("Please Select a Course"));
        QCOMPARE(eventCount(), 0);
        QCOMPARE(prompts.pending(), 0);   // no Finalize dialog
        // The results picture stores a never-saved event first, and refuses while it cannot.
        prompts.clear();
        // The results picture also tries to store a never-saved event first and shows the same
        // refusal.
        press(w->viewResultsCnv);
        QCOMPARE(said(prompts), QStringList{"Please Select a Course"});
        QCOMPARE(eventCount(), 0);
    }

    void commands()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        prompts.clear();
        // Both print commands ask what to print (cancelled here).
        for (int i = 0; i < 2; ++i)
            prompts.pushDialog([](QDialog *d) {
                QCOMPARE(d->windowTitle(), QString("Print Selection"));
                d->reject();
            });
        QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
        w->menuItem("FilePrint")->trigger();
        QCOMPARE(prompts.pending(), 0);
        QVERIFY(said(prompts).isEmpty());

        w->menuItem("HelpOnlineHelp")->trigger();
        helpScrn2 *help = nullptr;
        // The help window is found among the visible top-level windows, since the menu command
        // does not return it.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<helpScrn2 *>(t); h && h->isVisible())
                help = h;
        QVERIFY(help);
        QCOMPARE(help->topic(), 4);
        help->close();

        // Page Setup is cancelled; it is recorded as a PageSetup prompt rather than as a message.
        prompts.pushCancel();
        w->menuItem("FilePrintSetup")->trigger();
        QCOMPARE(prompts.seen().last().kind, Modal::Kind::PageSetup);
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestEventScrn)
#include "tst_eventscrn.moc"
