/*
 * Checks the FileTypes1 descriptor table. It covers the fields of each known type, the file-dialog
 * filter built from a type's name and extensions, and the matching of file names to types by their
 * ending, with case ignored. _Initialize is called before the table is read and must be repeatable
 * without making new descriptors.
 */
#include "app/filetypes1.h"
#include "testlib/coreenv.h"

class TestFileTypes : public QObject
{
    Q_OBJECT
private slots:
    void table()
    {
        FileTypes1::_Initialize();
        const FileType &db = FileTypes1::sqliteDatabase();
        QCOMPARE(db.Name, QString("Database"));
        QCOMPARE(db.Extensions, QString(".sqlite"));
        QVERIFY(!db.Imported);
        QCOMPARE(db.UTI, QString("com.orvalle.sqlData"));
        QCOMPARE(FileTypes1::PrefFile().Name, QString("mPrefs"));
        QCOMPARE(FileTypes1::PrefFile().Extensions, QString(".prefs"));
        QCOMPARE(FileTypes1::Text().Name, QString("text/plain"));
        QCOMPARE(FileTypes1::Text().ConformsTo, QString("public.data, public.content"));
        QVERIFY(FileTypes1::Text().Imported);
        QCOMPARE(FileTypes1::TextHtml().Extensions, QString(".htm;.html"));
        QCOMPARE(FileTypes1::CrsData().MacType, QString("XML"));
        QCOMPARE(FileTypes1::CrsData().Extensions, QString(".xml"));
        for (const FileType *t : {&FileTypes1::sqliteDatabase(), &FileTypes1::PrefFile(), &FileTypes1::Text(),
                                  &FileTypes1::TextHtml(), &FileTypes1::CrsData()})
            QVERIFY(t->MimeType.isEmpty());
        QCOMPARE(QString(FileTypes1::CrsData()), QString("CrsData"));   // a type reads as its name
        FileTypes1::_Initialize();   // again: the same descriptors
        // Equal addresses show that a second _Initialize keeps the same objects, so references
        // taken earlier stay valid.
        QCOMPARE(&FileTypes1::sqliteDatabase(), &db);
    }

    void filters()
    {
        // A filter is the name followed by each semicolon-separated extension as a star pattern,
        // in parentheses.
        QCOMPARE(FileTypes1::TextHtml().filter(), QString("text/html (*.htm *.html)"));
        QCOMPARE(FileTypes1::Text().filter(), QString("text/plain (*.txt)"));
        QCOMPARE(FileTypes1::CrsData().filter(), QString("CrsData (*.xml)"));
    }

    void typeByName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type");
        QTest::newRow("league database") << "/data/DBFiles/Tuesday_2026.sqlite" << "Database";
        QTest::newRow("letter case ignored") << "Tuesday_2026.SQLite" << "Database";
        QTest::newRow("settings file is no league") << "VextPrefs.prefs" << "mPrefs";
        QTest::newRow("web page, short ending") << "Roster.htm" << "text/html";
        QTest::newRow("web page") << "Roster.HTML" << "text/html";
        QTest::newRow("course file") << "Pine Hills.xml" << "CrsData";
        QTest::newRow("text export") << "Roster.txt" << "text/plain";
        // Only the final ending counts, so "old.sqlite.bak" and "….sqlite-journal" match no type.
        // A name that merely equals an extension has no ending at all.
        QTest::newRow("ending inside the name") << "old.sqlite.bak" << "";
        QTest::newRow("no ending") << "sqlite" << "";
        QTest::newRow("journal") << "Tuesday_2026.sqlite-journal" << "";
    }
    void typeByName()
    {
        QFETCH(QString, file);
        QFETCH(QString, type);
        QCOMPARE(FileTypes1::typeOfFile(file), type);
        // matches agrees with typeOfFile for the database type on every row.
        QCOMPARE(FileTypes1::sqliteDatabase().matches(file), type == "Database");
    }
};

TOLVANE_CORE_TEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
