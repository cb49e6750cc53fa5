/*
 * Tests the Globals2 helpers. The areas are key-event classification, set-based trimming,
 * truncating and saturating sums of comma-separated scores, range and clamp helpers, and
 * locale-independent one-decimal formatting. The rest are the tee colour tables, the question box
 * through scripted prompts and as a real modal window, and the page setup kept for a run. The
 * tests that replace the Modal handler put the default one back with
 * TestSupport::installDefaultHandler.
 */
#include "app/globals2gui.h"
#include "support/leadingnumber.h"
#include "testlib/testenv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <limits>
#include <QPageLayout>
#include <QPrinter>

using namespace Globals2;

class TestGlobals : public QObject
{
    Q_OBJECT
private slots:
    void enterKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enter");
        // Return and keypad Enter are the only single characters taken as Enter; empty and
        // two-character texts never are.
        QTest::newRow("Return") << QString(QChar(13)) << true;
        QTest::newRow("keypad Enter") << QString(QChar(3)) << true;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("tab") << QString(QChar(9)) << false;
        QTest::newRow("Escape") << QString(QChar(27)) << false;
        QTest::newRow("line feed") << QString(QChar(10)) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("two characters") << QString(QChar(13)) + QChar(13) << false;
    }
    void enterKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, enter);
        QCOMPARE(gIsEnterKey(key), enter);
    }

    void keyEventsBecomeKeyTexts()
    {
        const QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        const QKeyEvent ent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r");
        const QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        const QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        // gKeyText turns each event into a key text, and the overload that takes the event agrees
        // with the text form.
        QVERIFY(gIsEnterKey(gKeyText(&ret)));
        QCOMPARE(gKeyText(&ent), QString(QChar(3)));
        QVERIFY(gIsEnterKey(&ent));
        QCOMPARE(gKeyText(&esc), QString(QChar(27)));
        QCOMPARE(gKeyText(&a), QString("a"));
        QVERIFY(!gIsEnterKey(&a));

        // Ctrl+C types character 3, the Enter code: it is a shortcut, never taken for Enter.
        const QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
        QVERIFY(gKeyText(&copy).isEmpty());
        QVERIFY(!gIsEnterKey(gKeyText(&copy)));
        QVERIFY(gIsShortcut(&copy));
        const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(gIsModifierOnly(&shift));
        QVERIFY(!gIsModifierOnly(&a));
        const QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        // An arrow key with no text of its own still gets a one-character key text.
        QCOMPARE(gKeyText(&left), QString(QChar(28)));
    }

    void trims_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // chars is a set matched without regard to case, not a suffix. LTrim drops "Le" because L
        // matches l and e is in the set. In the next row, RTrim removes ".sqlite" and then the
        // "es" of "Leagues", since both letters are in the set.
        QTest::newRow("league file name") << "Leagues_2019.sqlite" << ".sqlite"
                                          << "agues_2019.sqlite" << "Leagues_2019";
        QTest::newRow("the set eats the name's own letters") << "Leagues.sqlite" << ".sqlite"
                                                             << "agues.sqlite" << "Leagu";
        QTest::newRow("blanks") << "   a b  " << " " << "a b  " << "   a b";
        QTest::newRow("case ignored") << "SQL" << "sql" << "" << "";
        QTest::newRow("nothing to trim") << "abc" << "xyz" << "abc" << "abc";
        QTest::newRow("empty set") << " x " << "" << " x " << " x ";
        QTest::newRow("empty text") << "" << "ab" << "" << "";
        // Works on characters, so é counts once whatever its UTF-8 length.
        QTest::newRow("characters, not bytes") << QString::fromUtf8("ééxé") << QString::fromUtf8("é")
                                               << "x\u00e9" << QString::fromUtf8("ééx");
    }
    void trims()
    {
        QFETCH(QString, s);
        QFETCH(QString, chars);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(LTrim(s, chars), left);
        QCOMPARE(RTrim(s, chars), right);
    }

    void csvSums_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<int>("sum");
        // Each item adds its leading number, and items like X or empty ones add nothing. The
        // running total is truncated after each addition: "1.5,1.5" gives 1 and then 2, and
        // "-3,4.5,2" gives -3, then 1, then 3.
        QTest::newRow("unplayed and empty items") << "4,5,X,,6" << 15;
        QTest::newRow("empty text") << "" << 0;
        QTest::newRow("truncates after each addition") << "1.5,1.5" << 2;
        QTest::newRow("negative halves") << "-1.5,-1.5" << -2;
        QTest::newRow("leading number of an item") << "7abc,3" << 10;
        QTest::newRow("negatives and decimals") << "-3,4.5,2" << 3;
        QTest::newRow("only commas") << ",,," << 0;
        QTest::newRow("eighteen holes") << "4,5,3,4,4,5,3,4,4,4,5,3,4,4,5,3,4,4" << 72;
        // Beyond what a sum holds: the nearest end, never a wrapped-round number.
        QTest::newRow("20-digit score") << "99999999999999999999,4" << std::numeric_limits<int>::max();
        QTest::newRow("20-digit negative score") << "4,-99999999999999999999" << std::numeric_limits<int>::min();
        // 2147483647 + 1 stays at the int maximum instead of wrapping to the minimum.
        QTest::newRow("past the int range") << "2147483647,1" << std::numeric_limits<int>::max();
    }
    void csvSums()
    {
        QFETCH(QString, csv);
        QFETCH(int, sum);
        QCOMPARE(gParseTotsOfCSVArray(csv), sum);
        // The list form must give the same sum as the text form on every row.
        QCOMPARE(gParseTotalsOfArray(csv.split(u',')), sum);
    }

    // An empty list sums to 0, like the empty text.
    void sumOfNoList() { QCOMPARE(gParseTotalsOfArray({}), 0); }

    void byRange_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("sum");
        const QString nine = "1,2,3,4,5,6,7,8,9";
        const QString eighteen = "4,5,3,4,4,5,3,4,4,5,4,3,4,4,5,3,4,5";
        // Items first to last inclusive are summed only when the list has at least last + 1 items.
        // Otherwise the sum is 0, as it is with first after last. "1,2,3" over 0..3 is one item
        // short.
        QTest::newRow("back nine of nine holes") << nine << 9 << 17 << 0;
        QTest::newRow("front nine of nine holes") << nine << 0 << 8 << 45;
        QTest::newRow("exactly last + 1 items") << "1,2,3" << 0 << 2 << 6;
        QTest::newRow("one short") << "1,2,3" << 0 << 3 << 0;
        QTest::newRow("first after last") << "1,2,3" << 2 << 1 << 0;
        QTest::newRow("front nine") << eighteen << 0 << 8 << 36;
        QTest::newRow("back nine") << eighteen << 9 << 17 << 37;
        QTest::newRow("truncating inside the range") << "0.5,0.5,0.5" << 0 << 2 << 0;
    }
    void byRange()
    {
        QFETCH(QString, csv);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, sum);
        QCOMPARE(gParseTotsOfCSVByRange(csv, first, last), sum);
    }

    void rangesAndClamps()
    {
        // True when the two values differ by at most the tolerance, in either order: 10 and 13
        // pass with 3, while 10 and 14 fail. Distinct values with tolerance 0 fail.
        QVERIFY(gIsValInRange(10, 13, 3));
        QVERIFY(!gIsValInRange(10, 14, 3));
        QVERIFY(gIsValInRange(14, 10, 4));
        QVERIFY(gIsValInRange(-2, 2, 4));
        QVERIFY(!gIsValInRange(0, 1, 0));
        constexpr qint64 top = std::numeric_limits<qint64>::max(), bottom = std::numeric_limits<qint64>::min();
        QVERIFY(!gIsValInRange(top, bottom, top));   // the distance is beyond any tolerance
        QVERIFY(!gIsValInRange(bottom, 0, 1));
        QVERIFY(gIsValInRange(top, top - 1, 1));
        // gAddWhole saturates at the qint64 ends rather than wrapping. The maximum plus the
        // minimum is exactly -1.
        QCOMPARE(gAddWhole(top, 12), top);
        QCOMPARE(gAddWhole(bottom, -1), bottom);
        QCOMPARE(gAddWhole(top, bottom), qint64(-1));
        // Reads only the leading whole number and saturates, so the digits before ":" give the
        // maximum and the exponent of "-1e400" is not read.
        QCOMPARE(LeadingNumber::whole(u"99999999999999999999:00"), top);
        QCOMPARE(LeadingNumber::whole(u"-1e400"), qint64(-1));   // the leading number only
        // gToInt clamps into the int range.
        QCOMPARE(gToInt(top), std::numeric_limits<int>::max());
        QCOMPARE(gToInt(-5), -5);
        // Clamps value into [low, high], so -2 becomes 0 and 9 becomes 6.
        QCOMPARE(gLimitValueRange(-2, 0, 6), 0);
        QCOMPARE(gLimitValueRange(9, 0, 6), 6);
        QCOMPARE(gLimitValueRange(3, 0, 6), 3);
        QCOMPARE(gLimitValueRange(6, 0, 6), 6);
        // the lower bound is tested first
        QCOMPARE(gLimitValueRange(5, 6, 0), 6);
        // With low above high, 6 passes the low test and is then cut to high, which is 0.
        QCOMPARE(gLimitValueRange(6, 6, 0), 0);
        QCOMPARE(gLimitValueRange(7, 6, 0), 0);
    }

    void intsToTexts()
    {
        // Each integer becomes its decimal text, and an empty list gives an empty list.
        QCOMPARE(gIntArray2StrArray({3, -12, 0, 1000000}), QStringList({"3", "-12", "0", "1000000"}));
        QVERIFY(gIntArray2StrArray({}).isEmpty());
        // A blank and a parenthesis are added on each side, so two characters become six.
        QCOMPARE(gEncaseParen("12"), QString(" (12) "));
        QCOMPARE(gEncaseParen("12").size(), 6);
        QCOMPARE(gEncaseParen(""), QString(" () "));
    }

    void oneDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The value is cut toward zero, not rounded. A negative value that cuts to zero prints
        // "0.0" with no minus sign.
        QTest::newRow("cuts") << 12.37 << "12.3";
        QTest::newRow("negative cuts toward zero") << -12.37 << "-12.3";
        QTest::newRow("whole") << 17.0 << "17.0";
        QTest::newRow("small") << 0.29 << "0.2";
        QTest::newRow("nearly ten") << 9.99 << "9.9";
        QTest::newRow("negative to zero") << -0.05 << "0.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        // binary floating point must not cut a value that is already on one decimal
        QTest::newRow("8.2") << 8.2 << "8.2";
        QTest::newRow("4.1") << 4.1 << "4.1";
        QTest::newRow("1.1") << 1.1 << "1.1";
        QTest::newRow("0.7 + 0.1") << 0.7 + 0.1 << "0.8";
        QTest::newRow("-8.2") << -8.2 << "-8.2";
        QTest::newRow("-4.1") << -4.1 << "-4.1";
        // Arithmetic results that land a hair below their tenth still print that tenth, while
        // 8.1999 is really below 8.2 and cuts to 8.1.
        QTest::newRow("index average 14.3") << (14.3 + 14.3 + 14.3) / 3 << "14.3";
        QTest::newRow("96 percent of 18.4") << 18.4 * 0.96 << "17.6";
        QTest::newRow("just below a tenth still cuts") << 8.1999 << "8.1";
        // No thousands grouping is written.
        QTest::newRow("large, no grouping") << 12345.67 << "12345.6";
    }
    void oneDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(gCalcDblToNPlaces(value, 1), text);
    }

    void oneDecimalIgnoresTheUsersLocale()
    {
        const QLocale before;
        // German writes a decimal comma and groups thousands. The default locale is restored
        // before the comparison, so a failure does not leave it changed.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = gCalcDblToNPlaces(1234.56, 1);
        QLocale::setDefault(before);
        QCOMPARE(text, QString("1234.5"));
    }

    void teeColours()
    {
        // filled once by App::Event_Open
        QCOMPARE(gColorDesc.size(), 9);
        QCOMPARE(gColorList.size(), 9);
        QCOMPARE(gColorDesc.first(), QString("White"));
        QCOMPARE(gColorList.first(), QColor(0xFF, 0xFE, 0xE3));   // a warm white
        QCOMPARE(gColorDesc.at(1), QString("Gray/Silver"));
        QCOMPARE(gColorDesc.at(5), QString("Maroon"));
        QCOMPARE(gColorList.at(5), QColor(0xDA, 0x00, 0x09));
        QCOMPARE(gColorDesc.at(7), QString("Blue"));
        QCOMPARE(gColorList.at(7), QColor(0x15, 0x05, 0xFF));
        QCOMPARE(gColorList.last(), QColor(Qt::black));
    }

    void questionButtons_data()
    {
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<int>("safe");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("result");
        // Button 0 is the action, 1 is cancel and 2 is the alternate. Modal::kDismissed stands for
        // Escape or the close control and returns the safe index, and pressing 2 without the
        // alternate does the same.
        QTest::newRow("action") << false << 1 << 0 << 0;
        QTest::newRow("cancel") << false << 1 << 1 << 1;
        QTest::newRow("third button with the alternate") << true << 1 << 2 << 2;
        QTest::newRow("cancel with the alternate") << true << 1 << 1 << 1;
        QTest::newRow("Escape or close, cancel is safe") << false << 1 << int(Modal::kDismissed) << 1;
        QTest::newRow("Escape or close, action is safe") << false << 0 << int(Modal::kDismissed) << 0;
        QTest::newRow("Escape with the alternate") << true << 1 << int(Modal::kDismissed) << 1;
        QTest::newRow("third without the alternate is the safe one") << false << 0 << 2 << 0;
    }
    void questionButtons()
    {
        QFETCH(bool, alternate);
        QFETCH(int, safe);
        QFETCH(int, pressed);
        QFETCH(int, result);
        // Prompts answers the next question with the pushed button and records what was asked.
        TestSupport::Prompts prompts;
        prompts.pushButton(pressed);
        QCOMPARE(gShowMsgDlog("Remove", "Cancel", alternate, "Remove Joe?", "It cannot be undone.", safe), result);
        QCOMPARE(prompts.seen().size(), 1);
        const auto &seen = prompts.seen().first();
        QCOMPARE(seen.kind, Modal::Kind::Question);
        QCOMPARE(seen.message, QString("Remove Joe?"));
        QCOMPARE(seen.explanation, QString("It cannot be undone."));
        QStringList buttons{"Remove", "Cancel"};
        // The third caption is offered only when the alternate is asked for.
        if (alternate)
            buttons << "Don't Save.";
        QCOMPARE(seen.buttons, buttons);
    }

    // The real question box: Escape and the close control press the safe button, whichever
    // caption and place it has; Return presses the action button.
    void realQuestionBox_data()
    {
        QTest::addColumn<int>("safe");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Escape, safe action") << 0 << "escape" << 0;
        QTest::newRow("Escape, safe cancel") << 1 << "escape" << 1;
        QTest::newRow("close control, safe action") << 0 << "close" << 0;
        QTest::newRow("close control, safe cancel") << 1 << "close" << 1;
        QTest::newRow("Return is the action") << 1 << "return" << 0;
    }
    void realQuestionBox()
    {
        QFETCH(int, safe);
        QFETCH(QString, how);
        QFETCH(int, result);
        // With the handler emptied, gShowMsgDlog opens a real box. The timer acts on it as the
        // active modal widget, and found stays false if none appeared.
        Modal::setHandler({});
        bool found = false;
        QTimer::singleShot(50, [&] {
            QWidget *box = QApplication::activeModalWidget();
            found = box != nullptr;
            if (!box)
                return;
            if (how == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == "return")
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->close();
        });
        // A box left open would hang the test: it is closed a little later in any case.
        QTimer::singleShot(3000, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        // Here the action caption is "Cancel" and the cancel caption is "Overwrite". The result is
        // an index, not a caption, so Return gives 0 whatever the safe index.
        const int answer = gShowMsgDlog("Cancel", "Overwrite", true, "Overwrite?", "All is lost.", safe);
        // Restored before the checks, so a failed check does not leave the real-box handler in
        // place.
        TestSupport::installDefaultHandler();
        QVERIFY(found);
        QCOMPARE(answer, result);
    }

    void pageSetupOfTheRun()
    {
        QList<QPageLayout> offered;   // the layout the dialog opened with, each time
        QList<bool> answers{false, true, true};
        // Page-setup requests are answered from the list: cancel first, then accept and switch to
        // landscape, then accept unchanged. Other kinds get a default answer.
        Modal::setHandler([&](const Modal::Request &r) {
            Modal::Answer a;
            if (r.kind != Modal::Kind::PageSetup)
                return a;
            offered << r.printer->pageLayout();
            a.accepted = answers.takeFirst();
            if (a.accepted && offered.size() == 2)
                r.printer->setPageOrientation(QPageLayout::Landscape);
            return a;
        });
        // gPrinterSettings holds the setup accepted in this run. Clearing it makes the first call
        // ask.
        gPrinterSettings.clear();

        QPrinter p1;
        QVERIFY(!gGetPrinterSetup(p1));              // cancelled: no setup, print stops
        QVERIFY(gPrinterSettings.isEmpty());
        QPrinter p2;
        QVERIFY(gGetPrinterSetup(p2));               // asked again, accepted in landscape
        QCOMPARE(offered.size(), 2);
        QVERIFY(!gPrinterSettings.isEmpty());
        QPrinter p3;
        QVERIFY(gGetPrinterSetup(p3));               // a print of the same run: no dialog
        QCOMPARE(offered.size(), 2);
        // The fresh printer takes the stored landscape layout without a dialog.
        QCOMPARE(p3.pageLayout().orientation(), QPageLayout::Landscape);
        QPrinter p4;
        QVERIFY(gGetPrinterSetup(p4, true));         // Print Setup: asked again, pre-filled
        QCOMPARE(offered.size(), 3);
        // The forced dialog opens with the stored layout.
        QCOMPARE(offered.last().orientation(), QPageLayout::Landscape);

        TestSupport::installDefaultHandler();
        // Cleared again so that later tests start with no stored setup.
        gPrinterSettings.clear();
    }
};

TOLVANE_TEST_MAIN(TestGlobals)
#include "tst_globals.moc"
