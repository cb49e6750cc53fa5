/*
 * Holds the event window's working copy of an event and applies the window's gestures to it: the
 * record fields, a participant list whose ticks are also remembered per golfer in ticks_, thirty
 * boxes of at most four members, a count of boxes in use and one undoable drop. load() fills
 * everything from an EventRecord, and record() turns the same state back into one through
 * EventTexts. markStored() keeps a snapshot of record(), so differs() compares the snapshot with a
 * fresh record(). Handicaps come only from the slopes and facts given to setHandicapFacts(), so
 * that call must come before recomputeHandicaps() or refreshMemberHandicaps() can give useful
 * values.
 */
#include "events/eventdraft.h"

#include "courses/mycourse.h"
#include "grouping/coursehandicap.h"
#include "support/leadingnumber.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <tuple>

namespace {

// Parses a stored participant text and sorts it by golfer id, then by handicap, so two texts
// naming the same golfers with the same handicaps in another order compare equal; a repeated item
// stays, so counts still matter.
QList<EventTexts::ParticipantItem> participantSet(const QString &particList)
{
    QList<EventTexts::ParticipantItem> items = EventTexts::parseParticList(particList);
    std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return std::tie(a.golferID, a.crsHdcp) < std::tie(b.golferID, b.crsHdcp);
    });
    return items;
}

} // namespace

// Only non-empty boxes among those in use become groups, and boxNumbers keeps each group's own box
// number: with boxes 1 and 3 filled and box 2 empty, groups holds two entries and boxNumbers is
// {1, 3}.
PrintedEvent EventDraft::printed(const QString &courseName) const
{
    PrintedEvent ev;
    ev.eventName = name();
    ev.courseName = courseName;
    ev.date = date();
    ev.time = time();
    for (int n = 1; n <= shownBoxes(); ++n) {
        if (box(n).isEmpty())
            continue;
        GolferInfo info;
        QList<qint64> tees;
        for (const Member &m : box(n)) {
            // An empty or unreadable tee becomes 0 here through QString::toInt.
            const int tee = m.tee.toInt();
            info.append(m.name, tee, m.crsHdcp);
            tees << tee;
        }
        // Without a course the group's most common tee is 1.
        info.mostCommTee = course_ ? course_->getMostCommonTee(tees).toInt() : 1;
        ev.groups << info;
        ev.boxNumbers << n;
    }
    return ev;
}

const QString &EventDraft::newNotes()
{
    // A function-local static, so the returned reference stays valid for the life of the program.
    static const QString notes = QStringLiteral("Notes:");
    return notes;
}

// Starting blank also takes the first stored snapshot, so a fresh draft does not count as changed.
EventDraft::EventDraft() { startNew(); }

// --- the record ----------------------------------------------------------------------------------

void EventDraft::startNew()
{
    id_ = 0;
    name_.clear();
    courseID_ = 0;
    course_.reset();
    date_.clear();
    time_.clear();
    pm_ = false;
    nine_ = false;
    notes_ = newNotes();
    final_ = false;
    participants_.clear();
    ticks_.clear();
    for (Box &b : boxes_)
        b.clear();
    shown_ = 0;
    manual_ = false;
    move_.reset();
    slopes_.clear();
    facts_.clear();
    // Taken last, so the snapshot holds the cleared fields and differs() is false right after a
    // reset.
    markStored();
}

// Everything that can fail is read before startNew(), so a rejected record leaves the draft as it
// was. holeTot 0 means 18 holes and 1 means nine; any other value is refused.
bool EventDraft::load(const EventRecord &rec, const QHash<qint64, QString> &roster, QString *error)
{
    if (rec.holeTot != 0 && rec.holeTot != 1) {
        if (error)
            *error = QStringLiteral("The event's number of holes is not readable.");
        return false;
    }
    std::optional<QList<EventTexts::GroupBox>> groups = EventTexts::parseGroups(rec.groups, error);
    if (!groups)
        return false;
    QList<EventTexts::ParticipantItem> listed = EventTexts::parseParticList(rec.particList);
    // Runs over the list and the groups together, before any roster lookup, so a golfer who
    // appears twice keeps only one place.
    EventTexts::keepEachGolferOnce(&listed, &*groups);

    startNew();
    id_ = rec.recID;
    name_ = rec.eventName;
    // An empty course text means no course (0); otherwise the course id is its leading whole
    // number.
    courseID_ = rec.courseID.isEmpty() ? 0 : LeadingNumber::whole(rec.courseID);
    date_ = rec.eventDate;
    // Splits the stored time into the text as shown and a PM flag; record() joins them again
    // through storedTime().
    const EventTexts::ShownTime t = EventTexts::shownTime(rec.eventTime);
    time_ = t.text;
    pm_ = t.pm;
    nine_ = rec.holeTot == 1;
    notes_ = rec.notes;
    final_ = rec.isFinal;

    // A listed golfer missing from the roster is dropped. The rest keep their stored handicap and
    // start ticked.
    for (const EventTexts::ParticipantItem &p : std::as_const(listed)) {
        const auto name = roster.constFind(p.golferID);
        if (name != roster.constEnd())
            participants_.append({p.golferID, *name, p.crsHdcp, true});
    }
    QList<Participant> overflow;
    for (int i = 0; i < groups->size(); ++i) {
        Box &box = boxes_.at(size_t(i));
        for (const EventTexts::GroupMember &m : groups->at(i)) {
            const auto name = roster.constFind(m.golferID);
            if (name == roster.constEnd())
                continue;
            // Holds at most kBoxSize members. With six stored names, the fifth and sixth go to the
            // overflow and then to the end of the list.
            if (box.size() < kBoxSize)
                box.append({m.golferID, *name, m.crsHdcp, m.tee});
            else
                overflow.append({m.golferID, *name, m.crsHdcp, true});
        }
    }
    addParticipants(overflow);
    // The stored boxes are shown first; then as many as the total needs.
    shown_ = lastFilledBox();
    shown_ = boxesToShow();
    // The snapshot is taken after the overflow and roster filtering, so a loaded event counts as
    // unchanged even when its rebuilt record differs from the stored row.
    markStored();
    return true;
}

EventRecord EventDraft::record() const
{
    EventRecord r;
    r.recID = id_;
    r.eventName = name_;
    r.courseID = courseID_ > 0 ? QString::number(courseID_) : QString();
    r.eventDate = date_;
    r.eventTime = EventTexts::storedTime(time_, pm_);
    r.holeTot = nine_ ? 1 : 0;
    QList<EventTexts::ParticipantItem> items;
    // Only ticked rows are stored; unticked ones exist only in the window.
    for (const Participant &p : participants_)
        if (p.ticked)
            items.append({p.id, p.crsHdcp});
    r.particList = EventTexts::particListText(items);
    QList<EventTexts::GroupBox> boxes;
    // Every box in use is written, empty ones too, so an empty box between filled ones keeps its
    // field and each group reloads into its own box.
    for (int n = 1; n <= shown_; ++n) {
        EventTexts::GroupBox b;
        for (const Member &m : box(n))
            b.append({m.id, m.crsHdcp, m.tee});
        boxes.append(b);
    }
    r.groups = EventTexts::groupsText(boxes);
    r.notes = notes_;
    r.isFinal = final_;
    return r;
}

void EventDraft::setTime(const QString &typed, bool pm)
{
    time_ = typed;
    pm_ = pm;
}

void EventDraft::setCourse(qint64 courseID, std::shared_ptr<const myCourse> course)
{
    // A non-positive id means no course, and the course object is then dropped as well, so course_
    // is set only while courseID_ is positive.
    courseID_ = courseID > 0 ? courseID : 0;
    course_ = courseID_ > 0 ? std::move(course) : nullptr;
}

bool EventDraft::differs(const EventRecord &b, const EventRecord &shown)
{
    if (std::tie(shown.eventName, shown.courseID, shown.eventDate, shown.eventTime, shown.holeTot, shown.groups,
                 shown.notes)
        != std::tie(b.eventName, b.courseID, b.eventDate, b.eventTime, b.holeTot, b.groups, b.notes))
        return true;
    // The participant texts decide only when they differ as text. They are then compared as sorted
    // lists, so the same golfers and handicaps in another order count as no change.
    return shown.particList != b.particList && participantSet(shown.particList) != participantSet(b.particList);
}

// --- course handicaps ----------------------------------------------------------------------------

void EventDraft::setHandicapFacts(const QList<qint64> &slopes, const QHash<qint64, EventRoster::HdcpInfo> &facts)
{
    slopes_ = slopes;
    facts_ = facts;
}

CourseHandicap::TeesWithPars EventDraft::teesWithPars() const
{
    return course_ ? course_->teesWithPars() : CourseHandicap::TeesWithPars{};
}

QString EventDraft::participantHandicap(qint64 id) const
{
    return EventRoster::courseHandicap(slopes_, teesWithPars(), facts_, id);
}

QString EventDraft::memberHandicap(qint64 id, const QString &tee) const
{
    const qint64 number = LeadingNumber::whole(tee);
    // Accepts only a whole number from 1 to 5, written plainly after trimming, and turns it into
    // slot 0 to 4. "3" or " 3 " gives slot 2, while "03", "3a" or "6" give -1.
    const int slot = number >= 1 && number <= 5 && tee.trimmed() == QString::number(number) ? int(number) - 1 : -1;
    // A golfer missing from facts_ gets the index of a default-constructed HdcpInfo.
    return CourseHandicap::onTee(slopes_, teesWithPars(), slot, facts_.value(id).index);
}

QString EventDraft::preferredTee(qint64 id) const
{
    const auto it = facts_.constFind(id);
    if (it == facts_.constEnd())
        return QString();
    const int slot = CourseHandicap::usableSlot(slopes_, teesWithPars(), it->teePref1, it->teePref2);
    // "" means the golfer is unknown, "0" means neither preference is usable, and otherwise the
    // slot is turned back into a tee number: slot 1 becomes "2".
    return slot < 0 ? QStringLiteral("0") : QString::number(slot + 1);
}

bool EventDraft::keepsStoredHandicap(const QString &text) const
{
    // A finalised event's rounds were scored with these handicaps; only a readable one is kept.
    static const QRegularExpression hdcpText(QStringLiteral("^(--|-?\\d{1,3})$"));
    // Applies only to a final event. The pattern accepts "--" or one to three digits with an
    // optional minus, so "12", "-5" and "--" are kept while "" or "1234" are recomputed.
    return final_ && hdcpText.match(text.trimmed()).hasMatch();
}

void EventDraft::recomputeHandicaps(bool boxesToo)
{
    // Participants are always recomputed, final or not; only box members can keep a stored value.
    for (Participant &p : participants_)
        p.crsHdcp = participantHandicap(p.id);
    if (!boxesToo)
        return;
    for (Box &b : boxes_)
        for (Member &m : b) {
            if (keepsStoredHandicap(m.crsHdcp))
                continue;
            // A golfer on a tee the course cannot use moves to his first usable preferred tee;
            // with none he keeps his tee and shows "--".
            if (memberHandicap(m.id, m.tee) == QLatin1String(CourseHandicap::kNoSlope)) {
                const QString pref = preferredTee(m.id);
                // An unknown golfer ("") and one with no usable preference ("0") both keep their
                // tee, and the next line then gives them "--".
                if (!pref.isEmpty() && pref != QLatin1String("0"))
                    m.tee = pref;
            }
            // Computed again after the possible tee change, so the handicap matches the tee now
            // shown.
            m.crsHdcp = memberHandicap(m.id, m.tee);
        }
}

void EventDraft::refreshMemberHandicaps()
{
    for (Box &b : boxes_)
        for (Member &m : b)
            if (!keepsStoredHandicap(m.crsHdcp))
                m.crsHdcp = memberHandicap(m.id, m.tee);
}

// --- participants --------------------------------------------------------------------------------

void EventDraft::offer(const QList<EventRoster::Golfer> &golfers, bool restoreTicks)
{
    // The rows are rebuilt, so a remembered drop no longer matches the list.
    move_.reset();
    QSet<qint64> placed;
    // Uses all thirty boxes, not just those in use, so a golfer in any box is never also offered
    // as a row.
    for (const Box &b : boxes_)
        for (const Member &m : b)
            placed.insert(m.id);
    participants_.clear();
    for (const EventRoster::Golfer &g : golfers)
        if (!placed.contains(g.golferID))
            participants_.append({g.golferID, g.name, QString(), restoreTicks ? rememberedTick(g.golferID) : true});
    if (!restoreTicks) {
        // A fresh list clears the memory: only the golfers just offered are remembered, all
        // ticked.
        ticks_.clear();
        for (const Participant &p : participants_)
            ticks_.insert(p.id, p.ticked);
    }
}

void EventDraft::tick(int row, bool ticked)
{
    if (row < 0 || row >= participants_.size())
        return;
    participants_[row].ticked = ticked;
    // Remembered by golfer id rather than by row, so offer(..., true) can restore the tick after
    // the rows are rebuilt.
    ticks_.insert(participants_.at(row).id, ticked);
}

void EventDraft::tickAll(bool ticked)
{
    for (int r = 0; r < participants_.size(); ++r)
        tick(r, ticked);
}

int EventDraft::rowOf(qint64 id) const
{
    for (int r = 0; r < participants_.size(); ++r)
        if (participants_.at(r).id == id)
            return r;
    return -1;
}

bool EventDraft::isParticipating(qint64 id) const
{
    // Looks only at boxes in use, then at the list.
    for (const QList<qint64> &b : placedIDs())
        if (b.contains(id))
            return true;
    return rowOf(id) >= 0;
}

bool EventDraft::reAdd(qint64 id, const QString &name)
{
    if (isParticipating(id))
        return false;
    addParticipants({{id, name, QString(), true}});
    move_.reset();
    return true;
}

void EventDraft::addParticipants(const QList<Participant> &golfers)
{
    // Each golfer is forced to ticked whatever the input says, and is appended without checking
    // for an existing row, so callers must check first as reAdd() does.
    for (Participant p : golfers) {
        p.ticked = true;
        participants_.append(p);
        ticks_.insert(p.id, true);
    }
}

bool EventDraft::hideUnticked()
{
    const qsizetype before = participants_.size();
    participants_.removeIf([](const Participant &p) { return !p.ticked; });
    if (participants_.size() == before)
        return false;
    // The remembered move is dropped only when a row was actually removed.
    move_.reset();
    return true;
}

// --- counts and shown boxes ------------------------------------------------------------------------

int EventDraft::tickedCount() const
{
    return int(std::count_if(participants_.cbegin(), participants_.cend(), [](const Participant &p) { return p.ticked; }));
}

int EventDraft::placedCount() const
{
    int n = 0;
    // Boxes beyond shown_ are not counted, even if they hold golfers.
    for (int b = 1; b <= shown_; ++b)
        n += int(box(b).size());
    return n;
}

int EventDraft::lastFilledBox() const
{
    // Scans downward from box 30, so the first non-empty box found is the highest one.
    for (int b = kMaxBoxes; b >= 1; --b)
        if (!box(b).isEmpty())
            return b;
    return 0;
}

bool EventDraft::recount()
{
    // While grouping by hand the shown count stays where it is.
    if (manual_)
        return false;
    shown_ = boxesToShow();
    return true;
}

// --- boxes -----------------------------------------------------------------------------------------

QList<QList<qint64>> EventDraft::placedIDs() const
{
    QList<QList<qint64>> out;
    for (int b = 1; b <= shown_; ++b) {
        QList<qint64> ids;
        for (const Member &m : box(b))
            ids << m.id;
        out << ids;
    }
    return out;
}

bool EventDraft::setBox(int number, const Box &members)
{
    if (number < 1 || number > kMaxBoxes)
        return false;
    Box kept;
    QSet<qint64> taken;
    for (const Member &m : members) {
        // Duplicates and anything past the fourth member are skipped. For [A, B, A, C, D, E] the
        // box keeps A, B, C, D; E is not taken, so nothing removes him from the list or another
        // box.
        if (taken.contains(m.id) || kept.size() >= kBoxSize)
            continue;
        taken.insert(m.id);
        kept.append(m);
    }
    // Every golfer is in one place only: those the box takes leave the list and the other boxes.
    for (int n = 1; n <= kMaxBoxes; ++n)
        if (n != number)
            boxAt(n).removeIf([&taken](const Member &m) { return taken.contains(m.id); });
    participants_.removeIf([&taken](const Participant &p) { return taken.contains(p.id); });
    boxAt(number) = kept;
    // shown_ only grows here; emptying a box never hides it.
    if (!kept.isEmpty())
        shown_ = qMax(shown_, number);
    return true;
}

std::optional<std::pair<int, int>> EventDraft::placeOf(qint64 id) const
{
    for (int n = 1; n <= kMaxBoxes; ++n)
        for (int r = 0; r < box(n).size(); ++r)
            if (box(n).at(r).id == id)
                return std::make_pair(n, r);
    return std::nullopt;
}

bool EventDraft::canDrag(int row) const
{
    // Requires grouping by hand, a non-final event and a ticked row that exists.
    return manual_ && !final_ && row >= 0 && row < participants_.size() && participants_.at(row).ticked;
}

bool EventDraft::drop(qint64 id, int number, const QString &tee)
{
    if (number < 1 || number > kMaxBoxes || box(number).size() >= kBoxSize)
        return false;
    const int row = rowOf(id);
    if (row < 0 || !participants_.at(row).ticked)
        return false;
    // The row as it was, list handicap included, is kept in the Move so that undo() can restore
    // it.
    const Participant p = participants_.takeAt(row);
    // The member's handicap is computed for the tee he is dropped on, not copied from his row.
    boxAt(number).append({p.id, p.name, memberHandicap(p.id, tee), tee});
    shown_ = qMax(shown_, number);
    move_ = Move{p, number};
    if (participants_.isEmpty())
        manual_ = false;
    return true;
}

bool EventDraft::takeOut(int number, int row)
{
    if (number < 1 || number > kMaxBoxes || row < 0 || row >= box(number).size())
        return false;
    const Member m = boxAt(number).takeAt(row);
    // The box handicap goes with him to the list, and shown_ is not reduced.
    addParticipants({{m.id, m.name, m.crsHdcp, true}});
    move_.reset();
    return true;
}

bool EventDraft::applyAutoGroups(const QList<Box> &groups)
{
    // The limit is checked before the list is emptied, so a refusal changes nothing.
    if (groups.size() > kMaxBoxes)
        return false;
    participants_.clear();
    return placeGroups(groups);
}

void EventDraft::clearBoxes()
{
    // Members are discarded rather than returned to the list, and shown_ is left unchanged.
    for (Box &b : boxes_)
        b.clear();
    move_.reset();
}

bool EventDraft::placeGroups(const QList<Box> &groups)
{
    if (groups.size() > kMaxBoxes)
        return false;
    move_.reset();
    QList<Participant> overflow;
    QSet<qint64> placed;
    for (int i = 0; i < groups.size(); ++i) {
        // Only boxes 1 to groups.size() are cleared and refilled; boxes after them keep their
        // members.
        Box &b = boxes_.at(size_t(i));
        b.clear();
        for (const Member &m : groups.at(i)) {
            if (placed.contains(m.id))
                continue;
            // A golfer is marked placed even when his box is full, so a golfer named again in a
            // later group is skipped there.
            placed.insert(m.id);
            if (b.size() < kBoxSize)
                b.append(m);
            else
                overflow.append({m.id, m.name, m.crsHdcp, true});
        }
    }
    // Every golfer is in one place only: those placed leave the list.
    participants_.removeIf([&placed](const Participant &p) { return placed.contains(p.id); });
    // Overflow golfers are also in placed, so the removal above drops their old rows first; each
    // then appears once, at the end of the list.
    addParticipants(overflow);
    shown_ = qMax(shown_, int(groups.size()));
    return true;
}

// --- undo ------------------------------------------------------------------------------------------

bool EventDraft::undo()
{
    if (!move_)
        return false;
    const Move mv = *move_;
    // The move is cleared before the search, so it is forgotten even when the golfer is not found.
    move_.reset();
    // Only the box he was dropped into is searched. If setBox() moved him elsewhere, nothing is
    // restored and the result is false.
    Box &b = boxAt(mv.box);
    for (int r = 0; r < b.size(); ++r)
        if (b.at(r).id == mv.golfer.id) {
            b.removeAt(r);
            addParticipants({mv.golfer});
            return true;
        }
    return false;
}
