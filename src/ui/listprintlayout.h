#pragma once
// Page arithmetic of the printed lists, kept apart from any printer so it can be checked
// directly. Everything is in points (72 per inch), measured from the top-left corner of the
// printable area; a text stands with its left end at x and its baseline at y.
//
//   ListPrintLayout::listPages(...)  the simple list printout (printingLB::printMe)
//   ListPrintLayout::widePages(...)  one copy of the wide landscape table (printingLB::widePrintOneCopy)
//   ListPrintLayout::render(...)     draws the planned sheets on a printer or PDF, scaled to points

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

// The values of a page setup, in whole points.
struct PrintPageValues {
    int pageLeft = 0;    // the paper's left edge relative to the printable area (zero or negative)
    int pageTop = 0;     // the paper's top edge relative to the printable area (zero or negative)
    int printLeft = 0;   // the printable area's left edge on the paper (zero or positive)
    int printTop = 0;    // the printable area's top edge on the paper (zero or positive)
    int width = 0;       // printable width
    int height = 0;      // printable height
    bool landscape = false;

    // From the page layout of a printer, PDF writer or any other paged device.
    static PrintPageValues fromPrinter(const QPagedPaintDevice &printer);
};

// One text on a sheet.
struct PrintText {
    int x = 0;
    int y = 0;            // baseline
    QString text;
    QString family;       // empty: the page's default font
    int size = 12;        // in points
    QColor color;         // invalid: the page's default colour
    bool bold = false;
    int stretch = 100;    // width of the letters, per cent of the font's own
};

// A straight line, one point wide unless told otherwise.
struct PrintLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;         // invalid: the page's default colour
    int width = 1;
};

// A rectangle: filled in its colour, or outlined in it.
struct PrintBox {
    int x = 0, y = 0, width = 0, height = 0;
    QColor color;         // invalid: the page's default colour
    bool filled = false;
};

// One page. Boxes are drawn first, then lines, then texts, so a text always stands over a box.
struct PrintSheet {
    QList<PrintText> texts;
    QList<PrintLine> lines;
    QList<PrintBox> boxes;

    // Short forms that append one item in the page's default font.
    void addText(int x, int y, const QString &text, int size, const QColor &color = QColor(), bool bold = false,
                 int stretch = 100)
    {
        texts.append(PrintText{x, y, text, QString(), size, color, bold, stretch});
    }
    void addLine(int x1, int y1, int x2, int y2, const QColor &color = QColor())
    {
        lines.append(PrintLine{x1, y1, x2, y2, color, 1});
    }
    void addBox(int x, int y, int width, int height, const QColor &color, bool filled)
    {
        boxes.append(PrintBox{x, y, width, height, color, filled});
    }
    bool isEmpty() const { return texts.isEmpty() && lines.isEmpty() && boxes.isEmpty(); }
};

// What a printout reads of a list at the moment of the call.
struct ListPrintContent {
    int columnCount = 0;
    bool hasHeading = true;
    QStringList headings;      // one per column
    QString widthsText;        // the list's column-widths text ("16%,64%,20%", "300,88", ...)
    QList<QStringList> rows;   // cell texts, row by row
};

class ListPrintLayout
{
public:
    static constexpr int lineStep = 16;

    // Widths of the simple printout: "%" entries are per cent of the printable width, other
    // entries points; a column without an entry gets printableWidth / columnCount.
    static QList<int> columnWidths(const QString &widthsText, int columnCount, int printableWidth);

    // The sheets of the simple printout for the page range [fromPage, toPage] of the print
    // dialog (1-based; 0 for either end means "no limit", so Qt's 0-0 prints every page).
    // Pages before the range are drawn and erased, never handed out; a new page begins only
    // before a row that does not fit, so the job never ends with a blank sheet.
    static QList<PrintSheet> listPages(const ListPrintContent &list, const PrintPageValues &page,
                                       const QString &title, const QString &dateText,
                                       int fromPage = 0, int toPage = 0);

    // Total width of the wide table and whether it exceeds the printable width.
    static int wideTotalWidth(const QStringList &widths);
    static bool wideIsTooWide(const PrintPageValues &page, const QStringList &widths);
    // The text of the too-wide question.
    static QString wideTooWideMessage(const PrintPageValues &page);

    // The sheets of one copy of the wide table; widths are points ("16%" counts as 16).
    static QList<PrintSheet> widePages(const ListPrintContent &list, const PrintPageValues &page,
                                       const QString &title, const QString &dateText,
                                       const QStringList &headings, const QStringList &widths);

    // Draws the sheets on the paged device (printer, PDF writer) the painter is open on, scaled
    // so that one unit is one point. A new page is begun before every sheet but the first, and
    // before the first too when `startOnNewPage` is set (a later copy of a job).
    static void render(QPagedPaintDevice &printer, QPainter &painter, const QList<PrintSheet> &sheets,
                       bool startOnNewPage = false);

    // Today's date as printed and exported for people: the user's own short or long date form.
    static QString shortDate();
    static QString longDate();
};
