/*
 * Turns list content and a page setup into planned sheets, each a list of texts, lines and boxes
 * in points, and then draws those sheets on a paged device. fromPrinter reads the margins and the
 * printable size from the device's page layout. listPages and widePages place every heading and
 * cell at a fixed step of lineStep points, and they begin a new sheet once y has passed the
 * printable height. render scales the painter so that one unit is one point and then draws each
 * sheet in turn. The layout functions touch no device, so their output can be compared directly.
 */
#include "ui/listprintlayout.h"

#include "app/globals2.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <climits>
#include <cmath>

namespace {

const QColor kWideHeadColor(0x41, 0x75, 0xBD);
const QColor kBlack(0, 0, 0);

// Converts through the Globals2 whole-number and integer helpers; every coordinate and width of
// this file goes through it.
int truncated(double v) { return Globals2::gToInt(Globals2::gWholeNumber(v)); }

void addText(PrintSheet &sheet, int x, int y, const QString &text, const QString &family, int size,
             const QColor &color = QColor())
{
    PrintText t;
    t.x = x;
    t.y = y;
    t.text = text;
    t.family = family;
    t.size = size;
    t.color = color;
    sheet.texts.append(t);
}

QString cellOf(const ListPrintContent &list, int row, int col)
{
    // The row must exist; a column past the row's own cells prints as an empty text.
    const QStringList &cells = list.rows.at(row);
    return col < cells.size() ? cells.at(col) : QString();
}

} // namespace

PrintPageValues PrintPageValues::fromPrinter(const QPagedPaintDevice &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    PrintPageValues v;
    // Margins are the paint rect's offset inside the full page: a 36-point left margin gives
    // printLeft 36 and pageLeft -36.
    v.printLeft = truncated(paint.left() - full.left());
    v.printTop = truncated(paint.top() - full.top());
    v.pageLeft = -v.printLeft;
    v.pageTop = -v.printTop;
    v.width = truncated(paint.width());
    v.height = truncated(paint.height());
    v.landscape = layout.orientation() == QPageLayout::Landscape;
    return v;
}

QList<int> ListPrintLayout::columnWidths(const QString &widthsText, int columnCount, int printableWidth)
{
    // Splitting an empty string would give one empty entry, so empty text is read as no entries
    // and every column gets the even share.
    const QStringList entries = widthsText.isEmpty() ? QStringList() : widthsText.split(u',');
    QList<int> widths;
    for (int k = 0; k < columnCount; ++k) {
        if (k < entries.size()) {
            const QString &e = entries.at(k);
            const double n = Globals2::gItemValue(e);
            // With printableWidth 500 and an entry "16%" whose value is 16, the width is 500 * 16
            // / 100 = 80. A column with no entry among 3 gets 500 / 3 = 166.
            widths << (e.contains(u'%') ? truncated(printableWidth * n / 100.0) : truncated(n));
        } else {
            widths << (columnCount > 0 ? printableWidth / columnCount : 0);
        }
    }
    return widths;
}

QList<PrintSheet> ListPrintLayout::listPages(const ListPrintContent &list, const PrintPageValues &page,
                                             const QString &title, const QString &dateText,
                                             int fromPage, int toPage)
{
    static const QString family = QStringLiteral("System");
    const int size = 12;
    const int x0 = std::abs(page.pageLeft);
    const int y0 = std::abs(page.pageTop);
    // A from-page of 0 means page 1. A to-page of 0 means no end, and a to-page below the
    // from-page is raised to equal it.
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? qMax(toPage, first) : INT_MAX;

    // Which columns print: those with a heading. A list without a heading row prints every
    // column under an empty heading line.
    QList<bool> prints;
    for (int i = 0; i < list.columnCount; ++i)
        prints << (list.hasHeading ? !list.headings.value(i).isEmpty() : true);
    const QList<int> widths = columnWidths(list.widthsText, list.columnCount, page.width);

    QList<PrintSheet> sheets;
    PrintSheet sheet;
    // Only the first sheet carries the header block: the title at y0, the date 16 points lower,
    // and the headings at y0 + 48. Rows start at y0 + 64.
    addText(sheet, x0, y0, title, family, size);
    addText(sheet, x0, y0 + 16, QStringLiteral("Printed On: ") + dateText, family, size);
    if (list.hasHeading) {
        int x = x0;
        for (int i = 0; i < list.columnCount; ++i) {
            if (prints.at(i))
                addText(sheet, x, y0 + 48, list.headings.value(i), family, size);
            x += widths.at(i);
        }
    }
    if (list.rows.isEmpty()) {
        addText(sheet, x0, y0 + 64, QStringLiteral("No items in list."), family, size);
        sheets << sheet;
        return sheets;
    }

    int p = 1;
    int y = y0 + 64;
    for (int row = 0; row < list.rows.size(); ++row) {
        // The test comes before a row is placed, so a row whose baseline is still within the
        // height stays on the sheet. The first row never breaks. Range 2–2: at the first break p
        // is 1, below first, so the sheet is dropped; at the second break p is 2 and p >= last, so
        // the loop stops and sheet 2 is appended below.
        if (row > 0 && y > page.height) {
            if (p >= last)
                break;                     // the last page of the range is done
            if (p >= first)
                sheets << sheet;           // a page inside the range goes to paper
            sheet = PrintSheet();          // a page before the range is erased
            ++p;
            // Sheets after the first have no header, so rows resume at the top.
            y = y0;
        }
        int x = x0;
        for (int i = 0; i < list.columnCount; ++i) {
            if (prints.at(i))
                addText(sheet, x, y, cellOf(list, row, i), family, size);
            x += widths.at(i);
        }
        y += lineStep;
    }
    sheets << sheet;
    return sheets;
}

int ListPrintLayout::wideTotalWidth(const QStringList &widths)
{
    return Globals2::gParseTotsOfCSVArray(widths.join(u','));
}

bool ListPrintLayout::wideIsTooWide(const PrintPageValues &page, const QStringList &widths)
{
    // Compares the summed widths with the printable width only; the margin position plays no part.
    return page.width < wideTotalWidth(widths);
}

QString ListPrintLayout::wideTooWideMessage(const PrintPageValues &page)
{
    QString msg = QStringLiteral(
        "The output is too wide to fit on one page. Try limiting the number of columns to be printed.");
    // Over 36 points, half an inch, the margins are wide enough for the extra hint.
    if (std::abs(page.pageLeft) > 36)
        msg += QStringLiteral(" You can also reduce the size of the margins.");
    return msg;
}

QList<PrintSheet> ListPrintLayout::widePages(const ListPrintContent &list, const PrintPageValues &page,
                                             const QString &title, const QString &dateText,
                                             const QStringList &headings, const QStringList &widths)
{
    const int size = 10;
    // The wide table places its texts from the printable-area origin given by printLeft and
    // printTop, with the default font family at 10 points and the head colour.
    const int x0 = page.printLeft;
    const int y0 = page.printTop;
    const int w = page.width;
    const int fallback = list.columnCount > 0 ? w / list.columnCount : 0;
    auto widthOf = [&](int k) -> double {
        return k < widths.size() ? Globals2::gItemValue(widths.at(k)) : double(fallback);
    };

    QList<PrintSheet> sheets;
    PrintSheet sheet;
    addText(sheet, x0, y0 + 16, title, QString(), size, kWideHeadColor);
    addText(sheet, x0, y0 + 32, dateText, QString(), size, kWideHeadColor);
    int x = x0;
    for (int i = 0; i < headings.size(); ++i) {
        addText(sheet, x, y0 + 64, headings.at(i), QString(), size, kWideHeadColor);
        // A column is drawn whenever it starts before the check, and no column is drawn after x
        // passes w. With x0 0, w 500 and widths 200 each, the columns start at 0, 200 and 400; x
        // then reaches 600 and the fourth column is skipped.
        x = truncated(x + widthOf(i));
        if (x > w)
            break;
    }

    int y = y0 + 80;
    if (list.rows.isEmpty()) {
        addText(sheet, x0, y0 + 80, QStringLiteral("No Data Available"), QString(), size, kBlack);
        sheets << sheet;
        return sheets;
    }
    for (int row = 0; row < list.rows.size(); ++row) {
        if (row > 0 && y > page.height) {
            sheets << sheet;
            sheet = PrintSheet();
            y = y0;
        }
        x = x0;
        for (int k = 0; k < list.columnCount; ++k) {
            addText(sheet, x, y, cellOf(list, row, k), QString(), size, kBlack);
            x = truncated(x + widthOf(k));
            if (x > w)
                break;
        }
        y += lineStep;
    }
    sheets << sheet;
    return sheets;
}

void ListPrintLayout::render(QPagedPaintDevice &printer, QPainter &painter, const QList<PrintSheet> &sheets,
                             bool startOnNewPage)
{
    // logicalDpiY / 72 maps points to device units: at 1200 dpi one point is about 16.7 units.
    const double scale = printer.logicalDpiY() / 72.0;
    for (int s = 0; s < sheets.size(); ++s) {
        if (s > 0 || startOnNewPage)
            printer.newPage();
        // save and restore undo this sheet's pen, font and scale, so each sheet starts from the
        // painter's own state. resetTransform drops any transform the caller set before.
        painter.save();
        painter.resetTransform();
        painter.scale(scale, scale);
        const QColor defaultColor = painter.pen().color();
        const PrintSheet &sheet = sheets.at(s);
        for (const PrintBox &b : sheet.boxes) {
            const QColor c = b.color.isValid() ? b.color : defaultColor;
            const QRect r(b.x, b.y, b.width, b.height);
            if (b.filled) {
                painter.fillRect(r, c);
            } else {
                painter.setPen(QPen(c, 1));
                painter.setBrush(Qt::NoBrush);
                // The outline runs along the rectangle's edges, as wide as the rectangle itself.
                painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }
        for (const PrintLine &l : sheet.lines) {
            // FlatCap ends the stroke exactly at each end point, without a half-width cap beyond
            // it.
            painter.setPen(QPen(l.color.isValid() ? l.color : defaultColor, l.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
        }
        for (const PrintText &t : sheet.texts) {
            // An empty text draws nothing, so it is skipped before any font is built.
            if (t.text.isEmpty())
                continue;
            QFont font = t.family.isEmpty() ? QFont() : QFont(t.family);
            font.setPixelSize(t.size);   // one unit is one point after the scale above
            font.setBold(t.bold);
            if (t.stretch != 100)
                font.setStretch(t.stretch);
            painter.setFont(font);
            painter.setPen(t.color.isValid() ? t.color : defaultColor);
            // One line per text: a TAB or line break inside a cell would drop or stack its rest.
            QString line = t.text;
            for (QChar &c : line)
                if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                    c = u' ';
            painter.drawText(QPoint(t.x, t.y), line);
        }
        painter.restore();
    }
}

QString ListPrintLayout::shortDate()
{
    // Both dates follow the system locale rather than a fixed format, so the printed text differs
    // from machine to machine.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString ListPrintLayout::longDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
}
