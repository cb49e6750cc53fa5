#pragma once
// The event the event window shows, as a plain object: the record (id, name, course, date, start
// time, holes, notes, final mark), the participant list with its ticks, the 30 group boxes and
// the move "Undo Move" can take back, with the rules the window's gestures follow. No widgets,
// no database, no prompts: the window shows this state and forwards the organiser's gestures;
// what needs the roster, the course or a question is looked up by the caller and handed in.
//
//   EventDraft draft;
//   draft.startNew();                              // or draft.load(storedRecord, roster)
//   draft.offer(rosterGolfers, false);             // the participant list of a new event
//   draft.setHandicapFacts(slopes, facts);         // the event's course: handicaps follow
//   draft.setManualMode(true);
//   draft.drop(golferID, 3, "2");                  // into box 3 on tee 2, remembered for undo
//   draft.undo();
//   EventRecord rec = draft.record();              // what a save stores
//   draft.markStored();  ...  draft.differs();     // unsaved changes?
//
// Boxes are numbered 1 to 30. The boxes in use are boxes 1 to shownBoxes(); a box holding
// golfers is never left out of them, and an empty box between filled ones keeps its place (and
// its empty field in the stored text), so a group always comes back into its own box.

#include "events/eventroster.h"
#include "events/eventtexts.h"
#include "grouping/coursehandicap.h"
#include "printing/printedevent.h"
#include "store/eventrecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <utility>

class myCourse;

class EventDraft
{
public:
    static constexpr int kMaxBoxes = EventTexts::kMaxBoxes;
    static constexpr int kBoxSize = EventTexts::kBoxSize;

    struct Participant {
        qint64 id = 0;
        QString name;
        QString crsHdcp;   // as shown: digits with an optional "-", "--", or "" (not computed)
        bool ticked = true;
        bool operator==(const Participant &) const = default;
    };
    struct Member {
        qint64 id = 0;
        QString name;
        QString crsHdcp;   // as shown in the box's "H" column
        QString tee;       // "1" to "5"; "" when none could be chosen
        bool operator==(const Member &) const = default;
    };
    using Box = QList<Member>;
    // The last drop into a box: the participant row as it was, and the box (1 to 30).
    struct Move {
        Participant golfer;
        int box = 0;
    };

    EventDraft();

    // --- the record --------------------------------------------------------------------------
    // A new event: every field empty, the notes "Notes:", no participants, empty boxes, no
    // move, manual grouping off, not final, no course; it counts as stored.
    void startNew();
    // A stored event: its fields, its participants and groups (golfers missing from `roster`,
    // id -> display name, are left out; a golfer named more than once is shown and counted once,
    // in the first box naming him, else at his first place in the list; a box holding more than
    // four golfers keeps the first four and gives the rest back to the list). False, with `error`
    // set to a sentence for the user and the draft unchanged, when the row cannot be read. The
    // event loaded counts as stored.
    bool load(const EventRecord &rec, const QHash<qint64, QString> &roster, QString *error = nullptr);
    // The event as it would be stored now.
    EventRecord record() const;

    qint64 id() const { return id_; }
    void setId(qint64 id) { id_ = id; }
    QString name() const { return name_; }
    void setName(const QString &name) { name_ = name; }
    QString date() const { return date_; }
    void setDate(const QString &date) { date_ = date; }
    // The start time as typed, and whether it is "PM".
    QString time() const { return time_; }
    bool pm() const { return pm_; }
    void setTime(const QString &typed, bool pm);
    bool is9Holes() const { return nine_; }
    void setNineHoles(bool nine) { nine_ = nine; }
    QString notes() const { return notes_; }
    void setNotes(const QString &notes) { notes_ = notes; }
    bool isFinal() const { return final_; }
    void setFinal(bool final) { final_ = final; }

    // The event's course: its id (0 none) and, once it was found and is complete, the course
    // itself, which the score cards, the boxes and printing use.
    qint64 courseID() const { return courseID_; }
    const std::shared_ptr<const myCourse> &course() const { return course_; }
    void setCourse(qint64 courseID, std::shared_ptr<const myCourse> course);

    // --- unsaved changes -------------------------------------------------------------------------
    // The event now is what is stored (loaded, saved) or was started.
    void markStored() { stored_ = record(); }
    const EventRecord &storedRecord() const { return stored_; }
    // Whether the event would store anything else than what was loaded, stored or started: the
    // name, course, date, start time, holes, participants with their handicaps, groups and notes
    // count; the participants' order, the id and the final mark do not.
    bool differs() const { return differs(stored_, record()); }
    static bool differs(const EventRecord &stored, const EventRecord &now);

    // --- course handicaps --------------------------------------------------------------------
    // The slopes of the event's course (tee slots 0 to 4; empty: no course) and the tee
    // preferences and index of the golfers; recomputeHandicaps then uses them.
    void setHandicapFacts(const QList<qint64> &slopes, const QHash<qint64, EventRoster::HdcpInfo> &facts);
    const QList<qint64> &slopes() const { return slopes_; }
    // Every participant's handicap, and (when asked) every box member's from his own tee. A
    // finalised event's members keep the handicaps their rounds were scored with.
    void recomputeHandicaps(bool boxesToo);
    // Every box member's handicap from the tee he has, no tee changed (an event just loaded); a
    // finalised event's members keep readable stored handicaps.
    void refreshMemberHandicaps();
    // The one tee rule (CourseHandicap): a tee is usable when the event's course has its pars and
    // its slope is above 0.
    // A participant's handicap: on his first usable preferred tee; "--" with none.
    QString participantHandicap(qint64 id) const;
    // A box member's handicap on tee number `tee` ("1" to "5"); "--" when that tee is not usable.
    QString memberHandicap(qint64 id, const QString &tee) const;
    // A golfer's first usable preferred tee as a tee number ("1" to "5"); "0" when neither is
    // usable (the tee chooser asks), "" for a golfer the facts do not know.
    QString preferredTee(qint64 id) const;

    // --- participants --------------------------------------------------------------------------
    const QList<Participant> &participants() const { return participants_; }
    // The list from the roster (`golfers` in roster order) leaving out golfers in a box. With
    // `restoreTicks` each keeps his remembered tick (ticked when none); otherwise all are ticked
    // and the remembered ticks start again from them. Handicaps stay empty until recomputed.
    void offer(const QList<EventRoster::Golfer> &golfers, bool restoreTicks);
    // Ticks or unticks one row, or every row; the tick is remembered by golfer.
    void tick(int row, bool ticked);
    void tickAll(bool ticked);
    // Whether the golfer is in a box in use or has a row, ticked or not.
    bool isParticipating(qint64 id) const;
    // Adds one golfer, ticked, at the end; false (nothing changes) when he is participating already.
    bool reAdd(qint64 id, const QString &name);
    // Appends golfers, ticked, at the end (a golfer given back from a box).
    void addParticipants(const QList<Participant> &golfers);
    // Takes the unticked golfers out of the list; true when one was removed.
    bool hideUnticked();
    // The remembered tick of a golfer (ticked when none is remembered).
    bool rememberedTick(qint64 id) const { return ticks_.value(id, true); }
    // Every remembered tick, by golfer: those offered, ticked, re-added or given back since the
    // list was last offered afresh.
    const QHash<qint64, bool> &ticks() const { return ticks_; }

    // --- counts and shown boxes ----------------------------------------------------------------
    int tickedCount() const;                  // ticked rows of the list
    int placedCount() const;                  // golfers in the boxes in use
    qint64 total() const { return qint64(tickedCount()) + placedCount(); }
    bool canGroupByHand() const { return tickedCount() >= 1; }
    bool canGroupAutomatically() const { return tickedCount() >= 5; }
    // The number of the last box holding a golfer; 0 when all are empty.
    int lastFilledBox() const;
    // As many boxes as the total needs, never fewer than the last filled one, at most 30.
    int boxesToShow() const { return EventTexts::boxesToShow(total(), lastFilledBox()); }
    int shownBoxes() const { return shown_; }
    // Shows boxesToShow(); nothing happens (false) while grouping by hand.
    bool recount();

    // --- boxes -----------------------------------------------------------------------------------
    const Box &box(int number) const { return boxes_.at(size_t(number - 1)); }
    // The golfers of each box in use, box 1 first.
    QList<QList<qint64>> placedIDs() const;
    bool manualMode() const { return manual_; }
    void setManualMode(bool on) { manual_ = on; }
    // Box `number` now holds `members` (the box's rows were put in another order, or filled,
    // by the box itself): the first four, each golfer once; a golfer it takes leaves the list and
    // every other box. The remembered move stays. False for a box outside 1 to 30.
    bool setBox(int number, const Box &members);
    // The box (1 to 30) holding golfer `id` and his row there; none when no box holds him.
    std::optional<std::pair<int, int>> placeOf(qint64 id) const;
    // Whether row `row` may be dragged into a box: grouping by hand, not final, ticked.
    bool canDrag(int row) const;
    // Moves ticked participant `id` into box `number` on tee `tee` and remembers the move. False
    // (nothing changes) for a full box, a box outside 1 to 30 or a golfer who has no ticked row.
    // When the list is empty afterwards, grouping by hand ends.
    bool drop(qint64 id, int number, const QString &tee);
    // Takes member `row` out of box `number` back to the end of the list, ticked, with his
    // handicap; the remembered move is forgotten. False when there is no such member.
    bool takeOut(int number, int row);
    // The groups of the automatic grouping: group i fills box i + 1 (its first four golfers; the
    // others go back to the list), the list is emptied, the move forgotten, the filled boxes
    // shown. False (nothing changes) for more than 30 groups.
    bool applyAutoGroups(const QList<Box> &groups);
    // Groups into boxes 1 to n as applyAutoGroups places them (stored groups shown again); the
    // participant list keeps the golfers not placed. False (nothing changes) for more than 30
    // groups.
    bool placeGroups(const QList<Box> &groups);
    // Empties every box and forgets the move; the list stays as it is.
    void clearBoxes();

    // --- undo --------------------------------------------------------------------------------------
    const std::optional<Move> &move() const { return move_; }
    // Puts the remembered golfer back at the end of the list, ticked, when he is still in the
    // box he was dropped in; the move is forgotten either way. True when he was put back.
    bool undo();
    void forgetMove() { move_.reset(); }

    // --- printing -----------------------------------------------------------------------------
    // What the printouts read: the name, date and time as typed, `courseName` as shown, and each
    // filled box in use in box order with its number (an empty box between filled ones is no
    // group), its golfers' names, tees and handicaps, and the course's most common tee of the
    // group (1 without a course).
    PrintedEvent printed(const QString &courseName) const;

    // The first text of a new event's notes.
    static const QString &newNotes();

private:
    CourseHandicap::TeesWithPars teesWithPars() const;
    Box &boxAt(int number) { return boxes_.at(size_t(number - 1)); }
    int rowOf(qint64 id) const;
    bool keepsStoredHandicap(const QString &text) const;

    qint64 id_ = 0;
    QString name_;
    qint64 courseID_ = 0;
    std::shared_ptr<const myCourse> course_;
    QString date_;
    QString time_;
    bool pm_ = false;
    bool nine_ = false;
    QString notes_;
    bool final_ = false;

    QList<Participant> participants_;
    QHash<qint64, bool> ticks_;   // the remembered ticks, by golfer
    std::array<Box, kMaxBoxes> boxes_;
    int shown_ = 0;
    bool manual_ = false;
    std::optional<Move> move_;

    QList<qint64> slopes_;
    QHash<qint64, EventRoster::HdcpInfo> facts_;

    EventRecord stored_;
};
