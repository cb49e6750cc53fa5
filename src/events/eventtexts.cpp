/*
 * Turns an event's waiting participants, group boxes and start time into the texts they are stored
 * in and back again, and works out how many group boxes to show. Fields inside an item are joined
 * by "^", items by ",", and whole boxes by TAB. Parsing splits the same way, reads each id with
 * LeadingNumber::whole and fills any missing field with "". keepEachGolferOnce checks the boxes
 * before the participants, so a golfer's place in a box wins over his list entry. For PM, only the
 * hour moves by 12; the minutes stay as typed.
 */
#include "events/eventtexts.h"

#include "app/globals2.h"
#include "support/leadingnumber.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <utility>

namespace EventTexts {

// --- ParticList -----------------------------------------------------------------------------

QString particListText(const QList<ParticipantItem> &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const ParticipantItem &p : items)
        parts << QString::number(p.golferID) + u'^' + p.crsHdcp;
    return parts.join(u',');
}

QList<ParticipantItem> parseParticList(const QString &text)
{
    QList<ParticipantItem> out;
    for (const QString &item : text.split(u',')) {
        // An empty text splits into one empty item, which this skips, so "" parses to an empty
        // list.
        if (item.trimmed().isEmpty())
            continue;
        const QStringList f = item.split(u'^');
        // QStringList::value gives "" past the end, so an item with no "^" comes back with an
        // empty handicap.
        out.append({LeadingNumber::whole(f.at(0)), f.value(1)});
    }
    return out;
}

// --- Groups ---------------------------------------------------------------------------------

QString groupText(const GroupBox &box)
{
    QStringList parts;
    parts.reserve(box.size());
    for (const GroupMember &m : box)
        parts << QString::number(m.golferID) + u'^' + m.crsHdcp + u'^' + m.tee;
    return parts.join(u',');
}

GroupBox parseGroupText(const QString &text)
{
    GroupBox box;
    for (const QString &item : text.split(u',')) {
        if (item.trimmed().isEmpty())
            continue;
        const QStringList f = item.split(u'^');
        // A short item keeps what it has, so "7^3" gives a member with handicap "3" and no tee.
        box.append({LeadingNumber::whole(f.at(0)), f.value(1), f.value(2)});
    }
    return box;
}

int lastFilledBox(const QList<GroupBox> &boxes)
{
    // Scans from the end. For boxes [A, empty, B, empty] this returns 3, so the empty box between
    // A and B keeps its field and the last one gets none.
    for (int i = int(boxes.size()) - 1; i >= 0; --i)
        if (!boxes.at(i).isEmpty())
            return i + 1;
    return 0;
}

QString groupsText(const QList<GroupBox> &boxes)
{
    const int n = lastFilledBox(boxes);
    QStringList fields;
    fields.reserve(n);
    for (int i = 0; i < n; ++i)
        fields << groupText(boxes.at(i));
    return fields.join(u'\t');
}

std::optional<QList<GroupBox>> parseGroups(const QString &text, QString *error)
{
    QStringList fields = text.split(u'\t');
    // Trailing blank fields are removed before the count is checked, so extra trailing tabs never
    // trigger the 30-box error.
    while (!fields.isEmpty() && fields.constLast().trimmed().isEmpty())
        fields.removeLast();
    if (fields.size() > kMaxBoxes) {
        if (error)
            *error = QStringLiteral("The event holds %1 groups; an event has at most %2.")
                         .arg(fields.size())
                         .arg(kMaxBoxes);
        return std::nullopt;
    }
    QList<GroupBox> boxes;
    boxes.reserve(fields.size());
    // Empty fields between filled ones stay as empty boxes, so each group returns to its own box
    // number.
    for (const QString &f : fields)
        boxes.append(parseGroupText(f));
    return boxes;
}

// --- one place per golfer -------------------------------------------------------------------

void keepEachGolferOnce(QList<ParticipantItem> *participants, QList<GroupBox> *boxes)
{
    // Ids already given a place; the box pass fills it and the participant pass then reads it.
    QSet<qint64> named;
    if (boxes)
        for (GroupBox &box : *boxes) {
            GroupBox kept;
            for (const GroupMember &m : std::as_const(box))
                if (!named.contains(m.golferID)) {
                    named.insert(m.golferID);
                    kept.append(m);
                }
            box = kept;
        }
    if (participants) {
        QList<ParticipantItem> kept;
        for (const ParticipantItem &p : std::as_const(*participants))
            if (!named.contains(p.golferID)) {
                named.insert(p.golferID);
                kept.append(p);
            }
        *participants = kept;
    }
}

// --- start time -----------------------------------------------------------------------------

namespace {
// The hour (the number before the first ":", or of the whole text) and the minutes (the text
// after the first ":" up to a second one).
void splitTime(const QString &text, qint64 *hour, QString *minutes)
{
    // split always returns at least one element, so f.at(0) exists even for "".
    const QStringList f = text.split(u':');
    *hour = LeadingNumber::whole(f.at(0));
    *minutes = f.value(1);
}
} // namespace

QString storedTime(const QString &typed, bool pm)
{
    if (!pm)
        return typed;
    qint64 hour = 0;
    QString minutes;
    splitTime(typed, &hour, &minutes);
    // Only the first two fields are rebuilt, so "1:05:30" PM is stored as "13:05", and "3" PM is
    // stored as "15:".
    return QString::number(Globals2::gAddWhole(hour, 12)) + u':' + minutes;
}

bool isTimeOfDay(const QString &typed)
{
    qint64 hour = 0;
    QString minutes;
    splitTime(typed, &hour, &minutes);
    // Only the hour is checked; the minutes text is not, so "10:xx" passes.
    return hour >= 0 && hour <= 24;
}

ShownTime shownTime(const QString &stored)
{
    // No stored time shows as an empty field with AM.
    if (stored.isEmpty())
        return {};
    qint64 hour = 0;
    QString minutes;
    splitTime(stored, &hour, &minutes);
    ShownTime t;
    // Hours 13 to 24 show as PM less 12, so "13:05" shows as "1:05" PM and "24:00" as "12:00" PM,
    // while "12:30" stays AM.
    if (hour > 12) {
        t.pm = true;
        hour -= 12;
    }
    t.text = QString::number(hour) + u':' + minutes;
    return t;
}

// --- boxes and handicaps --------------------------------------------------------------------

int groupsNeeded(qint64 total)
{
    if (total <= 0)
        return 0;
    // This rounds up: 9 golfers give 2 + 1 = 3 groups.
    const qint64 n = total / kBoxSize + (total % kBoxSize ? 1 : 0);
    return int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

int boxesToShow(qint64 total, int lastFilled)
{
    // 9 golfers with box 5 filled show 5 boxes; 200 golfers would need 50, which is capped at 30.
    return qBound(0, qMax(groupsNeeded(total), lastFilled), kMaxBoxes);
}

} // namespace EventTexts
