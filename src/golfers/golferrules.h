#pragma once
// The rules a golfer passes before the golfer editor stores him, and the small readings the
// editor shows, without a window (as CourseTees serves the course editor):
//
//   Notice why = GolferRules::check(record, birthdateTyped);   // isSet(): refused, and why
//   record.hdcpIndex = GolferRules::indexToStore(indexText, record.id, record.gender);
//
// The question asked when a new golfer's name is stored already is the editor's own: it is a
// question, not a refusal.

#include "app/notice.h"
#include "store/golferrecord.h"

#include <QDate>
#include <QString>

namespace GolferRules {

// In this order: a first name (the last name is not required), names without the list
// separators "^", "," or a Tab, and a birth date with none or all eight of its digits
// (`birthdate` as typed, mask separators included). The first that fails is the plain message
// to show; an unset notice means the golfer may be stored.
Notice check(const GolferRecord &golfer, const QString &birthdate);

Notice noFirstNameNotice();
Notice birthdateNotice();
// Why a golfer name cannot be stored ("" when it can).
QString nameProblem(const QString &name);
// How many of the eight digits of a birth date are typed.
int birthdateDigits(const QString &birthdate);

// The index stored for the text the editor shows: its leading number; a golfer not stored yet
// (`id` 0) without one starts at the highest index, 36.4 for "M" and 40.4 otherwise.
double indexToStore(const QString &shown, qint64 id, const QString &gender);
// The index as the editor shows it: "-#0.0", never "-0.0".
QString formatIndex(double value);
// The age in whole calendar years on `today` for a birth date "mm/dd/yyyy" (the birthday
// decides); negative, cut toward zero, for a date ahead; "" for an empty text or no date.
QString age(const QString &birthdate, const QDate &today);
// Position of `value` in the "^"-separated item list (compared ignoring case); 0 when absent.
int itemIndex(const QString &itemList, const QString &value);

} // namespace GolferRules
