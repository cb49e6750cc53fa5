// The whole number a text starts with, as a table.

#include "support/leadingnumber.h"
#include "testlib/coreenv.h"

class TestLeadingNumber : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a text with the qint64 that LeadingNumber::whole must return for it: blanks
    // around the number are skipped, one sign must touch the digits, and reading stops at the
    // first character that is not a digit. A text with no digit where a number should start gives
    // 0.
    void whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blanks") << "   " << qint64(0);
        QTest::newRow("digits") << "42" << qint64(42);
        QTest::newRow("list item") << "12^5^1" << qint64(12);
        QTest::newRow("letters after") << "7abc" << qint64(7);
        QTest::newRow("letters first") << "abc7" << qint64(0);
        QTest::newRow("blanks around") << "  13 \t" << qint64(13);
        QTest::newRow("blank inside") << "1 2" << qint64(1);
        QTest::newRow("minus") << "-5" << qint64(-5);
        QTest::newRow("plus") << "+5" << qint64(5);
        QTest::newRow("sign alone") << "-" << qint64(0);
        QTest::newRow("sign then blank") << "- 5" << qint64(0);
        QTest::newRow("two signs") << "--5" << qint64(0);
        QTest::newRow("no handicap") << "--" << qint64(0);
        // The digits stop at the dot, so the decimal part is dropped: "12.9" gives 12 and "-3.9"
        // gives -3, both cut toward zero.
        QTest::newRow("decimal cut toward zero") << "12.9" << qint64(12);
        QTest::newRow("negative decimal cut toward zero") << "-3.9" << qint64(-3);
        QTest::newRow("fraction only") << ".5" << qint64(0);
        // The sign applies only to the digits read before the dot, and here those digits are "0",
        // so the result is plain 0.
        QTest::newRow("negative fraction") << "-0.9" << qint64(0);
        QTest::newRow("exponent not read") << "1e5" << qint64(1);
        QTest::newRow("leading zeros") << "007" << qint64(7);
        QTest::newRow("time") << "13:05" << qint64(13);
        // Other scripts' digits are not decimal digits here.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << qint64(0);
        // Exact beyond a double's 53 bits.
        QTest::newRow("long id exact") << "9007199254740993" << qint64(9007199254740993LL);
        // Both ends of the qint64 range must read exactly, including the smallest value, which has
        // no positive counterpart.
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        // A value outside the range is held at the nearest limit rather than wrapping. This also
        // holds when text follows the digits, as in "^3", and when the value is far past the
        // limit.
        QTest::newRow("one past largest") << "9223372036854775808" << std::numeric_limits<qint64>::max();
        QTest::newRow("far past largest") << "99999999999999999999999^3" << std::numeric_limits<qint64>::max();
        QTest::newRow("far past smallest") << "-99999999999999999999999" << std::numeric_limits<qint64>::min();
    }
    void whole()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        // Each row runs as its own case, so a failure reports the row's name, such as "two signs".
        QCOMPARE(LeadingNumber::whole(text), value);
    }
};

TOLVANE_CORE_TEST_MAIN(TestLeadingNumber)
#include "tst_leadingnumber.moc"
