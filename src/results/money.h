#pragma once
// Money: an exact amount of dollars held as a count of ten-thousandths, the way the money
// totals are read, added and shown (never as floating point).
//
// Text form (en-US currency): "$1,234.50", "-$5.00", "$0.00": a dollar sign, groups of three
// digits separated by ",", always two decimals (rounded half away from zero). The season reports
// show the same text without the grouping commas ("$1234.50") and with their own sign in place
// of "$" ("/$12.50").
//
// Reading (`parse`) takes what an organiser types: the program's own text, a plain number
// ("25", "12.5", "1234.50"), with or without "$", grouping commas in their places, a leading
// "-" (before or after "$") or parentheses for a negative amount, surrounding blanks. At most
// two decimals; an empty text is $0.00. Anything else is refused.

#include <QString>
#include <QtGlobal>
#include <optional>

class Money
{
public:
    Money() = default;
    static Money fromUnits(qint64 units) { return Money(units); }
    // The stored number rounded to ten-thousandths; not-a-number and infinities give 0.
    static Money fromDouble(double amount);
    // The amount a text stands for, or none when the text is not an amount.
    static std::optional<Money> parse(const QString &text);

    qint64 units() const { return units_; }     // ten-thousandths of a dollar
    double toDouble() const { return double(units_) / kUnitsPerDollar; }
    enum class Grouping { Thousands, None };
    // The en-US currency text, "$1,234.50"; with Grouping::None "$1234.50"; `symbol` stands
    // where "$" does ("-/$5.00" for "/$").
    QString format(Grouping grouping = Grouping::Thousands, QStringView symbol = u"$") const;
    // What the organiser is told when `typed` is not an amount for golfer `golfer` (the money
    // window and the score card's money cell say the same): a message and its explanation.
    struct Refusal {
        QString message;
        QString explanation;
    };
    static Refusal refusal(const QString &typed, const QString &golfer);
    // The amount as shown: rounded to whole cents.
    Money roundedToCents() const;

    // The sum, or none when it is beyond what the count holds.
    std::optional<Money> plus(Money other) const;
    bool operator==(const Money &) const = default;

    static constexpr qint64 kUnitsPerDollar = 10000;

private:
    explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};
