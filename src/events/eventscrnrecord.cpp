#include "events/eventscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "events/eventloader.h"
#include "events/eventsaver.h"
#include "events/eventtexts.h"
#include "events/openeventscrn.h"
#include "store/dbctrl.h"
#include "store/coursestore.h"
#include "store/dbctrlgui.h"
#include "store/partidict.h"
#include "store/prefs.h"
#include "support/leadingnumber.h"
#include "ui/calendar.h"
#include "ui/newmrwbtn.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

const QString kCreateEvent = QStringLiteral("Create Event");
const QString kUpdateEvent = QStringLiteral("Update Event");

} // namespace

// ================================================================================================
// Dirty flag, save button, final state
// ================================================================================================

void EventScrn::setDirty(bool dirty)
{
    if (draft_.isFinal()) {
        actionBtn->setVisible(false);
        isDirty_ = false;
        return;
    }
    // A gesture that changed nothing stored (the same course chosen again, a score card looked
    // at, a tick taken back) leaves the event clean.
    if (dirty)
        dirty = draft_.differs();
    if (dirty == isDirty_)
        return;
    isDirty_ = dirty;
    setActionBtnState(getEvID() > 0 ? kUpdateEvent : kCreateEvent, dirty);
}

bool EventScrn::hasUnsavedChanges() const { return isDirty_ && draft_.differs(); }

void EventScrn::markUnchanged()
{
    draft_.markStored();
    setDirty(false);
}

void EventScrn::setActionBtnState(const QString &caption, bool show)
{
    actionBtn->setVisible(show);
    if (show) {
        actionBtn->setCaption(caption, true);
        actionBtn->update();
    }
}

qint64 EventScrn::getEvID() const { return draft_.id(); }

bool EventScrn::is9Holes() const { return totalHolesBtn_.at(1)->isChecked(); }

bool EventScrn::checkDataComplete()
{
    QString missing;
    if (draft_.name().isEmpty())
        missing = QStringLiteral("Please set a name for this event.");
    else if (CoursePop->currentIndex() < 1)
        missing = QStringLiteral("Please select a course for this event.");
    else if (draft_.date().isEmpty())
        missing = QStringLiteral("Please set a date for this event.");
    if (missing.isEmpty())
        return true;
    Globals2::gShowMsg(false, missing, QString());
    return false;
}

void EventScrn::SetBtnVisState(bool final)
{
    finalizeBtn->setVisible(!final);
    viewResultsCnv->setVisible(!final);
    ResFinalCnv->setVisible(final);
    autoCreateGroupsBtn->setVisible(!final);
    manCreateGroupsBtn->setVisible(!final);
    selectTeamPop->setEnabled(!final);
    ReAddBtn->setVisible(!final);
    if (!final) {
        const bool any = !draft_.participants().isEmpty();
        autoCreateGroupsBtn->setEnabled(any);
        manCreateGroupsBtn->setEnabled(any);
    }
    showLocked(final);
}

void EventScrn::showLocked(bool final)
{
    // A finalised event is never stored again: its fields are shown read-only, so nothing can be
    // typed or chosen that Close Screen would then drop without a word. The text fields still
    // take the keyboard focus and let Tab through, for reading.
    for (QLineEdit *field : {EventNmFld, dateFld, timeFld})
        field->setReadOnly(final);
    evNotesFld->setReadOnly(final);
    if (final)
        evNotesFld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (QWidget *choice : {static_cast<QWidget *>(CoursePop), static_cast<QWidget *>(amPmPop), selCalendar,
                            static_cast<QWidget *>(selAllBtn)})
        choice->setEnabled(!final);
    for (QRadioButton *holes : totalHolesBtn_)
        holes->setEnabled(!final);
    lockTicks(final);
}

std::optional<golfer> EventScrn::myGolfer() const
{
    if (!draft_.move())
        return std::nullopt;
    const EventDraft::Participant &p = draft_.move()->golfer;
    return golfer(p.name, QString::number(p.id), 0, 0, 0, p.crsHdcp);
}

QHash<QString, bool> EventScrn::isSelDict() const
{
    QHash<QString, bool> out;
    for (auto it = draft_.ticks().cbegin(); it != draft_.ticks().cend(); ++it)
        out.insert(QString::number(it.key()), it.value());
    return out;
}

// ================================================================================================
// Event record
// ================================================================================================

EventRecord EventScrn::currentRecord() const
{
    EventRecord r = draft_.record();
    r.isFinal = false;
    return r;
}

QString EventScrn::setTimeFld() const { return EventTexts::storedTime(draft_.time(), draft_.pm()); }

QString EventScrn::parseStoredTime(const QString &stored)
{
    const EventTexts::ShownTime t = EventTexts::shownTime(stored);
    amPmPop->setCurrentIndex(t.pm ? 1 : 0);
    return t.text;
}

void EventScrn::getDate()
{
    const QDateTime picked = Calendar::instance()->GetDate(QDateTime::currentDateTime());
    if (!picked.isValid())
        return;
    // The stored date text never depends on the user's locale.
    const QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(picked.date(), QLocale::LongFormat);
    if (text == draft_.date())
        return;
    dateFld->setText(text);
    setDirty(true);
}

bool EventScrn::verifyEntries()
{
    switch (EventSaver::missingEntry(currentRecord())) {
    case EventSaver::Missing::Name:
        Modal::message(QStringLiteral("Please provide an Event Name"), this);
        return false;
    case EventSaver::Missing::Course:
        Modal::message(QStringLiteral("Please Select a Course"), this);
        return false;
    case EventSaver::Missing::Date:
        Globals2::gShowMsg(false, QStringLiteral("Please set a date for the event."),
                           QStringLiteral("You can select from a calendar by clicking the small icon."));
        return false;
    case EventSaver::Missing::None:
        break;
    }
    // An hour beyond the day (a long row of digits, say) is never stored.
    if (!EventTexts::isTimeOfDay(draft_.time())) {
        Globals2::gShowMsg(false, QStringLiteral("Please set a start time such as 10:15 for this event."),
                           QStringLiteral("Type the hour and the minutes, then choose AM or PM."));
        return false;
    }
    return true;
}

bool EventScrn::implementAction() { return saveEvent(); }

bool EventScrn::saveEvent()
{
    if (!verifyEntries())
        return false;
    return getEvID() > 0 ? updateEvent() : addEvent();
}

bool EventScrn::storeChanges() { return (getEvID() > 0 && !hasUnsavedChanges()) || saveEvent(); }

bool EventScrn::ensureStored()
{
    if (getEvID() > 0)
        return true;
    return saveEvent() && getEvID() > 0;
}

bool EventScrn::addEvent()
{
    EventRecord rec = currentRecord();
    QSqlError error;
    if (!EventSaver::league().insert(rec, &error)) {
        DBCtrl::reportDBError(error);
        return false;
    }
    draft_.setId(rec.recID);
    evIDFld->setText(QString::number(rec.recID));
    Globals2::gCreatePartiDict();
    if (Globals2::gPrefs && Globals2::gPrefs->prShowNotice)
        Globals2::gShowMsg(false, QStringLiteral("The Event was successfully created"),
                           QStringLiteral("You can close this screen or make changes to the Event."));
    markUnchanged();
    return true;
}

bool EventScrn::updateEvent()
{
    // The event as loaded is stored already: it is not written again. A stored text that did not
    // read back whole (not UTF-8, say) keeps its bytes until the organiser changes the event.
    if (!draft_.differs()) {
        markUnchanged();
        return true;
    }
    QSqlError error;
    switch (EventSaver::league().update(currentRecord(), &error)) {
    case EventSaver::Update::Missing:
        Modal::message(QStringLiteral("Unable to update record"), this);
        return false;
    case EventSaver::Update::Final:
        Modal::message(QStringLiteral("Unable to update record\n\nThe event has been finalized; it can no longer "
                                      "be changed."),
                       this);
        return false;
    case EventSaver::Update::Failed:
        DBCtrl::reportDBError(error);
        return false;
    case EventSaver::Update::Saved:
        break;
    }
    if (Globals2::gPrefs && Globals2::gPrefs->prShowNotice)
        Globals2::gShowMsg(false, QStringLiteral("The Event was successfully updated"),
                           QStringLiteral("You can close this screen or make other changes."));
    markUnchanged();
    return true;
}

bool EventScrn::askSave()
{
    switch (Globals2::gShowMsgDlog(QStringLiteral("Save"), QStringLiteral("Cancel"), true,
                                   QStringLiteral("Do you wish to save changes before closing or continuing?"),
                                   QStringLiteral("If you don't save, the changes will be lost"),
                                   Modal::kCancelButton)) {
    case 0:
        return !saveEvent();   // a save that failed keeps everything as it is
    case 2:
        setDirty(false);
        return false;
    default:
        return true;
    }
}

void EventScrn::getEventID()
{
    const QString id = OpenEventScrn::ask(this);
    // Every golfer of the roster, for the participant list and the boxes.
    Globals2::gCreatePartiDict();
    if (id == QStringLiteral("0"))
        hndlNewEvent();
    else
        openEvent(id);
}

void EventScrn::openEvent(const QString &recID)
{
    QString error;
    const std::optional<LoadedEvent> ev =
        EventLoader::league(Globals2::gPartiDict).load(LeadingNumber::whole(recID), &error);
    EventDraft loaded;
    if (!ev || !loaded.load(ev->record, Globals2::gPartiDict, &error)) {
        Modal::message(QStringLiteral("Error in loading the Event Data\n\n") + error, this);
        // Nothing of the damaged event is shown: a clean new event instead.
        hndlNewEvent();
        return;
    }
    applyLoadedEvent(loaded);
}

void EventScrn::applyLoadedEvent(const EventDraft &loaded)
{
    prohibitChg = true;
    selectTeamPop->setCurrentIndex(0);
    selectTeamPop->setEnabled(false);
    prohibitChg = false;
    initFlds();
    releaseManualMode();

    draft_ = loaded;
    const qint64 courseID = draft_.courseID();
    showRecord();
    // The course choice makes the event's course and its handicaps; the stored boxes keep their tees.
    loading_ = true;
    selectCourseRow(courseID > 0 ? QString::number(courseID) : QString());
    loading_ = false;
    refreshHandicapFacts();
    draft_.recomputeHandicaps(false);
    draft_.refreshMemberHandicaps();
    showParticipants();
    showBoxes();

    SetBtnVisState(draft_.isFinal());
    manageGroupBoxes();   // the group buttons by the count of participants
    myTabPanel->setCurrentIndex(0);   // the event's first groups, whatever page the last one showed
    markUnchanged();
    EventNmFld->setFocus();
    Event_EnableMenuItems();
}

void EventScrn::selectCourseRow(const QString &courseID)
{
    const int row = courseID.isEmpty() ? -1 : CoursePop->findData(courseID);
    if (row >= 1) {
        if (CoursePop->currentIndex() == row)
            CoursePop_Change();   // the same row again still makes the course current
        else
            CoursePop->setCurrentIndex(row);   // runs the course choice
        return;
    }
    // The event's course is no longer stored: the event has no course.
    draft_.setCourse(0, nullptr);
}

void EventScrn::initFlds()
{
    prohibitChg = true;
    CoursePop->setCurrentIndex(0);
    prohibitChg = false;
    CrsIDFld->clear();
    draft_.setId(0);
    draft_.setCourse(0, nullptr);
    draft_.setHandicapFacts({}, {});
    draft_.setFinal(false);
    EventNmFld->clear();
    dateFld->clear();
    timeFld->clear();
    evIDFld->clear();
    showLocked(false);
    Label1->setVisible(true);
    totalPartiFld->setVisible(true);
}

void EventScrn::CoursePop_Change()
{
    if (prohibitChg)
        return;
    const int row = CoursePop->currentIndex();
    const QString chosenID = row >= 1 ? CoursePop->currentData().toString() : QString();
    CrsIDFld->setText(chosenID);
    const qint64 courseID = LeadingNumber::whole(chosenID);
    if (const std::optional<CourseRecord> rec = CourseStore::library().course(courseID)) {
        auto chosen = std::make_shared<myCourse>(*rec);
        if (chosen->verifyCrsData()) {
            draft_.setCourse(courseID, chosen);
        } else {
            Globals2::gShowMsg(true, QStringLiteral("The data for that course is not complete."),
                               QStringLiteral("Each course must have at least 1 tee with pars and ranks"));
            draft_.setCourse(0, nullptr);
            prohibitChg = true;
            CoursePop->setCurrentIndex(0);
            prohibitChg = false;
            CrsIDFld->clear();
        }
    } else {
        // The row names a course that is gone: the event keeps its choice, without a course to play.
        draft_.setCourse(courseID, nullptr);
        Modal::message(QStringLiteral("Unable to find the course's data."), this);
    }
    if (loading_)
        return;   // the stored event shows its handicaps once it is all in
    forgetMove();
    recomputeHandicaps(true);
    setDirty(true);
}
