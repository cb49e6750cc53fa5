// The golfer editor's save rules and readings, without a window, as tables.

#include "golfers/golferrules.h"
#include "testlib/coreenv.h"

class TestGolferRules : public QObject
{
    Q_OBJECT
private slots:
    // check reports only one problem, in a fixed order. A missing first name is reported before a
    // bad date, and a caret, comma or tab in either name is also reported before a bad date. A
    // last name is optional.
    void check_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("birthdate");   // as typed, mask separators included
        QTest::addColumn<QString>("message");     // "" when the golfer may be stored
        // The expected texts come from GolferRules itself, so the table follows any change of
        // wording. Only the name message is built here, and the rows expect that same text whether
        // the bad character is a caret, a comma or a tab.
        const QString noName = GolferRules::noFirstNameNotice().message;
        const QString badDate = GolferRules::birthdateNotice().message;
        const QString badName = GolferRules::nameProblem(QStringLiteral("^"))
                                + QStringLiteral("\nPlease change the name before saving.");
        QTest::newRow("complete") << "Ann" << "Lee" << "04/12/1980" << "";
        QTest::newRow("no last name needed") << "Ann" << "" << "" << "";
        QTest::newRow("no first name") << "" << "Lee" << "" << noName;
        QTest::newRow("first name before a bad date") << "" << "Lee" << "04/1" << noName;
        QTest::newRow("caret in first name") << "A^n" << "Lee" << "" << badName;
        QTest::newRow("comma in last name") << "Ann" << "Lee, Jr" << "" << badName;
        QTest::newRow("tab in last name") << "Ann" << "Le\te" << "" << badName;
        QTest::newRow("name before a bad date") << "Ann" << "L^" << "04/1" << badName;
        // A birthdate field holding only the mask counts as no date. Seven, one or nine digits are
        // refused, and eight digits pass.
        QTest::newRow("empty mask") << "Ann" << "Lee" << "__/__/____" << "";
        QTest::newRow("seven digits") << "Ann" << "Lee" << "04/12/198_" << badDate;
        QTest::newRow("one digit") << "Ann" << "Lee" << "0_/__/____" << badDate;
        QTest::newRow("nine digits") << "Ann" << "Lee" << "04/12/19801" << badDate;
    }
    void check()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, birthdate);
        QFETCH(QString, message);
        GolferRecord g;
        g.firstName = first;
        g.lastName = last;
        const Notice n = GolferRules::check(g, birthdate);
        QCOMPARE(n.message, message);
        // isSet must agree with whether there is a message, and every notice from check uses a
        // plain box.
        QCOMPARE(n.isSet(), !message.isEmpty());
        if (n.isSet())
            QCOMPARE(n.box, Notice::Box::Plain);
    }

    // With an empty label, a new golfer (id 0) gets a default index by gender: 36.4 for "M" and
    // 40.4 for "F". A stored golfer (id 7) gets 0.0 instead. Otherwise the number at the start of
    // the label is read, so "8.4*" gives 8.4 and "-1.5" keeps its minus sign.
    void indexToStore_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<double>("index");
        QTest::newRow("new man without index") << "" << qint64(0) << "M" << 36.4;
        QTest::newRow("new woman without index") << "" << qint64(0) << "F" << 40.4;
        QTest::newRow("new golfer with index") << "12.3" << qint64(0) << "F" << 12.3;
        QTest::newRow("new golfer, index 0.0") << "0.0" << qint64(0) << "M" << 0.0;
        // A stored golfer whose label is empty keeps no made-up index.
        QTest::newRow("stored golfer without index") << "" << qint64(7) << "M" << 0.0;
        QTest::newRow("plus handicap") << "-1.5" << qint64(7) << "M" << -1.5;
        QTest::newRow("leading number only") << "8.4*" << qint64(7) << "M" << 8.4;
    }
    void indexToStore()
    {
        QFETCH(QString, shown);
        QFETCH(qint64, id);
        QFETCH(QString, gender);
        QFETCH(double, index);
        QCOMPARE(GolferRules::indexToStore(shown, id, gender), index);
    }

    // Indexes are rounded to one decimal place. -0.04 rounds to zero and is written "0.0" without
    // a minus sign.
    void formatIndex_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one place") << 12.34 << "12.3";
        QTest::newRow("rounded up") << 12.36 << "12.4";
        QTest::newRow("whole") << 9.0 << "9.0";
        QTest::newRow("plus handicap") << -2.2 << "-2.2";
        QTest::newRow("no minus zero") << -0.04 << "0.0";
        QTest::newRow("highest") << 54.0 << "54.0";
    }
    void formatIndex()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(GolferRules::formatIndex(value), text);
    }
};

TOLVANE_CORE_TEST_MAIN(TestGolferRules)
#include "tst_golferrules.moc"
