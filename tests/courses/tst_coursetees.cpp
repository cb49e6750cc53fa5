// The five tees of the course editor and the save rules, without a window: rules as tables,
// and the tees carried through the course store and back.

#include "courses/coursetees.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "testlib/coreenv.h"
#include "testlib/dbfixture.h"

#include <QColor>

namespace {

// Eighteen pars as one comma list, the form in which a tee's holes are set and read back whole.
const QString kPars = QStringLiteral("4,5,3,4,4,5,3,4,4,4,4,3,5,4,4,3,5,4");
// Each of 1..18 appears exactly once, so a tee with these ranks passes the duplicate rule;
// ranksWith() breaks that on purpose, one row at a time.
const QString kRanks = QStringLiteral("7,1,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14");

// One tee as the form holds it, all text; its place in the list is the tee's index.
struct TeeSpec {
    bool ticked;
    QString rating;
    QString slope;
    QString pars;
    QString ranks;
};

// Fills tees 0..specs.size()-1 in order; any tee past the end of specs is left as a fresh
// CourseTees holds it.
CourseTees teesWith(const QList<TeeSpec> &specs)
{
    CourseTees tees;
    for (int i = 0; i < specs.size(); ++i) {
        CourseTees::Tee &t = tees.tee(i);
        t.ticked = specs.at(i).ticked;
        t.rating = specs.at(i).rating;
        t.slope = specs.at(i).slope;
        // The whole comma list goes to setAllVals in one call; an empty string gives the tee no
        // holes.
        t.pars.setAllVals(specs.at(i).pars);
        t.ranks.setAllVals(specs.at(i).ranks);
    }
    return tees;
}

// The ranks 1..18 with the entries of `holes` (0-based) replaced by `with`.
QString ranksWith(const QList<int> &holes, const QString &with)
{
    // split keeps empty fields, so blanking an entry still leaves 18 places. For example,
    // ranksWith({4}, "") gives "7,1,17,5,,3,…".
    QStringList r = kRanks.split(u',');
    for (int h : holes)
        r[h] = with;
    return r.join(u',');
}

} // namespace

// Needed so QList<TeeSpec> can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<TeeSpec>)

class TestCourseTees : public QObject
{
    Q_OBJECT

private slots:
    // The databases are made once for the whole class; throughTheStore needs the course database
    // that this opens.
    void initTestCase() { QVERIFY(TestSupport::freshDatabases(QStringLiteral("Tees_2026"))); }

    // Each row gives a course name, the tees, and the message check() must return; an empty
    // message means no notice at all.
    void rules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<TeeSpec>>("tees");
        QTest::addColumn<QString>("message");
        // Expected texts come from the notice factories themselves, so the rows test which notice
        // is chosen, not its wording.
        const QString noName = CourseTees::noNameNotice().message;
        const QString noTee = CourseTees::noTeeNotice().message;
        const QString dup = CourseTees::duplicateRanksNotice().message;
        const TeeSpec good{true, "70.1", "121", kPars, kRanks};

        QTest::newRow("a good tee") << "Pine" << QList<TeeSpec>{good} << "";
        QTest::newRow("no name") << "" << QList<TeeSpec>{good} << noName;
        QTest::newRow("blanks are a name") << "  " << QList<TeeSpec>{good} << "";
        // With neither a name nor a tee, the name notice wins: the name is checked before the
        // tees.
        QTest::newRow("name before tees") << "" << QList<TeeSpec>{} << noName;
        QTest::newRow("no tee at all") << "Pine" << QList<TeeSpec>{} << noTee;
        QTest::newRow("not ticked") << "Pine" << QList<TeeSpec>{{false, "70", "121", kPars, kRanks}} << noTee;
        // A ticked tee with an empty slope does not count as a tee, so the tee notice is raised
        // rather than a slope notice.
        QTest::newRow("no slope") << "Pine" << QList<TeeSpec>{{true, "70", "", kPars, kRanks}} << noTee;
        // Only emptiness is tested here: rating and slope texts that are not numbers still count.
        QTest::newRow("letters count") << "Pine" << QList<TeeSpec>{{true, "abc", "x", kPars, kRanks}} << "";
        // One blank rank (empty or 0) is allowed while the card is filled in; a second blank is
        // reported as a duplicate.
        QTest::newRow("one rank empty")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({4}, "")}} << "";
        QTest::newRow("one rank 0")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({17}, "0")}} << "";
        QTest::newRow("two ranks empty")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({4, 9}, "")}} << dup;
        // An empty rank and a 0 are treated as the same blank, so together they are a duplicate.
        QTest::newRow("an empty and a 0")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, QString(",0,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14")}}
            << dup;
        QTest::newRow("a rank used twice")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({1}, "7")}} << dup;
        QTest::newRow("one empty and a rank twice")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, QString("7,7,,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14")}}
            << dup;
        // A rank outside whole numbers 1..18 gives the same duplicate notice, not a separate one.
        QTest::newRow("rank 19") << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({11}, "19")}}
                                 << dup;
        QTest::newRow("not whole") << "Pine"
                                   << QList<TeeSpec>{{true, "70", "121", kPars, ranksWith({11}, "17.5")}} << dup;
        // A tee with pars but an empty rank list is refused.
        QTest::newRow("no ranks") << "Pine" << QList<TeeSpec>{{true, "70", "121", kPars, ""}} << dup;
        // With both hole lists empty, the rank rules are not applied to a ticked tee.
        QTest::newRow("ticked tee without holes is not checked")
            << "Pine" << QList<TeeSpec>{{true, "70", "121", "", ""}} << "";
        // Every ticked tee counts, not only the first or the one on screen.
        QTest::newRow("second ticked tee bad")
            << "Pine" << QList<TeeSpec>{good, {true, "68", "115", kPars, ranksWith({2, 3}, "")}} << dup;
        // Unticked tees are skipped, even when their ranks would fail.
        QTest::newRow("unticked tee not checked")
            << "Pine" << QList<TeeSpec>{good, {false, "68", "115", kPars, ranksWith({2, 3}, "")}} << "";
    }
    // Besides the message, isSet() must agree with it, and any notice raised must use the Stop
    // box.
    void rules()
    {
        QFETCH(QString, name);
        QFETCH(QList<TeeSpec>, tees);
        QFETCH(QString, message);
        const Notice n = CourseTees::check(name, teesWith(tees));
        QCOMPARE(n.message, message);
        QCOMPARE(n.isSet(), !message.isEmpty());
        if (n.isSet())
            QCOMPARE(n.box, Notice::Box::Stop);
    }

    // A course that passes the rules is stored as the form holds it and comes back the same.
    void throughTheStore_data()
    {
        // Only rows that pass check() belong here, since the test first asserts that.
        QTest::addColumn<QList<TeeSpec>>("tees");
        const TeeSpec good{true, "70.1", "121", kPars, kRanks};
        QTest::newRow("one tee") << QList<TeeSpec>{good};
        // A tee that still has one blank rank is stored and comes back with that blank in place.
        QTest::newRow("a rank still empty") << QList<TeeSpec>{{true, "69.5", "118", kPars, ranksWith({6}, "")}};
        // An unticked tee with no data sits between two ticked ones, so the tee index must be kept
        // through the store.
        QTest::newRow("two tees, one unticked")
            << QList<TeeSpec>{good, {false, "", "", "", ""}, {true, "72", "130", kPars, kRanks}};
    }
    void throughTheStore()
    {
        QFETCH(QList<TeeSpec>, tees);
        CourseTees form = teesWith(tees);
        QVERIFY(!CourseTees::check(QStringLiteral("Pine"), form).isSet());
        // teesWith never sets a colour, so every tee goes to the store as white; the loop below
        // checks for that.
        form.whitenUnsetColors();
        CourseRecord rec;
        rec.name = QStringLiteral("Pine");
        form.writeTo(rec);
        // Uses the course database opened in initTestCase.
        const CourseStore store(DBCtrl::CourseData());
        const Sql::WriteOutcome out = store.insert(rec);
        QVERIFY2(out, qPrintable(out.errorText()));
        // The lookup relies on rec.id naming the row that was just inserted.
        const std::optional<CourseRecord> back = store.course(rec.id);
        QVERIFY(back);
        CourseTees shown;
        QVERIFY(shown.load(*back));
        for (int i = 0; i < CourseTees::kTees; ++i) {
            const CourseTees::Tee &a = form.tee(i);
            const CourseTees::Tee &b = shown.tee(i);
            QCOMPARE(b.pars.getAllValsAsStr(), a.pars.getAllValsAsStr());
            QCOMPARE(b.ranks.getAllValsAsStr(), a.ranks.getAllValsAsStr());
            // Ticked again exactly when the tee has its first par; its rating and slope as numbers.
            QCOMPARE(b.ticked, a.ticked && !a.pars.getAllValsAsStr().isEmpty());
            // The stored rating is compared as a number with what Globals2::gItemValue makes of
            // the form's text, not compared as text.
            QCOMPARE(b.rating.toDouble(), Globals2::gItemValue(a.rating));
            QCOMPARE(b.slope.toLongLong(), qint64(Globals2::gItemValue(a.slope)));
            QCOMPARE(QColor(b.color.toString()), QColor(Qt::white));
        }
    }

    // The record's tee fields go in the order colour, pars, ranks, rating, slope. They are given
    // awkward values: a missing rating, a first par of 0, 19 pars, and a rating that is not a
    // number.
    void loadKeepsStoredValues()
    {
        CourseRecord rec;
        rec.tees[0] = {QStringLiteral("&h00FB0106"), kPars, kRanks, QVariant(), QVariant()};
        rec.tees[1] = {QString(), QStringLiteral("0,4,4"), QString(), 71.5, qint64(125)};
        rec.tees[2] = {QString(), kPars + QStringLiteral(",4"), kRanks, QStringLiteral("n/a"), 113};
        CourseTees tees;
        QVERIFY(!tees.load(rec));   // tee 3's pars hold 19 values
        QCOMPARE(tees.tee(0).rating, QString());   // nothing stored: an empty cell
        QCOMPARE(tees.tee(0).color.toString(), QStringLiteral("&h00FB0106"));
        QVERIFY(tees.tee(0).ticked);
        QVERIFY(!tees.tee(1).ticked);   // its first par is 0
        QCOMPARE(tees.tee(1).rating, QStringLiteral("71.5"));
        QCOMPARE(tees.tee(1).pars.getMyVal(1), QStringLiteral("4"));
        // A stored rating that is not a number is shown as the same text.
        QCOMPARE(tees.tee(2).rating, QStringLiteral("n/a"));
        QCOMPARE(tees.tee(2).pars.getAllValsAsStr(), kPars);   // the first 18 are kept
        QCOMPARE(tees.tee(2).ranks.getAllValsAsStr(), kRanks); // and the other list is read all the same
        QVERIFY(tees.tee(2).ticked);

        // Writing back: the colour text unchanged, rating and slope as numbers.
        CourseRecord out;
        tees.writeTo(out);
        QCOMPARE(out.tees[0].color, QStringLiteral("&h00FB0106"));
        // A missing rating and the text "n/a" both write back as 0.0.
        QCOMPARE(out.tees[0].ratingValue(), 0.0);
        QCOMPARE(out.tees[2].ratingValue(), 0.0);
        QCOMPARE(out.tees[1].slopeValue(), 125);
    }

    void duplicateAndClear()
    {
        CourseRecord rec;
        rec.tees[0] = {QStringLiteral("#ff0000"), kPars, kRanks, 70.0, qint64(120)};
        CourseTees tees;
        QVERIFY(tees.load(rec));
        tees.tee(3).rating = QStringLiteral("66");
        // Copies tee 0's holes into tee 3. Tee 3's own rating is set just before so the test can
        // show it is kept.
        tees.duplicate(0, 3);
        QCOMPARE(tees.tee(3).pars.getAllValsAsStr(), kPars);
        QCOMPARE(tees.tee(3).ranks.getAllValsAsStr(), kRanks);
        QCOMPARE(tees.tee(3).rating, QStringLiteral("66"));   // only the holes are copied
        // A copied tee is not ticked, even though its source tee is.
        QVERIFY(!tees.tee(3).ticked);
        tees.tee(3).pars.setMyVal(0, QStringLiteral("5"));
        QCOMPARE(tees.tee(0).pars.getMyVal(0), QStringLiteral("4"));   // a copy, not a share

        // Clearing empties the tick, the rating and the holes, but leaves the colour.
        tees.clearTee(0);
        QVERIFY(!tees.tee(0).ticked);
        QCOMPARE(tees.tee(0).rating, QString());
        QCOMPARE(tees.tee(0).pars.getAllValsAsStr(), QString());
        QCOMPARE(tees.tee(0).color.toString(), QStringLiteral("#ff0000"));   // the colour stays

        // Restoring from the stored tee brings back the tick, the rating and the ranks that
        // clearTee removed.
        QVERIFY(tees.restore(0, rec.tees[0]));
        QVERIFY(tees.tee(0).ticked);
        QCOMPARE(tees.tee(0).rating, QStringLiteral("70"));
        QCOMPARE(tees.tee(0).ranks.getAllValsAsStr(), kRanks);
    }
};

TOLVANE_CORE_TEST_MAIN(TestCourseTees)
#include "tst_coursetees.moc"
