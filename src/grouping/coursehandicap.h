#pragma once
// The course handicap of a golfer on one tee of the event's course: the tee's slope times the
// golfer's handicap index divided by 113, rounded to the nearest whole number with halves away
// from zero (12.5 -> 13, -2.5 -> -3). The participant list and the group boxes both show it
// through these functions, so the two never disagree.
//
//   CourseHandicap::text(slopes, slot, index)
//       ""    no slopes loaded (the event has no course yet: `slopes` is empty)
//       "--"  the tee has no slope: slope 0, or a slot outside 0-4 / beyond the list
//       "14"  otherwise, e.g. slope 130 and index 12.4 (14.27)
//   CourseHandicap::value(text)  the whole number a text shows, none for "", "--" or anything else

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace CourseHandicap {

inline constexpr char kNoSlope[] = "--";

// slope x index / 113, rounded with halves away from zero.
qint64 compute(qint64 slope, double index);

// The text a row shows for tee slot `slot` (0..4) of a course whose slopes are `slopes`.
QString text(const QList<qint64> &slopes, int slot, double index);

// The same for a tee number "1".."5" as group boxes keep it (slot = number - 1); any other
// text (an unknown tee) gives "--", or "" while no slopes are loaded.
QString textForTeeNumber(const QList<qint64> &slopes, const QString &teeNumber, double index);

// Which tee slots (0..4) of a course have their pars set.
using TeesWithPars = std::array<bool, 5>;

// Whether a golfer can play tee slot `slot` of a course: its pars are set and its slope is above
// 0, so a course handicap can be computed and a card kept. The one rule for every place that
// picks, offers or shows a tee.
bool isUsable(const QList<qint64> &slopes, const TeesWithPars &withPars, int slot);

// The first of a golfer's two preferred tee slots that is usable; -1 when neither is.
int usableSlot(const QList<qint64> &slopes, const TeesWithPars &withPars, qint64 teePref1, qint64 teePref2);

// The course handicap text of a golfer: on his first usable preferred tee; "--" when he has
// none; "" while no slopes are loaded. The participant list and the group boxes both show it.
QString forPreferences(const QList<qint64> &slopes, const TeesWithPars &withPars, qint64 teePref1, qint64 teePref2,
                       double index);

// The course handicap text of a golfer kept on tee slot `slot`: "--" when that tee is not usable.
QString onTee(const QList<qint64> &slopes, const TeesWithPars &withPars, int slot, double index);

// The course handicap a text shows, when it shows one.
std::optional<int> value(const QString &text);

// Whole number of a handicap index, rounded as above (used by the automatic grouping).
qint64 roundIndex(double index);

} // namespace CourseHandicap
