#pragma once
// Turns a page of simple HTML into plain text and style runs, the content of an HTMLField.
//
// Line breaks: <br>, paragraphs, lists, headings; list items get a bullet; 64 named entities
// are replaced; the page title is cut out and reported. The tags are then walked from the
// front: each recognised element (b, i, small, h1 to h3, font, a, body) that no earlier
// element encloses gives a run; the content of an element loses its inner tags when the
// element is met, so nested elements style nothing. Images become "[IMAGE: alt]" or "[IMAGE]".
//
// Runs are texts of TAB-separated fields, offsets into the final text:
//   start TAB end [TAB value]           (bolds, italics: no value; end is exclusive)
//   position TAB name                   (anchors)
//
// Malformed input is rendered by the same rules: an element without its closing tag styles
// nothing, a stray closing tag or an unknown tag vanishes. A "<" that no ">" follows is shown
// as it stands. Rendering always ends and never reads outside its input.
//
//     const HtmlFieldParser::Document d = HtmlFieldParser::render(html, 12);
//     d.text; d.bolds; d.links; ...

#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>

class HtmlFieldParser
{
public:
    struct Document {
        QString text;
        QString title;
        QStringList bolds, italics, headers, fonts, colors, sizes, links, anchors;
        bool bodyApplied = false;    // a closed <body> tag set the three colours
        QRgb linkColor = qRgb(0, 0, 255);       // from <body link=...>, else blue
        QRgb backColor = qRgb(255, 255, 255);   // from <body bgcolor=...>, else white
        QRgb textColor = qRgb(0, 0, 0);         // from <body text=...>, else black
    };

    // `textSize`: the field's text size, the base of relative font sizes ("+2").
    // `onTitle`, when given, is called with the title as soon as it is known.
    static Document render(const QString &html, double textSize,
                           const std::function<void(const QString &)> &onTitle = {});

    // Every run of two or more spaces (U+0020 only) becomes one space.
    static QString RemoveExcessSpace(const QString &text);
    // Every tag, from a "<" through the first ">" after it, removed.
    static QString StripHTML(const QString &text);
    // The 64 named entities replaced, one after the other in a fixed order, letter case
    // included; "&lt;" and "&gt;" are left for the renderer.
    static QString ReplaceEntities(const QString &text);
    // The text between the first "<title>" and the "</title>" after it (any letter case);
    // "" when there is none.
    static QString GetTitle(const QString &text);

    // "#RRGGBB": "#" (or any first character) and three pairs of hexadecimal digits, the
    // last pair blue; a pair that cannot be read counts 0.
    static QRgb ColorFromHex(const QString &text);
    static QString HexFromColor(QRgb color);
    // A font size attribute: "+n" / "-n" relative to `textSize`, otherwise points; truncated.
    static qint64 GetSizeFromParam(const QString &param, double textSize);

    // A run read back: start and end as the numbers their fields begin with (0 when none),
    // truncated; value the third field.
    struct Run {
        qint64 start = 0;
        qint64 end = 0;
        QString value;
    };
    static Run readRun(const QString &entry);
};
