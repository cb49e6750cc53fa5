/*
 * Spell checking for text fields. SpellChecker wraps a Hunspell dictionary that it finds by
 * language name in a list of folders. SpellHighlighter underlines the unknown words of a
 * QTextEdit's document and heads the field's context menu with suggestions. The highlighter gets
 * its checker lazily from a Loader. Until then, highlightBlock only notes text put into a hidden
 * field, and the event filter loads the checker on focus, a key, input-method text, a show after
 * hidden text, or a right click. Without the Hunspell build flag every word counts as correct.
 */
#include "ui/spellhighlighter.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#ifdef TOLVANE_HAVE_HUNSPELL
#include <hunspell.hxx>
#endif

namespace {

// Words longer than this are not looked up (nor are pasted runs of letters).
constexpr int kMaxWordLength = 64;

// The pattern is built once and shared by highlighting, word-under-cursor lookup and unknownWords,
// so all three agree on where words start and end. For example, "don’t" with the typographic
// apostrophe is one match, and "abc123" is one match that isCheckable then rejects.
const QRegularExpression &wordPattern()
{
    // Letters with inner apostrophes ("don't", "o'clock"); digits make a token no word.
    static const QRegularExpression re(QStringLiteral("[\\p{L}\\p{M}\\d]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"));
    return re;
}

// Rejects one-letter words, words longer than kMaxWordLength, and any token with a digit, such as
// "a" or "B2". Callers then treat the word as correct.
bool isCheckable(const QString &word)
{
    if (word.size() < 2 || word.size() > kMaxWordLength)
        return false;
    for (QChar c : word)
        if (c.isDigit())
            return false;
    return true;
}

} // namespace

// Keeps the dictionary and the ignore list behind the pointer so the header needs no Hunspell
// include. utf8 selects how words are turned into the dictionary's bytes and back.
struct SpellChecker::Impl
{
#ifdef TOLVANE_HAVE_HUNSPELL
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
#endif
    QSet<QString> ignored;

    // Latin-1 is used only when the constructor accepted an ISO 8859-1 dictionary.
    std::string encode(const QString &word) const
    {
#ifdef TOLVANE_HAVE_HUNSPELL
        if (!utf8)
            return word.toLatin1().toStdString();
#endif
        return word.toUtf8().toStdString();
    }
    QString decode(const std::string &text) const
    {
#ifdef TOLVANE_HAVE_HUNSPELL
        if (!utf8)
            return QString::fromLatin1(text.data(), qsizetype(text.size()));
#endif
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};

SpellChecker::SpellChecker(const QString &language, const QStringList &folders)
    : d(std::make_unique<Impl>())
{
#ifdef TOLVANE_HAVE_HUNSPELL
    // Only a plain code such as "en" or "en_US" is accepted, so the file names built below stay
    // inside each folder. Any other name leaves the checker invalid.
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2})?$"));
    if (!safeName.match(language).hasMatch())
        return;
    // Folders are tried in order and the first usable pair wins; later folders are not opened.
    const QStringList where = folders.isEmpty() ? defaultFolders() : folders;
    for (const QString &folder : where) {
        const QDir dir(folder);
        const QString aff = dir.filePath(language + QStringLiteral(".aff"));
        const QString dic = dir.filePath(language + QStringLiteral(".dic"));
        if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
            continue;
        auto h = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                            QFile::encodeName(dic).constData());
        // Upper-cased so that "utf-8" and "UTF-8" compare equal. An empty encoding is read as
        // UTF-8.
        const QString encoding = QString::fromStdString(h->get_dict_encoding()).toUpper();
        // Only UTF-8 and ISO 8859-1 dictionaries are read; others would garble words.
        if (encoding == QLatin1String("UTF-8") || encoding.isEmpty()) {
            d->utf8 = true;
        } else if (encoding == QLatin1String("ISO8859-1") || encoding == QLatin1String("ISO-8859-1")) {
            d->utf8 = false;
        } else {
            continue;
        }
        // A dictionary that knows not even one common word is damaged or empty.
        if (!h->spell(std::string("the")) && !h->spell(std::string("a")))
            continue;
        // Ownership moves into Impl only after every check passed. A rejected dictionary is freed
        // when h goes out of scope, and the next folder is tried.
        d->hunspell = std::move(h);
        return;
    }
#else
    Q_UNUSED(language);
    Q_UNUSED(folders);
#endif
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isValid() const
{
#ifdef TOLVANE_HAVE_HUNSPELL
    return d->hunspell != nullptr;
#else
    return false;
#endif
}

bool SpellChecker::isCorrect(const QString &word) const
{
#ifdef TOLVANE_HAVE_HUNSPELL
    // Words the checker cannot judge count as correct, so nothing is underlined when there is no
    // dictionary, when the word is too short, too long or holds digits, or when it was ignored.
    // The ignore list is matched exactly as written, case included.
    if (!d->hunspell || !isCheckable(word) || d->ignored.contains(word))
        return true;
    QString w = word;
    // The typographic apostrophe U+2019 becomes the ASCII one before lookup, so "don’t" and
    // "don't" get the same answer.
    w.replace(QChar(0x2019), QLatin1Char('\''));
    if (!d->utf8) {
        for (QChar c : w)
            if (c.unicode() > 0xFF)
                return true; // cannot be spelled in this dictionary's characters
    }
    return d->hunspell->spell(d->encode(w));
#else
    Q_UNUSED(word);
    return true;
#endif
}

QStringList SpellChecker::suggestions(const QString &word, int max) const
{
    QStringList out;
#ifdef TOLVANE_HAVE_HUNSPELL
    // Gives an empty list for an invalid checker, an uncheckable word, or a max of zero or less.
    // Otherwise it gives at most max entries, in the dictionary's order.
    if (!d->hunspell || !isCheckable(word) || max <= 0)
        return out;
    QString w = word;
    w.replace(QChar(0x2019), QLatin1Char('\''));
    for (const std::string &s : d->hunspell->suggest(d->encode(w))) {
        out << d->decode(s);
        if (out.size() >= max)
            break;
    }
#else
    Q_UNUSED(word);
    Q_UNUSED(max);
#endif
    return out;
}

void SpellChecker::ignoreWord(const QString &word)
{
    d->ignored.insert(word);
}

QStringList SpellChecker::defaultFolders()
{
    QStringList folders;
    // DICPATH entries, split at colons with empty ones dropped, come before the fixed system
    // folders, so they are searched first.
    const QByteArray env = qgetenv("DICPATH");
    if (!env.isEmpty())
        folders << QString::fromLocal8Bit(env).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts") << QStringLiteral("/usr/local/share/hunspell");
    return folders;
}

namespace {
SpellChecker *g_shared = nullptr;
} // namespace

SpellChecker *SpellChecker::shared()
{
    // Created at the first call for the system locale name, e.g. "de_DE", and US English is tried
    // if that finds nothing. The result is kept even when still invalid, so later calls do not
    // search again.
    if (!g_shared) {
        auto *c = new SpellChecker(QLocale::system().name());
        if (!c->isValid()) {
            delete c;
            c = new SpellChecker(QStringLiteral("en_US"));
        }
        g_shared = c;
    }
    return g_shared;
}

bool SpellChecker::isSharedLoaded() { return g_shared != nullptr; }

// Delegates with a loader that returns the given checker, or with SpellChecker::shared when none
// is given.
SpellHighlighter::SpellHighlighter(QTextEdit *field, SpellChecker *checker)
    : SpellHighlighter(field, checker ? Loader([checker] { return checker; }) : Loader(&SpellChecker::shared))
{
    // A checker handed in is there already: nothing to wait for.
    if (checker) {
        checker_ = checker;
        loaded_ = true;
    }
}

SpellHighlighter::SpellHighlighter(QTextEdit *field, Loader loader)
    : QSyntaxHighlighter(field->document()),
      field_(field),
      fieldObject_(field),
      loader_(std::move(loader))
{
    // Context menus may arrive at the viewport or at the field, so both are filtered. First-use
    // events count only when they come at the field.
    field->viewport()->installEventFilter(this);
    field->installEventFilter(this);
}

SpellChecker *SpellHighlighter::checker()
{
    // loaded_ is set before the loader runs, so the loader is called at most once, even when it
    // returns null. A pending show no longer matters once the checker is loaded.
    if (!loaded_) {
        loaded_ = true;
        textWhileHidden_ = false;
        checker_ = loader_ ? loader_() : nullptr;
    }
    return checker_;
}

void SpellHighlighter::useNow()
{
    // Only the first use does anything. The rehighlight is skipped for an empty document, which
    // has nothing to underline.
    if (loaded_)
        return;
    checker();
    if (field_ && !field_->document()->isEmpty())
        quietRehighlight();
}

void SpellHighlighter::quietRehighlight()
{
    // Redrawing the underlines is no edit: the field must not report a text change.
    const QSignalBlocker quiet(field_.data());
    rehighlight();
}

QTextEdit *SpellHighlighter::field() const
{
    return field_.data();
}

QList<QPair<int, int>> SpellHighlighter::unknownWords(const QString &text)
{
    QList<QPair<int, int>> found;
    // Calls checker(), so asking for unknown words also counts as the first use.
    if (!checker() || !checker_->isValid())
        return found;
    auto it = wordPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!checker_->isCorrect(m.captured()))
            found.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    return found;
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!loaded_) {
        // Before the first use, a block without any word costs nothing, e.g. an empty line or
        // "--". A block with words in a visible field loads the checker on the spot.
        if (!wordPattern().match(text).hasMatch())
            return;
        // Text shown is a use; text put into a hidden field waits until the field shows.
        if (!field_ || !field_->isVisible()) {
            // Remembered so that the field's next Show event runs useNow, which rehighlights the
            // whole document.
            textWhileHidden_ = true;
            return;
        }
        checker();
    }
    const auto words = unknownWords(text);
    if (words.isEmpty())
        return;
    // Only unknown words get a format; the rest of the block is left as QSyntaxHighlighter started
    // it.
    QTextCharFormat fmt;
    fmt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    fmt.setUnderlineColor(Qt::red);
    for (const auto &w : words)
        setFormat(w.first, w.second, fmt);
}

QTextCursor SpellHighlighter::wordAt(const QPoint &pos) const
{
    if (!field_)
        return QTextCursor();
    // Finds the match whose span holds the cursor position, ends included, so a click just after
    // the last letter still picks the word. In "the cat", position 3 hits "the" (0 to 3) and
    // position 4 hits "cat". Returns a null cursor when there is no field or no word there.
    QTextCursor cursor = field_->cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int at = cursor.positionInBlock();
    auto it = wordPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (at >= m.capturedStart() && at <= m.capturedEnd()) {
            QTextCursor word(block);
            word.setPosition(block.position() + int(m.capturedStart()));
            word.setPosition(block.position() + int(m.capturedEnd()), QTextCursor::KeepAnchor);
            return word;
        }
    }
    return QTextCursor();
}

QMenu *SpellHighlighter::createContextMenu(const QPoint &pos)
{
    if (!field_)
        return nullptr;
    // Opening the menu counts as a use, so the checker is loaded before the clicked word is
    // judged.
    useNow();
    QMenu *menu = field_->createStandardContextMenu(field_->viewport()->mapToGlobal(pos));
    // A missing or invalid checker, a read-only field, or a known word leaves the standard menu
    // unchanged.
    if (!checker_ || !checker_->isValid() || field_->isReadOnly())
        return menu;
    const QTextCursor word = wordAt(pos);
    if (word.isNull() || !word.hasSelection() || checker_->isCorrect(word.selectedText()))
        return menu;

    // The new actions go before the first standard action. This is null for an empty menu, and
    // insertActions then appends.
    QAction *first = menu->actions().value(0);
    const QString misspelt = word.selectedText();
    const QStringList proposals = checker_->suggestions(misspelt);
    QList<QAction *> added;
    if (proposals.isEmpty()) {
        QAction *none = new QAction(tr("No Suggestions"), menu);
        none->setObjectName(QStringLiteral("spellNoSuggestions"));
        none->setEnabled(false);
        added << none;
    }
    for (const QString &proposal : proposals) {
        QAction *a = new QAction(proposal, menu);
        a->setObjectName(QStringLiteral("spellSuggestion"));
        // The lambda keeps a guarded pointer and plain offsets, not the cursor. A deleted field
        // makes the action do nothing, and the text at the offsets is compared with the misspelt
        // word before it is replaced.
        QPointer<QTextEdit> field = field_;
        const int start = word.selectionStart();
        const int end = word.selectionEnd();
        connect(a, &QAction::triggered, this, [field, start, end, misspelt, proposal] {
            if (!field)
                return;
            QTextCursor c(field->document());
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            if (c.selectedText() != misspelt)
                return; // the text moved on since the menu opened
            c.insertText(proposal);
        });
        added << a;
    }
    QAction *ignore = new QAction(tr("Ignore Spelling"), menu);
    ignore->setObjectName(QStringLiteral("spellIgnore"));
    // Ignoring belongs to the checker, so with the shared checker the word is accepted in every
    // field that uses it. Only this field is redrawn at once.
    connect(ignore, &QAction::triggered, this, [this, misspelt] {
        if (checker_)
            checker_->ignoreWord(misspelt);
        quietRehighlight();
    });
    added << ignore;
    // Suggestions and Ignore head the menu, with a separator between them and the standard
    // actions.
    menu->insertActions(first, added);
    menu->insertSeparator(first);
    return menu;
}

bool SpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as a plain object because events still arrive while the field is half destroyed.
    // First-use events are acted on only while nothing is loaded.
    if (!loaded_ && watched == fieldObject_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            useNow();
            break;
        case QEvent::Show:
            if (textWhileHidden_)
                useNow();
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::ContextMenu && field_
        && (watched == field_->viewport() || watched == fieldObject_)) {
        auto *e = static_cast<QContextMenuEvent *>(event);
        // createContextMenu takes viewport coordinates, so a position reported on the field is
        // mapped into the viewport.
        const QPoint pos = watched == field_->viewport() ? e->pos() : field_->viewport()->mapFrom(field_, e->pos());
        QMenu *menu = createContextMenu(pos);
        // There is no menu only when the field is gone, and the event then goes on as usual.
        if (!menu)
            return false;
        // The caller owns the menu, and WA_DeleteOnClose frees it once it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        // Returning true keeps the field from opening its own standard menu as well.
        return true;
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}
