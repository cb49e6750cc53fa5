/*
 * Checks and converts golfer-editor input without a window and without state. check runs the
 * first-name, name-character and birth-date tests in turn and returns the first failure. The other
 * functions turn editor texts into stored values and back.
 */
#include "golfers/golferrules.h"

#include "app/globals2.h"

#include <QLocale>
#include <QStringList>

namespace GolferRules {

Notice noFirstNameNotice() { return Notice::plain(QStringLiteral("Please add the golfer's name")); }

Notice birthdateNotice() { return Notice::plain(QStringLiteral("Please enter 8 digits.\nmm/dd/yyyy")); }

// Any one of the three characters refuses the whole name; an empty name passes here, since check
// tests the first name for emptiness itself.
QString nameProblem(const QString &name)
{
    if (name.contains(u'^') || name.contains(u',') || name.contains(u'\t'))
        return QStringLiteral("A golfer's name may not contain \"^\", \",\" or a Tab.");
    return {};
}

int birthdateDigits(const QString &birthdate)
{
    int digits = 0;
    // Only digits count, so "03/__/1960" gives 6 and is refused, while "__/__/____" gives 0 and
    // passes.
    for (const QChar c : birthdate)
        if (c.isDigit())
            ++digits;
    return digits;
}

Notice check(const GolferRecord &golfer, const QString &birthdate)
{
    if (golfer.firstName.isEmpty())
        return noFirstNameNotice();
    // The first name is tested before the last, and only the first bad name is reported.
    for (const QString *name : {&golfer.firstName, &golfer.lastName}) {
        const QString why = nameProblem(*name);
        if (!why.isEmpty())
            return Notice::plain(why + QStringLiteral("\nPlease change the name before saving."));
    }
    const int digits = birthdateDigits(birthdate);
    if (digits > 0 && digits != 8)
        return birthdateNotice();
    return Notice();
}

double indexToStore(const QString &shown, qint64 id, const QString &gender)
{
    // Only an unsaved golfer with an empty text gets a default. The gender test is exact, so "m"
    // gets 40.4.
    if (id == 0 && shown.isEmpty())
        return gender == QLatin1String("M") ? 36.4 : 40.4;
    return Globals2::gItemValue(shown);
}

QString formatIndex(double value)
{
    QString text = QLocale::c().toString(value, 'f', 1);
    // A small negative value such as -0.04 prints as "-0.0" and is shown as "0.0".
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

QString age(const QString &birthdate, const QDate &today)
{
    if (birthdate.isEmpty())
        return {};
    const QDate born = QDate::fromString(birthdate.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!born.isValid() || !today.isValid())
        return {};
    // Whole years from `from` to `to` (from <= to): the birthday decides.
    auto wholeYears = [](const QDate &from, const QDate &to) {
        int years = to.year() - from.year();
        if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day()))
            --years;
        return years;
    };
    // Example: born 06/15/2000, today 06/14/2020: 20 years less one for the birthday not yet
    // reached, "19". For a date ahead, born 07/01/2026 and today 06/01/2024 give -2.
    const int years = born <= today ? wholeYears(born, today) : -wholeYears(today, born);
    return QString::number(years);
}

int itemIndex(const QString &itemList, const QString &value)
{
    if (itemList.isEmpty())
        return 0;
    // The first case-insensitive match wins; an absent value and the first item both give 0.
    const QStringList items = itemList.split(u'^');
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace GolferRules
