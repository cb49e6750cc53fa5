/*
 * Keeps the event window's controls in step with its EventDraft. The show methods copy the draft
 * into the fields, the participant list and the 30 group boxes, while the handlers pass each
 * gesture (ticks, drags, box edits, undo, team choice, grouping) to the draft and then show again
 * what changed. Course handicaps are recomputed from facts refreshHandicapFacts reads only when
 * the course library and league are open. Automatic grouping stores the event first, then hands
 * the ticked ids and earlier placements to groupCreator and turns its comma lists back into boxes.
 */
#include "events/eventscrn.h"

#include "app/globals2gui.h"
#include "events/eventroster.h"
#include "events/eventtexts.h"
#include "golfers/playerslistscrn.h"
#include "grouping/groupcreator.h"
#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "grouping/selectteescrn.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/partidict.h"
#include "support/leadingnumber.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItem>

using EventTexts::kMaxBoxes;

// ================================================================================================
// Showing the draft
// ================================================================================================

void EventScrn::showRecord()
{
    // An id of 0 or less, a never-saved event, shows an empty field.
    evIDFld->setText(draft_.id() > 0 ? QString::number(draft_.id()) : QString());
    EventNmFld->setText(draft_.name());
    dateFld->setText(draft_.date());
    const QString time = draft_.time();
    const bool pm = draft_.pm();
    timeFld->setText(time);
    amPmPop->setCurrentIndex(pm ? 1 : 0);
    // The first radio button stands for 18 holes, the second for 9.
    totalHolesBtn_.at(draft_.is9Holes() ? 1 : 0)->setChecked(true);
    // prohibitChg is held while the notes are filled, the same flag selectTeamPop_Change checks to
    // ignore changes the window makes itself.
    prohibitChg = true;
    evNotesFld->setPlainText(draft_.notes());
    prohibitChg = false;
}

void EventScrn::showParticipants()
{
    // The list is rebuilt from scratch with painting paused; each row's tag carries the golfer id
    // as text and column 0 holds the tick.
    partiList->setUpdatesEnabled(false);
    partiList->deleteAllRows();
    for (const EventDraft::Participant &p : draft_.participants()) {
        const int row = partiList->addRow({QString(), p.name, p.crsHdcp});
        partiList->setRowTag(row, QString::number(p.id));
        partiList->setCellCheck(row, 0, p.ticked);
    }
    // Rows are rebuilt on every call, so a final event's ticks are locked again after each
    // rebuild.
    if (draft_.isFinal())
        lockTicks(true);
    partiList->setUpdatesEnabled(true);
}

void EventScrn::lockTicks(bool locked)
{
    // A finalised event's ticks are shown as they were; they no longer change.
    const QSignalBlocker quiet(partiList);
    // The signal blocker keeps these flag changes from reaching partiList's listeners.
    for (int r = 0; r < partiList->rowCount(); ++r)
        if (QTreeWidgetItem *item = partiList->rowItem(r))
            item->setFlags(locked ? item->flags() & ~Qt::ItemIsUserCheckable : item->flags() | Qt::ItemIsUserCheckable);
}

void EventScrn::showBox(int number)
{
    // Box numbers run from 1; a number outside 1 to cc.size() is ignored.
    if (number < 1 || number > cc.size())
        return;
    QList<groupCtr::Shown> rows;
    for (const EventDraft::Member &m : draft_.box(number))
        rows.append({m.name, QString::number(m.id), m.crsHdcp, m.tee});
    groupCtr *box = cc.at(number - 1);
    box->showMembers(rows);
    // Every box is refilled, hidden ones too; only boxes 1 to shownBoxes are visible.
    box->setResultsState(draft_.isFinal());
    box->setVisible(number <= draft_.shownBoxes());
}

void EventScrn::showBoxes()
{
    for (int n = 1; n <= cc.size(); ++n)
        showBox(n);
}

// ================================================================================================
// Participants
// ================================================================================================

void EventScrn::initPartiList(bool restoreTicks)
{
    // Index 0 of selectTeamPop means every team: the empty team name makes EventRoster list
    // everybody.
    const QString team = selectTeamPop->currentIndex() >= 1 ? selectTeamPop->currentText() : QString();
    // A golfer already in a group box is not offered again.
    QSet<qint64> placed;
    for (const QList<qint64> &box : draft_.placedIDs())
        for (qint64 id : box)
            placed.insert(id);
    QList<EventRoster::Golfer> golfers;
    // With no league open the draft is offered an empty list.
    if (DBCtrl::isVextDataOpen())
        golfers = EventRoster::golfers(team, placed);
    // restoreTicks goes to the draft; the list itself is drawn by recomputeHandicaps below, which
    // ends in showParticipants.
    draft_.offer(golfers, restoreTicks);
    Event_EnableMenuItems();
    // Each new list resets the select-all toggle to on, captioned for the opposite action.
    selAllBtn->setChecked(true);
    selAllBtn->setText(QStringLiteral("Deselect All"));
    recomputeHandicaps(false);
    calcTotalParti();
}

void EventScrn::initSelDictionary()
{
    // The ticks start again from the list as it is.
    for (int r = 0; r < draft_.participants().size(); ++r)
        draft_.tick(r, draft_.participants().at(r).ticked);
}

void EventScrn::calcCourseHdcps() { recomputeHandicaps(true); }

void EventScrn::refreshHandicapFacts()
{
    // Slopes are read only with the course library open and a course chosen; with no slopes the
    // golfers' tees and indexes are not read either, and the draft gets both empty.
    const QList<qint64> slopes = DBCtrl::isCourseDataOpen() && draft_.courseID() > 0
                                     ? EventRoster::courseSlopes(QString::number(draft_.courseID()))
                                     : QList<qint64>();
    draft_.setHandicapFacts(slopes, !slopes.isEmpty() && DBCtrl::isVextDataOpen() ? EventRoster::hdcpInfo()
                                                                                  : QHash<qint64, EventRoster::HdcpInfo>());
}

void EventScrn::recomputeHandicaps(bool boxesToo)
{
    // The facts are read again before each recompute, so a changed course or stored index is taken
    // in.
    refreshHandicapFacts();
    draft_.recomputeHandicaps(boxesToo);
    showParticipants();
    if (boxesToo)
        showBoxes();
}

void EventScrn::hideNoParti()
{
    // Only when hideUnticked returns true are the list and the menus redrawn.
    if (draft_.hideUnticked()) {
        showParticipants();
        Event_EnableMenuItems();
    }
}

QString EventScrn::getParticipants() const { return draft_.record().particList; }

void EventScrn::setParticipants(const QString &list, bool clearFirst, bool markDirty)
{
    // clearFirst first offers the draft an empty golfer list.
    if (clearFirst)
        draft_.offer({}, true);
    for (const EventTexts::ParticipantItem &p : EventTexts::parseParticList(list)) {
        // A golfer taken out of a box leaves it in the draft too.
        if (const std::optional<std::pair<int, int>> place = draft_.placeOf(p.golferID)) {
            draft_.takeOut(place->first, place->second);
            showBox(place->first);
            continue;
        }
        // A golfer not in a box is added ticked with the handicap text from `list`, provided
        // gPartiDict still names him.
        const auto name = Globals2::gPartiDict.constFind(p.golferID);
        if (name == Globals2::gPartiDict.constEnd())
            continue;   // no longer on the roster
        draft_.addParticipants({{p.golferID, *name, p.crsHdcp, true}});
    }
    showParticipants();
    if (markDirty) {
        // A golfer taken out of a box: the list and the boxes changed.
        forgetMove();
        setDirty(true);
        if (!draft_.isFinal()) {
            manCreateGroupsBtn->setVisible(true);
            manCreateGroupsBtn->setEnabled(true);
        }
    }
}

bool EventScrn::checkIfPlayerInGroupOrList(const QString &golferID) const
{
    return draft_.isParticipating(LeadingNumber::whole(golferID));
}

void EventScrn::partiList_CellClick(int row, int column)
{
    // Only a click on the tick column of an existing row counts.
    if (column != 0 || row < 0 || row >= draft_.participants().size())
        return;
    if (draft_.isFinal()) {
        // Nothing of a finalised event changes: the tick shows what the event holds.
        partiList->setCellCheck(row, 0, draft_.participants().at(row).ticked);
        return;
    }
    // The new tick is read back from the list; recalcTimer restarts on each click, so the total
    // and the boxes are recounted once its interval passes after the last restart.
    draft_.tick(row, partiList->cellCheck(row, 0));
    setDirty(true);
    recalcTimer->start();
}

void EventScrn::recalcTimer_Action()
{
    calcTotalParti();
    manageGroupBoxes();
}

void EventScrn::selAllBtn_Action()
{
    const bool on = selAllBtn->isChecked();
    // The draft and every shown row take the same tick, then the caption names the opposite
    // action.
    draft_.tickAll(on);
    for (int r = 0; r < partiList->rowCount(); ++r)
        partiList->setCellCheck(r, 0, on);
    selAllBtn->setText(on ? QStringLiteral("Deselect All") : QStringLiteral("Select All"));
    setDirty(true);
    manageGroupBoxes();
}

void EventScrn::ReAddBtn_Action()
{
    playersListScrn picker(this);
    const QString chosen = picker.getAPlayer();
    if (chosen.isEmpty())
        return;
    // The picker's answer is split on "^": field 0 is passed as the name, field 1 is read as the
    // id.
    const QStringList f = chosen.split(u'^');
    // reAdd returning false means the golfer already takes part, so the message sends the
    // organiser to the boxes.
    if (!draft_.reAdd(LeadingNumber::whole(f.value(1)), f.value(0))) {
        Globals2::gShowMsg(true, QStringLiteral("That player is already participating"),
                           QStringLiteral("Check the group boxes"));
        return;
    }
    Event_EnableMenuItems();
    recomputeHandicaps(false);
    setDirty(true);
    manageGroupBoxes();
}

void EventScrn::selectTeamPop_Change()
{
    // Team changes made by the window itself are ignored through prohibitChg.
    if (prohibitChg)
        return;
    initPartiList(true);
    manageGroupBoxes();
    // The list is the team's now, and a save would store only the team's golfers: that is a
    // change, unless the list holds just what the event holds.
    setDirty(true);
}

// ================================================================================================
// Group boxes
// ================================================================================================

QList<groupCtr *> EventScrn::boxesInUse() const { return cc.mid(0, draft_.shownBoxes()); }

void EventScrn::calcTotalParti()
{
    totalPartiFld->setText(QString::number(draft_.total()));
    // Both grouping buttons follow the draft's rules on the current count.
    manCreateGroupsBtn->setEnabled(draft_.canGroupByHand());
    autoCreateGroupsBtn->setEnabled(draft_.canGroupAutomatically());
}

void EventScrn::manageGroupBoxes()
{
    // In manual mode the boxes stay exactly as the organiser made them.
    if (draft_.manualMode())
        return;
    calcTotalParti();
    // The engine keeps the group sizes for the next automatic grouping.
    myGroups->getTotalGroupsNeeded(draft_.total());
    draft_.recount();
    showBoxes();
}

void EventScrn::clearGroupBoxes()
{
    draft_.clearBoxes();
    showBoxes();
    Event_EnableMenuItems();
}

void EventScrn::setSavedGroups(const QStringList &groups)
{
    // Stored box texts ("id^handicap^tee" items) into the boxes, through the draft's own reading.
    EventRecord rec = currentRecord();
    rec.groups = groups.join(u'\t');
    EventDraft stored;
    if (!stored.load(rec, Globals2::gPartiDict))
        return;
    QList<EventDraft::Box> boxes;
    for (int n = 1; n <= stored.shownBoxes(); ++n)
        boxes << stored.box(n);
    draft_.placeGroups(boxes);
    draft_.refreshMemberHandicaps();
    showBoxes();
}

void EventScrn::setAutoGroups(const QStringList &groups)
{
    QList<EventDraft::Box> boxes;
    for (const QString &group : groups) {
        EventDraft::Box box;
        // Each group is a comma list of ids; empty items are skipped and a golfer without a name
        // is left out, so a box can come back shorter or empty.
        for (const QString &item : group.split(u',', Qt::SkipEmptyParts))
            if (const std::optional<EventDraft::Member> m = placedMember(LeadingNumber::whole(item)))
                box << *m;
        boxes << box;
    }
    // When the draft rejects the boxes nothing is redrawn.
    if (!draft_.applyAutoGroups(boxes))
        return;
    showParticipants();
    showBoxes();
}

std::optional<EventDraft::Member> EventScrn::placedMember(qint64 id)
{
    // The name comes from gPartiDict, else from the league by id; with no name either way the
    // golfer is not placed.
    QString name = Globals2::gPartiDict.value(id);
    if (name.isEmpty() && id > 0)
        name = DBCtrl::getGolferNameFromIdx(QString::number(id));
    if (name.isEmpty())
        return std::nullopt;
    QString tee = draft_.preferredTee(id);
    // On "0" SelectTeeScrn asks the organiser for the golfer's tee on the event's course, and the
    // handicap is then worked out for the tee chosen.
    if (tee == QLatin1String("0")) {
        SelectTeeScrn chooser(course(), this);
        tee = chooser.setInfo(name);
    }
    return EventDraft::Member{id, name, draft_.memberHandicap(id, tee), tee};
}

QString EventScrn::getGroups() const { return draft_.record().groups; }

QStringList EventScrn::getAnyPrevPlacements() const
{
    QStringList out;
    // Each box becomes one comma-joined id list, box 1 first: ids 12 and 7 in box 1 give "12,7",
    // and an empty box gives an empty string.
    for (const QList<qint64> &box : draft_.placedIDs()) {
        QStringList ids;
        for (qint64 id : box)
            ids << QString::number(id);
        out << ids.join(u',');
    }
    return out;
}

QMimeData *EventScrn::partiList_DragRow(int row)
{
    // A row canDrag refuses starts no drag; an accepted row is kept in mDragRow for
    // removeDraggedRow after the drop.
    if (!draft_.canDrag(row))
        return nullptr;
    mDragRow = row;
    const EventDraft::Participant &p = draft_.participants().at(row);
    return groupCtr::mimeForGolfer(p.name, QString::number(p.id));
}

void EventScrn::removeDraggedRow(int boxNumber)
{
    // mDragRow is cleared before any check, so each drag is handled at most once, even for a box
    // number out of range.
    const int row = mDragRow;
    mDragRow = -1;
    if (boxNumber < 1 || boxNumber > cc.size())
        return;
    // The box placed the golfer with his tee; the draft takes him from the list into the box.
    // A drop that came from anywhere else is not the event's: the box shows the draft again.
    groupCtr *box = cc.at(boxNumber - 1);
    bool moved = false;
    if (row >= 0 && row < draft_.participants().size()) {
        const qint64 id = draft_.participants().at(row).id;
        // The box's rows are searched from the last one up for the dragged id; the first match's
        // tee goes to the draft, and a drop the draft refuses leaves moved false.
        for (int r = box->countMyGolfers() - 1; r >= 0 && !moved; --r)
            if (box->rowGolferID(r) == QString::number(id))
                moved = draft_.drop(id, boxNumber, box->rowTee(r));
    }
    // The box is redrawn from the draft either way, so a drop the draft did not take disappears
    // from it.
    showBox(boxNumber);
    if (!moved)
        return;
    showParticipants();
    if (!draft_.manualMode()) {
        releaseManualMode();
        manCreateGroupsBtn->setEnabled(false);
    }
    setDirty(true);
    Event_EnableMenuItems();
}

void EventScrn::boxChanged(int boxNumber)
{
    if (boxNumber < 1 || boxNumber > cc.size())
        return;
    // The box's rows as it shows them now become the event's box.
    EventDraft::Box members;
    const groupCtr *box = cc.at(boxNumber - 1);
    // The rows are read back in shown order, each id taken from its row text by LeadingNumber.
    for (int r = 0; r < box->countMyGolfers(); ++r)
        members.append({LeadingNumber::whole(box->rowGolferID(r)), box->rowName(r), box->rowCrsHdcp(r), box->rowTee(r)});
    draft_.setBox(boxNumber, members);
    // After setBox every box and the list are redrawn, not only this box.
    showBoxes();
    showParticipants();
    setDirty(true);
}

bool EventScrn::_EditUndo_Action()
{
    const std::optional<EventDraft::Move> move = draft_.move();
    // With no remembered move there is nothing to undo.
    if (!move)
        return true;
    // Only the remembered golfer leaves the box he was dropped in.
    const bool putBack = draft_.undo();
    Event_EnableMenuItems();
    // When undo puts nothing back only the menus are refreshed.
    if (!putBack)
        return true;
    showBox(move->box);
    showParticipants();
    if (!draft_.isFinal())
        manCreateGroupsBtn->setEnabled(true);
    setDirty(true);
    return true;
}

void EventScrn::forgetMove()
{
    draft_.forgetMove();
    Event_EnableMenuItems();
}

void EventScrn::releaseManualMode()
{
    manCreateGroupsBtn->setChecked(false);
    draft_.setManualMode(false);
    Label1->setVisible(true);
    totalPartiFld->setVisible(true);
}

void EventScrn::manCreateGroupsBtn_Action()
{
    if (manCreateGroupsBtn->isChecked()) {
        // Groups need the event's name, course and date, and a stored event.
        if (draft_.name().isEmpty() || CoursePop->currentIndex() < 1 || !course() || draft_.date().isEmpty()) {
            Globals2::gShowMsg(true, QStringLiteral("Please set Event Name, Course, and Date before creating groups"),
                               QString());
            // The toggle is released on each refusal, so it never shows a manual mode that did not
            // start.
            manCreateGroupsBtn->setChecked(false);
            return;
        }
        if (!storeChanges()) {
            manCreateGroupsBtn->setChecked(false);
            return;
        }
    }
    // The toggle's state becomes the draft's mode; leaving manual mode shows the total again and
    // recounts the boxes.
    draft_.setManualMode(manCreateGroupsBtn->isChecked());
    hideNoParti();
    Label1->setVisible(!draft_.manualMode());
    totalPartiFld->setVisible(!draft_.manualMode());
    if (!draft_.manualMode())
        manageGroupBoxes();
}

void EventScrn::autoCreateGroupsBtn_Action()
{
    setDirty(true);
    hideNoParti();
    autoGroupCreate();
}

void EventScrn::autoGroupCreate()
{
    QStringList participants;
    // Only ticked participants go to the grouping engine, as id texts.
    for (const EventDraft::Participant &p : draft_.participants())
        if (p.ticked)
            participants << QString::number(p.id);
    const QStringList prev = getAnyPrevPlacements();
    const qint64 total = draft_.total();
    // The count is checked before the options dialog and the save, so an oversized list stores
    // nothing.
    if (EventTexts::groupsNeeded(total) > kMaxBoxes) {
        Globals2::gShowMsg(true, QStringLiteral("Too many golfers for the group boxes."),
                           QStringLiteral("An event holds at most 30 groups of 4 (120 golfers). Please untick "
                                          "some participants, then create the groups again."));
        return;
    }
    const std::optional<groupOptions> opts = GroupingOptsScrn::getMyOptions(this);
    if (!opts)
        return;
    // The groups are made for the stored event.
    if (!storeChanges())
        return;
    // The engine is given the total again here, since manageGroupBoxes skips that step in manual
    // mode.
    myGroups->getTotalGroupsNeeded(total);
    const std::optional<QStringList> groups = myGroups->acquireGroups(participants, *opts, prev);
    // A result with more groups than boxes is handled like a failed grouping.
    if (!groups || groups->size() > kMaxBoxes) {
        Globals2::gShowMsg(true, QStringLiteral("There was an error in creating the groups."),
                           QStringLiteral("Try to create groups manually"));
        return;
    }
    setAutoGroups(*groups);
    Event_EnableMenuItems();
    // After grouping, both grouping buttons stay disabled until calcTotalParti enables them again.
    autoCreateGroupsBtn->setEnabled(false);
    manCreateGroupsBtn->setEnabled(false);
    setDirty(true);
}
