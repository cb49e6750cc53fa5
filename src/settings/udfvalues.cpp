/*
 * Converts between a stored "^"-joined text and its list of values. It checks values against the
 * stored separators and names against the byte limit, and supplies the notice texts.
 */
#include "settings/udfvalues.h"

namespace UDFValues {

QStringList split(const QString &stored)
{
    // QString::split on "" would give one empty value. Here "" means no values, so a list holding
    // a single empty value reads back as empty.
    if (stored.isEmpty())
        return {};
    return stored.split(u'^');
}

QString join(const QStringList &values) { return values.join(u'^'); }

bool isAllowedValue(const QString &value)
{
    return !value.contains(u'^') && !value.contains(u'\t');
}

// Counts UTF-8 bytes, not characters: 128 "é" make 256 bytes and are refused, while 255 plain
// letters fit.
bool fitsName(const QString &name) { return name.toUtf8().size() <= kMaxNameBytes; }

QString refusedValueMessage()
{
    return QStringLiteral("A list value cannot contain \"^\" or a tab.");
}

QString refusedValueExplanation()
{
    return QStringLiteral("These characters separate the values when they are stored.");
}

QString longNameMessage() { return QStringLiteral("The name is too long."); }

QString longNameExplanation()
{
    return QStringLiteral("A field name holds at most 255 bytes: 255 plain letters, fewer when "
                          "they are accented or not Latin.");
}

} // namespace UDFValues
