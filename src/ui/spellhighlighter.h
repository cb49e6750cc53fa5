#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QSyntaxHighlighter>

#include <functional>
#include <memory>

class QMenu;
class QTextEdit;
class QTextCursor;

// Spelling dictionary of one language, read from a Hunspell ".aff"/".dic" pair.
// Without a usable dictionary (or without Hunspell in the build) it is invalid,
// takes every word as correct and offers no suggestions.
class SpellChecker
{
public:
    // Looks for "<language>.aff" and "<language>.dic" in the given folders (or in
    // the usual system folders when none are given).
    explicit SpellChecker(const QString &language = QStringLiteral("en_US"),
                          const QStringList &folders = QStringList());
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    bool isValid() const;
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word, int max = 8) const;
    // Takes the word as correct for as long as this checker lives.
    void ignoreWord(const QString &word);

    static QStringList defaultFolders();
    // The shared checker of the program, for the user's language or else US English. Reading a
    // dictionary takes a noticeable part of a start, so it is read at the first call.
    static SpellChecker *shared();
    // Whether shared() has read its dictionary yet.
    static bool isSharedLoaded();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Underlines the words of a text document that the checker does not know, and adds
// the checker's suggestions to the context menu of the text field it is attached to.
//
// Without a checker of its own it asks for one only when the field is first used: it gets the
// focus, a key or a right click, or shows text (text put into a hidden field is checked when the
// field is shown). Building a window with a notes field so costs no dictionary.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    using Loader = std::function<SpellChecker *()>;

    // A null checker means SpellChecker::shared(), asked for at the first use.
    explicit SpellHighlighter(QTextEdit *field, SpellChecker *checker = nullptr);
    // The checker comes from `loader`, called once at the first use.
    SpellHighlighter(QTextEdit *field, Loader loader);

    // The checker, asked for now if it was not yet.
    SpellChecker *checker();
    // Whether the checker was asked for.
    bool hasChecker() const { return loaded_; }
    QTextEdit *field() const;

    // Start and length of each unknown word of a text, in the order they stand.
    QList<QPair<int, int>> unknownWords(const QString &text);

    // The field's standard context menu for a right click at pos (viewport
    // coordinates), headed by the suggestions for an unknown word under it.
    // The caller owns the menu.
    QMenu *createContextMenu(const QPoint &pos);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextCursor wordAt(const QPoint &pos) const;
    // The first use: asks for the checker and underlines the text already there.
    void useNow();
    // Redraws the underlines without the field reporting an edit.
    void quietRehighlight();

    QPointer<QTextEdit> field_;
    // The same field as a plain object, to tell its events apart: they still come while the
    // field is being destroyed, when it is no longer a text field.
    const QObject *fieldObject_;
    Loader loader_;
    SpellChecker *checker_ = nullptr;
    bool loaded_ = false;
    bool textWhileHidden_ = false;
};
