#include "help/htmlfieldparser.h"

#include "app/globals2.h"
#include "support/leadingnumber.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kCR(u'\r');
constexpr QChar kLF(u'\n');
// "&lt;" and "&gt;" wait as these two characters until the tags are gone; a "<" that no
// ">" follows waits the same way.
constexpr QChar kParkedLt(u'\u0000');
constexpr QChar kParkedGt(u'\u0001');

struct Entity {
    const char16_t *name;
    char16_t character;
};

// In this order: "&amp;" comes ninth, so "&amp;eacute;" ends as "é" and "&amp;copy;" as
// "&copy;".
constexpr Entity kEntities[] = {
    {u"&copy;", 0x00A9},   {u"&reg;", 0x00AE},    {u"&cent;", 0x00A2},   {u"&yen;", 0x00A5},
    {u"&pound;", 0x00A3},  {u"&euro;", 0x20AC},   {u"&trade;", 0x2122},  {u"&quot;", 0x0022},
    {u"&amp;", 0x0026},    {u"&deg;", 0x00B0},    {u"&nbsp;", 0x00A0},   {u"&Agrave;", 0x00C0},
    {u"&Aacute;", 0x00C1}, {u"&Acirc;", 0x00C2},  {u"&Atilde;", 0x00C3}, {u"&Auml;", 0x00C4},
    {u"&Aring;", 0x00C5},  {u"&agrave;", 0x00E0}, {u"&aacute;", 0x00E1}, {u"&acirc;", 0x00E2},
    {u"&atilde;", 0x00E3}, {u"&auml;", 0x00E4},   {u"&aring;", 0x00E5},  {u"&Ccedil;", 0x00C7},
    {u"&ccedil;", 0x00E7}, {u"&Egrave;", 0x00C8}, {u"&Eacute;", 0x00C9}, {u"&Ecirc;", 0x00CA},
    {u"&Euml;", 0x00CB},   {u"&egrave;", 0x00E8}, {u"&eacute;", 0x00E9}, {u"&ecirc;", 0x00EA},
    {u"&euml;", 0x00EB},   {u"&Igrave;", 0x00CC}, {u"&Iacute;", 0x00CD}, {u"&Icirc;", 0x00CE},
    {u"&Iuml;", 0x00CF},   {u"&igrave;", 0x00EC}, {u"&iacute;", 0x00ED}, {u"&icirc;", 0x00EE},
    {u"&iuml;", 0x00EF},   {u"&Ntilde;", 0x00D1}, {u"&ntilde;", 0x00F1}, {u"&Ograve;", 0x00D2},
    {u"&Oacute;", 0x00D3}, {u"&Ocirc;", 0x00D4},  {u"&Otilde;", 0x00D5}, {u"&Ouml;", 0x00D6},
    {u"&ograve;", 0x00F2}, {u"&oacute;", 0x00F3}, {u"&ocirc;", 0x00F4},  {u"&otilde;", 0x00F5},
    {u"&ouml;", 0x00F6},   {u"&Ugrave;", 0x00D9}, {u"&Uacute;", 0x00DA}, {u"&Ucirc;", 0x00DB},
    {u"&Uuml;", 0x00DC},   {u"&ugrave;", 0x00F9}, {u"&uacute;", 0x00FA}, {u"&ucirc;", 0x00FB},
    {u"&uuml;", 0x00FC},   {u"&Yuml;", 0x0178},   {u"&yuml;", 0x00FF},   {u"&szlig;", 0x00DF},
};
static_assert(std::size(kEntities) == 64);

// A CR in front of every occurrence of `needle` (any letter case); the text itself is kept.
void breakBefore(QString &text, QStringView needle)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        out += kCR;
        out += QStringView(text).mid(at, needle.size());
        from = at + needle.size();
    }
    out += QStringView(text).mid(from);
    text = out;
}

int hexPair(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                      : (c >= u'a' && c <= u'f')      ? c.unicode() - u'a' + 10
                      : (c >= u'A' && c <= u'F')      ? c.unicode() - u'A' + 10
                                                      : -1;
        if (d < 0)
            break;
        value = value * 16 + d;
    }
    return value;
}

struct PendingRun {
    qsizetype start = 0;
    qsizetype end = 0;   // anchors: unused
    QString value;
    bool hasValue = true;
};

struct Runs {
    QList<PendingRun> bolds, italics, headers, fonts, colors, sizes, links, anchors;
};

// An attribute dictionary: names in lower case, the later of two equal names wins.
QHash<QString, QString> attributesOf(const QList<QStringView> &pieces)
{
    QHash<QString, QString> attrs;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringView piece = pieces.at(i);
        const qsizetype eq = piece.indexOf(u'=');
        const QString name = (eq < 0 ? piece : piece.left(eq)).toString().toLower();
        QString value = eq < 0 ? QString() : piece.mid(eq + 1).toString();
        value.remove(u'"');
        attrs.insert(name, value);
    }
    return attrs;
}

QString park(QString text)
{
    text.replace(u'<', kParkedLt);
    text.replace(u'>', kParkedGt);
    return text;
}

// Where the closing tag of an element begins: the first "</" + name (any letter case) at or after
// a position. Every "</" of the page is indexed once by the first (up to kKey) characters after
// it, so a search looks only at closing tags that can match, and an element that is never
// closed costs no walk to the end of the page.
class ClosingTags
{
public:
    explicit ClosingTags(const QString &page) : page_(page)
    {
        for (qsizetype at = page.indexOf(QLatin1String("</")); at >= 0; at = page.indexOf(QLatin1String("</"), at + 1)) {
            const QStringView rest = QStringView(page).mid(at + 2, kKey);
            QString key;
            for (const QChar ch : rest) {
                if (ch == u' ' || ch == u'>')
                    break;   // a tag name holds neither
                key += ch.toLower();
                byPrefix_[key].append(at);
            }
        }
    }

    // -1 when there is none.
    qsizetype next(const QString &name, qsizetype from)
    {
        const auto bucket = byPrefix_.constFind(name.left(kKey));
        if (bucket == byPrefix_.cend())
            return -1;
        const QList<qsizetype> &at = bucket.value();
        // Positions only grow during a walk: resume where this name's last search stopped.
        qsizetype &k = cursor_[name];
        k = std::max(k, qsizetype(std::lower_bound(at.begin() + k, at.end(), from) - at.begin()));
        for (; k < at.size(); ++k)
            if (name.size() <= kKey
                || QStringView(page_).mid(at[k] + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0)
                return at[k];
        return -1;
    }

private:
    static constexpr qsizetype kKey = 16;
    const QString &page_;
    QHash<QString, QList<qsizetype>> byPrefix_;
    QHash<QString, qsizetype> cursor_;
};

QStringList formatRuns(const QList<PendingRun> &runs, qsizetype dropped)
{
    // Offsets count in the final text, after the leading line feeds are gone; a run that
    // began among them begins at 0.
    QStringList out;
    out.reserve(runs.size());
    for (const PendingRun &r : runs) {
        const qsizetype start = std::max<qsizetype>(0, r.start - dropped);
        QString entry = QString::number(start);
        if (r.end >= 0) {
            const qsizetype end = std::max<qsizetype>(0, r.end - dropped);
            entry += u'\t' + QString::number(end);
        }
        if (r.hasValue)
            entry += u'\t' + r.value;
        out << entry;
    }
    return out;
}

} // namespace

QString HtmlFieldParser::RemoveExcessSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' && !out.isEmpty() && out.back() == u' ')
            continue;
        out += c;
    }
    return out;
}

QString HtmlFieldParser::StripHTML(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0)
            break;
        const qsizetype gt = text.indexOf(u'>', lt);
        if (gt < 0)
            break;   // a "<" with no ">" after it stays, with the rest of the text
        out += QStringView(text).mid(i, lt - i);
        i = gt + 1;
    }
    out += QStringView(text).mid(i);
    return out;
}

QString HtmlFieldParser::ReplaceEntities(const QString &text)
{
    QString out = text;
    for (const Entity &e : kEntities)
        out.replace(QString::fromUtf16(e.name), QString(QChar(e.character)), Qt::CaseSensitive);
    return out;
}

QString HtmlFieldParser::GetTitle(const QString &text)
{
    static const QString open = QStringLiteral("<title>");
    static const QString close = QStringLiteral("</title>");
    const qsizetype at = text.indexOf(open, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype from = at + open.size();
    const qsizetype end = text.indexOf(close, from, Qt::CaseInsensitive);
    if (end < 0)
        return QString();
    return text.mid(from, end - from);
}

QRgb HtmlFieldParser::ColorFromHex(const QString &text)
{
    const QStringView rest = QStringView(text).mid(std::min<qsizetype>(1, text.size()));
    const int red = hexPair(rest.left(2));
    const int green = hexPair(rest.size() > 2 ? rest.mid(2, 2) : QStringView());
    const int blue = hexPair(rest.right(2));
    return qRgb(red, green, blue);
}

QString HtmlFieldParser::HexFromColor(QRgb color)
{
    return QString::asprintf("#%02X%02X%02X", qRed(color), qGreen(color), qBlue(color));
}

qint64 HtmlFieldParser::GetSizeFromParam(const QString &param, double textSize)
{
    double size = 0;
    if (param.startsWith(u'-'))
        size = textSize - Globals2::gItemValue(param.mid(1));
    else if (param.startsWith(u'+'))
        size = textSize + Globals2::gItemValue(param.mid(1));
    else
        size = Globals2::gItemValue(param);
    return Globals2::gWholeNumber(size);
}

HtmlFieldParser::Run HtmlFieldParser::readRun(const QString &entry)
{
    const QList<QStringView> fields = QStringView(entry).split(u'\t');
    Run r;
    r.start = LeadingNumber::whole(fields.value(0));
    r.end = LeadingNumber::whole(fields.value(1));
    r.value = fields.value(2).toString();
    return r;
}

HtmlFieldParser::Document HtmlFieldParser::render(const QString &html, double textSize,
                                                  const std::function<void(const QString &)> &onTitle)
{
    Document doc;
    QString t = html;
    t.remove(kCR);
    // The two characters that stand for "&lt;" and "&gt;" below mean nothing in a page.
    t.remove(kParkedLt);
    t.remove(kParkedGt);

    // Line breaks and bullets.
    t.replace(QStringLiteral("<br>"), QString(kCR), Qt::CaseInsensitive);
    breakBefore(t, u"<p");
    breakBefore(t, u"</p");
    for (const char16_t *tag : {u"<ul>", u"</ul>", u"</lh>", u"<dl>", u"</dt>", u"</dd>"})
        t.replace(QString::fromUtf16(tag), QString(kCR), Qt::CaseInsensitive);
    for (const QChar n : {u'1', u'2', u'3'}) {
        breakBefore(t, QString(QStringLiteral("<h") + n));
        breakBefore(t, QString(QStringLiteral("</h") + n));
    }
    t = RemoveExcessSpace(t);
    t.replace(QStringLiteral("<li>"), QString(kCR) + QStringLiteral("   \u2022 "), Qt::CaseInsensitive);
    t = ReplaceEntities(t);

    // The title is reported, then cut out of the text.
    doc.title = GetTitle(t);
    if (onTitle)
        onTitle(doc.title);
    {
        static const QString open = QStringLiteral("<title>");
        static const QString close = QStringLiteral("</title>");
        const qsizetype at = t.indexOf(open, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            const qsizetype end = t.indexOf(close, at + open.size(), Qt::CaseInsensitive);
            t = end < 0 ? t.left(at) : t.left(at) + t.mid(end + close.size());
        }
    }

    t.replace(QStringLiteral("&lt;"), QString(kParkedLt), Qt::CaseInsensitive);
    t.replace(QStringLiteral("&gt;"), QString(kParkedGt), Qt::CaseInsensitive);

    // The tag loop walks the tags from the front. The text before the tag met is final (it
    // holds no "<" but parked ones) and goes to `out`; the text from `i` on is the page as it
    // came, so one pass over it suffices: a tag, or an element's whole content with its closing
    // tag, is consumed at once. Offsets of runs count in `out`.
    Runs runs;
    QString out;
    out.reserve(t.size());
    const qsizetype lastGt = t.lastIndexOf(u'>');
    ClosingTags closings(t);
    for (qsizetype i = 0;;) {
        const qsizetype p = t.indexOf(u'<', i);
        if (p < 0 || p > lastGt) {
            // No tag follows: a "<" left is shown as it stands.
            out += park(t.mid(i));
            break;
        }
        out += QStringView(t).mid(i, p - i);
        const qsizetype gt = t.indexOf(u'>', p + 1);
        const QString inner = t.mid(p + 1, gt - p - 1);
        i = gt + 1;
        const qsizetype at = out.size();

        const QList<QStringView> pieces = QStringView(inner).split(u' ');
        const QString name = pieces.value(0).toString().toLower();
        const QHash<QString, QString> attrs = attributesOf(pieces);

        if (name == QLatin1String("img") || name == QLatin1String("image")) {
            const QString image = attrs.contains(QStringLiteral("alt"))
                                      ? QStringLiteral("[IMAGE: ") + attrs.value(QStringLiteral("alt")) + u']'
                                      : QStringLiteral("[IMAGE]");
            out += park(image);
            if (attrs.contains(QStringLiteral("src")))
                runs.links.append({at, at + image.size(), attrs.value(QStringLiteral("src"))});
            continue;
        }
        if (name.isEmpty() || name.startsWith(u'/'))
            continue;   // a stray closing tag, or "<" followed by a blank

        const qsizetype c = closings.next(name, i);
        if (c < 0 || lastGt < c + 2 + name.size())
            continue;   // never closed: styles nothing
        // A "<" left in the content (no ">" in it) is text: it stays as it stands.
        out += park(StripHTML(t.mid(i, c - i)));
        const qsizetype e = out.size();
        i = t.indexOf(u'>', c + 2 + name.size()) + 1;

        if (name == QLatin1String("body")) {
            doc.linkColor = attrs.contains(QStringLiteral("link")) ? ColorFromHex(attrs.value(QStringLiteral("link")))
                                                                   : qRgb(0, 0, 255);
            doc.backColor = attrs.contains(QStringLiteral("bgcolor"))
                                ? ColorFromHex(attrs.value(QStringLiteral("bgcolor")))
                                : qRgb(255, 255, 255);
            doc.textColor = attrs.contains(QStringLiteral("text")) ? ColorFromHex(attrs.value(QStringLiteral("text")))
                                                                   : qRgb(0, 0, 0);
            doc.bodyApplied = true;
        } else if (name == QLatin1String("b")) {
            runs.bolds.append({at, e, QString(), false});
        } else if (name == QLatin1String("i")) {
            runs.italics.append({at, e, QString(), false});
        } else if (name == QLatin1String("small")) {
            runs.sizes.append({at, e, QStringLiteral("10")});
        } else if (name == QLatin1String("h1") || name == QLatin1String("h2") || name == QLatin1String("h3")) {
            runs.headers.append({at, e, name.right(1)});
        } else if (name == QLatin1String("font")) {
            if (attrs.contains(QStringLiteral("face")))
                runs.fonts.append({at, e, attrs.value(QStringLiteral("face"))});
            if (attrs.contains(QStringLiteral("size")))
                runs.sizes.append(
                    {at, e, QString::number(GetSizeFromParam(attrs.value(QStringLiteral("size")), textSize))});
            if (attrs.contains(QStringLiteral("color")))
                runs.colors.append({at, e, attrs.value(QStringLiteral("color"))});
        } else if (name == QLatin1String("a")) {
            if (attrs.contains(QStringLiteral("href")))
                runs.links.append({at, e, attrs.value(QStringLiteral("href"))});
            if (attrs.contains(QStringLiteral("name")))
                runs.anchors.append({at, -1, attrs.value(QStringLiteral("name"))});
        }
    }

    out.replace(kParkedLt, u'<');
    out.replace(kParkedGt, u'>');
    doc.text = Globals2::LTrim(out, QString(kLF));
    const qsizetype dropped = out.size() - doc.text.size();
    doc.bolds = formatRuns(runs.bolds, dropped);
    doc.italics = formatRuns(runs.italics, dropped);
    doc.headers = formatRuns(runs.headers, dropped);
    doc.fonts = formatRuns(runs.fonts, dropped);
    doc.colors = formatRuns(runs.colors, dropped);
    doc.sizes = formatRuns(runs.sizes, dropped);
    doc.links = formatRuns(runs.links, dropped);
    doc.anchors = formatRuns(runs.anchors, dropped);
    return doc;
}
