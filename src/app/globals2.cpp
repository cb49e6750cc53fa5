/*
 * Holds the program-wide state (preferences, current course, participant dictionary, colour lists)
 * and the text and number helpers built on it. The numeric helpers read leading numbers out of
 * text and clamp or saturate instead of overflowing. gItemValue reads a value, gWholeNumber and
 * gToInt cut it down to an integer range, and gAddWhole adds with saturation. The comma-list
 * totals chain these steps together. setColors_Desc appends to two lists that pair by index.
 */
#include "app/globals2.h"

#include "courses/mycourse.h"
#include "store/prefs.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Globals2 {

Prefs *gPrefs = nullptr;
std::shared_ptr<myCourse> gCurCourse;
QHash<qint64, QString> gPartiDict;
QString gPrinterSettings;
QStringList gColorDesc;
QList<QColor> gColorList;

void setColors_Desc()
{
    // Both lists are appended to, not replaced; a colour and its description share an index.
    gColorList << QColor(0xFF, 0xFE, 0xE3) << QColor(0xCC, 0xCC, 0xCC) << QColor(0xFD, 0xCC, 0x65)
               << QColor(0xC4, 0x98, 0x3B) << QColor(0xFB, 0x01, 0x06) << QColor(0xDA, 0x00, 0x09)
               << QColor(0x28, 0xD6, 0x1E) << QColor(0x15, 0x05, 0xFF) << QColor(0x00, 0x00, 0x00);
    gColorDesc << QStringLiteral("White") << QStringLiteral("Gray/Silver") << QStringLiteral("Gold")
               << QStringLiteral("Bronze") << QStringLiteral("Red") << QStringLiteral("Maroon")
               << QStringLiteral("Green") << QStringLiteral("Blue") << QStringLiteral("Black");
}

bool gIsEnterKey(const QString &key)
{
    // Only a single character of code 13 or 3 counts as Enter; empty or longer text does not.
    return key.size() == 1 && (key.at(0).unicode() == 13 || key.at(0).unicode() == 3);
}

QString LTrim(const QString &s, const QString &chars)
{
    qsizetype i = 0;
    // Membership in chars ignores letter case, so LTrim("xXab", "x") gives "ab".
    while (i < s.size() && chars.contains(s.at(i), Qt::CaseInsensitive))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s, const QString &chars)
{
    qsizetype n = s.size();
    while (n > 0 && chars.contains(s.at(n - 1), Qt::CaseInsensitive))
        --n;
    return s.left(n);
}

double gItemValue(const QString &item)
{
    const QString t = item.trimmed();
    qsizetype i = 0;
    // Only a leading numeric prefix counts: an optional sign, ASCII digits, then a point with
    // digits. E.g. " 12.5abc" reads 12.5, while "abc" or a lone sign reads 0.
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
        ++i;
    bool hadDigits = i > digitsStart;
    if (i < t.size() && t.at(i) == u'.') {
        qsizetype j = i + 1;
        while (j < t.size() && t.at(j).isDigit() && t.at(j).unicode() < 128)
            ++j;
        if (j > i + 1)
            hadDigits = true;
        i = j;
    }
    if (!hadDigits)
        return 0.0;
    bool ok = false;
    // The C locale keeps "." as the decimal separator whatever the user's locale is.
    const double v = QLocale::c().toDouble(t.left(i), &ok);
    return ok ? v : 0.0;
}

qint64 gWholeNumber(double v)
{
    // NaN becomes 0 and values beyond the 64-bit range saturate, so the cast below only sees
    // doubles inside that range.
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(v));
}


int gToInt(qint64 value)
{
    // E.g. 3,000,000,000 is clamped to 2147483647.
    return int(gLimitValueRange(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 gAddWhole(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // On overflow the sign of b gives the direction: a positive b can only overflow upward, a
    // negative one downward.
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

static int truncatingSum(const QStringList &items)
{
    qint64 total = 0;
    for (const QString &item : items)
        total = gWholeNumber(static_cast<double>(total) + gItemValue(item));
    return gToInt(total);
}

int gParseTotsOfCSVArray(const QString &csv) { return truncatingSum(csv.split(u',')); }

int gParseTotalsOfArray(const QStringList &items) { return truncatingSum(items); }

int gParseTotsOfCSVByRange(const QString &csv, int first, int last)
{
    const QStringList items = csv.split(u',');
    // last is a zero-based index that must exist, e.g. 18 items allow last up to 17. A negative
    // first is taken as 0.
    if (last < 0 || items.size() < last + 1)
        return 0;
    if (first > last)
        return 0;
    return truncatingSum(items.mid(qMax(first, 0), last - qMax(first, 0) + 1));
}

bool gIsValInRange(qint64 a, qint64 b, qint64 tolerance)
{
    // The distance of two 64-bit numbers always fits an unsigned 64-bit number.
    const quint64 distance = a > b ? quint64(a) - quint64(b) : quint64(b) - quint64(a);
    // A negative tolerance never matches, not even for equal values.
    return tolerance >= 0 && distance <= quint64(tolerance);
}

qint64 gLimitValueRange(qint64 value, qint64 lo, qint64 hi)
{
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

QStringList gIntArray2StrArray(const QList<qint64> &ints)
{
    QStringList out;
    out.reserve(ints.size());
    for (qint64 v : ints)
        out << QString::number(v);
    return out;
}

QString gCalcDblToNPlaces(double value, int places)
{
    const double f = std::pow(10.0, places);
    double scaled = value * f;
    // 8.2 * 10 is 81.99999999999999 in binary floating point: a product that lies within
    // rounding noise of a whole number is that number, so 8.2 stays 8.2 and is not cut to 8.1.
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        scaled = nearest;
    // Cuts toward zero at `places` decimals: with places 1, 2.79 gives 2.7 and -2.79 gives -2.7.
    const double x = value < 0 ? std::ceil(scaled) / f : std::floor(scaled) / f;
    // One decimal whatever `places` is; never a minus sign on zero.
    QString text = QLocale::c().toString(x, 'f', 1);
    if (text == QStringLiteral("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

QString gEncaseParen(const QString &s) { return QStringLiteral(" (") + s + QStringLiteral(") "); }

} // namespace Globals2
