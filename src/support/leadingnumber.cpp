/*
 * Reads the signed decimal number a text starts with by building it as a negative value digit by
 * digit. Once the 64-bit range is passed, the value sticks at the nearest end and the remaining
 * digits are skipped.
 */
#include "support/leadingnumber.h"

#include <limits>

namespace LeadingNumber {

qint64 whole(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        negative = t.at(i) == u'-';
        ++i;
    }
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    bool clamped = false;
    for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i) {
        const int digit = t.at(i).unicode() - u'0';
        if (clamped)
            continue;
        // This is checked before multiplying. After -922337203685477580 a digit 8 still fits and
        // gives the lowest value exactly, while a digit 9 clamps.
        if (value < (lowest + digit) / 10) {
            clamped = true;
            value = lowest;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::numeric_limits<qint64>::max();
    return -value;
}

} // namespace LeadingNumber
