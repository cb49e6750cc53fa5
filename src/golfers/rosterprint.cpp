#include "golfers/rosterprint.h"

namespace RosterPrint {

namespace {
const QColor kHeadColor(0x41, 0x75, 0xBD);
constexpr int kSize = 9;

void put(PrintSheet &sheet, int x, int y, const QString &text, const QColor &color)
{
    PrintText t;
    t.x = x;
    t.y = y;
    t.text = text;
    t.size = kSize;
    t.color = color;
    sheet.texts << t;
}
} // namespace

const QStringList &headings()
{
    static const QStringList h{QStringLiteral("First"), QStringLiteral("Last"),  QStringLiteral("Address"),
                               QStringLiteral("Phone1"), QStringLiteral("Email"), QStringLiteral("Age"),
                               QStringLiteral("Hdcp Index")};
    return h;
}

const QList<int> &widths()
{
    static const QList<int> w{90, 90, 180, 110, 180, 32, 36};
    return w;
}

const QList<int> &listColumns()
{
    static const QList<int> c{1, 2, 3, 4, 6, 7, 8};
    return c;
}

bool fits(const PrintPageValues &page) { return page.width >= kTotalWidth; }

QList<PrintSheet> oneCopy(const QList<Row> &rows, const PrintPageValues &page, const QString &title,
                          const QString &dateText)
{
    // The table starts at the printable area's own corner, so a page whose printable width holds
    // the 718 points of the columns shows every column whole.
    const int left = 0;
    const int top = 0;
    QList<PrintSheet> sheets;
    PrintSheet sheet;

    int y = top + 16;
    put(sheet, left, y, title, kHeadColor);
    y += 16;
    put(sheet, left, y, dateText, kHeadColor);
    y += 32;
    // Heading 0 always; a later heading only while its left edge lies within the width.
    int x = left;
    for (int i = 0; i < headings().size(); ++i) {
        put(sheet, x, y, headings().at(i), kHeadColor);
        x += widths().at(i);
        if (x > page.width)
            break;
    }
    y += 16;

    if (rows.isEmpty()) {
        put(sheet, left, top + 80, QStringLiteral("No Data Available"), Qt::black);
        sheets << sheet;
        return sheets;
    }
    for (const Row &row : rows) {
        if (!row.ticked)
            continue;   // unticked rows take no space
        // The previous row took y past the page: this one starts a new page. (Nothing is begun
        // after the last printed row, so a copy never ends with a blank sheet.)
        if (y > page.height) {
            sheets << sheet;
            sheet = PrintSheet();
            y = top;
        }
        x = left;
        for (int k = 0; k < listColumns().size(); ++k) {
            const int col = listColumns().at(k);
            put(sheet, x, y, col < row.cells.size() ? row.cells.at(col) : QString(), Qt::black);
            x += widths().at(k);
        }
        y += 16;
    }
    sheets << sheet;
    return sheets;
}

} // namespace RosterPrint
