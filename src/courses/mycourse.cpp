/*
 * Builds myCourse values from a query row, a record or a CourseRecord, and answers per-tee
 * questions: par totals, rank lists, the tee most golfers play, whether a tee is usable, and
 * colour conversions. A colour slot holds either the stored text or a QColor. The static slot
 * helpers accept both forms. The index-taking colour methods check the range 0..4 and then hand
 * the slot to those helpers. Tee usability goes through CourseHandicap::isUsable with the slopes
 * and the pars flags of teesWithPars.
 */
#include "courses/mycourse.h"
#include "grouping/coursehandicap.h"

#include "app/globals2.h"
#include "store/courserecord.h"
#include "support/leadingnumber.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <stdexcept>

namespace {

// The value of a named column; a row without that column cannot be a Courses row.
QVariant column(const QSqlRecord &rec, const QString &name)
{
    // A missing column throws runtime_error, so a record from some other table cannot yield a
    // half-built course.
    const int idx = rec.indexOf(name);
    if (idx < 0)
        throw std::runtime_error("Courses row has no column " + name.toStdString());
    return rec.value(idx);
}

bool isHexDigits(QStringView s)
{
    // An empty view passes this test; colorFromText checks the length of 6 first.
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace

myCourse::myCourse()
{
    for (auto &c : teeColors)
        c = QColor(Qt::white);
}

myCourse::myCourse(const QSqlQuery &row) : myCourse(row.record()) {}

myCourse::myCourse(const QSqlRecord &rec)
{
    // Every column is looked up before anything is kept, so a short row builds nothing.
    CrsID = column(rec, QStringLiteral("CourseID")).toLongLong();
    CrsName = column(rec, QStringLiteral("Name")).toString();
    // Slot i reads the columns with suffix i+1, so slot 0 reads TeeColor1, TeeRating1 and so on.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        // The colour stays the stored text; it is only turned into a colour when drawn.
        teeColors[i] = column(rec, QStringLiteral("TeeColor") + n).toString();
        teeRatings[i] = column(rec, QStringLiteral("TeeRating") + n).toDouble();
        teeSlopes[i] = column(rec, QStringLiteral("TeeSlope") + n).toLongLong();
        teePars[i] = column(rec, QStringLiteral("TeePars") + n).toString();
        teeRanks[i] = column(rec, QStringLiteral("TeeRanks") + n).toString();
    }
}

myCourse::myCourse(const CourseRecord &rec) : CrsID(rec.id), CrsName(rec.name)
{
    for (int i = 0; i < 5; ++i) {
        // ratingValue() and slopeValue() turn the record's stored texts into the numeric fields.
        const CourseTeeRecord &t = rec.tees[size_t(i)];
        teeColors[i] = t.color;
        teeRatings[i] = t.ratingValue();
        teeSlopes[i] = t.slopeValue();
        teePars[i] = t.pars;
        teeRanks[i] = t.ranks;
    }
}

qint64 myCourse::getParTotal(qint64 tee) const
{
    // A tee outside 0..4 has a total of 0.
    if (tee < 0 || tee > 4)
        return 0;
    qint64 total = 0;
    // Splitting an empty text gives one empty part, so a tee without pars adds whatever gItemValue
    // gives for "".
    for (const QString &part : teePars[tee].split(u','))
        total = Globals2::gWholeNumber(static_cast<double>(total) + Globals2::gItemValue(part));
    return total;
}

QList<qint64> myCourse::getRanksAsIntArray(qint64 tee) const
{
    // A negative index reads tee 0, but an index above 4 yields an empty list.
    if (tee < 0)
        tee = 0;
    QList<qint64> out;
    if (tee > 4)
        return out;
    // An empty rank text still gives a one-element list, holding LeadingNumber::whole("").
    const QStringList parts = teeRanks[tee].split(u',');
    out.reserve(parts.size());
    for (const QString &part : parts)
        out << LeadingNumber::whole(part);
    return out;
}

QString myCourse::getMostCommonTee(const QList<qint64> &tees) const
{
    // Indexes 1..5 are used and slot 0 stays 0. Tee numbers outside 1..5 are ignored.
    std::array<qint64, 6> counts{};
    for (qint64 t : tees)
        if (t >= 1 && t <= 5)
            ++counts[t];

    // The golfers' tees decide; only when several tees are equally common and the course's
    // rank texts are all alike (so any tee heads the card the same way) does tee 1 win outright.
    bool allRanksEqual = true;
    for (int i = 1; i < 5 && allRanksEqual; ++i)
        allRanksEqual = teeRanks[0] == teeRanks[i];

    // The strict > keeps the lower tee on a tie. With tee 2 and tee 4 both counted 3 times, best
    // is 2. An empty list leaves every count at 0, so the result is "1".
    int best = 1;
    for (int k = 2; k <= 5; ++k)
        if (counts[k] > counts[best])
            best = k;
    if (allRanksEqual) {
        // Counting the tees equal to the best: with all ranks alike and tee 2 and tee 4 both at 3,
        // there are 2 ties, so "1" is returned instead of "2".
        int ties = 0;
        for (int k = 1; k <= 5; ++k)
            if (counts[k] == counts[best])
                ++ties;
        if (ties > 1)
            return QStringLiteral("1");
    }
    return QString::number(best);
}

bool myCourse::verifyCrsData() const
{
    // Pars and ranks must belong to the same tee. Pars on tee 1 with ranks only on tee 2 gives
    // false.
    for (int i = 0; i < 5; ++i)
        if (!teePars[i].isEmpty() && !teeRanks[i].isEmpty())
            return true;
    return false;
}

bool myCourse::isUsablePars(const QString &pars)
{
    // "0" is treated the same as empty, as a tee without pars.
    return !pars.isEmpty() && pars != QStringLiteral("0");
}

bool myCourse::isTeeUsable(int slot) const
{
    // The slopes are copied into a QList in slot order 0..4 for the shared rule.
    return CourseHandicap::isUsable(QList<qint64>(teeSlopes.begin(), teeSlopes.end()), teesWithPars(), slot);
}

std::array<bool, 5> myCourse::teesWithPars() const
{
    std::array<bool, 5> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = isUsablePars(teePars[i]);
    return out;
}

bool myCourse::isTeeColorEmpty(int tee) const
{
    // An index outside 0..4 counts as an empty slot.
    return tee < 0 || tee > 4 || isEmptyColorSlot(teeColors[tee]);
}

QString myCourse::teeColorText(int tee) const
{
    return (tee < 0 || tee > 4) ? QString() : colorSlotToText(teeColors[tee]);
}

QColor myCourse::teeColor(int tee) const
{
    return (tee < 0 || tee > 4) ? QColor() : colorSlotToColor(teeColors[tee]);
}

QColor myCourse::teeColorForPrint(int tee) const
{
    const QColor c = teeColor(tee);
    return c.isValid() ? c : QColor(Qt::white);
}

bool myCourse::isEmptyColorSlot(const QVariant &slot)
{
    // A QColor slot is never empty, even when the colour itself is invalid.
    if (!slot.isValid() || slot.isNull())
        return true;
    if (slot.typeId() == QMetaType::QColor)
        return false;
    return slot.toString().isEmpty();
}

QString myCourse::colorSlotToText(const QVariant &slot)
{
    if (!slot.isValid() || slot.isNull())
        return QString();
    if (slot.typeId() == QMetaType::QColor)
        return colorToText(slot.value<QColor>());
    return slot.toString();
}

QColor myCourse::colorSlotToColor(const QVariant &slot)
{
    if (!slot.isValid() || slot.isNull())
        return QColor();
    if (slot.typeId() == QMetaType::QColor)
        return slot.value<QColor>();
    return colorFromText(slot.toString());
}

QColor myCourse::colorFromText(const QString &text)
{
    const QString t = text.trimmed();
    QStringView hex;
    // Three forms are accepted: "#" plus 6 digits, "&h" plus 6 digits, or "&h00" plus 6 digits,
    // with the prefix in either case. For example, "&h001A2B3C" and "#1A2B3C" both leave the
    // digits 1A2B3C.
    if (t.size() == 7 && t.startsWith(u'#'))
        hex = QStringView(t).mid(1);
    else if (t.size() == 8 && t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        hex = QStringView(t).mid(2);
    else if (t.size() == 10 && t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive)
             && t.mid(2, 2) == QLatin1String("00"))
        hex = QStringView(t).mid(4);
    // The digit check refuses signs and blanks that toUInt could otherwise let through.
    if (hex.size() != 6 || !isHexDigits(hex))
        return QColor();
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    // The alpha byte is forced to FF, so the colour is always opaque: digits 1A2B3C give
    // 0xFF1A2B3C.
    return ok ? QColor::fromRgb(QRgb(0xFF000000u | rgb)) : QColor();
}

QString myCourse::colorToText(const QColor &c)
{
    // An invalid colour gives an empty text, which reads back as an empty slot.
    return c.isValid() ? c.name(QColor::HexRgb) : QString();
}
