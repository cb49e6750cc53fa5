/*
 * Tests the course-handicap rules: slope times index divided by 113, rounded half away from zero,
 * for example 130 x 12.4 / 113 = 14.27 gives "14". A tee slot outside 0..4, beyond the slope list
 * or with slope 0 gives "--", and an empty slope list gives an empty string, so "not loaded" stays
 * distinct from "not usable". The preference cases check that usableSlot picks the first preferred
 * tee with both pars and slope, and that forPreferences and onTee show the same text for that
 * slot.
 */
#include "grouping/coursehandicap.h"
#include "testlib/testenv.h"

#include <limits>

class TestCourseHandicap : public QObject
{
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QList<qint64>>("slopes");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("index");
        QTest::addColumn<QString>("expected");
        // Slot 3 has slope 0 and stands for a tee without slope; slots are 0-based, while tee
        // numbers count from 1.
        const QList<qint64> slopes{113, 125, 130, 0, 140};
        QTest::newRow("130 x 12.4 / 113 = 14.27") << slopes << 2 << 12.4 << "14";
        QTest::newRow("125 x 10 / 113 = 11.06") << slopes << 1 << 10.0 << "11";
        QTest::newRow("negative") << slopes << 0 << -2.0 << "-2";
        QTest::newRow("half up") << slopes << 0 << 2.5 << "3";
        QTest::newRow("negative half away from zero") << slopes << 0 << -2.5 << "-3";
        QTest::newRow("just below a half") << slopes << 0 << 2.49 << "2";
        QTest::newRow("zero index") << slopes << 4 << 0.0 << "0";
        QTest::newRow("tee without slope") << slopes << 3 << 12.4 << "--";
        QTest::newRow("slot below 0") << slopes << -1 << 12.4 << "--";
        QTest::newRow("slot above 4") << slopes << 5 << 12.4 << "--";
        // A one-slope list is loaded but has nothing for slot 2, so it gives "--" rather than the
        // empty text of the next row.
        QTest::newRow("short slope list") << QList<qint64>{113} << 2 << 12.4 << "--";
        QTest::newRow("no slopes loaded") << QList<qint64>() << 0 << 12.4 << "";
        // A NaN index gives "0" rather than "--" or an empty string.
        QTest::newRow("damaged index") << slopes << 0 << std::numeric_limits<double>::quiet_NaN() << "0";
    }
    void text()
    {
        QFETCH(QList<qint64>, slopes);
        QFETCH(int, slot);
        QFETCH(double, index);
        QFETCH(QString, expected);
        QCOMPARE(CourseHandicap::text(slopes, slot, index), expected);
        // The tee-number form is the same rule one number up.
        QCOMPARE(CourseHandicap::textForTeeNumber(slopes, QString::number(slot + 1), index), expected);
    }

    // A golfer's tee is his first preferred tee that is usable (pars set, slope above 0); the
    // participant list and the group boxes both show the course handicap on it.
    void forPreferences_data()
    {
        using Pars = CourseHandicap::TeesWithPars;
        QTest::addColumn<QList<qint64>>("slopes");
        QTest::addColumn<Pars>("withPars");
        QTest::addColumn<qint64>("pref1");
        QTest::addColumn<qint64>("pref2");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("expected");
        const QList<qint64> slopes{113, 125, 130, 0, 140};
        // One flag per slot tells whether that tee has pars; Pars{} leaves every flag false.
        const Pars all{true, true, true, true, true};
        QTest::newRow("first preference") << slopes << all << qint64(2) << qint64(0) << 2 << "14";
        // Slot 3 has slope 0, so the second preference, slot 1, is used: 125 x 12.4 / 113 = 13.72
        // gives "14".
        QTest::newRow("first lacks slope") << slopes << all << qint64(3) << qint64(1) << 1 << "14";
        QTest::newRow("first lacks pars") << slopes << Pars{true, true, false, true, true} << qint64(2) << qint64(1) << 1
                                          << "14";
        // Slot 3 lacks both pars and slope; slot 4 gives 140 x 12.4 / 113 = 15.36, which rounds to
        // "15".
        QTest::newRow("first lacks both") << slopes << Pars{true, true, true, false, true} << qint64(3) << qint64(4) << 4
                                          << "15";
        // Only the two preferences are tried; other usable tees are not searched, so the slot is
        // -1.
        QTest::newRow("second lacks pars") << slopes << Pars{true, false, true, true, true} << qint64(3) << qint64(1) << -1
                                           << "--";
        QTest::newRow("neither has pars") << slopes << Pars{} << qint64(0) << qint64(1) << -1 << "--";
        // Preferences 7 and -1 fall outside 0..4 and count as unusable.
        QTest::newRow("preferences out of range") << slopes << all << qint64(7) << qint64(-1) << -1 << "--";
        QTest::newRow("no slopes loaded") << QList<qint64>() << all << qint64(0) << qint64(1) << -1 << "";
    }
    void forPreferences()
    {
        using Pars = CourseHandicap::TeesWithPars;
        QFETCH(QList<qint64>, slopes);
        QFETCH(Pars, withPars);
        QFETCH(qint64, pref1);
        QFETCH(qint64, pref2);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        QCOMPARE(CourseHandicap::usableSlot(slopes, withPars, pref1, pref2), slot);
        QCOMPARE(CourseHandicap::forPreferences(slopes, withPars, pref1, pref2, 12.4), expected);
        // A golfer kept on that slot shows the same; any other slot of his that is not usable shows "--".
        QCOMPARE(CourseHandicap::onTee(slopes, withPars, slot, 12.4), expected);
        // With no slopes loaded the expected text is empty rather than "--", so the sweep over
        // unusable slots is skipped.
        if (!slopes.isEmpty())
            for (int other = 0; other < 5; ++other)
                if (!CourseHandicap::isUsable(slopes, withPars, other))
                    QCOMPARE(CourseHandicap::onTee(slopes, withPars, other, 12.4), QString("--"));
    }

    void teeNumbersAndValues()
    {
        const QList<qint64> slopes{113, 125, 130, 0, 140};
        // An empty or non-numeric tee number has no slot and gives "--", or an empty string when
        // no slopes are loaded.
        QCOMPARE(CourseHandicap::textForTeeNumber(slopes, "", 12.4), QString("--"));
        QCOMPARE(CourseHandicap::textForTeeNumber(slopes, "x", 12.4), QString("--"));
        QCOMPARE(CourseHandicap::textForTeeNumber({}, "", 12.4), QString());
        // value reads a handicap text back as an integer, keeping the sign; "--" and the empty
        // string give no value.
        QCOMPARE(CourseHandicap::value("14"), std::optional<int>(14));
        QCOMPARE(CourseHandicap::value("-1"), std::optional<int>(-1));
        QCOMPARE(CourseHandicap::value("0"), std::optional<int>(0));
        QVERIFY(!CourseHandicap::value("--"));
        QVERIFY(!CourseHandicap::value(""));
        // roundIndex rounds halves away from zero: 12.5 gives 13 and -12.5 gives -13.
        QCOMPARE(CourseHandicap::roundIndex(12.5), qint64(13));
        QCOMPARE(CourseHandicap::roundIndex(12.4), qint64(12));
        QCOMPARE(CourseHandicap::roundIndex(-12.5), qint64(-13));
    }
};

TOLVANE_TEST_MAIN(TestCourseHandicap)
#include "tst_coursehandicap.moc"
