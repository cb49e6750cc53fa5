/*
 * Checks iPhoneField, a line edit that keeps only digits and regroups them into a phone layout
 * each time a key is released. sFieldValue holds the bare digits of the shown text, and makeDirty
 * fires once for each accepted digit. Text set from code stays as given until the next key
 * release. KeyDown decides which control characters are refused.
 */
#include "golfers/iphonefield.h"
#include "testlib/testenv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

class TestPhoneField : public QObject
{
    Q_OBJECT
private slots:
    void grouping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Up to 3 digits are shown plain, 4–7 as "ddd-d…", 8–10 as "(ddd) ddd-d…", and 11 as "d
        // (ddd) ddd-dddd". A typed 12th digit is refused.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("1 digit") << "5" << "5";
        QTest::newRow("3 digits") << "555" << "555";
        QTest::newRow("4 digits") << "5551" << "555-1";
        QTest::newRow("7 digits") << "5551234" << "555-1234";
        QTest::newRow("8 digits") << "55512345" << "(555) 123-45";
        QTest::newRow("10 digits") << "5551234567" << "(555) 123-4567";
        QTest::newRow("11 digits") << "15551234567" << "1 (555) 123-4567";
        QTest::newRow("12th digit refused") << "155512345678" << "1 (555) 123-4567";
        QTest::newRow("separators vanish at release") << "555-(1)" << "555-1";
        // The plus sign, blanks, dot and letter are dropped, which leaves 1,5,5,5,1,2,3,4, eight
        // digits shown as "(155) 512-34".
        QTest::newRow("letters, blanks, dot and plus refused") << "+1 555.a1234" << "(155) 512-34";
    }
    void grouping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        iPhoneField f;
        f.show();
        QTest::keyClicks(&f, typed);
        QCOMPARE(f.text(), shown);
        // The stored value is compared with the digits of the shown text, so it never holds
        // separators.
        QCOMPARE(f.sFieldValue, iPhoneField::digitsOf(shown));
    }

    void eachRelease()
    {
        iPhoneField f;
        f.show();
        QStringList seen;
        for (const QChar c : QStringLiteral("15551234")) {
            QTest::keyClick(&f, c.toLatin1());
            seen << f.text();
        }
        // The layout changes at the 4th and 8th digit, as each release regroups the text.
        QCOMPARE(seen, QStringList({"1", "15", "155", "155-5", "155-51", "155-512", "155-5123", "(155) 512-34"}));
    }

    void backspace()
    {
        iPhoneField f;
        f.show();
        QTest::keyClicks(&f, "5551234");
        QTest::keyClick(&f, Qt::Key_Backspace);
        QCOMPARE(f.text(), QString("555-123"));
        // Over a separator: it is back after the release.
        f.setCursorPosition(4);
        QTest::keyClick(&f, Qt::Key_Backspace);
        QCOMPARE(f.text(), QString("555-123"));

        iPhoneField g;
        g.show();
        QTest::keyClicks(&g, "5551");
        QTest::keyClick(&g, Qt::Key_Backspace);
        QCOMPARE(g.text(), QString("555"));
    }

    void assignedText()
    {
        iPhoneField f;
        f.show();
        f.setText("555 1234 ext");
        QCOMPARE(f.text(), QString("555 1234 ext"));   // as assigned until a key is released
        // Any key release regroups the text, even one that only moves the cursor.
        QTest::keyClick(&f, Qt::Key_Right);
        QCOMPARE(f.text(), QString("555-1234"));
        f.setText("1 (555) 123-4567");
        f.end(false);
        // end(false) puts the cursor at the end without selecting, so the '8' is refused by the
        // eleven-digit cap.
        QTest::keyClick(&f, '8');   // an assigned 11-digit number takes no twelfth digit
        QCOMPARE(f.text(), QString("1 (555) 123-4567"));
        f.setText("123456789012");
        QTest::keyClick(&f, Qt::Key_Left);
        // An assigned 12-digit text is regrouped with the surplus kept in the last group, because
        // only typing is capped at eleven.
        QCOMPARE(f.text(), QString("1 (234) 567-89012"));
        f.setText("none");
        QTest::keyClick(&f, Qt::Key_Left);
        QCOMPARE(f.text(), QString());
        // An emptied field that last held eleven typed digits takes a first digit again.
        QTest::keyClicks(&f, "15551234567");
        f.setText(QString());
        QTest::keyClick(&f, '4');
        // The cap follows the present text, so clearing the field lets digits in again.
        QCOMPARE(f.text(), QString("4"));
    }

    void pasteIsRegrouped()
    {
        iPhoneField f;
        f.show();
        QGuiApplication::clipboard()->setText("phone: 555 123 4567");
        QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(), QString("(555) 123-4567"));
    }

    void makeDirtyOncePerAcceptedDigit()
    {
        iPhoneField f;
        f.show();
        QSignalSpy spy(&f, &iPhoneField::makeDirty);
        QTest::keyClicks(&f, "555-12a");
        // The dash and the "a" are refused, which leaves five accepted digits and five signals.
        QCOMPARE(spy.count(), 5);
        QTest::keyClick(&f, Qt::Key_Backspace);
        QTest::keyClick(&f, Qt::Key_Left);
        QCOMPARE(spy.count(), 5);
        // Left put the cursor before "1", so seven digits go in before it to reach eleven and the
        // "0" is refused: 55534567891 becomes "5 (553) 456-7891".
        QTest::keyClicks(&f, "34567890");   // 7 more digits fit, the rest are refused
        QCOMPARE(spy.count(), 12);
        QCOMPARE(f.text(), QString("5 (553) 456-7891"));   // typed before the last digit
    }

    void refusedControlKeys()
    {
        iPhoneField f;
        // true means the key is refused (Esc, character 3, blank). Return, Tab and characters
        // 28–31 give false.
        QVERIFY(f.KeyDown(QString(QChar(27))));   // Esc
        QVERIFY(f.KeyDown(QString(QChar(3))));    // keypad Enter
        QVERIFY(f.KeyDown(" "));
        QVERIFY(!f.KeyDown(QString(QChar(13))));
        QVERIFY(!f.KeyDown(QString(QChar(9))));
        for (int c = 28; c <= 31; ++c)
            QVERIFY(!f.KeyDown(QString(QChar(c))));
    }
};

TOLVANE_TEST_MAIN(TestPhoneField)
#include "tst_iphonefield.moc"
