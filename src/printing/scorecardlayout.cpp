/*
 * Draws score cards as PrintSheet items, two groups per page. PrintGamesSC places each group's
 * card in the top or bottom slot. drawCard writes the header, one block per golfer (name, tee box,
 * tee and handicap, three headed rows), then the hole grid with the pars of the group's most
 * common tee. When the second row is headed Net, drawGetStrokeDot marks the holes where the golfer
 * gets strokes, using the hole ranks of that golfer's tee. groupWithoutPars lets the caller refuse
 * the print before any card is drawn.
 */
#include "printing/scorecardlayout.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "scorecard/roundcalc.h"
#include "support/leadingnumber.h"

#include <cmath>

namespace {

// The course's per-tee text for tee number 1 to 5; empty for any other number.
QString teeText(const std::array<QString, 5> &texts, int tee)
{
    // Tee numbers count from 1. Any number outside 1-5 gives empty text instead of indexing past
    // the array.
    return (tee >= 1 && tee <= 5) ? texts[size_t(tee - 1)] : QString();
}

// Card texts are black, in the default font narrowed a little, so that "out" and two-digit
// hole numbers stay inside their 18-point columns whatever the default font's width.
void put(PrintSheet &sheet, int x, int y, const QString &text, int size = ScoreCardLayout::kTextSize)
{
    sheet.addText(x, y, text, size, ScoreCardLayout::black(), false, ScoreCardLayout::kTextStretch);
}

int leadingWhole(const QString &text)
{
    return Globals2::gToInt(LeadingNumber::whole(text));
}

} // namespace

const QColor &ScoreCardLayout::black()
{
    // Function-local statics are built once on first use and returned by reference.
    static const QColor c(0, 0, 0);
    return c;
}

const QColor &ScoreCardLayout::grey()
{
    static const QColor c(0x9A, 0x9A, 0x9A);
    return c;
}

// Centres the card across the printable width.
int ScoreCardLayout::cardLeft(const PrintPageValues &page) { return (page.width - kCardWidth) / 2; }

int ScoreCardLayout::cardTop(int slot, const PrintPageValues &page)
{
    // Slot 0 sits kFirstCardTop below the printable top. Slot 1 starts kInch below half the page
    // height, whatever the first card's height.
    return slot == 0 ? page.printTop + kFirstCardTop : kInch + page.height / 2;
}

QList<PrintSheet> ScoreCardLayout::PrintGamesSC(const PrintedEvent &event, const myCourse &course,
                                                const CardGames &games, const PrintPageValues &page)
{
    QList<PrintSheet> sheets;
    const int left = cardLeft(page);
    for (int i = 0; i < event.groups.size(); ++i) {
        // Even-indexed groups open a new sheet in slot 0 and odd ones join it in slot 1. For
        // example, 5 groups give 3 sheets, the last holding one card.
        const int slot = i % 2;
        if (slot == 0)
            sheets << PrintSheet();   // a page begins only for a card that goes on it
        drawCard(sheets.last(), left, cardTop(slot, page), event.groupNumber(i), event.groups.at(i), course, event.date,
                 event.time, games);
    }
    return sheets;
}

void ScoreCardLayout::drawCard(PrintSheet &sheet, int left, int top, int groupNumber, const GolferInfo &group,
                               const myCourse &course, const QString &date, const QString &time,
                               const CardGames &games)
{
    const int L = left;
    const int T = top;
    // Row headings and the hole grid start kInch right of the card's left edge; the column to
    // their left holds the golfer's name and tee box.
    const int headLeft = L + kInch;
    const int right = L + kCardWidth;

    put(sheet, L, T, course.CrsName + QStringLiteral(" - ") + date + QStringLiteral(" - ") + time);
    put(sheet, L, T + 16, QStringLiteral("Group #") + QString::number(groupNumber));

    for (int j = 0; j < group.count(); ++j) {
        // Each golfer's block starts 52 below the card top and is kGolferBlock tall, so golfer 2
        // (j = 2) starts at T + 52 + 2 * kGolferBlock.
        const int Y = T + 52 + kGolferBlock * j;
        const int tee = group.mTees.value(j);
        const QString hcpText = group.mCrsHdcp.value(j);
        sheet.addLine(L, Y, right, Y, black());
        put(sheet, L + 4, Y + 24, truncatePlayerName(group.mNames.value(j)));

        // An unset colour reads as black: both get an outline, any other colour a filled box.
        const QColor teeColor = course.teeColor(tee - 1);
        if (!teeColor.isValid() || teeColor.rgb() == black().rgb())
            sheet.addBox(L, Y + 26, kTeeBoxWidth, kTeeBoxHeight, black(), false);
        else
            sheet.addBox(L, Y + 26, kTeeBoxWidth, kTeeBoxHeight, teeColor, true);
        put(sheet, L + 4, Y + 40, QStringLiteral("T:") + QString::number(tee) + QStringLiteral("  H:") + hcpText);

        const QString headings[3] = {QStringLiteral("Score"), games.secondRow, games.thirdRow};
        for (int r = 1; r <= 3; ++r) {
            // Rows 1-3 sit kRowHeight apart below the block's top line. Each gets its heading text
            // and a grey rule at the same y.
            const int y = Y + kRowHeight * r;
            put(sheet, headLeft + 2, y, headings[r - 1]);
            sheet.addLine(headLeft, y, right, y, grey());
            // The stroke dots are drawn once per golfer, during the second row's pass.
            if (r == 2 && games.marksStrokes())
                drawGetStrokeDot(sheet, Y + 32, leadingWhole(hcpText), tee, L, course);
        }
    }
    // Closes the last golfer's block. With no golfers this line lies at T + 52.
    const int yEnd = T + 52 + kGolferBlock * int(group.count());
    sheet.addLine(L, yEnd, right, yEnd, black());

    // Pars come from the group's most common tee, the same tee groupWithoutPars checked, not from
    // each golfer's own tee.
    const QStringList pars = RoundCalc::splitList(teeText(course.teePars, group.mostCommTee));
    put(sheet, headLeft, T + 31, QStringLiteral("Hole:"));
    put(sheet, headLeft, T + 46, QStringLiteral("Par:"));
    // The vertical grid lines run longer when a Team Score line is wanted.
    const int gridBottom = T + 18 + (games.teamLine ? kGridHeightWithTeam : kGridHeight);
    for (int k = 0; k < kColumnLines; ++k) {
        const int x = headLeft + kHeadingWidth + kHoleWidth * k;
        sheet.addLine(x, T + 18, x, gridBottom, black());
        put(sheet, x + 2, T + 31, getTxtVal(k));
        if (RoundCalc::isHoleColumn(k))
            put(sheet, x + 4, T + 46, pars.value(k < RoundCalc::kOutCol ? k : k - 1));
    }
    if (games.teamLine)
        put(sheet, L + 6, T + 260, QStringLiteral("Team Score"));
}

void ScoreCardLayout::drawGetStrokeDot(PrintSheet &sheet, int rowY, int hcp, int tee, int left,
                                       const myCourse &course)
{
    const QStringList ranks = RoundCalc::splitList(teeText(course.teeRanks, tee));
    // Dots start 38 right of the heading column's left edge, the same left + kInch used for the
    // grid.
    int x = left + kInch + 38;
    for (int hole = 1; hole <= 18; ++hole) {
        // Strokes are counted per hole from the golfer's handicap and that hole's rank on the
        // golfer's own tee. One stroke gives one dot, two or more give two dots 3 apart.
        const int strokes = RoundCalc::strokesReceived(hcp, leadingWhole(ranks.value(hole - 1)));
        if (strokes >= 1)
            put(sheet, x, rowY - 2, QStringLiteral("."), kDotSize);
        if (strokes >= 2)
            put(sheet, x + 3, rowY - 2, QStringLiteral("."), kDotSize);
        // After hole 9 the step is doubled to pass the out column. Hole 10's dots then land in
        // hole 10's column.
        x += hole == 9 ? 2 * kHoleWidth : kHoleWidth;   // the out column has no dots
    }
}

QString ScoreCardLayout::getTxtVal(int column)
{
    // The printed card has the score card's columns up to "tot"; the line after it is the border.
    return column <= RoundCalc::kTotCol ? RoundCalc::columnHeading(column) : QString();
}

QString ScoreCardLayout::truncatePlayerName(const QString &name)
{
    const qsizetype blank = name.indexOf(u' ');
    // A single word longer than 8 characters is cut to 8 plus "...", as in "Christopher" to
    // "Christop...". Otherwise the first word shrinks to its initial, and the rest, taken from the
    // blank on, is cut to 8 characters plus "...".
    if (blank < 0)
        return name.size() > 8 ? name.left(8) + QStringLiteral("...") : name;
    const QString initial = name.left(blank).left(1);
    QString rest = name.mid(blank);   // from the blank on
    if (rest.size() > 8)
        rest = rest.left(8) + QStringLiteral("...");
    return initial + QStringLiteral(" ") + rest;
}

int ScoreCardLayout::groupWithoutPars(const QList<GolferInfo> &groups, const myCourse &course)
{
    // Answers the 1-based number of the first group whose most common tee lists fewer than 18
    // pars, or 0 when every group has them.
    for (int i = 0; i < groups.size(); ++i)
        if (RoundCalc::splitList(teeText(course.teePars, groups.at(i).mostCommTee)).size() < 18)
            return i + 1;
    return 0;
}

QString ScoreCardLayout::parsMessage() { return QStringLiteral("Course Pars are not correctly set."); }
