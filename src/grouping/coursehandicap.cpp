/*
 * Computes course handicaps and the texts shown for them, all through one rounding rule. compute
 * feeds slope times index over 113 to roundAway; text checks the slot and slope first and then
 * formats the number. onTee and forPreferences add the stricter isUsable test (pars set and slope
 * above 0) in front of text, and usableSlot picks the first of two preferred slots that passes it.
 * value turns a shown text back into a number.
 */
#include "grouping/coursehandicap.h"

#include <cmath>

namespace CourseHandicap {

namespace {
// Indexes are kept far inside the range of a qint64, so damaged values cannot overflow.
constexpr double kLimit = 1.0e9;

qint64 roundAway(double v)
{
    // NaN and infinity give 0; clamping to plus or minus 1e9 keeps the cast to qint64 defined for
    // any finite value.
    if (!std::isfinite(v))
        return 0;
    return qint64(std::round(qBound(-kLimit, v, kLimit)));   // std::round: halves away from zero
}
} // namespace

qint64 compute(qint64 slope, double index)
{
    // Slope 130 and index 12.4 give 1612 / 113 = 14.27, so 14; slope 113 and index -2.5 give -2.5,
    // so -3.
    return roundAway(double(slope) * index / 113.0);
}

QString text(const QList<qint64> &slopes, int slot, double index)
{
    if (slopes.isEmpty())
        return QString();
    // Only a slope of exactly 0 is refused here, and a slot above 4 is refused even when the list
    // is longer; isUsable is the stricter test.
    if (slot < 0 || slot > 4 || slot >= slopes.size() || slopes.at(slot) == 0)
        return QString::fromLatin1(kNoSlope);
    return QString::number(compute(slopes.at(slot), index));
}

QString textForTeeNumber(const QList<qint64> &slopes, const QString &teeNumber, double index)
{
    bool ok = false;
    const int tee = teeNumber.toInt(&ok);
    // "3" becomes slot 2; text that is not a number, and "0", both end in a slot outside 0-4.
    return text(slopes, ok ? tee - 1 : -1, index);
}

bool isUsable(const QList<qint64> &slopes, const TeesWithPars &withPars, int slot)
{
    // The slot is range-checked before withPars is indexed, so the array access stays within its
    // five entries.
    return slot >= 0 && slot <= 4 && slot < slopes.size() && withPars[size_t(slot)] && slopes.at(slot) > 0;
}

int usableSlot(const QList<qint64> &slopes, const TeesWithPars &withPars, qint64 teePref1, qint64 teePref2)
{
    // The range is checked on the qint64 before narrowing to int, so a huge preference cannot wrap
    // into 0-4.
    for (const qint64 pref : {teePref1, teePref2})
        if (pref >= 0 && pref <= 4 && isUsable(slopes, withPars, int(pref)))
            return int(pref);
    return -1;
}

QString forPreferences(const QList<qint64> &slopes, const TeesWithPars &withPars, qint64 teePref1, qint64 teePref2,
                       double index)
{
    return onTee(slopes, withPars, usableSlot(slopes, withPars, teePref1, teePref2), index);
}

QString onTee(const QList<qint64> &slopes, const TeesWithPars &withPars, int slot, double index)
{
    if (slopes.isEmpty())
        return QString();
    // A tee with a slope but no pars still shows "--" here, unlike in text.
    if (!isUsable(slopes, withPars, slot))
        return QString::fromLatin1(kNoSlope);
    return text(slopes, slot, index);
}

std::optional<int> value(const QString &text)
{
    bool ok = false;
    // Only text that parses whole as an int counts, so "" and "--" give none.
    const int v = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

qint64 roundIndex(double index) { return roundAway(index); }

} // namespace CourseHandicap
