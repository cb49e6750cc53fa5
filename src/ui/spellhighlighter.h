#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QSyntaxHighlighter>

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
    // The shared checker of the program, for the user's language or else US English.
    static SpellChecker *shared();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Underlines the words of a text document that the checker does not know, and adds
// the checker's suggestions to the context menu of the text field it is attached to.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // A null checker uses SpellChecker::shared().
    explicit SpellHighlighter(QTextEdit *field, SpellChecker *checker = nullptr);

    SpellChecker *checker() const { return checker_; }
    QTextEdit *field() const;

    // Start and length of each unknown word of a text, in the order they stand.
    QList<QPair<int, int>> unknownWords(const QString &text) const;

    // The field's standard context menu for a right click at pos (viewport
    // coordinates), headed by the suggestions for an unknown word under it.
    // The caller owns the menu.
    QMenu *createContextMenu(const QPoint &pos);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextCursor wordAt(const QPoint &pos) const;

    QPointer<QTextEdit> field_;
    SpellChecker *checker_ = nullptr;
};
