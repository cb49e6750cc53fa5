/*
 * These tests carry a course between the database and a course XML file. exportCrs reads a row,
 * asks for a save path and writes the file. importCourse asks for a file, parses it with
 * parseCourseXml and inserts the result as a new row. parseCourseXml, courseXml and
 * suggestedFileName are also called directly, with no dialog. Every dialog and notice goes through
 * TestSupport::Prompts, which answers with paths or cancels queued by the test and records each
 * prompt in order. init rebuilds an empty course database before each test, so ids and row counts
 * start from a known state.
 */
#include "app/globals2.h"
#include "courses/impexpcourse.h"
#include "courses/impexpcoursecmds.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace ImpExpCourse;

namespace {

using TestSupport::courseCount;
using TestSupport::courseRow;

// Eighteen values per list. The ranks are a different order of 1..18 from the one in the tee
// tests.
const QString kPars = "4,5,3,4,4,3,5,4,4,4,4,3,5,4,4,3,5,4";
// Each of 1..18 appears once here, so files built with these ranks are accepted.
const QString kRanks = "7,1,17,5,11,15,3,13,9,8,2,18,4,12,16,6,14,10";

// Stores one course with all five tees and awkward texts; returns its id.
qint64 storeFullCourse(qint64 id = 12)
{
    // Writes with plain SQL, not through CourseStore, so the awkward texts below are stored
    // exactly as given.
    QSqlQuery q(DBCtrl::CourseData());
    QStringList cols{"CourseID", "Name", "Street", "City", "State", "Zip", "WebSite", "PhoneNo", "URating"};
    QVariantList vals{id, "Brae & Burn \"Old\" <Links>", "12 Loch Rd.\nUnit 4", "Årdal", "NY", "10001",
                      "http://example.invalid/?a=1&b=2", "(555) 010-2020", 8};
    // One colour per tee: an empty text and one that is not a colour stand beside real ones.
    const QStringList colours{"#ffffff", "&h00FB0106", "#1505ff", "", "not a colour"};
    for (int t = 1; t <= 5; ++t) {
        const QString n = QString::number(t);
        cols << "TeeColor" + n << "TeePars" + n << "TeeRanks" + n << "TeeRating" + n << "TeeSlope" + n;
        // Rating 68 + t + 0.35 and slope 110 + t. For example, tee 2 gets 70.35 and tee 5 gets
        // slope 115, the values checked after the round trip.
        vals << colours.at(t - 1) << kPars << kRanks << 68.0 + t + 0.35 << 110 + t;
    }
    cols << "CrsNotes";
    vals << "Line one\r\nLine two\twith tab  and  spaces ";
    QStringList marks;
    // One placeholder per column, so the columns and the bound values line up in order.
    for (int i = 0; i < cols.size(); ++i)
        marks << "?";
    // Returns -1 if preparing or running the insert fails; callers compare the result with the id
    // they asked for.
    if (!q.prepare("INSERT INTO Courses (" + cols.join(',') + ") VALUES (" + marks.join(',') + ")"))
        return -1;
    for (const QVariant &v : vals)
        q.addBindValue(v);
    return q.exec() ? id : -1;
}

// A well-formed course file with the given attribute overrides (an empty QString drops one).
QByteArray courseFile(const QHash<QString, QString> &overrides = {}, const QString &root = "VextCourse",
                      const QString &extra = {})
{
    QString attrs;
    // One attribute per name in attributeNames(), in that order, with a value that passes the
    // import checks unless it is overridden.
    for (const QString &name : attributeNames()) {
        QString v;
        if (name == "URating")
            v = "5";
        else if (name.startsWith("TeePars"))
            v = kPars;
        else if (name.startsWith("TeeRanks"))
            v = kRanks;
        else if (name.startsWith("TeeRating"))
            v = "70.1";
        else if (name.startsWith("TeeSlope"))
            v = "120";
        else
            v = name + " text";
        // A null QString drops the attribute entirely, while an empty non-null QString writes it
        // as an empty value; the tests use both.
        if (overrides.contains(name)) {
            if (overrides.value(name).isNull())
                continue;
            v = overrides.value(name);
        }
        // Values are put in without escaping, so an override must not contain a double quote or an
        // ampersand unless that is the point of the row.
        attrs += QString(" %1=\"%2\"").arg(name, v);
    }
    // `extra` goes inside cData after the generated attributes, which is how rows add unknown or
    // repeated attributes.
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1><cData%2%3/></%1>")
        .arg(root, attrs, extra)
        .toUtf8();
}

// The file lives inside `dir`, so the QTemporaryDir must outlive the import that reads it.
QString writeTemp(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = "in.xml")
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

class TestImpExpCourse : public QObject
{
    Q_OBJECT
private slots:
    // Closes every database and deletes the folder under the data home before reopening, so each
    // test starts with an empty Courses table.
    void init()
    {
        DBCtrl::closeAll();
        QDir(TestSupport::env().dataHome() + "/MRW").removeRecursively();
        DBCtrl::check4CoursesDB();
        QVERIFY(DBCtrl::isCourseDataOpen());
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void exportThenImportGivesTheSameRow()
    {
        TestSupport::Prompts prompts;
        const qint64 id = storeFullCourse();
        QVERIFY(id > 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("course.xml");

        // One queued path answers the save dialog.
        prompts.pushPath(path);
        exportCrs(QString::number(id));
        // Two prompts are recorded: the save dialog, then a notice that is not a Stop.
        QCOMPARE(prompts.seen().size(), 2);
        const auto &save = prompts.seen().at(0);
        QCOMPARE(save.kind, Modal::Kind::SaveFile);
        QCOMPARE(save.title, QString("Export Course"));
        QCOMPARE(save.message, QString("Save the exported Course File"));
        QCOMPARE(save.filter, QString("CrsData (*.xml)"));
        // The suggested name is the course name with the quotes and angle brackets removed; the
        // ampersand is kept.
        QVERIFY(save.directory.endsWith("/Brae & Burn Old Links.xml"));
        QCOMPARE(prompts.seen().at(1).message, QString("The Course File was successfully exported."));
        QCOMPARE(prompts.seen().at(1).explanation, QString("This course can now be imported from another copy of Vext"));
        QVERIFY(!prompts.seen().at(1).isStop);

        // the root's first child is the data element, no whitespace in between
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray xml = f.readAll();
        QVERIFY(xml.contains("<VextCourse><cData Name="));
        // The course id is not written into the file.
        QVERIFY(!xml.contains("CourseID"));

        prompts.clear();
        prompts.pushPath(path);
        QVERIFY(importCourse());
        prompts.pushPath(path);
        // Importing the same file twice adds two rows, at id + 1 and id + 2, next to the original.
        QVERIFY(importCourse()); // a second import is a second course
        QCOMPARE(courseCount(), 3);
        QCOMPARE(prompts.seen().size(), 2); // the two open dialogs, no notice on success
        QCOMPARE(prompts.seen().at(0).title, QString("Select a Course File"));

        const QSqlRecord a = courseRow(id);
        const QSqlRecord b = courseRow(id + 1);
        QVERIFY(!b.isEmpty());
        QCOMPARE(courseRow(id + 2).value("Name"), a.value("Name"));
        // Every carried attribute is compared as text with the row that was exported.
        for (const QString &name : attributeNames())
            QCOMPARE(b.value(name).toString(), a.value(name).toString());
        // The numbers set in storeFullCourse survive as numbers: tee 2's rating is 70.35 and tee
        // 5's slope is 115.
        QCOMPARE(b.value("URating").toLongLong(), 8);
        QCOMPARE(b.value("TeeRating2").toDouble(), 70.35);
        QCOMPARE(b.value("TeeSlope5").toLongLong(), 115);
        // CR LF, the tab and the runs of spaces in the notes come back unchanged.
        QCOMPARE(b.value("CrsNotes").toString(), QString("Line one\r\nLine two\twith tab  and  spaces "));
    }

    void importIntoEmptyTableGetsIdOne()
    {
        TestSupport::Prompts prompts;
        QTemporaryDir dir;
        // Tee 2's fields are given as empty values and Zip is dropped. The root is written in
        // lower case, and an unknown attribute and a CourseID of 99 are added.
        prompts.pushPath(writeTemp(dir, courseFile({{"TeePars2", ""}, {"TeeRanks2", ""}, {"TeeRating2", ""},
                                                      {"TeeSlope2", ""}, {"Zip", QString()}},
                                                     "vextcourse", " Extra=\"1\" CourseID=\"99\"")));
        QVERIFY(importCourse());
        // Into an empty table the new row gets id 1, whatever CourseID the file carries.
        const QSqlRecord r = courseRow(1);
        QCOMPARE(r.value("Name").toString(), QString("Name text"));
        QCOMPARE(r.value("Zip").toString(), QString(""));     // missing text attribute
        QCOMPARE(r.value("TeePars2").toString(), QString("")); // tee without data
        // An empty slope is stored as 0.
        QCOMPARE(r.value("TeeSlope2").toLongLong(), 0);
        QCOMPARE(r.value("TeeRating1").toDouble(), 70.1);
        QCOMPARE(courseCount(), 1); // the file's CourseID is not used
    }

    // Even with the Courses table empty, a score in the data database that points at course 40
    // makes the imported course take id 41.
    void newIdSkipsIdsStillReferenced()
    {
        TestSupport::Prompts prompts;
        DBCtrl::check4DataDB();
        QVERIFY(DBCtrl::createNewDBFile("Ids_2026"));
        QSqlQuery q(DBCtrl::VextData());
        QVERIFY(q.exec("INSERT INTO PersScores (GolferID, plCourseID, EvID) VALUES (1, 40, 1)"));
        QTemporaryDir dir;
        prompts.pushPath(writeTemp(dir, courseFile()));
        QVERIFY(importCourse());
        QVERIFY(!courseRow(41).isEmpty());
    }

    // There are two notices. The first is for bytes that are not well-formed XML, which includes
    // an attribute given twice. The second is for well-formed XML with the wrong shape or a value
    // out of bounds.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        const QString notXml = "This file does not appear to be a properly formatted XML file.";
        const QString notOurs = "This file is not a Vext Course File.";
        QTest::newRow("plain text") << QByteArray("Name,Street\nPines,Main St\n") << notXml;
        QTest::newRow("empty file") << QByteArray() << notXml;
        QTest::newRow("truncated") << courseFile().left(200) << notXml;
        QTest::newRow("attribute given twice") << courseFile({}, "VextCourse", " Name=\"again\"") << notXml;
        QTest::newRow("wrong root") << courseFile({}, "GolfCourse") << notOurs;
        QTest::newRow("missing cData") << QByteArray("<VextCourse></VextCourse>") << notOurs;
        QTest::newRow("text before data") << QByteArray("<VextCourse>junk<cData Name=\"x\" URating=\"3\"/></VextCourse>")
                                          << notOurs;
        // A hole list must have exactly 18 entries; 17 pars and 19 ranks are both refused.
        QTest::newRow("17 pars") << courseFile({{"TeePars3", "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4"}}) << notOurs;
        QTest::newRow("19 ranks") << courseFile({{"TeeRanks1", kRanks + ",19"}}) << notOurs;
        QTest::newRow("par not a number") << courseFile({{"TeePars1", QString(kPars).replace(0, 1, "x")}}) << notOurs;
        QTest::newRow("non-numeric slope") << courseFile({{"TeeSlope4", "abc"}}) << notOurs;
        // A slope must be a whole number; 9223372036854775808 is one past the largest signed
        // 64-bit value.
        QTest::newRow("fractional slope") << courseFile({{"TeeSlope1", "-3.5"}}) << notOurs;
        QTest::newRow("slope past 64 bits") << courseFile({{"TeeSlope1", "9223372036854775808"}}) << notOurs;
        QTest::newRow("non-numeric rating") << courseFile({{"TeeRating2", "72,5"}}) << notOurs;
        // A user rating of 11, one missing, and one that is not whole are all refused.
        QTest::newRow("user rating 11") << courseFile({{"URating", "11"}}) << notOurs;
        QTest::newRow("user rating missing") << courseFile({{"URating", QString()}}) << notOurs;
        QTest::newRow("user rating 7.9") << courseFile({{"URating", "7.9"}}) << notOurs;
        // Length limits are checked for each attribute: a long notes text and a long name are both
        // refused.
        QTest::newRow("5 MB attribute") << courseFile({{"CrsNotes", QString(5 * 1024 * 1024, 'a')}}) << notOurs;
        QTest::newRow("100 KB name") << courseFile({{"Name", QString(100 * 1024, 'a')}}) << notOurs;
        // Files with a DOCTYPE that declares entities are refused as not being course files.
        QTest::newRow("entity declarations")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE VextCourse [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><VextCourse><cData Name=\"&b;\" "
                          "URating=\"3\"/></VextCourse>")
            << notOurs;
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE VextCourse [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<VextCourse><cData Name=\"&x;\" URating=\"3\"/></VextCourse>")
            << notOurs;
        // A value that is not a number fails URating, so the whole file is refused, even though
        // the same Name alone is accepted in hostileTextsAreStoredAsText.
        QTest::newRow("quote in value breaks out") << courseFile({{"Name", "x'); DROP TABLE Courses; --"},
                                                                  {"URating", "5'); DROP TABLE Courses; --"}})
                                                   << notOurs;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        // Storing course 3 first lets the later count of 1 show both that nothing was added and
        // that the existing row is still there.
        QVERIFY(storeFullCourse(3) == 3);
        TestSupport::Prompts prompts;
        QTemporaryDir dir;
        prompts.pushPath(writeTemp(dir, bytes));
        QVERIFY(!importCourse());
        // The open dialog, then a single Stop notice.
        QCOMPARE(prompts.seen().size(), 2);
        QCOMPARE(prompts.seen().at(1).kind, Modal::Kind::Notice);
        QVERIFY(prompts.seen().at(1).isStop);
        QCOMPARE(prompts.seen().at(1).message, notice);
        QCOMPARE(prompts.seen().at(1).explanation,
                 QString("If you created this file, please contact Merrowind for assistance."));
        QCOMPARE(courseCount(), 1);
    }

    void acceptedVariants_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray plain = courseFile();
        QByteArray spaced = plain;
        // Whitespace and a comment between the root and the data element are skipped.
        spaced.replace("<VextCourse><cData", "<VextCourse>\n  <!-- edited by hand -->\n  <cData");
        QByteArray renamed = plain;
        // The data element's own name is not checked, only its place as the root's first element.
        renamed.replace("<cData", "<courseData");
        QByteArray noDecl = plain.mid(plain.indexOf("<VextCourse>"));
        QTest::newRow("whitespace and comment before the data") << spaced;
        QTest::newRow("data element of another name") << renamed;
        QTest::newRow("no declaration") << noDecl;
        // The root name is matched without regard to letter case.
        QTest::newRow("root in other letter case") << courseFile({}, "VEXTCOURSE");
        QTest::newRow("unknown attributes are ignored") << courseFile({}, "VextCourse", " CourseID=\"1\" Extra=\"x\"");
        // The widest slopes the database holds are written back as they are.
        QTest::newRow("slopes at the 64-bit ends")
            << courseFile({{"TeeSlope1", "9223372036854775807"}, {"TeeSlope2", "-9223372036854775808"}});
    }
    // The parser alone, with no database and no dialog.
    void acceptedVariants()
    {
        QFETCH(QByteArray, bytes);
        CourseValues v;
        QCOMPARE(parseCourseXml(bytes, &v), ReadStatus::Ok);
        // The result has 34 values: CourseID and unknown attributes in the file are not kept.
        QCOMPARE(v.size(), 34);
        QCOMPARE(v.value("Name").toString(), QString("Name text"));
        QCOMPARE(v.value("URating").toLongLong(), 5);
        QVERIFY(!v.contains("CourseID"));
    }

    void hostileTextsAreStoredAsText()
    {
        TestSupport::Prompts prompts;
        QTemporaryDir dir;
        const QString name = "x'); DROP TABLE Courses; --";
        prompts.pushPath(writeTemp(dir, courseFile({{"Name", name}})));
        QVERIFY(importCourse());
        // The text goes into the row exactly as given, and the table is still there to read it
        // from.
        QCOMPARE(courseRow(1).value("Name").toString(), name);
    }

    void cancelledDialogsChangeNothing()
    {
        TestSupport::Prompts prompts;
        QVERIFY(storeFullCourse(5) == 5);
        // A cancelled save writes no file and shows no notice; a cancelled open makes importCourse
        // return false.
        prompts.pushCancel();
        exportCrs("5");
        prompts.pushCancel();
        QVERIFY(!importCourse());
        QCOMPARE(prompts.seen().size(), 2); // just the two dialogs
        QCOMPARE(courseCount(), 1);
        // Every prompt the code raised had an answer queued for it.
        QCOMPARE(prompts.unexpected(), 0);
    }

    void exportFailures()
    {
        TestSupport::Prompts prompts;
        // A course id with no row gives one Stop notice before any dialog.
        exportCrs("77"); // no such course
        QCOMPARE(prompts.messages(),
                 QStringList{"There was a problem getting the data for the course to be exported."});
        QVERIFY(prompts.seen().at(0).isStop);

        // A course whose file could not be imported again is not exported as a success.
        prompts.clear();
        QVERIFY(storeFullCourse(9) == 9);
        QSqlQuery q(DBCtrl::CourseData());
        q.prepare("UPDATE Courses SET CrsNotes = ? WHERE CourseID = 9");
        // Notes one character longer than kMaxValueLength cannot be imported again, so export
        // stops before the save dialog with a Stop notice that names the field.
        q.addBindValue(QString(kMaxValueLength + 1, 'n'));
        QVERIFY(q.exec());
        exportCrs("9");
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.seen().at(0).isStop);
        QCOMPARE(prompts.seen().at(0).message, QString("The Course File could not be written."));
        QCOMPARE(prompts.seen().at(0).explanation,
                 QString("This course cannot be carried in a Course File: CrsNotes is too long."));

        prompts.clear();
        QVERIFY(storeFullCourse(6) == 6);
        // A path inside a folder that does not exist: the save dialog is shown, then a Stop
        // notice.
        prompts.pushPath("/nonexistent-folder/sub/course.xml");
        exportCrs("6");
        QCOMPARE(prompts.seen().size(), 2);
        QVERIFY(prompts.seen().at(1).isStop);
        QCOMPARE(prompts.seen().at(1).message, QString("The Course File could not be written."));
    }

    void textsXmlCannotHoldStillGiveAnImportableFile()
    {
        // A text from the database may hold what no XML file can: control characters from a
        // paste, or half of a surrogate pair. The file is still read back, without those.
        QSqlRecord row = courseRow(storeFullCourse(6));
        // Only the in-memory record is changed; courseXml is fed through CourseStore::fromRecord.
        QVERIFY(!row.isEmpty());
        row.setValue("Name", QString("Brae\x01 Links") + QChar(0xDC00));
        row.setValue("CrsNotes", QString("Pasted\x0bnotes\x1b[0m") + QChar(0xD800) + "end\U0001F3CC\r\n");
        CourseValues values;
        QString why;
        QCOMPARE(parseCourseXml(courseXml(CourseStore::fromRecord(row)), &values, &why), ReadStatus::Ok);
        // The control character and the unpaired low surrogate are removed from the name.
        QCOMPARE(values.value("Name").toString(), QString("Brae Links"));
        // Vertical tab, escape and the lone high surrogate are dropped, while the full surrogate
        // pair and CR LF are kept.
        QCOMPARE(values.value("CrsNotes").toString(), QString("Pastednotes[0mend\U0001F3CC\r\n"));
        // The tee data is unaffected by the removals in the texts.
        QCOMPARE(values.value("TeePars3").toString(), kPars);
    }

    void suggestedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Hollow Pines" << "Hollow Pines.xml";
        // An empty name still gives a file name with only the extension.
        QTest::newRow("empty name") << "" << ".xml";
        // Slashes, backslashes, the colon, wildcards, quotes, angle brackets and the bar are
        // removed; the dots stay, so "../" becomes "..".
        QTest::newRow("separators and wildcards") << "../a/b\\c:d*e?f\"g<h>i|j" << "..abcdefghij.xml";
        // Tabs and newlines are removed, not replaced with spaces.
        QTest::newRow("control characters") << QString("A\tB\nC") << "ABC.xml";
    }
    void suggestedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(suggestedFileName(name), file);
    }
};

TOLVANE_TEST_MAIN(TestImpExpCourse)
#include "tst_impexpcourse.moc"
