/*
 * Turns a page of simple HTML into styled plain text and makes its links work. Render() hands the
 * page to HtmlFieldParser::render, keeps the returned text and its tab-separated style runs in the
 * public lists, and DoStyles() then merges one character format per run over its range. A caret
 * move that lands inside a link run either scrolls to the matching anchor (a "#name" target) or
 * raises LinkClicked. Render() sets nowRendering, so its own caret moves raise nothing. The first
 * show of the field raises Open.
 */
#include "help/htmlfield.h"

#include "app/globals2.h"
#include "help/htmlfieldparser.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

HTMLField::HTMLField(QWidget *parent) : QTextEdit(parent)
{
    // Pasted or dropped text arrives as plain text; all styling comes from the runs alone.
    setAcceptRichText(false);
    // A caret moved onto a link follows it; a selection dragged on from there does not again.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HTMLField::Event_SelChange);
}

HTMLField::~HTMLField() = default;

double HTMLField::textSize() const
{
    const QFont f = document()->defaultFont();
    // When the font was sized in pixels, pointSizeF() is -1, so the pixel size is returned
    // instead.
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
}

void HTMLField::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    // opened_ makes Open fire on the first show only, not after a hide and a later show.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void HTMLField::Event_Open()
{
    nowRendering = false;
    emit Open();
}

void HTMLField::ClearAll()
{
    clear();
    setCurrentCharFormat(QTextCharFormat());
    bolds.clear();
    italics.clear();
    headers.clear();
    fonts.clear();
    colors.clear();
    sizes.clear();
    links.clear();
    anchors.clear();
    lastSelStart_ = -1;
}

void HTMLField::Render(const QString &html)
{
    nowRendering = true;
    setUpdatesEnabled(false);
    // Rendering is no edit the organiser could undo.
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);

    // The callback emits GotTitle while parsing, before the old page is cleared. textSize() is
    // read here, before the default is set to 12 below, so a "+2" size counts from the old
    // default: 12 gives 14.
    const HtmlFieldParser::Document doc =
        HtmlFieldParser::render(html, textSize(), [this](const QString &title) { emit GotTitle(title); });

    // ClearAll empties the run lists, so it must come before the new runs are assigned.
    ClearAll();
    bolds = doc.bolds;
    italics = doc.italics;
    headers = doc.headers;
    fonts = doc.fonts;
    colors = doc.colors;
    sizes = doc.sizes;
    links = doc.links;
    anchors = doc.anchors;
    setPlainText(doc.text);

    QFont f = document()->defaultFont();
    f.setPointSizeF(12);
    document()->setDefaultFont(f);
    linkColor = QColor::fromRgb(doc.linkColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(doc.backColor));
    pal.setColor(QPalette::Text, QColor::fromRgb(doc.textColor));
    setPalette(pal);

    // The runs go on after the whole field's size and colours, which would cover them.
    DoStyles();

    verticalScrollBar()->setValue(0);
    QTextCursor top(document());
    setTextCursor(top);
    // This matches the caret just put at the top, so a report of position 0 counts as no move.
    lastSelStart_ = 0;

    document()->setUndoRedoEnabled(undo);
    setUpdatesEnabled(true);
    // A top-level field is not shown by Render; only one with a parent is.
    if (parentWidget())
        show();
    nowRendering = false;
}

void HTMLField::DoStyles()
{
    // characterCount() counts the closing paragraph separator, so length is the last valid
    // position.
    const qint64 length = document()->characterCount() - 1;   // without the closing separator
    QTextCursor c(document());
    c.beginEditBlock();   // the text is laid out once, after the last run
    const auto apply = [&](const QStringList &runs, const auto &format) {
        for (const QString &entry : runs) {
            const HtmlFieldParser::Run r = HtmlFieldParser::readRun(entry);
            // Example with a text of 50: the run "5 TAB 200" is cut to 5..50, and "60 TAB 70"
            // becomes 50..50 and is skipped.
            const qint64 start = std::clamp<qint64>(r.start, 0, length);
            const qint64 end = std::clamp<qint64>(r.end, 0, length);
            if (end <= start)
                continue;
            QTextCharFormat fmt;
            if (!format(r, fmt))
                continue;
            c.setPosition(int(start));
            c.setPosition(int(end), QTextCursor::KeepAnchor);
            c.mergeCharFormat(fmt);
        }
    };
    apply(bolds, [](const HtmlFieldParser::Run &, QTextCharFormat &f) {
        f.setFontWeight(QFont::Bold);
        return true;
    });
    apply(italics, [](const HtmlFieldParser::Run &, QTextCharFormat &f) {
        f.setFontItalic(true);
        return true;
    });
    apply(headers, [](const HtmlFieldParser::Run &r, QTextCharFormat &f) {
        f.setFontWeight(QFont::Bold);
        // The value is the heading's digit, e.g. "2" for h2, which gives bold at 18 points.
        const double level = Globals2::gItemValue(r.value);
        if (level == 1)
            f.setFontPointSize(24);
        else if (level == 2)
            f.setFontPointSize(18);
        else if (level == 3)
            f.setFontPointSize(16);   // any other level: bold only
        return true;
    });
    apply(fonts, [](const HtmlFieldParser::Run &r, QTextCharFormat &f) {
        f.setFontFamilies({r.value});
        return true;
    });
    apply(sizes, [](const HtmlFieldParser::Run &r, QTextCharFormat &f) {
        const double points = Globals2::gItemValue(r.value);
        if (points <= 0)
            return false;   // a size of nothing leaves the text as it is
        f.setFontPointSize(points);
        return true;
    });
    apply(colors, [](const HtmlFieldParser::Run &r, QTextCharFormat &f) {
        f.setForeground(QColor::fromRgb(HtmlFieldParser::ColorFromHex(r.value)));
        return true;
    });
    apply(links, [this](const HtmlFieldParser::Run &, QTextCharFormat &f) {
        f.setForeground(linkColor);
        f.setFontUnderline(true);
        return true;
    });
    c.endEditBlock();
}

void HTMLField::Event_SelChange()
{
    const int selStart = textCursor().selectionStart();
    // An unchanged start means no link is checked, so dragging a selection on from a link does not
    // follow it again.
    if (selStart == lastSelStart_)
        return;
    lastSelStart_ = selStart;
    // Runs and selection are read afresh for every run: a handler may render a new page.
    for (qsizetype i = 0; i < links.size(); ++i) {
        const HtmlFieldParser::Run r = HtmlFieldParser::readRun(links.at(i));
        const int caret = textCursor().selectionStart();
        // Both ends count, so a caret just after the link's last character still follows it.
        if (caret < r.start || caret > r.end)
            continue;
        if (r.value.startsWith(u'#')) {
            qint64 target = -1;
            for (const QString &entry : anchors) {
                const qsizetype tab = entry.indexOf(u'\t');
                const QString name = tab < 0 ? QString() : entry.mid(tab + 1);
                // The name after the tab is compared without letter case; when several anchors
                // match, the last one wins.
                if (QString(u'#' + name).compare(r.value, Qt::CaseInsensitive) == 0)
                    target = HtmlFieldParser::readRun(entry).start;
            }
            if (target >= 0)
                scrollToPosition(target);
        } else if (!nowRendering) {
            emit LinkClicked(r.value);
        }
    }
}

void HTMLField::scrollToPosition(qint64 position)
{
    QTextCursor c(document());
    c.setPosition(int(std::clamp<qint64>(position, 0, document()->characterCount() - 1)));
    const QRect at = cursorRect(c);
    QScrollBar *bar = verticalScrollBar();
    // cursorRect() is in viewport coordinates, so adding its top to the scroll value puts the
    // position at the top edge.
    bar->setValue(bar->value() + at.top());
}

bool HTMLField::openLink(const QString &target)
{
    // StrictMode rejects malformed text, which then opens nothing.
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A web address needs a host and a mail address a path, so "mailto:" alone or "http:x" is
    // refused.
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!web && !mail)
        return false;
    return QDesktopServices::openUrl(url);
}
