// Every question with a choice that destroys or writes something, answered with Escape or the
// window's close control: the answer is the choice that changes nothing, and the league, the
// course library, the settings and what the open window shows stay exactly as they were.

#include "courses/courseinfoctr.h"
#include "courses/teelist.h"
#include "events/eventfixture.h"
#include "golfers/persdatactr.h"
#include "store/dbctrlgui.h"
#include "testlib/windows.h"
#include "ui/newplus_minusctr.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

using namespace EventFixture;
using TestSupport::clickRow;
using TestSupport::clickTab;
using TestSupport::press;
using TestSupport::typeInto;

// Every row of every table of a database, in a fixed order.
QStringList dump(const QSqlDatabase &db)
{
    QStringList out;
    QSqlQuery tables(db);
    // Tables are listed by name and each table's rows by rowid, so two dumps of an unchanged
    // database come out in the same order and can be compared line by line with QCOMPARE.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery q(db);
        // The table name is put in double quotes so that a name which is also an SQL keyword is
        // still read as a table name.
        q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (q.next()) {
            // Each output line starts with the table's name, followed by every column's text, all
            // joined with '|'; a changed value in any column therefore changes that line.
            QStringList row{table};
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(u'|');
        }
    }
    return out;
}

QByteArray settingsFile()
{
    QFile f(Prefs::prefsFilePath());
    // A missing or unreadable settings file gives an empty array, so having no file both before
    // and after the question also compares equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int rowNamed(printingLB *list, const QString &text)
{
    // This matches the first row whose first cell contains the text, not one that equals it, and
    // returns -1 when no row does; "Ann" would also match an earlier "Annie".
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cell(r, 0).contains(text))
            return r;
    return -1;
}

// What the main window's editors show and whether it holds unsaved data.
QString mainShows()
{
    mainScrn *w = mainScrn::existing();
    if (!w)
        return QStringLiteral("no main window");
    // The snapshot holds the dirty flag, the current tab, both lists' row counts and selected
    // indices, then the first two golfer fields, the first course field and the 18 par fields, all
    // joined into one string; a change to any of them makes the string differ.
    QStringList out{QString::number(w->dataDirty), QString::number(w->TabPanel1->currentIndex()),
                    QString::number(w->golfersList->rowCount()), QString::number(w->courseList->rowCount()),
                    QString::number(w->golfersList->listIndex()), QString::number(w->courseList->listIndex())};
    for (int i = 0; i < 2; ++i)
        out << w->myPersDataCtr->dataFld(i)->text();
    out << w->myCrsInfoCtr->crsData(0)->text();
    for (int i = 0; i < 18; ++i)
        out << w->myCrsInfoCtr->parFld(i)->text();
    return out.join(u'|');
}

// What the event window shows.
QString eventShows()
{
    EventScrn *w = EventScrn::existing();
    // A hidden event window counts as no window, so an event window that closes after the question
    // also changes the snapshot.
    if (!w || !w->isVisible())
        return QStringLiteral("no event window");
    QStringList out{w->EventNmFld->text(), w->timeFld->text(), QString::number(w->hasUnsavedChanges())};
    out << rows(w->partiList);
    // Each group row is prefixed with its box's object name, so moving a player from one box to
    // another changes the snapshot even when the total number of rows stays the same.
    for (groupCtr *box : w->cc)
        for (int r = 0; r < box->groupLB()->rowCount(); ++r)
            out << box->objectName() + u':' + box->groupLB()->cell(r, 0);
    return out.join(u'|');
}

// One stored event at Dunes: Ann in box 1, Bo a participant.
void storeEvent()
{
    execSql(league(),
            "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, Groups, Notes, "
            "isFinal) VALUES (1, 'Week 1', '1', 'Tuesday, May 5, 2026', '10:15', 0, '1^11,2^12', '1^11^1', '', 0)");
}

EventScrn *openStoredEvent(TestSupport::Prompts &prompts)
{
    EventScrn *w = openWindow(prompts, openRow(1));
    // Queued events are processed so that work started by opening the window finishes before the
    // test reads the window.
    QCoreApplication::processEvents();
    return w;
}

} // namespace

class TestSafeAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every data row starts from a fresh league holding the one stored event and with the
        // settings flag cleared, so the checks at the end see only what the question did.
        QVERIFY(freshLeague());
        storeEvent();
        Globals2::gPrefs->prefsDirty = false;
    }
    void cleanup()
    {
        // Windows are closed and the main window is deleted so that none of them carries over into
        // the next data row.
        closeWindows();
        delete mainScrn::existing();
    }

    void escapeChangesNothing_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("safe");   // the caption of the button Escape and close mean
        // The question text must match the prompt's message exactly, line breaks included, because
        // the test compares it with seen.message.
        QTest::newRow("a new league under the name of one that exists")
            << "overwrite" << "That database already exists. Should Vext overwrite that file?" << "Cancel";
        QTest::newRow("a golfer with the name of a stored one")
            << "duplicate golfer" << "That name already exists in the database.\nIt is advised that you change this "
                                     "name before adding it." << "Cancel";
        QTest::newRow("removing a golfer") << "remove golfer"
                                           << "Are you sure you wish to remove Ann from the list of golfers?"
                                           << "Cancel";
        QTest::newRow("removing a course") << "remove course"
                                           << "Are you sure you wish to remove Unfinished from the list of courses?"
                                           << "Cancel";
        QTest::newRow("leaving an edited golfer")
            << "leave golfer" << "Would you like to save the current data before continuing?" << "Continue";
        QTest::newRow("clearing a tee") << "clear tee"
                                        << "Are you sure you want to clear all of the pars and ranks for the selected tee?"
                                        << "Cancel";
        QTest::newRow("deleting an event") << "delete event"
                                           << "Deleting this event will remove all scores, groupings and other data."
                                           << "Cancel";
        QTest::newRow("closing an edited event")
            << "close event" << "Do you wish to save changes before closing or continuing?" << "Cancel";
        QTest::newRow("removing a player from a group")
            << "remove player" << "Are you sure you wish to remove Ann Lee from this group?" << "Cancel";
    }
    void escapeChangesNothing()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, question);
        QFETCH(QString, safe);
        TestSupport::Prompts prompts;

        // Brings the program to the question; `ask` then makes the user's move that asks it.
        std::function<void()> ask;
        // By default the main window's snapshot is compared; the delete-event scenario replaces it
        // with an empty string, so for that row only the databases and the settings are compared.
        std::function<QString()> shows = mainShows;
        mainScrn *w = nullptr;
        if (scenario == "overwrite") {
            // askCreateNewDBFile must return false once the safe answer is given.
            ask = [] { QVERIFY(!DBCtrl::askCreateNewDBFile(QStringLiteral("Events_2026.sqlite"))); };
        } else if (scenario == "duplicate golfer" || scenario == "leave golfer" || scenario == "remove golfer") {
            w = TestSupport::openMainWindow(TestSupport::MainPage::Golfers);
            const int ann = rowNamed(w->golfersList, QStringLiteral("Ann"));
            QVERIFY(ann >= 0);
            if (scenario == "duplicate golfer") {
                typeInto(w->myPersDataCtr->dataFld(0), QStringLiteral("Ann"));
                typeInto(w->myPersDataCtr->dataFld(1), QStringLiteral("Lee"));
                ask = [w] { QTest::keyClick(w->myPersDataCtr->dataFld(1), Qt::Key_Return); };
            } else if (scenario == "leave golfer") {
                clickRow(w->golfersList, ann);
                typeInto(w->myPersDataCtr->dataFld(0), QStringLiteral("Annie"));
                // The click always goes to a different row than Ann's: row 1 if Ann is in row 0,
                // otherwise row 0, so it always leaves the edited golfer.
                ask = [w, ann] { clickRow(w->golfersList, ann == 0 ? 1 : 0); };
            } else {
                clickRow(w->golfersList, ann);
                // The minus control is looked up by its object name inside the plus-minus widget.
                ask = [w] { press(w->golferPlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv"))); };
            }
        } else if (scenario == "remove course" || scenario == "clear tee") {
            w = TestSupport::openMainWindow(TestSupport::MainPage::Courses);
            const int row = rowNamed(w->courseList, scenario == "clear tee" ? QStringLiteral("Dunes")
                                                                            : QStringLiteral("Unfinished"));
            QVERIFY(row >= 0);
            clickRow(w->courseList, row);
            if (scenario == "clear tee") {
                QTableWidget *tees = w->myCrsInfoCtr->teePosList();
                // This clicks the centre of the tee cell in the first row, which selects the tee
                // that the clear button then acts on.
                const QRect cell = tees->visualItemRect(tees->item(0, teePosListBox::TeeCol));
                QTest::mouseClick(tees->viewport(), Qt::LeftButton, {}, cell.center());
                ask = [w] { w->myCrsInfoCtr->clearBtn()->click(); };
            } else {
                ask = [w] { press(w->coursePlusMinus->findChild<QWidget *>(QStringLiteral("minusCnv"))); };
            }
        } else if (scenario == "delete event") {
            shows = [] { return QString(); };
            ask = [&prompts] {
                // The handler runs while the open-event dialog is showing, so the question is
                // answered from inside the dialog.
                prompts.pushDialog([&prompts](QDialog *d) {
                    auto *dlg = qobject_cast<OpenEventScrn *>(d);
                    QVERIFY(dlg);
                    dlg->eventList()->setListIndex(0);
                    // The Escape is queued before delete is pressed, because the question is asked
                    // during the press itself.
                    prompts.pushEscape();
                    press(dlg->deleteBtn());
                    // After Escape the event must still be listed and the dialog must still be
                    // open; the dialog is then opened on that event so that it closes.
                    QCOMPARE(dlg->eventList()->rowCount(), 1);
                    QVERIFY(dlg->isVisible());
                    dlg->openBtn_MouseUp();
                });
                QCOMPARE(OpenEventScrn::ask(), QStringLiteral("1"));
            };
        } else if (scenario == "close event" || scenario == "remove player") {
            EventScrn *ev = openStoredEvent(prompts);
            shows = eventShows;
            if (scenario == "close event") {
                typeInto(ev->EventNmFld, QStringLiteral(" and 2"));
                ask = [ev] {
                    // Answering Cancel keeps the edited window open, so close() must leave it
                    // visible.
                    ev->close();
                    QVERIFY(ev->isVisible());
                };
            } else {
                QCOMPARE(ev->cc.at(0)->groupLB()->rowCount(), 1);
                // Box 1 was checked above to hold exactly one player, so index 0 is that player.
                ask = [ev] { ev->cc.at(0)->hndlRemovePlayer(0); };
            }
        } else {
            QFAIL("unknown scenario");
        }
        QCoreApplication::processEvents();

        // The snapshots are taken after setup and after queued events have run, so only the
        // question's own effects can make the later comparisons fail.
        const QStringList leagueBefore = dump(league());
        const QStringList coursesBefore = dump(DBCtrl::CourseData());
        const QByteArray settingsBefore = settingsFile();
        const QString shownBefore = shows();
        const qsizetype seenBefore = prompts.seen().size();

        // Every other scenario answers its single question with an Escape queued here.
        if (scenario != "delete event")   // that one answers from inside the dialog
            prompts.pushEscape();
        ask();
        QCoreApplication::processEvents();

        // In the delete-event scenario one more prompt is recorded before the question, so both
        // the expected count and the index of the question are one higher.
        QCOMPARE(prompts.seen().size(), seenBefore + 1 + (scenario == "delete event" ? 1 : 0));
        const TestSupport::Prompts::Seen &seen =
            prompts.seen().at(seenBefore + (scenario == "delete event" ? 1 : 0));
        QCOMPARE(seen.kind, Modal::Kind::Question);
        QCOMPARE(seen.message, question);
        // safeButton indexes into buttons; the caption at that index must be the expected safe
        // answer.
        QCOMPARE(seen.buttons.value(seen.safeButton), safe);
        // No queued answer may be left unused, and no prompt may have been counted as unexpected.
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);

        QCOMPARE(dump(league()), leagueBefore);
        QCOMPARE(dump(DBCtrl::CourseData()), coursesBefore);
        QCOMPARE(settingsFile(), settingsBefore);
        // The flag was cleared in init(), so it must still be false if no setting was changed.
        QVERIFY(!Globals2::gPrefs->prefsDirty);
        QCOMPARE(shows(), shownBefore);
    }
};

TOLVANE_TEST_MAIN(TestSafeAnswers)
#include "tst_safeanswers.moc"
