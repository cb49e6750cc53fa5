#pragma once
// Whether a help page can be shown by Qt's rich-text view without freezing or crashing the
// program. Qt's HTML parser slows down with the square of the nesting depth, its table layout
// with a power of the table nesting (20 tables inside one another take minutes, a few thousand
// overflow the stack), and its layout never ends once the lengths a page asks for (margins,
// paddings, cell spacing, picture sizes, line heights) pass its fixed-point range. A page is
// therefore checked twice on its way to the view:
//
//  1. source(): one pass over the page's text before Qt parses it. It counts, erring on the high
//     side, how deep elements nest, how many table cells and pictures the page has, how many
//     columns its cells span and how many style selectors meet how many elements. Every "<" that starts a name counts as a tag, also inside comments
//     and attribute values (where Qt may not see one), so a page can never hide structure from
//     the count; a page is refused only when its text holds that much.
//  2. document(): one pass over the document Qt parsed (setHtml lays nothing out), before it is
//     shown. It reads the exact table nesting and grid sizes, and adds up every length the
//     document asks for; a page whose lengths add up past what a help page can hold is refused.
//
// Both answer the reason in words (completing "The help page could not be shown: "), or an
// empty text when the page is fine. Neither prompts, lays out or paints.
//
//     if (QString why = HelpPageCheck::source(html); !why.isEmpty()) ...
//     doc->setHtml(html);
//     if (QString why = HelpPageCheck::document(*doc); !why.isEmpty()) ...

#include <QString>
#include <QStringView>

class QTextDocument;

class HelpPageCheck
{
public:
    // Elements inside one another, as the source counts them.
    static constexpr int kMaxNesting = 100;
    // Tables inside table cells: a table in a cell of a table is nested 2 deep.
    static constexpr int kMaxTableNesting = 4;
    // Table cells of the whole page. In the source: every cell tag and every column a cell
    // spans. In the document: each table's rows times columns, an inner table's cells counting
    // three times for every table around it.
    static constexpr qint64 kMaxTableCells = 5000;
    // Pictures in the page.
    static constexpr int kMaxPictures = 500;
    // The lengths of the whole document added up, in pixels: margins, paddings, indents, cell
    // spacing, borders, fixed widths and heights, picture sizes, and the height of every line
    // of text. A page of 64 KiB of plain text adds up to under a hundred thousand.
    static constexpr double kMaxExtent = 2'000'000.0;
    // Style selectors times elements: Qt tries each selector on each element. Selectors are
    // counted as the "{" and "," of the page from its first style element on, and those of the
    // folder's style sheet once for every link in the page.
    static constexpr qint64 kMaxStyleWork = 1'000'000;

    // `sheetSelectors`: selectors() of the style sheet the page's links load.
    static QString source(QStringView html, qint64 sheetSelectors = 0);
    static QString document(const QTextDocument &doc);
    // The selectors a style sheet can hold, at the most: its "{" and "," together.
    static qint64 selectors(QStringView css);
};
