/*
 * Reads, rounds, adds and formats dollar amounts held as a signed 64-bit count of ten-thousandths.
 * Text enters through parse, which strips blanks, parentheses, one sign and an optional "$",
 * splits off at most two decimals and checks the whole part with wholeDigits before building the
 * count. fromDouble rounds a double to the nearest unit and clamps values the count cannot hold.
 * format always works on roundedToCents, so the shown text matches the cent value other code
 * compares. plus refuses any sum that overflows or lands on the lowest count, so every amount it
 * returns can be negated.
 */
#include "results/money.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// More whole-dollar digits than this do not fit the ten-thousandths count.
constexpr int kMaxDollarDigits = 13;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits with optional grouping commas: "1234" or "1,234,567" (every group after the first
// exactly three digits). Empty when the text is not such a number.
std::optional<QString> wholeDigits(const QString &text)
{
    // Empty text is refused here; parse only calls this with a non-empty whole part.
    if (text.isEmpty())
        return std::nullopt;
    if (!text.contains(u',')) {
        for (QChar c : text)
            if (!isAsciiDigit(c))
                return std::nullopt;
        return text;
    }
    // For "1,234,567" the groups are "1", "234", "567". A leading comma (",123") leaves an empty
    // first group and a trailing one ("1,234,") an empty last group, so both are refused, as is
    // "12,34".
    const QStringList groups = text.split(u',');
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &g = groups.at(i);
        if ((i == 0 && (g.isEmpty() || g.size() > 3)) || (i > 0 && g.size() != 3))
            return std::nullopt;
        for (QChar c : g)
            if (!isAsciiDigit(c))
                return std::nullopt;
        // The commas are dropped: "1,234,567" yields "1234567".
        digits += g;
    }
    return digits;
}

} // namespace

Money Money::fromDouble(double amount)
{
    if (!std::isfinite(amount))
        return Money();
    // std::round takes halves away from zero, so a count that lands exactly on .5 moves outward;
    // 12.5 dollars gives 125000 units.
    const double units = std::round(amount * kUnitsPerDollar);
    // Beyond what the count holds: the nearest amount it can hold.
    if (units >= 9.2e18)
        return Money(std::numeric_limits<qint64>::max());
    // The lowest value plus one is the smallest count that can still be negated, the same limit
    // plus enforces.
    if (units <= -9.2e18)
        return Money(std::numeric_limits<qint64>::min() + 1);
    return Money(qint64(units));
}

Money::Refusal Money::refusal(const QString &typed, const QString &golfer)
{
    // A blank golfer name is replaced by "this golfer" in the explanation.
    const QString name = golfer.trimmed();
    return {QStringLiteral("\"%1\" is not an amount of money.").arg(typed.trimmed()),
            QStringLiteral("Please correct the amount for %1: type it as 25, 12.50 or $1,234.50.")
                .arg(name.isEmpty() ? QStringLiteral("this golfer") : name)};
}

std::optional<Money> Money::parse(const QString &text)
{
    QString t = text.trimmed();
    // Empty or all-blank text is an amount of zero, not a refusal.
    if (t.isEmpty())
        return Money();
    bool negative = false;
    // "(12.50)" becomes "12.50" with negative set; the inner text is trimmed again, so "( 5 )"
    // works.
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // Runs before and after the "$", so "-$5" and "$-5" both read as negative; a second minus, as
    // in "-$-5", is refused by the same check.
    auto takeSign = [&] {
        if (t.startsWith(u'-') || t.startsWith(u'+')) {
            if (negative && t.startsWith(u'-'))
                return false;   // "(-5)": one sign only
            negative = negative || t.startsWith(u'-');
            t = t.mid(1).trimmed();
        }
        return true;
    };
    if (!takeSign())
        return std::nullopt;
    if (t.startsWith(u'$')) {
        t = t.mid(1).trimmed();
        if (!takeSign())
            return std::nullopt;
    }
    // "$", "-" or "()" alone leave nothing to read and are refused.
    if (t.isEmpty())
        return std::nullopt;

    QString whole = t;
    QString decimals;
    if (const qsizetype dot = t.indexOf(u'.'); dot >= 0) {
        whole = t.left(dot);
        decimals = t.mid(dot + 1);
        // "5." is accepted as $5.00 and ".5" as $0.50, but "." alone and "1.234" are refused.
        if (decimals.size() > 2 || (decimals.isEmpty() && whole.isEmpty()))
            return std::nullopt;
        for (QChar c : decimals)
            if (!isAsciiDigit(c))
                return std::nullopt;
    }
    qint64 dollars = 0;
    if (!whole.isEmpty()) {
        const std::optional<QString> digits = wholeDigits(whole);
        if (!digits)
            return std::nullopt;
        QString d = *digits;
        // Leading zeros go before the length check, so "0000000000000012" is not refused for
        // length; a lone "0" is kept.
        while (d.size() > 1 && d.startsWith(u'0'))
            d.remove(0, 1);
        // With at most 13 digits the largest whole part, 9,999,999,999,999, times 10000 is about
        // 1e17, far inside qint64, so the multiplication below cannot overflow.
        if (d.size() > kMaxDollarDigits)
            return std::nullopt;
        dollars = d.toLongLong();
    }
    // One decimal is padded to two: ".5" becomes "50", that is 50 cents.
    const qint64 cents = decimals.isEmpty() ? 0 : decimals.leftJustified(2, u'0').toLongLong();
    // Each cent is 100 units: "12.50" gives 12 × 10000 + 50 × 100 = 125000.
    const qint64 units = dollars * kUnitsPerDollar + cents * (kUnitsPerDollar / 100);
    return Money(negative ? -units : units);
}

std::optional<Money> Money::plus(Money other) const
{
    qint64 sum = 0;
    // A sum equal to the lowest count is refused too, so the result can always be negated and
    // taken as a magnitude.
    if (__builtin_add_overflow(units_, other.units_, &sum) || sum == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Money(sum);
}

Money Money::roundedToCents() const
{
    constexpr qint64 perCent = kUnitsPerDollar / 100;
    // The lowest count has no positive counterpart; the highest rounds down rather than past the end.
    const qint64 magnitude = units_ == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max()
                                                                          : (units_ < 0 ? -units_ : units_);
    // Worked example: 23450 units ($2.345) gives 234 cents with remainder 50, which reaches the
    // half cent, so 235 cents, 23500 units, $2.35; -23450 rounds to -23500 the same way.
    const qint64 cents = magnitude / perCent + (magnitude % perCent >= perCent / 2 && magnitude / perCent
                                                    < std::numeric_limits<qint64>::max() / perCent ? 1 : 0);
    const qint64 rounded = cents * perCent;
    return Money(units_ < 0 ? -rounded : rounded);
}

QString Money::format(Grouping grouping, QStringView symbol) const
{
    const qint64 units = roundedToCents().units_;
    const quint64 cents = quint64(units < 0 ? -units : units) / quint64(kUnitsPerDollar / 100);
    const QString dollars = QString::number(cents / 100);
    QString grouped;
    for (qsizetype i = 0; i < dollars.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits still to come:
        // "1234567" becomes "1,234,567".
        if (grouping == Grouping::Thousands && i > 0 && (dollars.size() - i) % 3 == 0)
            grouped += u',';
        grouped += dollars.at(i);
    }
    // The cents are padded to two digits: 500 cents gives "5" and "00", so "$5.00".
    const QString out = symbol.toString() + grouped + u'.'
                        + QStringLiteral("%1").arg(cents % 100, 2, 10, QChar(u'0'));
    // The minus goes before the symbol: -50000 units gives "-$5.00".
    return units < 0 ? u'-' + out : out;
}
