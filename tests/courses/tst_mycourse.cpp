#include "courses/mycourse.h"
#include "testlib/coreenv.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A Courses record with every column; `values` overrides single columns.
QSqlRecord coursesRecord(const QHash<QString, QVariant> &values, const QString &leaveOut = {})
{
    QStringList names{"CourseID", "Name", "Street", "City", "State", "Zip", "WebSite", "PhoneNo", "URating"};
    for (int n = 1; n <= 5; ++n)
        for (const char *p : {"TeeColor", "TeePars", "TeeRanks", "TeeRating", "TeeSlope"})
            names << QString::fromLatin1(p) + QString::number(n);
    names << "CrsNotes";
    QSqlRecord rec;
    for (const QString &n : names) {
        if (n == leaveOut)
            continue;
        QSqlField f(n, QMetaType(QMetaType::QString));
        f.setValue(values.value(n));
        rec.append(f);
    }
    return rec;
}

myCourse withRanks(const QStringList &ranks)
{
    myCourse c;
    for (int i = 0; i < 5 && i < ranks.size(); ++i)
        c.teeRanks[i] = ranks.at(i);
    return c;
}

} // namespace

class TestMyCourse : public QObject
{
    Q_OBJECT
private slots:
    void blankCourse()
    {
        const myCourse c;
        QCOMPARE(c.CrsID, 0);
        QVERIFY(c.CrsName.isEmpty());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(c.teeColors[i].typeId(), QMetaType::QColor);
            QCOMPARE(c.teeColors[i].value<QColor>(), QColor(Qt::white));
            QCOMPARE(c.teeColorText(i), QString("#ffffff"));
            QVERIFY(c.teePars[i].isEmpty());
            QVERIFY(c.teeRanks[i].isEmpty());
            QCOMPARE(c.teeRatings[i], 0.0);
            QCOMPARE(c.teeSlopes[i], 0);
        }
        QVERIFY(!c.verifyCrsData());
        QCOMPARE(c.getMostCommonTee({}), QString("1"));
        QCOMPARE(c.getParTotal(0), 0);
    }

    void fromSqliteRow()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mycourse");
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE Courses (CourseID INTEGER PRIMARY KEY, Name TEXT, "
                           "TeeColor1 TEXT, TeePars1 TEXT, TeeRanks1 TEXT, TeeRating1 REAL, TeeSlope1 INTEGER, "
                           "TeeColor2 TEXT, TeePars2 TEXT, TeeRanks2 TEXT, TeeRating2 REAL, TeeSlope2 INTEGER, "
                           "TeeColor3 TEXT, TeePars3 TEXT, TeeRanks3 TEXT, TeeRating3 REAL, TeeSlope3 INTEGER, "
                           "TeeColor4 TEXT, TeePars4 TEXT, TeeRanks4 TEXT, TeeRating4 REAL, TeeSlope4 INTEGER, "
                           "TeeColor5 TEXT, TeePars5 TEXT, TeeRanks5 TEXT, TeeRating5 REAL, TeeSlope5 INTEGER)"));
            QVERIFY(q.prepare("INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
                              "TeeSlope1, TeeColor2) VALUES (?,?,?,?,?,?,?,?)"));
            q.addBindValue(7);
            q.addBindValue("Hollow Pines");
            q.addBindValue("&h00FB0106");
            q.addBindValue("4,4,3");
            q.addBindValue("1,2,3");
            q.addBindValue(71.4);
            q.addBindValue(128);
            q.addBindValue("not a colour");
            QVERIFY(q.exec());

            QSqlQuery row(db);
            QVERIFY(row.exec("SELECT * FROM Courses"));
            QVERIFY(row.next());
            const myCourse c(row);
            QCOMPARE(c.CrsID, 7);
            QCOMPARE(c.CrsName, QString("Hollow Pines"));
            QCOMPARE(c.teeColors[0].typeId(), QMetaType::QString);
            QCOMPARE(c.teeColorText(0), QString("&h00FB0106")); // stored text goes back unchanged
            QCOMPARE(c.teeColor(0), QColor(0xFB, 0x01, 0x06));
            QCOMPARE(c.teeColorText(1), QString("not a colour"));
            QVERIFY(!c.teeColor(1).isValid());
            QCOMPARE(c.teeColorForPrint(1), QColor(Qt::white));
            QVERIFY(c.isTeeColorEmpty(2));                        // NULL column
            QCOMPARE(c.teePars[0], QString("4,4,3"));
            QCOMPARE(c.teeRatings[0], 71.4);
            QCOMPARE(c.teeSlopes[0], 128);
            QVERIFY(c.teePars[1].isEmpty());
            QCOMPARE(c.teeSlopes[1], 0);
            QVERIFY(row.isValid()); // construction does not move the result set
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("mycourse");
    }

    void rowMissingAColumnThrows()
    {
        const QSqlRecord rec = coursesRecord({{"CourseID", 3}}, "TeeRanks4");
        QVERIFY_THROWS_EXCEPTION(std::exception, myCourse{rec});
        const myCourse ok(coursesRecord({{"CourseID", 3}}));
        QCOMPARE(ok.CrsID, 3);
    }

    void colorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("hash form") << "#FB0106" << QColor(0xFB, 0x01, 0x06);
        QTest::newRow("hash lower case") << "#fb0106" << QColor(0xFB, 0x01, 0x06);
        QTest::newRow("&h six digits") << "&hC4983B" << QColor(0xC4, 0x98, 0x3B);
        QTest::newRow("&H eight digits") << "&H001505FF" << QColor(0x15, 0x05, 0xFF);
        QTest::newRow("black") << "#000000" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor();
        QTest::newRow("named colour is not the stored form") << "red" << QColor();
        QTest::newRow("short hash") << "#FFF" << QColor();
        QTest::newRow("alpha not 00") << "&hFF1505FF" << QColor();
        QTest::newRow("bad digit") << "#12345G" << QColor();
    }
    void colorText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(myCourse::colorFromText(text), color);
        QCOMPARE(myCourse::colorSlotToText(QVariant(text)), text);
    }

    void colorRoundTrip()
    {
        for (const QColor &c : {QColor(0xFF, 0xFE, 0xE3), QColor(0, 0, 0), QColor(0x12, 0xAB, 0xEF)}) {
            const QString t = myCourse::colorSlotToText(QVariant(c));
            QCOMPARE(t, c.name());
            QCOMPARE(myCourse::colorFromText(t), c);
        }
        QVERIFY(myCourse::isEmptyColorSlot(QVariant()));
        QVERIFY(myCourse::isEmptyColorSlot(QVariant(QString())));
        QVERIFY(!myCourse::isEmptyColorSlot(QVariant(QColor(Qt::black))));
        QVERIFY(myCourse::colorSlotToText(QVariant()).isEmpty());
        QVERIFY(!myCourse::colorSlotToColor(QVariant()).isValid());
    }

    void parTotalAndRanks()
    {
        myCourse c;
        c.teePars[1] = "4,4,3.5,3.5";
        QCOMPARE(c.getParTotal(1), 14);
        c.teePars[2] = "4,5,3,4,4,3,5,4,4,4,4,3,5,4,4,3,5,4";
        QCOMPARE(c.getParTotal(2), 72);
        QCOMPARE(c.getParTotal(7), 0); // out of range reads as no pars

        c.teeRanks[0] = "18,1,2";
        c.teeRanks[3] = "2.7,x";
        QCOMPARE(c.getRanksAsIntArray(0), (QList<qint64>{18, 1, 2}));
        QCOMPARE(c.getRanksAsIntArray(-3), (QList<qint64>{18, 1, 2}));
        QCOMPARE(c.getRanksAsIntArray(3), (QList<qint64>{2, 0}));
        QVERIFY(c.getRanksAsIntArray(5).isEmpty());
    }

    void mostCommonTee_data()
    {
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<QList<qint64>>("tees");
        QTest::addColumn<QString>("tee");
        const QStringList differ{"1,2", "2,1", "1,2", "", ""};
        const QStringList same{"1,2", "1,2", "1,2", "1,2", "1,2"};
        QTest::newRow("3,5,5,3 tie to lower") << differ << QList<qint64>{3, 5, 5, 3} << "3";
        QTest::newRow("2,4,4") << differ << QList<qint64>{2, 4, 4} << "4";
        QTest::newRow("5") << differ << QList<qint64>{5} << "5";
        QTest::newRow("6,6,2 skips 6") << differ << QList<qint64>{6, 6, 2} << "2";
        QTest::newRow("nothing valid") << differ << QList<qint64>{0, -1, 7} << "1";
        QTest::newRow("empty list") << differ << QList<qint64>{} << "1";
        // equal rank texts no longer override the golfers' tees, they only break a tie
        QTest::newRow("equal ranks, clear winner") << same << QList<qint64>{3, 3, 3} << "3";
        QTest::newRow("equal ranks, tie") << same << QList<qint64>{3, 5, 5, 3} << "1";
        QTest::newRow("all empty ranks, clear winner") << QStringList{"", "", "", "", ""}
                                                        << QList<qint64>{2, 4, 4} << "4";
    }
    void mostCommonTee()
    {
        QFETCH(QStringList, ranks);
        QFETCH(QList<qint64>, tees);
        QFETCH(QString, tee);
        QCOMPARE(withRanks(ranks).getMostCommonTee(tees), tee);
    }

    void verifyData()
    {
        myCourse c;
        c.teePars[3] = "4,4";
        c.teeRanks[3] = "1,2";
        QVERIFY(c.verifyCrsData());
        myCourse d;
        d.teePars[0] = "4,4";
        d.teeRanks[1] = "1,2";
        QVERIFY(!d.verifyCrsData());
        myCourse z;
        z.teePars[4] = "0,0";
        z.teeRanks[4] = "0,0";
        QVERIFY(z.verifyCrsData()); // only emptiness counts
    }
};

TOLVANE_CORE_TEST_MAIN(TestMyCourse)
#include "tst_mycourse.moc"
