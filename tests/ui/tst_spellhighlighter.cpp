/*
 * Tests SpellChecker and SpellHighlighter on QTextEdit fields. Checker tests look words up and ask
 * for suggestions from an en_US Hunspell dictionary, and each test that needs one skips when
 * haveDictionary finds none. Other tests build a checker over a temporary folder with missing,
 * empty or broken files, then expect every word to pass and nothing to be underlined. The
 * highlighter gets either a checker directly or a Loader that is called at the field's first use.
 * Its underlines are read back from each block's layout by underlined, and pointInside turns a
 * character offset into a point for createContextMenu, whose spelling actions are found by the
 * object names "spellSuggestion" and "spellIgnore".
 */
#include "testlib/testenv.h"
#include "ui/spellhighlighter.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Builds a throwaway checker only to see whether an en_US dictionary loads; tests that need one
// skip when it does not.
bool haveDictionary()
{
    return SpellChecker(QStringLiteral("en_US")).isValid();
}

// The ranges of the block that the highlighter drew with the spell-check underline.
QList<QPair<int, int>> underlined(const QTextBlock &block)
{
    // Reads the layout's format ranges, not the document's character formats, and keeps only the
    // ranges drawn with the spell-check underline, as (start, length) pairs counted from the start
    // of the block.
    QList<QPair<int, int>> out;
    for (const QTextLayout::FormatRange &r : block.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            out.append({r.start, r.length});
    return out;
}

// cursorRect gives the thin caret box in front of the character at position, so moving 2 pixels
// right from its centre puts the point on that character.
QPoint pointInside(QTextEdit *field, int position)
{
    QTextCursor c(field->document());
    c.setPosition(position);
    return field->cursorRect(c).center() + QPoint(2, 0);
}

} // namespace

class TestSpellHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("plain word") << "fairway" << true;
        QTest::newRow("capitalised") << "Course" << true;
        QTest::newRow("plural") << "greens" << true;
        QTest::newRow("apostrophe") << "don't" << true;
        // A right single quotation mark in place of the ASCII apostrophe is still expected to be
        // known.
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("don\u2019t") << true;
        QTest::newRow("typo") << "fareway" << false;
        QTest::newRow("letters swapped") << "bunekr" << false;
        QTest::newRow("nonsense") << "qzxvbnm" << false;
        // From here on, isCorrect is expected to answer true for a number, a letter-digit mix, one
        // letter, empty text and a 200-character run, while three Cyrillic letters count as
        // unknown.
        QTest::newRow("number is no word") << "18" << true;
        QTest::newRow("letters and digits") << "par4" << true;
        QTest::newRow("single letter") << "x" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("very long run") << QString(200, QLatin1Char('q')) << true;
        QTest::newRow("outside Latin-1") << QString::fromUtf8("\u0436\u0436\u0436") << false;
    }
    void words()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        QFETCH(QString, word);
        QFETCH(bool, known);
        SpellChecker checker(QStringLiteral("en_US"));
        QCOMPARE(checker.isCorrect(word), known);
    }

    void suggestionsForATypo()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QVERIFY(checker.suggestions(QStringLiteral("fareway")).contains(QStringLiteral("fairway")));
        // The second argument caps the number of suggestions, and 0 yields none.
        QVERIFY(checker.suggestions(QStringLiteral("teh"), 3).size() <= 3);
        QVERIFY(checker.suggestions(QStringLiteral("fairway"), 0).isEmpty());
        // After ignoreWord, the unknown name counts as correct for this checker.
        checker.ignoreWord(QStringLiteral("Merrowind"));
        QVERIFY(checker.isCorrect(QStringLiteral("Merrowind")));
    }

    void withoutDictionaryNothingHappens_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("affText");
        QTest::addColumn<QString>("dicText");
        // QString() is null, so no files are written for this row, while "" is empty but not null,
        // so the next row writes empty files. The last row puts path parts into the language name.
        QTest::newRow("no files") << "xx_XX" << QString() << QString();
        QTest::newRow("empty files") << "en_US" << "" << "";
        QTest::newRow("garbage") << "en_US" << "SET UTF-8\nSFX\x01 Y 9999999\n" << "notanumber\n\x02\x03";
        QTest::newRow("unsafe language name") << "../etc/passwd" << QString() << QString();
    }
    void withoutDictionaryNothingHappens()
    {
        QFETCH(QString, language);
        QFETCH(QString, affText);
        QFETCH(QString, dicText);
        QTemporaryDir dir;
        // isNull, not isEmpty, is what separates the "no files" row from the "empty files" row.
        if (!affText.isNull()) {
            QFile aff(dir.filePath(language + ".aff"));
            QVERIFY(aff.open(QIODevice::WriteOnly));
            aff.write(affText.toUtf8());
            QFile dic(dir.filePath(language + ".dic"));
            QVERIFY(dic.open(QIODevice::WriteOnly));
            dic.write(dicText.toUtf8());
        }
        SpellChecker checker(language, {dir.path()});
        // An invalid checker answers every word as correct and offers no suggestions, so the
        // highlighter below draws nothing and adds no spelling actions, though it still returns a
        // menu.
        QVERIFY(!checker.isValid());
        QVERIFY(checker.isCorrect(QStringLiteral("qzxvbnm")));
        QVERIFY(checker.suggestions(QStringLiteral("qzxvbnm")).isEmpty());

        QTextEdit field;
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("Fareway qzxvbnm bunekr"));
        QVERIFY(underlined(field.document()->firstBlock()).isEmpty());
        QScopedPointer<QMenu> menu(highlighter.createContextMenu(pointInside(&field, 2)));
        QVERIFY(menu);
        QVERIFY(!menu->findChild<QAction *>(QStringLiteral("spellSuggestion")));
        QVERIFY(!menu->findChild<QAction *>(QStringLiteral("spellIgnore")));
    }

    void underlinesUnknownWordsOnly()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("The 18th hole has a fareway\nwith two bunekrs, par 4."));
        const QTextBlock first = field.document()->firstBlock();
        // "fareway" starts at offset 20 of the first block and "bunekrs" at offset 9 of the
        // second, both 7 characters long. Offsets restart at 0 in each block, and "18th", the
        // comma and "4" get no underline.
        QCOMPARE(underlined(first), (QList<QPair<int, int>>{{20, 7}}));
        QCOMPARE(underlined(first.next()), (QList<QPair<int, int>>{{9, 7}}));
        // unknownWords lists the unknown words of the given text; when every word is known the
        // list is empty.
        QCOMPARE(highlighter.unknownWords(QStringLiteral("fine words only")).size(), 0);
    }

    void contextMenuReplacesTheWord()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        field.resize(400, 200);
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("Narrow fareway here"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QSignalSpy changed(&field, &QTextEdit::textChanged);

        // Over a known word the menu holds only the field's own actions.
        QScopedPointer<QMenu> plain(highlighter.createContextMenu(pointInside(&field, 2)));
        QVERIFY(!plain->findChild<QAction *>(QStringLiteral("spellSuggestion")));

        // Position 9 lies inside "fareway" (offsets 7 to 13), so the menu lists suggestions, and
        // they come before the field's own actions.
        QScopedPointer<QMenu> menu(highlighter.createContextMenu(pointInside(&field, 9)));
        QAction *fairway = nullptr;
        for (QAction *a : menu->findChildren<QAction *>(QStringLiteral("spellSuggestion")))
            if (a->text() == QLatin1String("fairway"))
                fairway = a;
        QVERIFY(fairway);
        QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("spellSuggestion"));
        // Triggering the action replaces the word in the document, so textChanged fires and the
        // underline goes, and undo brings the typo back.
        fairway->trigger();
        QCOMPARE(field.toPlainText(), QStringLiteral("Narrow fairway here"));
        QVERIFY(changed.count() > 0);
        QVERIFY(underlined(field.document()->firstBlock()).isEmpty());
        // The edit can be undone like any typed one.
        field.undo();
        QCOMPARE(field.toPlainText(), QStringLiteral("Narrow fareway here"));
    }

    void rightClickShowsTheMenuWithoutBlocking()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        field.resize(400, 200);
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("Narrow fareway here"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QPoint at = pointInside(&field, 9);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, field.viewport()->mapToGlobal(at));
        // sendEvent returns only after the viewport has handled the event. Reaching the next line
        // while the popup is still open shows the menu did not hold the call until it closed.
        QCoreApplication::sendEvent(field.viewport(), &e);
        QMenu *menu = nullptr;
        // The popup may appear only after events are processed, so QTRY polls until
        // activePopupWidget is a QMenu.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("spellSuggestion"));
        menu->close();
        // QTRY waits until the close has taken effect before the test ends.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void ignoreRemovesTheUnderlineWithoutEditing()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        field.resize(400, 200);
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("Merrowind links"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QCOMPARE(underlined(field.document()->firstBlock()).size(), 1);
        QSignalSpy changed(&field, &QTextEdit::textChanged);
        QScopedPointer<QMenu> menu(highlighter.createContextMenu(pointInside(&field, 3)));
        auto *ignore = menu->findChild<QAction *>(QStringLiteral("spellIgnore"));
        QVERIFY(ignore);
        ignore->trigger();
        QVERIFY(underlined(field.document()->firstBlock()).isEmpty());
        QCOMPARE(changed.count(), 0);
        // setPlainText clears the undo history, so an undo step now could only have come from the
        // ignore action. There is none, and textChanged never fired.
        QVERIFY(!field.document()->isUndoAvailable());
    }

    // Without a checker of its own the highlighter asks for one at the field's first use only:
    // building the field, or putting text into it while it is hidden, costs no dictionary.
    void checkerIsAskedForAtTheFirstUse_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("focus") << "focus";
        QTest::newRow("key typed") << "key";
        QTest::newRow("text shown") << "text";
        QTest::newRow("hidden text, then shown") << "show";
        QTest::newRow("right click") << "menu";
    }
    void checkerIsAskedForAtTheFirstUse()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        QFETCH(QString, use);
        SpellChecker checker(QStringLiteral("en_US"));
        int asked = 0;
        QWidget window;
        window.resize(420, 250);
        auto *other = new QLineEdit(&window);   // takes the focus when the window shows
        auto *field = new QTextEdit(&window);
        field->setGeometry(0, 30, 400, 200);
        // The Loader counts each call in asked and returns the local checker.
        SpellHighlighter highlighter(field, SpellHighlighter::Loader([&] {
            ++asked;
            return &checker;
        }));
        // In the "show" case, text is set before the window has ever been shown and pending events
        // are processed, yet no checker is requested.
        if (use == QLatin1String("show")) {
            field->setPlainText(QStringLiteral("Narrow fareway"));
            QCoreApplication::processEvents();
            QCOMPARE(asked, 0);
        } else {
            // In every other case the window is shown with focus on the line edit, and that alone
            // requests nothing.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(other->hasFocus());
            QCOMPARE(asked, 0);
            QVERIFY(!highlighter.hasChecker());
        }

        if (use == QLatin1String("focus")) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            // Focus alone makes the first request, and the typing that follows does not make
            // another, as the shared checks at the end confirm.
            QCOMPARE(asked, 1);
            QTest::keyClicks(field, "Narrow fareway");
        } else if (use == QLatin1String("key")) {
            QTest::keyClicks(field, "Narrow fareway");
        } else if (use == QLatin1String("text")) {
            field->setPlainText(QStringLiteral("Narrow fareway"));
        } else if (use == QLatin1String("show")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        } else {
            // Even a menu requested at a point in the empty field makes the request.
            QScopedPointer<QMenu> menu(highlighter.createContextMenu(QPoint(5, 5)));
            QVERIFY(menu);
            QCOMPARE(asked, 1);
            field->setPlainText(QStringLiteral("Narrow fareway"));
        }
        // Each case ends with exactly one request and the typo "fareway" underlined at offset 7
        // with length 7.
        QCOMPARE(asked, 1);
        QVERIFY(highlighter.hasChecker());
        QCOMPARE(underlined(field->document()->firstBlock()), (QList<QPair<int, int>>{{7, 7}}));
    }

    // The underlines drawn at the first use are no edit of the field.
    void firstUseReportsNoEdit()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        field.resize(400, 200);
        SpellHighlighter highlighter(&field, SpellHighlighter::Loader([&] { return &checker; }));
        field.setPlainText(QStringLiteral("Merrowind links"));
        // The spy starts after the text is set, so it counts only what happens when the field is
        // shown.
        QSignalSpy changed(&field, &QTextEdit::textChanged);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QVERIFY(highlighter.hasChecker());
        QCOMPARE(underlined(field.document()->firstBlock()).size(), 1);
        QCOMPARE(changed.count(), 0);
        // Showing loads the checker and draws the underline, yet the document stays unmodified,
        // with no textChanged and no undo step.
        QVERIFY(!field.document()->isModified());
        QVERIFY(!field.document()->isUndoAvailable());
    }

    void readOnlyFieldOffersNoCorrections()
    {
        if (!haveDictionary())
            QSKIP("no en_US Hunspell dictionary installed");
        SpellChecker checker(QStringLiteral("en_US"));
        QTextEdit field;
        field.resize(400, 200);
        SpellHighlighter highlighter(&field, &checker);
        field.setPlainText(QStringLiteral("fareway"));
        field.setReadOnly(true);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QScopedPointer<QMenu> menu(highlighter.createContextMenu(pointInside(&field, 2)));
        // In a read-only field the misspelled word still gets a menu, but the menu has no
        // suggestions.
        QVERIFY(!menu->findChild<QAction *>(QStringLiteral("spellSuggestion")));
    }
};

// The Q_OBJECT class is declared in this .cpp, so its generated moc file is included at the end.
TOLVANE_TEST_MAIN(TestSpellHighlighter)
#include "tst_spellhighlighter.moc"
