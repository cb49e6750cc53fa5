#pragma once
// The whole number a text starts with, the one reading every list item, stored id and typed
// count goes through: blanks around the text are ignored, then an optional "+" or "-" and the
// decimal digits 0-9 that follow; whatever comes after them (a decimal point, letters, "^"
// fields) is not read. "12^5" is 12, " -3.9" is -3, "7abc" is 7; "", "x", "-" and ".5" are 0.
// Digits beyond the 64-bit range give the nearest end of it. No rounding: the number is exact
// for every length, unlike a detour through a double.

#include <QString>
#include <QtGlobal>

namespace LeadingNumber {

qint64 whole(QStringView text);

} // namespace LeadingNumber
