/*
 * Carries out the event screen's commands: starting a new event, finalising, checking for missing
 * scores, opening results and score cards, passing print requests to EventPrinting, and the menu
 * items. The window's shared state is the draft_ record, so every command reads or resets it
 * rather than the fields. Finalising runs in a fixed order: storeChanges, then
 * finalizeStartScrn::ask, then the missing-score check when choice 0 is picked, then
 * EventFinalizer, and last showFinalState. The File menu commands first offer to save any unsaved
 * changes, and a true answer from askSave ends the command. prohibitChg is raised while the window
 * changes its own controls, and the notes handler reads it to tell those changes from the user's
 * edits.
 */
#include "events/eventscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "events/eventfinalizer.h"
#include "events/finalizestartscrn.h"
#include "help/helpscrn2.h"
#include "printing/eventprinting.h"
#include "results/tmpresultsscrn.h"
#include "scorecard/scorecard.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/prefs.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// ================================================================================================
// New event, finalising, results, printing, menus
// ================================================================================================

void EventScrn::hndlNewEvent()
{
    // Raise prohibitChg while the team popup is put back on its first entry, so the reset counts
    // as the window's own change and not an edit.
    prohibitChg = true;
    selectTeamPop->setCurrentIndex(0);
    selectTeamPop->setEnabled(true);
    prohibitChg = false;
    // Reset order: clear the fields, start a new draft, show it, redraw the boxes and return to
    // the first tab. markUnchanged runs last, so the text changes made while resetting do not
    // leave the window dirty.
    initFlds();
    draft_.startNew();
    showRecord();
    showBoxes();
    myTabPanel->setCurrentIndex(0);
    initPartiList(false);
    releaseManualMode();
    SetBtnVisState(false);
    manageGroupBoxes();
    EventNmFld->setFocus();
    forgetMove();
    markUnchanged();
}

void EventScrn::showFinalState()
{
    // Marking the draft final makes eventFilter refuse typing in the event name. The boxes and
    // buttons are then redrawn for the final state.
    draft_.setFinal(true);
    showBoxes();
    releaseManualMode();
    SetBtnVisState(true);
    markUnchanged();
}

bool EventScrn::checkForMissingScores()
{
    QSqlError error;
    // An empty result means the database query failed, and the failure is then in error. Otherwise
    // the result gives the kind of gap found and the number of the group it is in.
    const std::optional<MissingScoreCheck::Result> res =
        MissingScoreCheck::run(getEvID(), draft_.placedIDs(), draft_.is9Holes(), &error);
    if (!res) {
        DBCtrl::reportDBError(error);
        return false;
    }
    const QString n = QString::number(res->group);
    // Only Kind::None lets the caller go on. Each other kind shows a message naming the group and
    // returns false.
    switch (res->kind) {
    case MissingScoreCheck::Kind::None:
        return true;
    case MissingScoreCheck::Kind::NoScores:
        Globals2::gShowMsg(true, QStringLiteral("Group #") + n + QStringLiteral(" has no scores entered."),
                           QStringLiteral("Correct this error then try again"));
        return false;
    case MissingScoreCheck::Kind::GolferWithout:
        Globals2::gShowMsg(false, QStringLiteral("At least 1 golfer in Group #") + n + QStringLiteral(" has no scores"),
                           QStringLiteral("Correct then try again to finalize"));
        return false;
    case MissingScoreCheck::Kind::Incomplete:
        Globals2::gShowMsg(false, QStringLiteral("There are missing scores in Group #") + n,
                           QStringLiteral("Correct then try again to finalize"));
        return false;
    }
    // Reached only for a kind value outside the listed enumerators, which is treated as a failed
    // check.
    return false;
}

void EventScrn::finalizeBtn_Action()
{
    // Finalising works on the stored event.
    if (!storeChanges())
        return;
    // Runs only after the changes were stored, because finalising reads the stored event.
    finalizeEvent();
}

void EventScrn::finalizeEvent()
{
    const int choice = finalizeStartScrn::ask(this);
    // A negative choice ends without finalising. Only choice 0 runs the missing-score check first;
    // other choices skip it.
    if (choice < 0)
        return;
    if (choice == 0 && !checkForMissingScores())
        return;
    QList<qint64> golfers;
    // Joins the ids of every group box into one list. For example, boxes {1, 2} and {3} give {1,
    // 2, 3}.
    for (const QList<qint64> &box : draft_.placedIDs())
        golfers += box;
    // The minimum count of scores comes from the settings when they are loaded, and is 5
    // otherwise.
    const int minScores = Globals2::gPrefs ? int(Globals2::gPrefs->prMinScores) : 5;
    const EventFinalizer::Result res = EventFinalizer::league(minScores).finalize(getEvID(), golfers);
    switch (res.outcome) {
    case EventFinalizer::Outcome::Failed:
        DBCtrl::reportDBError(res.error);
        return;
    case EventFinalizer::Outcome::NotStored:
        Modal::message(QStringLiteral("Unable to update record"), this);
        return;
    // The event is already final in the store, so the screen is switched to its final state to
    // match.
    case EventFinalizer::Outcome::AlreadyFinal:
        Modal::message(QStringLiteral("This event has already been finalized."), this);
        showFinalState();
        return;
    case EventFinalizer::Outcome::Finalised:
        break;
    }
    // One message is shown however many golfers could not be found on the roster.
    if (!res.notOnRoster.isEmpty())
        Globals2::gShowMsg(true, QStringLiteral("Unable to update the player's handicap."),
                           QStringLiteral("Unable to retrieve this golfer's record"));
    showFinalState();
}

void EventScrn::viewResultsCnv_MouseUp()
{
    // Results need a stored event with complete scores. Either check failing ends the command
    // before any window opens.
    if (!ensureStored())
        return;
    if (!checkForMissingScores())
        return;
    auto *w = new tmpResultsScrn(draft_.name(), QString::number(getEvID()), course());
    w->show();
}

void EventScrn::openScoreCard(const QString &players, const QList<int> &crsHdcps, int groupNumber, bool resultsFinal)
{
    // Score records are stored under the event: a never-saved event is stored first.
    if (!ensureStored())
        return;
    // The score card receives the event's date, stored id, nine-hole flag and course from the
    // draft.
    scoreCard::SetValues(players, crsHdcps, draft_.date(), getEvID(), groupNumber, resultsFinal, draft_.is9Holes(),
                         course());
}

void EventScrn::setPrintOpts() { EventPrinting::setPrintOpts(*this); }

void EventScrn::printStart(quint8 choice) { EventPrinting::printStart(*this, choice); }

int EventScrn::participantCount() const { return int(draft_.participants().size()); }

PrintedEvent EventScrn::printedEvent() const
{
    // The first entry of the course list only invites a choice.
    return draft_.printed(CoursePop->currentIndex() >= 1 ? CoursePop->currentText() : QString());
}

void EventScrn::printParticipants(const QString &title) { partiList->printMe(title, 0); }

void EventScrn::PrintResultsBtrn_Action() { setPrintOpts(); }

void EventScrn::actionBtn_MouseUp()
{
    actionBtn->hndlMouseUp();
    implementAction();
}

void EventScrn::closeBtn_MouseUp()
{
    closeBtn->hndlMouseUp();
    close();
}

void EventScrn::openTimer_Action() { getEventID(); }

void EventScrn::Event_EnableMenuItems()
{
    if (!menuBar1)
        return;
    if (QAction *undo = menuItem(QStringLiteral("EditUndo"))) {
        undo->setEnabled(draft_.move().has_value());
        if (draft_.move())
            undo->setText(QStringLiteral("Undo Move"));
    }
    if (QAction *a = menuItem(QStringLiteral("FileNew")))
        a->setText(QStringLiteral("New Event"));
    if (QAction *a = menuItem(QStringLiteral("FileOpen")))
        a->setText(QStringLiteral("Open Event"));
    if (QAction *a = menuItem(QStringLiteral("FilePrint")))
        a->setText(QStringLiteral("Print..."));
    if (QAction *a = menuItem(QStringLiteral("FilePrintSetup")))
        a->setEnabled(true);
}

bool EventScrn::_FileNew_Action()
{
    // Each menu handler returns true, and AddMenuHandlers ignores the value.
    if (hasUnsavedChanges() && askSave())
        return true;
    hndlNewEvent();
    return true;
}

bool EventScrn::_FileOpen_Action()
{
    if (hasUnsavedChanges() && askSave())
        return true;
    // Opening is deferred through openTimer, which calls getEventID once its single-shot wait
    // ends.
    openTimer->start();
    return true;
}

bool EventScrn::_FilePrint_Action()
{
    setPrintOpts();
    return true;
}

bool EventScrn::_FilePrintSetup_Action()
{
    // A local printer object is handed to the printer setup.
    QPrinter printer;
    Globals2::gGetPrinterSetup(printer, true);
    return true;
}

bool EventScrn::_HelpOnlineHelp_Action()
{
    // The page "Creating Events" of the help topics.
    auto *help = new helpScrn2(4);
    // The help window deletes itself when closed, so nothing here keeps or frees it.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    return true;
}
