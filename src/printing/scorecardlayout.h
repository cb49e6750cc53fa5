#pragma once
// The printed score cards of an event: one card per group, two cards to a page. Pure page
// arithmetic, no printer: the sheets are drawn by ListPrintLayout::render, so one unit is one
// point (72 per inch), measured from the top-left corner of the printable area; the y of a text
// is its baseline.
//
// A card (left edge L, top T; 486 wide):
//   T        course name - date - time          T + 16   "Group #n"
//   T + 18   the 22 column lines begin (holes 1-9, out, 10-18, in, tot, right border), 18 apart
//            from L + 108; they end at T + 244, or T + 262 with the "Team Score" line
//   T + 31   "Hole:" at L + 72 and the column labels   T + 46   "Par:" and the pars
//   Y = T + 52 + 48 j   black line above golfer j; the short name at (L + 4, Y + 24), the tee box
//            at (L, Y + 26) 24 x 18, "T:<tee>  H:<handicap>" at (L + 4, Y + 40); three rows with
//            grey lines at Y + 16, Y + 32, Y + 48, headed "Score", the second and the third game
//   closing black line under the last golfer; "Team Score" at (L + 6, T + 260) when chosen
// When the second row is headed "Net", each hole's box in that row gets one dot per stroke the
// golfer receives on it, by the score card's own rule (RoundCalc::strokesReceived) over the ranks
// of the golfer's own tee; the pars are those of the group's most common tee.
//
// L centres the card in the printable width. The top card of a page stands at printTop + 48,
// the bottom card at 72 + half the printable height. A page is begun only for a card that goes
// on it: an even number of cards ends without a blank page.

#include "printing/printedevent.h"
#include "ui/listprintlayout.h"

#include <QColor>
#include <QList>
#include <QString>

class myCourse;

class ScoreCardLayout
{
public:
    static constexpr int kCardWidth = 486;
    static constexpr int kFirstCardTop = 48;   // below the printable area's top offset
    static constexpr int kRowHeight = 16;
    static constexpr int kGolferBlock = 48;
    static constexpr int kHoleWidth = 18;
    static constexpr int kHeadingWidth = 36;
    static constexpr int kColumnLines = 22;
    static constexpr int kGridHeight = 226;
    static constexpr int kGridHeightWithTeam = 244;
    static constexpr int kTeeBoxWidth = 24;
    static constexpr int kTeeBoxHeight = 18;
    static constexpr int kTextSize = 11;
    static constexpr int kDotSize = 13;
    static constexpr int kTextStretch = 85;   // per cent of the default font's width
    // One inch: the width of the name column, and how far below the page's middle the bottom
    // card begins.
    static constexpr int kInch = 72;
    static const QColor &black();
    static const QColor &grey();   // the row lines, 9A9A9A

    // The sheets of one copy: one card per group of `event`, two to a page. No groups, no sheets.
    static QList<PrintSheet> PrintGamesSC(const PrintedEvent &event, const myCourse &course,
                                          const CardGames &games, const PrintPageValues &page);

    // One card with its left edge at `left` and its top at `top`; `groupNumber` counts from 1.
    static void drawCard(PrintSheet &sheet, int left, int top, int groupNumber, const GolferInfo &group,
                         const myCourse &course, const QString &date, const QString &time,
                         const CardGames &games);

    // The stroke dots of one golfer: `rowY` is the line of the golfer's second row, `hcp` the
    // course handicap, `tee` the golfer's tee number 1 to 5, `left` the card's left edge.
    static void drawGetStrokeDot(PrintSheet &sheet, int rowY, int hcp, int tee, int left,
                                 const myCourse &course);

    // The label of column line 0 to 21: "1".."9", "out", "10".."18", "in", "tot", "" (border).
    static QString getTxtVal(int column);

    // The short name on a card: the initial, two blanks and the last name, a last name of more
    // than seven letters cut to seven and "...": "Ann Lee" -> "A  Lee",
    // "Bo Whittingham" -> "B  Whittin...". A name without a blank is printed as it stands, cut to
    // eight characters and "..." when longer.
    static QString truncatePlayerName(const QString &name);

    // Where the card of slot 0 (top) or 1 (bottom) of a page begins, and its left edge.
    static int cardTop(int slot, const PrintPageValues &page);
    static int cardLeft(const PrintPageValues &page);

    // The first group (numbered from 1) whose most common tee has fewer than 18 pars on the
    // course; 0 when every group's pars are complete.
    static int groupWithoutPars(const QList<GolferInfo> &groups, const myCourse &course);
    // What the organiser is told then.
    static QString parsMessage();
};
