/*
 * Keeps eighteen per-hole entries as text, rejects any index outside 0 to 17 by throwing, and
 * converts the entries to and from their comma-joined stored form. isRankSet checks whether the
 * entries form a complete set of ranks.
 */
#include "courses/valarray.h"

#include "app/globals2.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
[[noreturn]] void outOfRange(qsizetype index)
{
    throw std::out_of_range("ValArray index " + std::to_string(index) + " is outside 0..17");
}
} // namespace

ValArray::ValArray()
{
    for (int i = 0; i < kHoles; ++i)
        myVal.append(QStringLiteral("0"));
}

void ValArray::setMyVal(int index, const QString &value)
{
    if (index < 0 || index >= kHoles)
        outOfRange(index);
    myVal[index] = value;
}

QString ValArray::getMyVal(int index) const
{
    if (index < 0 || index >= kHoles)
        outOfRange(index);
    return myVal.at(index);
}

QString ValArray::getAllValsAsStr() const
{
    // A tee without data is stored as the empty text. Only a list holding nothing at all
    // counts as such, so a tee whose first holes are "0" keeps its later holes.
    const bool empty = std::all_of(myVal.cbegin(), myVal.cend(), [](const QString &v) {
        return v.isEmpty() || v == QLatin1String("0");
    });
    return empty ? QString() : myVal.join(u',');
}

void ValArray::setAllVals(const QString &text)
{
    if (text.isEmpty())
        return;
    setAllVals(text.split(u','));
}

void ValArray::setAllVals(const QStringList &values)
{
    // The first 18 values are stored before the throw, so a too-long list still fills every entry.
    const qsizetype n = std::min<qsizetype>(values.size(), kHoles);
    for (qsizetype k = 0; k < n; ++k)
        myVal[k] = values.at(k);
    if (values.size() > kHoles)
        outOfRange(kHoles);
}

QStringList ValArray::getAllValsAsArray() const
{
    QStringList copy = myVal;
    // Detaching gives the copy its own data at once, so the caller's list and myVal share nothing.
    copy.detach();
    return copy;
}

void ValArray::clearVals()
{
    for (QString &v : myVal)
        v = QStringLiteral("0");
}

bool ValArray::isRankSet() const
{
    // Sized 19 so that rank 18 can index it directly; slot 0 is never used.
    bool used[kHoles + 1] = {};
    for (const QString &v : myVal) {
        const double n = Globals2::gItemValue(v);
        // A fractional value such as 7.5 fails the trunc check; a second "3" finds used[3] already
        // set.
        if (n < 1 || n > kHoles || n != std::trunc(n) || used[int(n)])
            return false;
        used[int(n)] = true;
    }
    return true;
}
