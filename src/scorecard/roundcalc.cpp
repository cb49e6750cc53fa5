/*
 * Turns one player's row of a score-card grid into the values stored for the round: the gross and
 * net hole lists, strokes by par type, the score distribution, an ESC-adjusted gross with its
 * weekly differential, the partners and the money. Pars, hole ranks, ratings and slopes come from
 * the course, chosen by a tee number from 1 to 5. Problems are returned as flags or Notice pairs
 * rather than shown, and roundRecord collects them for the card. sameEntries compares two sheets
 * to decide whether anything the card stores has changed.
 */
#include "scorecard/roundcalc.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "results/money.h"
#include "support/leadingnumber.h"

#include <QLocale>
#include <array>
#include <cmath>

using Globals2::gItemValue;

namespace {

// Short rows are allowed: a missing column reads as an empty string.
QString cellAt(const QStringList &row, int column) { return column < row.size() ? row.at(column) : QString(); }

// Each partial sum is passed through gWholeNumber before the next cell is added.
int truncatingSum(const QStringList &row, int first, int last)
{
    qint64 total = 0;
    for (int c = first; c <= last; ++c)
        total = Globals2::gWholeNumber(static_cast<double>(total) + gItemValue(cellAt(row, c)));
    return Globals2::gToInt(total);
}

// The pars and gross fields of one player's tee, or why there are none.
enum class ParsState { Ok, Failed, BadCount };

ParsState teeParsAndGross(const myCourse *course, const QString &tee, const QString &gross, QStringList *pars,
                          QStringList *holes)
{
    // The tee text "2" gives index 1; only tees 1 to 5 have course data.
    const int t = RoundCalc::teeNumber(tee) - 1;
    if (!course || t < 0 || t > 4)
        return ParsState::Failed;
    *pars = RoundCalc::splitList(course->teePars[t]);
    *holes = RoundCalc::splitList(gross);
    // Both lists must have exactly 18 entries, so a short gross list or a nine-hole par list gives
    // BadCount.
    if (pars->size() != 18 || holes->size() != 18)
        return ParsState::BadCount;
    return ParsState::Ok;
}

} // namespace

// ---- grid positions and sums -----------------------------------------------------------------

int RoundCalc::CalcFrontNine(const QStringList &row) { return truncatingSum(row, 0, 8); }

// Column 9 is skipped, since it sits between the two nines.
int RoundCalc::CalcBackNine(const QStringList &row) { return truncatingSum(row, 10, 18); }

QString RoundCalc::columnHeading(int column)
{
    // Hole columns before kOutCol are numbered one higher than their index and those after it keep
    // their index: with kOutCol at 9, column 0 is "1" and column 10 is "10".
    if (isHoleColumn(column))
        return QString::number(column < kOutCol ? column + 1 : column);
    switch (column) {
    case kOutCol:
        return QStringLiteral("out");
    case kInCol:
        return QStringLiteral("in");
    case kTotCol:
        return QStringLiteral("tot");
    case kNetCol:
        return QStringLiteral("net");
    case kMoneyCol:
        return QStringLiteral("$$");
    default:
        return QString();
    }
}

QStringList RoundCalc::holeCells(const QStringList &row)
{
    QStringList out;
    out.reserve(18);
    for (int h = 1; h <= 18; ++h)
        out << cellAt(row, holeColumn(h));
    return out;
}

QStringList RoundCalc::splitList(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(u',');
}

QString RoundCalc::getNetScoresTotal(const QStringList &netItems)
{
    return QString::number(Globals2::gParseTotalsOfArray(netItems));
}

// ---- one player's round ----------------------------------------------------------------------

int RoundCalc::strokesReceived(int courseHdcp, qint64 rank)
{
    // A hole with no rank gets no strokes.
    if (rank < 1)
        return 0;
    int strokes = 0;
    int c = courseHdcp;
    if (c > 18) {
        strokes = 1;
        c -= 18;
    }
    // With a course handicap of 22, the player gets 1 stroke everywhere and a second on ranks 1 to
    // 4, so rank 3 gives 2 and rank 5 gives 1. A handicap of 10 gives 1 stroke only on ranks 1 to
    // 10. The result is never more than 2.
    if (rank <= c)
        ++strokes;
    return strokes;
}

QString RoundCalc::CalcGrossScores(const QStringList &row)
{
    const QStringList cells = holeCells(row);
    // An empty first hole means the card has no scores, and the empty result tells callers so.
    if (cells.first().isEmpty())
        return QString();
    QStringList fields;
    fields.reserve(18);
    for (const QString &cell : cells)
        fields << ((cell.isEmpty() || cell == QLatin1String("0")) ? QString() : cell);
    return fields.join(u',');
}

RoundCalc::NetResult RoundCalc::CalcNetScores(const QStringList &holes, int courseHdcp, const QList<qint64> &ranks)
{
    NetResult out;
    QStringList fields;
    for (int i = 0; i < holes.size(); ++i) {
        const qint64 g = LeadingNumber::whole(holes.at(i));
        // Holes without a positive score are left out, so the net list can be shorter than the
        // holes given.
        if (g <= 0)
            continue;
        const qint64 k = i < ranks.size() ? ranks.at(i) : 0;
        // One scored hole without a rank makes the whole result an empty list flagged ranksUnset.
        if (k < 1) {
            out.ranksUnset = true;
            return out;
        }
        fields << QString::number(g - strokesReceived(courseHdcp, k));
    }
    out.list = fields.join(u',');
    return out;
}

RoundCalc::Notice RoundCalc::ranksUnsetNotice()
{
    return {QStringLiteral("The course handicap rankings have not been correctly set."),
            QStringLiteral("Please set before calculating")};
}

int RoundCalc::escCap(int courseHdcp, double par)
{
    // Below 10 the cap is par plus 2 (6 on a par 4); from 10 it rises by one for each ten, up to
    // 10 at 40 and above.
    if (courseHdcp < 10)
        return Globals2::gToInt(Globals2::gWholeNumber(par + 2));
    if (courseHdcp < 20)
        return 7;
    if (courseHdcp < 30)
        return 8;
    if (courseHdcp < 40)
        return 9;
    return 10;
}

QStringList RoundCalc::adjustGrossByESC(const QStringList &holes, int courseHdcp, const QStringList &pars,
                                   const QList<qint64> &ranks, bool is9)
{
    QStringList out = holes;
    for (int i = 0; i < out.size(); ++i) {
        const double par = gItemValue(cellAt(pars, i));
        const int cap = escCap(courseHdcp, par);
        qint64 score = LeadingNumber::whole(out.at(i));
        // On a nine-hole card, unplayed holes stay at 0 rather than being filled in.
        if (score <= 0 && !is9) {
            // A hole the player did not finish counts as par plus the strokes received on it.
            const qint64 rank = i < ranks.size() ? ranks.at(i) : 0;
            score = Globals2::gAddWhole(Globals2::gWholeNumber(par), strokesReceived(courseHdcp, rank));
        }
        // Each hole is clamped between 0 and its cap, so a par 4 scored 9 with a course handicap
        // of 15 is stored as 7.
        out[i] = QString::number(qMax<qint64>(0, qMin<qint64>(score, cap)));
    }
    return out;
}

RoundCalc::DiffResult RoundCalc::CalcWeeklyDifferential(int adjustedTotal, double rating, qint64 slope, bool is9)
{
    DiffResult out;
    // A missing rating or slope gives teeUnset and an empty text, not a differential.
    if (!(rating > 0.0) || slope <= 0) {
        out.teeUnset = true;
        return out;
    }
    const double total = is9 ? 2.0 * adjustedTotal : double(adjustedTotal);
    // A nine-hole total is doubled first. For 85 on a 71.2 rating and slope 125: 13.8 × 113 / 125
    // = 12.4752, shown as "12.5".
    const double d = (total - rating) * 113.0 / double(slope);
    out.text = formatDifferential(d);
    return out;
}

QString RoundCalc::formatDifferential(double d)
{
    // One decimal, half-way values away from zero; a product within rounding noise of a
    // half-way value counts as that value (2.25 is 2.2499999... in binary).
    double scaled = d * 10.0;
    const double nearHalf = std::floor(scaled) + 0.5;
    if (std::fabs(scaled - nearHalf) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        scaled = nearHalf;
    const double rounded = std::round(scaled) / 10.0;
    QLocale en(QLocale::English, QLocale::UnitedStates);
    en.setNumberOptions(QLocale::OmitGroupSeparator);
    QString digits = en.toString(std::fabs(rounded), 'f', 1);
    // The integer part is padded to at least two digits: 5.3 becomes "05.3".
    while (digits.indexOf(u'.') < 2)
        digits.prepend(u'0');
    // The sign is added after padding: −2.25 becomes −22.5 when scaled, rounds away from zero to
    // −23, and is shown as "-02.3".
    return rounded < 0 ? QStringLiteral("-") + digits : digits;
}

RoundCalc::Notice RoundCalc::teeUnsetNotice()
{
    return {QStringLiteral("One of the course ratings or slopes is not set correctly."),
            QStringLiteral("Fix before calculating.")};
}

// ---- statistics columns ----------------------------------------------------------------------

RoundCalc::TextResult RoundCalc::CalcScoresByPar(const myCourse *course, const QString &tee, const QString &gross)
{
    TextResult out;
    QStringList pars, holes;
    switch (teeParsAndGross(course, tee, gross, &pars, &holes)) {
    case ParsState::Failed:
        // A missing course or a tee outside 1 to 5 stores "ERR", while a wrong hole count raises a
        // notice instead.
        out.text = QStringLiteral("ERR");
        return out;
    case ParsState::BadCount:
        out.courseInfoBad = true;
        return out;
    case ParsState::Ok:
        break;
    }
    std::array<qint64, 3> count{}, strokes{};
    for (int i = 0; i < 18; ++i) {
        const double g = gItemValue(holes.at(i));
        if (!(g > 0))
            continue;
        // Par "3" counts as kind 0 and par "4" as kind 1; every other par text, "5" included,
        // counts as kind 2.
        const int kind = pars.at(i) == QLatin1String("3") ? 0 : pars.at(i) == QLatin1String("4") ? 1 : 2;
        ++count[kind];
        strokes[kind] = Globals2::gWholeNumber(double(strokes[kind]) + g);
    }
    for (int k = 0; k < 3; ++k)
        out.text += QString::number(count[k]) + u'/' + QString::number(strokes[k]) + u',';
    return out;
}

RoundCalc::Notice RoundCalc::courseInfoNotice()
{
    return {QStringLiteral("There was an error in getting the course info."),
            QStringLiteral("Please correct this course info")};
}

QString RoundCalc::CalcScoreDist(const myCourse *course, const QString &tee, const QString &gross)
{
    QStringList pars, holes;
    if (teeParsAndGross(course, tee, gross, &pars, &holes) != ParsState::Ok)
        return QString();
    std::array<int, 7> counts{};
    for (int i = 0; i < 18; ++i) {
        const double g = gItemValue(holes.at(i));
        if (!(g > 0))
            continue;
        // Strokes measured from two under par: on a par 4, 3 falls in slot 1 and 4 in slot 2; 2 or
        // less falls in slot 0 and 8 or more in slot 6 after clamping.
        const qint64 d = Globals2::gWholeNumber(g - (gItemValue(pars.at(i)) - 2));
        ++counts[Globals2::gLimitValueRange(d, 0, 6)];
    }
    QStringList out;
    for (int c : counts)
        out << QString::number(c);
    return out.join(u',');
}

QString RoundCalc::CalcPartners(const QStringList &playerIDs, int row)
{
    QStringList others;
    for (int i = 0; i < playerIDs.size(); ++i)
        if (i != row)
            others << playerIDs.at(i);
    return others.join(u',');
}

// An empty money cell is reported as "0".
QString RoundCalc::CalcWinnings(const QString &cell) { return cell.isEmpty() ? QStringLiteral("0") : cell; }

QString RoundCalc::moneyText(double amount)
{
    QString text = QLocale::c().toString(amount, 'f', 2);
    if (text.contains(u'.')) {
        // Trailing zeros and a bare point are dropped: 12.50 gives "12.5", 25.00 gives "25", and
        // −0.001 gives "-0" before it is turned into "0".
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// ---- the row to store ------------------------------------------------------------------------

int RoundCalc::teeNumber(const QString &tee) { return static_cast<int>(LeadingNumber::whole(tee)); }

int RoundCalc::courseHdcp(const QString &cell) { return static_cast<int>(LeadingNumber::whole(cell)); }

QList<qint64> RoundCalc::teeRanks(const myCourse *course, int tee)
{
    // A missing course, a tee outside 1 to 5 or an empty rank text all give no ranks, which
    // CalcNetScores reports as ranksUnset.
    if (!course || tee < 1 || tee > 5)
        return {};
    if (course->teeRanks[tee - 1].isEmpty())
        return {};
    return course->getRanksAsIntArray(tee - 1);
}

QString RoundCalc::rowNetTotal(const CardSheet &sheet, int row, QList<Notice> *notices)
{
    const QString gross = CalcGrossScores(sheet.rows.value(row));
    const NetResult net = CalcNetScores(splitList(gross), courseHdcp(sheet.hdcps.value(row)),
                                  teeRanks(sheet.course, teeNumber(sheet.tees.value(row))));
    // notices may be null; the total is still returned.
    if (net.ranksUnset && notices)
        notices->append(ranksUnsetNotice());
    return QString::number(Globals2::gParseTotsOfCSVArray(net.list));
}

RoundCalc::RowResult RoundCalc::roundRecord(const CardSheet &sheet, int row)
{
    RowResult out;
    const QStringList cells = sheet.rows.value(row);
    RoundRecord &rec = out.record;
    rec.golferID = LeadingNumber::whole(sheet.playerIDs.value(row));
    rec.courseID = sheet.courseID;
    rec.eventID = sheet.eventID;
    rec.groupID = sheet.groupID;
    rec.dateOfRound = sheet.evDate;
    rec.grossScores = CalcGrossScores(cells);
    // The card refuses to save a malformed amount; what reaches here is an amount or empty.
    rec.weeklyWinnings = Money::parse(cellAt(cells, kMoneyCol)).value_or(Money()).toDouble();
    out.hasScores = !rec.grossScores.isEmpty();
    // Without scores only the ids, date and money are filled, and partners stay empty.
    if (!out.hasScores)
        return out;

    const QString tee = sheet.tees.value(row);
    // A round that does not count toward the handicap gets no net, par, distribution or
    // differential values, but still records partners.
    if (!sheet.noCountTowardHdcp) {
        const int c = courseHdcp(sheet.hdcps.value(row));
        const int t = teeNumber(tee);
        const QList<qint64> ranks = teeRanks(sheet.course, t);
        const QStringList holes = splitList(rec.grossScores);

        const NetResult net = CalcNetScores(holes, c, ranks);
        if (net.ranksUnset)
            out.notices << ranksUnsetNotice();
        rec.netScores = net.list;

        const TextResult byPar = CalcScoresByPar(sheet.course, tee, rec.grossScores);
        if (byPar.courseInfoBad)
            out.notices << courseInfoNotice();
        rec.scoresByPar = byPar.text;
        rec.scoreDist = CalcScoreDist(sheet.course, tee, rec.grossScores);

        // The ESC pars come from the sheet's own pars row, not from the course tee pars used
        // above.
        const QStringList adjusted = adjustGrossByESC(holes, c, holeCells(sheet.parsRow), ranks, sheet.is9);
        // With no course or an unknown tee, rating and slope are passed as 0, which produces the
        // tee notice.
        const bool teeKnown = sheet.course && t >= 1 && t <= 5;
        const DiffResult diff = CalcWeeklyDifferential(Globals2::gParseTotalsOfArray(adjusted),
                                             teeKnown ? sheet.course->teeRatings[t - 1] : 0.0,
                                             teeKnown ? sheet.course->teeSlopes[t - 1] : 0, sheet.is9);
        if (diff.teeUnset)
            out.notices << teeUnsetNotice();
        rec.weeklyHdcps = diff.text;
    }
    rec.partners = CalcPartners(sheet.playerIDs, row);
    return out;
}

bool RoundCalc::sameEntries(const CardSheet &a, const CardSheet &b)
{
    if (a.rows.size() != b.rows.size())
        return false;
    auto entries = [](const QStringList &row) {
        QStringList holes = holeCells(row);
        for (QString &h : holes)
            if (h == QLatin1String("0"))
                h.clear();
        return holes;
    };
    bool anyScore = false;
    for (qsizetype r = 0; r < a.rows.size(); ++r) {
        const QStringList &ra = a.rows.at(r), &rb = b.rows.at(r);
        // An empty hole and "0" count as the same entry, and money is compared as parsed by
        // Money::parse rather than as text.
        if (entries(ra) != entries(rb)
            || Money::parse(cellAt(ra, kMoneyCol)) != Money::parse(cellAt(rb, kMoneyCol)))
            return false;
        anyScore = anyScore || !CalcGrossScores(rb).isEmpty();
    }
    // The handicap flag only matters when some row of b has scores.
    return a.noCountTowardHdcp == b.noCountTowardHdcp || !anyScore;
}
