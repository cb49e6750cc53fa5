#pragma once
// The value lists and names of the three user-defined golfer fields as the settings keep them.
// A value list is one text, its values joined by "^" in list order; the empty text is a list
// without values. A name goes into the settings file as a short text of at most 255 bytes.
//
// "^" separates the values and a TAB separates groups in the texts the program stores, so a
// value may hold neither; isAllowedValue() says so, and the Preferences window refuses them.

#include <QString>
#include <QStringList>

namespace UDFValues {

inline constexpr int kMaxNameBytes = 255;

// "" gives no value; "a^^b" gives "a", "" and "b"; a trailing "^" gives an empty last value.
QStringList split(const QString &stored);
// The values joined by "^"; no values give "".
QString join(const QStringList &values);

// A value without "^" and TAB.
bool isAllowedValue(const QString &value);
// A name that fits the settings file whole (at most 255 bytes of UTF-8).
bool fitsName(const QString &name);

// The notices the window shows when it refuses a typed value or name.
QString refusedValueMessage();
QString refusedValueExplanation();
QString longNameMessage();
QString longNameExplanation();

} // namespace UDFValues
