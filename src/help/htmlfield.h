#pragma once
// A styled text area that shows a page of simple HTML (HtmlFieldParser) and makes its links
// work. Render() fills the text and the style runs and applies them; a caret placed on a link
// raises LinkClicked with its target, or scrolls to the anchor of a "#name" target.
// openLink() is the safe way to follow a target: only http, https and mailto addresses are
// handed to the system.
//
//     connect(field, &HTMLField::LinkClicked, field, [](const QString &t) { HTMLField::openLink(t); });
//     field->Render(page);

#include <QColor>
#include <QStringList>
#include <QTextEdit>

class HTMLField : public QTextEdit
{
    Q_OBJECT
public:
    explicit HTMLField(QWidget *parent = nullptr);
    ~HTMLField() override;

    // Style runs of the text shown ("start TAB end [TAB value]"), and anchors ("position TAB
    // name"), as Render wrote them.
    QStringList bolds, italics, headers, fonts, colors, sizes, links;
    QColor linkColor = QColor(0, 0, 0);
    QStringList anchors;
    bool nowRendering = false;   // while set, the caret raises no LinkClicked

    // Replaces text and runs by those of the page, applies the runs, and leaves the caret at
    // the top. Raises GotTitle once.
    void Render(const QString &html);
    // No text, no styles, no runs.
    void ClearAll();
    // Applies every run to the text (bold, italic, heading sizes, fonts, sizes, colours, links
    // in their colour and underlined). Runs outside the text are cut to it; the caret stays.
    void DoStyles();
    // The whole field's text size, in points.
    double textSize() const;

    // Opens an http, https or mailto address with the system's browser or mail program;
    // false (and nothing opened) for anything else.
    static bool openLink(const QString &target);

signals:
    void GotTitle(const QString &title);
    void LinkClicked(const QString &target);
    void Open();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Event_Open();
    void Event_SelChange();
    void scrollToPosition(qint64 position);

    bool opened_ = false;
    int lastSelStart_ = -1;
};
