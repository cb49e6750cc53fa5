/*
 * Turns an event's score records into statistic entries. compute first builds a Card for every
 * record, with gross or net values by the useNet flag. It then hands the cards to the one find
 * function the statistic index selects. Pars reach the par and Stableford statistics only through
 * the per-golfer ParsOf callback, and only Stableford reads the points scale. Every sum goes
 * through Globals2::gAddWhole.
 */
#include "results/eventstats.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "support/leadingnumber.h"

#include <cmath>

namespace EventStats {

namespace {

// The whole number a list field begins with (cut toward zero); 0 when it begins with none.
qint64 fieldValue(const QString &field) { return LeadingNumber::whole(field); }

// Splits a list text on ","; an empty text has no fields.
QStringList fields(const QString &text) { return text.isEmpty() ? QStringList() : text.split(u','); }

} // namespace

// Built once on first call; the item index equals the Stat value, so the list holds kStatCount
// items.
const QStringList &statNames()
{
    static const QStringList names{
        QStringLiteral("Select Stat"),       QStringLiteral("Low Score"),
        QStringLiteral("Low Front 9"),       QStringLiteral("Low Back 9"),
        QStringLiteral("Low Total Par 3's"), QStringLiteral("Low Total Par 4's"),
        QStringLiteral("Low Total Par 5's"), QStringLiteral("Skins"),
        QStringLiteral("Stableford Results"),
    };
    return names;
}

// False for SelectStat, Skins and any index outside 1 to 8.
bool isSorted(int stat) { return stat >= LowScore && stat <= Stableford && stat != Skins; }

bool Card::anyPlayed(int first, int last) const
{
    // The range is clamped to holes 0 to 17; for example, anyPlayed(9, 40) checks 9 to 17, and a
    // first past last gives false.
    for (int i = qMax(first, 0); i <= qMin(last, kHoles - 1); ++i)
        if (played[size_t(i)])
            return true;
    return false;
}

Card makeCard(const RoundRecord &record, bool useNet)
{
    Card card;
    card.golferID = record.golferID;
    const QStringList gross = fields(record.grossScores);
    for (int i = 0; i < kHoles; ++i) {
        // Holes beyond the card's fields read as empty; a 9-field card has holes 10 to 18
        // unplayed.
        const QString field = i < gross.size() ? gross.at(i) : QString();
        const qint64 v = fieldValue(field);
        // A zero, negative or non-numeric field leaves the hole unplayed, though its value is
        // still stored.
        card.played[size_t(i)] = v > 0;
        card.value[size_t(i)] = v;
        // The "X" reads as 0, so the hole is unplayed as well as marking the card nine-hole; case
        // and spaces are ignored.
        if (i >= 9 && field.trimmed().compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0)
            card.nineHole = true;
    }
    if (!useNet)
        return card;
    // Net scores exist for the played holes only, in hole order.
    const QStringList net = fields(record.netScores);
    // next walks the net fields over played holes only. For example, gross "4,,5" with net "3,4"
    // gives hole 1 net 3 and hole 3 net 4.
    qsizetype next = 0;
    for (int i = 0; i < kHoles; ++i) {
        if (!card.played[size_t(i)])
            continue;
        if (next < net.size()) {
            card.value[size_t(i)] = fieldValue(net.at(next++));
        } else {
            // A played hole left without a net field drops out; an empty net text drops every
            // hole.
            card.played[size_t(i)] = false;
            card.value[size_t(i)] = 0;
        }
    }
    return card;
}

QList<Card> makeCards(const QList<RoundRecord> &records, bool useNet)
{
    QList<Card> out;
    out.reserve(records.size());
    for (const RoundRecord &r : records)
        out << makeCard(r, useNet);
    return out;
}

QList<int> parList(const QString &parsText)
{
    QList<int> out;
    for (const QString &f : fields(parsText))
        out << Globals2::gToInt(fieldValue(f));
    return out;
}

QList<int> parsOfTee(const std::array<QString, 5> &teePars, const QString &teeNumber)
{
    bool ok = false;
    // "0", "", "6" or text that is not a number all give an empty list.
    const int tee = teeNumber.trimmed().toInt(&ok);
    if (!ok || tee < 1 || tee > 5 || !myCourse::isUsablePars(teePars[size_t(tee - 1)]))
        return {};
    return parList(teePars[size_t(tee - 1)]);
}

QString entry(qint64 golferID, qint64 value, int hole)
{
    QString out = QString::number(golferID) + u',' + QString::number(value) + u',';
    if (hole > 0)
        out += u'#' + QString::number(hole);
    return out;
}

QStringList findScoresByRange(const QList<Card> &cards, int first, int last)
{
    QStringList out;
    // Only a range starting at hole 10 skips nine-hole cards, so Low Score and Low Front 9 still
    // read them.
    const bool backNine = first >= 9;
    for (const Card &c : cards) {
        if (!c.anyPlayed(first, last) || (backNine && c.nineHole))
            continue;
        qint64 sum = 0;
        for (int i = qMax(first, 0); i <= qMin(last, kHoles - 1); ++i)
            if (c.played[size_t(i)])
                sum = Globals2::gAddWhole(sum, c.value[size_t(i)]);
        out << entry(c.golferID, sum);
    }
    return out;
}

QStringList findScores(const QList<Card> &cards) { return findScoresByRange(cards, 0, kHoles - 1); }

QStringList findScoresByPar(const QList<Card> &cards, int par, const ParsOf &parsOf)
{
    QStringList out;
    for (const Card &c : cards) {
        // Without a callback the pars are empty, no hole matches and the card gives no entry.
        const QList<int> pars = parsOf ? parsOf(c.golferID) : QList<int>();
        bool any = false;
        qint64 sum = 0;
        // A par list shorter than 18 leaves the later holes out of the sum.
        for (int i = 0; i < kHoles && i < pars.size(); ++i) {
            if (c.played[size_t(i)] && pars.at(i) == par) {
                any = true;
                sum = Globals2::gAddWhole(sum, c.value[size_t(i)]);
            }
        }
        if (any)
            out << entry(c.golferID, sum);
    }
    return out;
}

QStringList findSkins(const QList<Card> &cards)
{
    // Cards with no single winner on any hole give an empty list, not "No Skins".
    if (cards.isEmpty())
        return {QString::fromLatin1(kNoSkins)};
    QStringList out;
    for (int i = 0; i < kHoles; ++i) {
        // Starting low at 12 means only a score below 12 can lead the hole.
        qint64 low = kSkinsLimit;
        const Card *leader = nullptr;
        for (const Card &c : cards) {
            if (!c.played[size_t(i)])
                continue;
            const qint64 v = c.value[size_t(i)];
            if (v < low) {
                low = v;
                leader = &c;
            } else if (v == low) {
                // A tie clears the leader but keeps low, so only a strictly lower later score can
                // take the hole. For scores 4, 4, 3 the 3 wins; for 4, 4, 5 no one does.
                leader = nullptr;
            }
        }
        if (leader)
            out << entry(leader->golferID, low, i + 1);
    }
    return out;
}

QStringList findStablefordPts(const QList<Card> &cards, const QString &scale, const ParsOf &parsOf)
{
    const QStringList elements = scale.split(u',');
    std::array<double, 6> points{};
    // Positions missing from the scale score 0; parts past the sixth are ignored.
    for (int k = 0; k < 6 && k < elements.size(); ++k)
        points[size_t(k)] = Globals2::gItemValue(elements.at(k));
    QStringList out;
    for (const Card &c : cards) {
        const QList<int> pars = parsOf ? parsOf(c.golferID) : QList<int>();
        if (pars.isEmpty())
            continue;   // no tee with pars: nothing to score against
        qint64 total = 0;
        for (int i = 0; i < kHoles && i < pars.size(); ++i) {
            // A hole with par 0 earns nothing.
            if (!c.played[size_t(i)] || pars.at(i) <= 0)
                continue;
            // The index is score - par + 3. A birdie 3 on a par 4 gives 2; a 7 on a par 4 gives 6,
            // which earns nothing.
            const qint64 index = Globals2::gAddWhole(c.value[size_t(i)], 3 - qint64(pars.at(i)));
            if (index >= 0 && index <= 5)
                total = Globals2::gWholeNumber(double(total) + points[size_t(index)]);
        }
        // A card with pars but no played hole is listed with 0.
        out << entry(c.golferID, total);
    }
    return out;
}

QStringList compute(int stat, const QList<RoundRecord> &records, bool useNet, const ParsOf &parsOf,
                    const QString &scale)
{
    // Cards are built even for an index that matches no statistic.
    const QList<Card> cards = makeCards(records, useNet);
    switch (stat) {
    case LowScore:
        return findScores(cards);
    case LowFront9:
        return findScoresByRange(cards, 0, 8);
    case LowBack9:
        return findScoresByRange(cards, 9, 17);
    case LowPar3:
        return findScoresByPar(cards, 3, parsOf);
    case LowPar4:
        return findScoresByPar(cards, 4, parsOf);
    case LowPar5:
        return findScoresByPar(cards, 5, parsOf);
    case Skins:
        return findSkins(cards);
    case Stableford:
        return findStablefordPts(cards, scale, parsOf);
    default:
        return {};
    }
}

} // namespace EventStats
