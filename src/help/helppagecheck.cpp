#include "help/helppagecheck.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <vector>

namespace {

QString number(qint64 n)
{
    return QLocale::system().toString(n);
}

QString tooDeep()
{
    return QStringLiteral("its elements are nested more than %1 deep.").arg(number(HelpPageCheck::kMaxNesting));
}

QString tablesTooDeep()
{
    return QStringLiteral("its tables are nested more than %1 deep.").arg(number(HelpPageCheck::kMaxTableNesting));
}

QString tooManyCells()
{
    return QStringLiteral("its tables have more than %1 cells.").arg(number(HelpPageCheck::kMaxTableCells));
}

QString tooManyPictures()
{
    return QStringLiteral("it has more than %1 pictures.").arg(number(HelpPageCheck::kMaxPictures));
}

QString tooMuchStyle()
{
    return QStringLiteral("it has more style rules for its elements than a help page can have.");
}

QString tooLarge()
{
    return QStringLiteral("the sizes and spacings it asks for add up to more than a help page can hold.");
}

// --- the page's text ---------------------------------------------------------------------------

bool endsName(QChar c)
{
    return c.isSpace() || c == u'>' || c == u'/' || c == u'<' || c == u'=';
}

bool isOneOf(const QString &name, std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String n : names)
        if (name == n)
            return true;
    return false;
}

// Elements Qt gives no content: they never hold what follows them.
bool isEmptyElement(const QString &name)
{
    return isOneOf(name, {QLatin1String("br"), QLatin1String("hr"), QLatin1String("img"),
                          QLatin1String("meta")});
}

bool isTablePart(const QString &name)
{
    return isOneOf(name, {QLatin1String("table"), QLatin1String("thead"), QLatin1String("tbody"),
                          QLatin1String("tfoot")});
}

// The open elements. Where HTML ends an element without its end tag, only the cases Qt's
// parser ends it too are followed (a paragraph or list item directly in one of its kind, a row
// in its table, a cell in its row), so the depth counted is never below Qt's.
class OpenElements
{
public:
    int depth() const { return int(open_.size()); }

    void start(const QString &name)
    {
        if (isOneOf(name, {QLatin1String("p"), QLatin1String("li"), QLatin1String("dt"),
                           QLatin1String("dd")})) {
            if (!open_.empty() && open_.back() == name)
                open_.pop_back();
        } else if (name == QLatin1String("tr")) {
            closeAbove([](const QString &n) { return isTablePart(n); }, true);
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            // Only within the row's own table.
            closeAbove([](const QString &n) { return n == QLatin1String("tr") || isTablePart(n); }, false);
        } else if (isOneOf(name, {QLatin1String("thead"), QLatin1String("tbody"), QLatin1String("tfoot")})) {
            closeAbove([](const QString &n) { return n == QLatin1String("table"); }, true);
        }
        open_.push_back(name);
    }

    // An end tag ends the nearest open element of its name and all inside it; one that
    // matches none is ignored.
    void end(const QString &name)
    {
        for (auto k = open_.size(); k-- > 0;) {
            if (open_[k] == name) {
                open_.resize(k);
                return;
            }
        }
    }

private:
    // Ends everything inside the nearest open element that `stop` accepts; with `anyStop`
    // false only when that element is a row.
    template<typename Stop>
    void closeAbove(Stop stop, bool anyStop)
    {
        for (auto k = open_.size(); k-- > 0;) {
            if (stop(open_[k])) {
                if (anyStop || open_[k] == QLatin1String("tr"))
                    open_.resize(k + 1);
                return;
            }
        }
    }

    std::vector<QString> open_;
};

// The columns that cells span: the number after every "colspan=" of the text, wherever it
// stands. Held within range: a number of more digits than a count can have counts as the limit.
qint64 spannedColumns(QStringView html)
{
    static const QString key = QStringLiteral("colspan");
    qint64 sum = 0;
    for (qsizetype at = html.indexOf(key, 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(key, at + key.size(), Qt::CaseInsensitive)) {
        qsizetype i = at + key.size();
        while (i < html.size() && html[i].isSpace())
            ++i;
        if (i >= html.size() || html[i] != u'=')
            continue;
        ++i;
        while (i < html.size() && (html[i].isSpace() || html[i] == u'"' || html[i] == u'\''))
            ++i;
        qint64 value = 0;
        for (; i < html.size() && html[i] >= u'0' && html[i] <= u'9'; ++i)
            value = std::min<qint64>(value * 10 + (html[i].unicode() - u'0'), HelpPageCheck::kMaxTableCells + 1);
        sum = std::min<qint64>(sum + value, HelpPageCheck::kMaxTableCells + 1);
    }
    return sum;
}

// --- the parsed document -----------------------------------------------------------------------

// Adds a length to the total: a fixed length as it is, a percentage as the view's width at the
// most; a percentage above 100 (a box wider than the one around it) makes the total endless.
void addLength(double &extent, const QTextLength &length)
{
    if (length.type() == QTextLength::FixedLength)
        extent += std::abs(length.rawValue());
    else if (length.type() == QTextLength::PercentageLength && std::abs(length.rawValue()) > 100.0)
        extent = HUGE_VAL;
}

double framePixels(const QTextFrameFormat &f)
{
    double extent = std::abs(f.border()) * 2 + std::abs(f.padding()) * 2 + std::abs(f.leftMargin())
                    + std::abs(f.rightMargin()) + std::abs(f.topMargin()) + std::abs(f.bottomMargin());
    addLength(extent, f.width());
    addLength(extent, f.height());
    return extent;
}

double pixelsOf(const QFont &font, double fallback)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    if (font.pointSizeF() > 0)
        return font.pointSizeF() * 96.0 / 72.0;
    return fallback;
}

// The frames and their tables: nesting, grid sizes, and their lengths added to `extent`.
QString checkFrames(const QTextDocument &doc, double &extent)
{
    struct Item {
        QTextFrame *frame;
        int tablesAround;
        qint64 weight;   // what one cell counts: three times for every table around its own
    };
    qint64 cells = 0;
    std::vector<Item> todo{{doc.rootFrame(), 0, 1}};
    while (!todo.empty()) {
        Item item = todo.back();
        todo.pop_back();
        extent += framePixels(item.frame->frameFormat());
        if (auto *table = qobject_cast<QTextTable *>(item.frame)) {
            if (++item.tablesAround > HelpPageCheck::kMaxTableNesting)
                return tablesTooDeep();
            const qint64 grid = qint64(table->rows()) * table->columns();
            cells += grid * item.weight;
            if (cells > HelpPageCheck::kMaxTableCells)
                return tooManyCells();
            item.weight *= 3;
            const QTextTableFormat format = table->format();
            extent += double(grid)
                      * (2 * std::abs(format.cellPadding()) + std::abs(format.cellSpacing()) + 2 * std::abs(format.border()));
            for (const QTextLength &column : format.columnWidthConstraints())
                addLength(extent, column);
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c)
                        continue;   // the rest of a spanning cell
                    const QTextTableCellFormat f = cell.format().toTableCellFormat();
                    extent += std::abs(f.topPadding()) + std::abs(f.bottomPadding()) + std::abs(f.leftPadding())
                              + std::abs(f.rightPadding()) + std::abs(f.topBorder()) + std::abs(f.bottomBorder())
                              + std::abs(f.leftBorder()) + std::abs(f.rightBorder());
                }
            }
        }
        if (!(extent <= HelpPageCheck::kMaxExtent))
            return tooLarge();
        for (QTextFrame *child : item.frame->childFrames())
            todo.push_back({child, item.tablesAround, item.weight});
    }
    return {};
}

} // namespace

qint64 HelpPageCheck::selectors(QStringView css)
{
    return css.count(u'{') + css.count(u',');
}

QString HelpPageCheck::source(QStringView html, qint64 sheetSelectors)
{
    OpenElements open;
    qint64 cells = 0;
    qint64 elements = 0;
    qint64 links = 0;
    qsizetype firstStyle = -1;
    int pictures = 0;
    const qsizetype n = html.size();
    for (qsizetype i = html.indexOf(u'<'); i >= 0 && i < n; i = html.indexOf(u'<', i)) {
        // Every "<" that starts a name is taken as a tag, wherever it stands; the tag's own text
        // is not skipped, so a "<" inside it is read as the next tag.
        qsizetype j = i + 1;
        while (j < n && html[j].isSpace())
            ++j;
        const bool closing = j < n && html[j] == u'/';
        if (closing) {
            ++j;
            while (j < n && html[j].isSpace())
                ++j;
        }
        const qsizetype from = j;
        while (j < n && !endsName(html[j]))
            ++j;
        i = j;
        const QString name = html.mid(from, j - from).toString().toLower();
        if (name.isEmpty() || name.front() == u'!' || name.front() == u'?')
            continue;
        if (closing) {
            open.end(name);
            continue;
        }
        ++elements;
        if (name == QLatin1String("td") || name == QLatin1String("th"))
            ++cells;
        else if (name == QLatin1String("link"))
            ++links;
        else if (name == QLatin1String("style") && firstStyle < 0)
            firstStyle = from;
        if (name == QLatin1String("img") && ++pictures > kMaxPictures)
            return tooManyPictures();
        if (isEmptyElement(name))
            continue;
        open.start(name);
        if (open.depth() > kMaxNesting)
            return tooDeep();
    }
    if (cells + spannedColumns(html) > kMaxTableCells)
        return tooManyCells();
    // Held within range: more selectors than the limit refuse the page with any element at all.
    const qint64 style = std::min(kMaxStyleWork + 1, (firstStyle < 0 ? 0 : selectors(html.mid(firstStyle)))
                                                         + std::min(links, kMaxStyleWork + 1) * std::min(sheetSelectors, kMaxStyleWork + 1));
    if (style * elements > kMaxStyleWork)
        return tooMuchStyle();
    return {};
}

QString HelpPageCheck::document(const QTextDocument &doc)
{
    double extent = 0;
    if (QString why = checkFrames(doc, extent); !why.isEmpty())
        return why;

    const double textPixels = pixelsOf(doc.defaultFont(), 16.0);
    int pictures = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        extent += std::abs(f.topMargin()) + std::abs(f.bottomMargin()) + std::abs(f.leftMargin())
                  + std::abs(f.rightMargin()) + std::abs(f.textIndent()) + std::abs(f.indent()) * doc.indentWidth();
        addLength(extent, f.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
        if (const QTextList *list = block.textList())
            extent += std::abs(list->format().indent()) * doc.indentWidth();

        double fontPixels = textPixels;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat c = fragment.charFormat();
            const double pixels = pixelsOf(c.font(), textPixels);
            fontPixels = std::max(fontPixels, pixels);
            const double length = fragment.length();
            if (c.isImageFormat()) {
                const QTextImageFormat image = c.toImageFormat();
                extent += std::abs(image.width()) + std::abs(image.height());
                if (++pictures > kMaxPictures)
                    return tooManyPictures();
            }
            if (c.hasProperty(QTextFormat::FontLetterSpacing)) {
                const double spacing = c.fontLetterSpacing();
                extent += c.fontLetterSpacingType() == QFont::AbsoluteSpacing
                              ? std::abs(spacing) * length
                              : std::max(0.0, spacing - 100.0) / 100.0 * pixels * length;
            }
            extent += std::abs(c.fontWordSpacing()) * length;
        }

        // Lines: those the text breaks itself, and as many more as wrapping can make when a
        // line holds 300 pixels of text.
        const QString text = block.text();
        const double lines = 1 + text.count(QChar::LineSeparator) + text.size() * fontPixels / 300.0;
        double lineHeight = fontPixels * 1.5;
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            lineHeight *= std::max(1.0, std::abs(f.lineHeight()) / 100.0);
            break;
        case QTextBlockFormat::FixedHeight:
        case QTextBlockFormat::MinimumHeight:
        case QTextBlockFormat::LineDistanceHeight:
            lineHeight += std::abs(f.lineHeight());
            break;
        default:
            break;
        }
        extent += lines * lineHeight;
        if (!(extent <= kMaxExtent))
            return tooLarge();
    }
    return {};
}
