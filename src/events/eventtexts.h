#pragma once
// The texts an event is stored in, and the small rules that go with them. No widgets, no
// database: the event window and its tests call these directly.
//
// Events.ParticList: the ticked participants not yet in a group, top to bottom.
//     items "golferID^courseHandicap" joined by ","; "" when nobody is ticked.
// Events.Groups: the group boxes in use, box 1 first, one TAB-separated field per box up to the
//     last box that holds golfers; an empty box between filled ones keeps its (empty) field, so
//     a group always comes back into the box it was saved from (its score rows are stored under
//     that box number). A field is the box's golfers "golferID^courseHandicap^tee" joined by ",".
// Events.EventTime: the start time as typed for "AM"; for "PM" the hour plus 12, ":", and the
//     minutes as typed ("1:05" PM is stored "13:05").
// Course handicap, as both texts store it: slope x index / 113 rounded to the nearest whole
//     number, halves away from zero, on the golfer's first usable preferred tee (a participant) or
//     on his box's tee (a group member); a tee is usable when the event's course has its pars and
//     a slope above 0 (CourseHandicap::isUsable). "--" when no such tee is usable; "" while the
//     event has no course slopes.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace EventTexts {

inline constexpr int kMaxBoxes = 30;
inline constexpr int kBoxSize = 4;

struct ParticipantItem
{
    qint64 golferID = 0;
    QString crsHdcp;   // as shown: digits with an optional "-", "--" or ""
    bool operator==(const ParticipantItem &) const = default;
};

struct GroupMember
{
    qint64 golferID = 0;
    QString crsHdcp;   // as the box shows it; read back, an open event recomputes it from the
                       // tee, a finalised one keeps it (its rounds were scored with it)
    QString tee;       // "1" to "5", "" when none is known
    bool operator==(const GroupMember &) const = default;
};
using GroupBox = QList<GroupMember>;

// --- ParticList -----------------------------------------------------------------------------
QString particListText(const QList<ParticipantItem> &items);
// Every item, in order: the id is the numeric value of the text before the first "^", the
// handicap the text between the first and a second "^". Empty items are skipped.
QList<ParticipantItem> parseParticList(const QString &text);

// --- Groups ---------------------------------------------------------------------------------
QString groupText(const GroupBox &box);
GroupBox parseGroupText(const QString &text);
// The boxes in use, box 1 first; trailing empty boxes leave no field, "" when all are empty.
QString groupsText(const QList<GroupBox> &boxes);
// The group of each box, box 1 first (empty fields give empty boxes; trailing empty fields are
// dropped). More than 30 groups: none, with `error` set to a sentence for the user.
std::optional<QList<GroupBox>> parseGroups(const QString &text, QString *error = nullptr);
// The number of the last box holding a golfer (1 to n); 0 when every box is empty.
int lastFilledBox(const QList<GroupBox> &boxes);

// --- one place per golfer -------------------------------------------------------------------
// A golfer plays in one place. A stored event that names him more than once (in a box and in
// ParticList, in two boxes, twice in one) keeps him in the first box naming him, or else at his
// first ParticList item; his other mentions are dropped. Texts that name every golfer once
// come through unchanged.
void keepEachGolferOnce(QList<ParticipantItem> *participants, QList<GroupBox> *boxes);

// --- start time -----------------------------------------------------------------------------
QString storedTime(const QString &typed, bool pm);
struct ShownTime
{
    QString text;
    bool pm = false;
};
ShownTime shownTime(const QString &stored);
// Whether the hour of a typed start time (the number before the first ":") is an hour of the
// day, 0 to 24; a start time with any other hour is not stored.
bool isTimeOfDay(const QString &typed);

// --- boxes and handicaps --------------------------------------------------------------------
// Groups needed for `total` golfers: total / 4, one more for a remainder (0 for none).
int groupsNeeded(qint64 total);
// Boxes to show: as many as `total` golfers need, never fewer than the last box holding golfers,
// at most 30.
int boxesToShow(qint64 total, int lastFilled);

} // namespace EventTexts
