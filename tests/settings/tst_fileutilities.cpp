// Copying a file or a folder tree into a backup folder over a previous copy, and deleting a tree.

#include "settings/fileutilities.h"
#include "testlib/coreenv.h"
#include "testlib/unwritable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every item below `root` (relative path, "/" after folders, "-> target" after links) with the
// content of each file, in name order.
QStringList tree(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = QDir(root).relativeFilePath(fi.filePath());
        if (fi.isSymLink())
            out << rel + QStringLiteral(" -> ") + fi.symLinkTarget();
        else if (fi.isDir())
            out << rel + u'/';
        else
            out << rel + QStringLiteral(" = ") + QString::fromUtf8(readFile(fi.filePath()).toHex());
    }
    out.sort();
    return out;
}

QStringList tmpItems(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("tmp_*")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

// A small league-like database: `rows` rows in one table.
void makeDatabase(const QString &path, int rows)
{
    const QString name = QStringLiteral("make_") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE PersData (GolferID INTEGER PRIMARY KEY, FName VarChar)")));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO PersData (GolferID, FName) VALUES (?, ?)"));
        for (int i = 1; i <= rows; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("Golfer %1").arg(i));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int rowCount(const QString &path)
{
    int n = -1;
    const QString name = QStringLiteral("count_") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM PersData")) && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

} // namespace

class TestFileUtilities : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString src_, dest_, outside_;

private slots:
    void init()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        src_ = dir_.path() + QStringLiteral("/DBFiles");
        dest_ = dir_.path() + QStringLiteral("/Vext_Backups");
        outside_ = dir_.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(dest_));
        writeFile(outside_ + QStringLiteral("/keep.txt"), "not to be copied or deleted");
    }

    // A whole tree goes over, links as links; a second copy replaces the first completely.
    void folderTreeOverAPreviousCopy()
    {
        writeFile(src_ + QStringLiteral("/notes.txt"), "season notes");
        writeFile(src_ + QStringLiteral("/2025/Old_2025.txt"), "last season");
        QVERIFY(QDir().mkpath(src_ + QStringLiteral("/2025/deeper/empty")));
        makeDatabase(src_ + QStringLiteral("/Club_2026.sqlite"), 30);
        QVERIFY(QFile::link(outside_, src_ + QStringLiteral("/elsewhere")));

        FileUtilities files;
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        QVERIFY(files.failureNotes().isEmpty());
        const QString copy = dest_ + QStringLiteral("/DBFiles");
        QCOMPARE(rowCount(copy + QStringLiteral("/Club_2026.sqlite")), 30);
        QFile::remove(src_ + QStringLiteral("/Club_2026.sqlite"));
        QFile::remove(copy + QStringLiteral("/Club_2026.sqlite"));   // (compared as a database above)
        QCOMPARE(tree(copy), tree(src_));
        QVERIFY(QFileInfo(copy + QStringLiteral("/elsewhere")).isSymLink());
        QVERIFY(tmpItems(dest_).isEmpty());

        // The second copy: what went from the source goes from the copy, what changed changes.
        QFile::remove(src_ + QStringLiteral("/notes.txt"));
        writeFile(src_ + QStringLiteral("/2025/Old_2025.txt"), "corrected");
        writeFile(src_ + QStringLiteral("/new.txt"), "new");
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        QCOMPARE(tree(copy), tree(src_));
        QVERIFY(tmpItems(dest_).isEmpty());
        QCOMPARE(tree(outside_), QStringList{"keep.txt = " + QString::fromUtf8(QByteArray("not to be copied or deleted").toHex())});
    }

    void emptyFolderAndSingleFile()
    {
        QVERIFY(QDir().mkpath(src_));
        FileUtilities files;
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        QVERIFY(QFileInfo(dest_ + QStringLiteral("/DBFiles")).isDir());
        QVERIFY(QDir(dest_ + QStringLiteral("/DBFiles")).isEmpty());

        // A file replaces its previous copy; a plain file is copied byte for byte.
        const QString file = dir_.path() + QStringLiteral("/readme.txt");
        writeFile(file, "one");
        QCOMPARE(files.copyFileOrFolder(file, dest_), QStringLiteral("Backup of readme.txt was successful"));
        writeFile(file, "two");
        QCOMPARE(files.copyFileOrFolder(file, dest_), QStringLiteral("Backup of readme.txt was successful"));
        QCOMPARE(readFile(dest_ + QStringLiteral("/readme.txt")), QByteArray("two"));
        QVERIFY(tmpItems(dest_).isEmpty());
    }

    // A database is copied through SQLite: the copy opens and holds every row; the journal beside
    // it (left by a write in progress or a crash) is not copied.
    void databaseWithoutItsWorkingFiles()
    {
        QVERIFY(QDir().mkpath(src_));
        makeDatabase(src_ + QStringLiteral("/Club_2026.sqlite"), 500);
        writeFile(src_ + QStringLiteral("/Club_2026.sqlite-journal"), QByteArray(512, '\x7'));
        writeFile(src_ + QStringLiteral("/Club_2026.sqlite-wal"), QByteArray(64, '\x1'));
        writeFile(src_ + QStringLiteral("/Orphan.sqlite-journal"), "no database of that name: copied");
        FileUtilities files;
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        const QString copy = dest_ + QStringLiteral("/DBFiles");
        QCOMPARE(QDir(copy).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Club_2026.sqlite", "Orphan.sqlite-journal"}));
        QCOMPARE(rowCount(copy + QStringLiteral("/Club_2026.sqlite")), 500);

        // A single database file is copied the same way.
        const QString courses = dir_.path() + QStringLiteral("/VextCourses.sqlite");
        makeDatabase(courses, 12);
        QCOMPARE(files.copyFileOrFolder(courses, dest_), QStringLiteral("Backup of VextCourses.sqlite was successful"));
        QCOMPARE(rowCount(dest_ + QStringLiteral("/VextCourses.sqlite")), 12);
    }

    // A damaged database inside the folder fails the folder's copy: the previous copy stays as it
    // was and nothing temporary is left.
    void nestedFailureKeepsThePreviousCopy()
    {
        writeFile(src_ + QStringLiteral("/a.txt"), "first");
        FileUtilities files;
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        const QStringList before = tree(dest_);

        writeFile(src_ + QStringLiteral("/a.txt"), "second");
        writeFile(src_ + QStringLiteral("/Broken.sqlite"), QByteArray("SQLite format 3\0", 16) + QByteArray(4000, 'x'));
        const QString line = files.copyFileOrFolder(src_, dest_);
        QVERIFY2(line.startsWith(QStringLiteral("There was a copy error of type: ")), qPrintable(line));
        QVERIFY(line.mid(32).toInt() != 0);
        QCOMPARE(files.failureNotes().size(), 2);
        QVERIFY(files.failureNotes().at(0).startsWith(QStringLiteral("DBFiles/Broken.sqlite: ")));
        QCOMPARE(files.failureNotes().at(1), QStringLiteral("The previous backup of DBFiles was kept."));
        QCOMPARE(tree(dest_), before);

        // The same for a single file that is a damaged database.
        makeDatabase(dir_.path() + QStringLiteral("/VextCourses.sqlite"), 3);
        QCOMPARE(files.copyFileOrFolder(dir_.path() + QStringLiteral("/VextCourses.sqlite"), dest_),
                 QStringLiteral("Backup of VextCourses.sqlite was successful"));
        QFile::remove(dir_.path() + QStringLiteral("/VextCourses.sqlite"));
        QFile::copy(src_ + QStringLiteral("/Broken.sqlite"), dir_.path() + QStringLiteral("/VextCourses.sqlite"));
        QVERIFY(files.copyFileOrFolder(dir_.path() + QStringLiteral("/VextCourses.sqlite"), dest_)
                    .startsWith(QStringLiteral("There was a copy error of type: ")));
        QCOMPARE(rowCount(dest_ + QStringLiteral("/VextCourses.sqlite")), 3);
        QVERIFY(tmpItems(dest_).isEmpty());
    }

    // The new copy cannot take the name (a folder of that name is in the way): reported, and
    // what was there stays.
    void replacingFailsWhenSomethingIsInTheWay()
    {
        const QString file = dir_.path() + QStringLiteral("/VextCourses.sqlite");
        makeDatabase(file, 4);
        writeFile(dest_ + QStringLiteral("/VextCourses.sqlite/inside.txt"), "in the way");
        FileUtilities files;
        const QString line = files.copyFileOrFolder(file, dest_);
        QVERIFY2(line.startsWith(QStringLiteral("There was an error replacing VextCourses.sqlite of type: ")),
                 qPrintable(line));
        QCOMPARE(readFile(dest_ + QStringLiteral("/VextCourses.sqlite/inside.txt")), QByteArray("in the way"));
        QVERIFY(tmpItems(dest_).isEmpty());
    }

    // A folder copy cut off between its steps (the program killed there): the folder's name
    // holds a complete copy whenever there was one before, and the tidying at the start of the
    // next backup leaves the previous or the new copy, whole, under the name and no temporary
    // item; a copy runs as usual after that.
    void copyCutOffBetweenItsSteps_data()
    {
        using S = FileUtilities::Step;
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("refuseExchange");
        QTest::addColumn<bool>("hadPrevious");
        QTest::addColumn<QString>("whileCutOff");   // what the name holds meanwhile ("" none)
        QTest::addColumn<QString>("afterTidying");
        QTest::newRow("new copy built") << int(S::Built) << false << true << "old" << "old";
        QTest::newRow("names swapped") << int(S::Exchanged) << false << true << "new" << "new";
        QTest::newRow("first copy built") << int(S::Built) << false << false << "" << "new";
        QTest::newRow("no swap: previous moved aside") << int(S::MovedAside) << true << true << "" << "new";
        QTest::newRow("no swap: new copy named") << int(S::Exchanged) << true << true << "new" << "new";
    }
    void copyCutOffBetweenItsSteps()
    {
        QFETCH(int, step);
        QFETCH(bool, refuseExchange);
        QFETCH(bool, hadPrevious);
        QFETCH(QString, whileCutOff);
        QFETCH(QString, afterTidying);
        writeFile(src_ + QStringLiteral("/a.txt"), "old");
        makeDatabase(src_ + QStringLiteral("/Club_2026.sqlite"), 10);
        FileUtilities files;
        if (hadPrevious)
            QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        writeFile(src_ + QStringLiteral("/a.txt"), "new");
        QVERIFY(QFile::remove(src_ + QStringLiteral("/Club_2026.sqlite")));
        makeDatabase(src_ + QStringLiteral("/Club_2026.sqlite"), 20);

        FileUtilities::refuseExchange(refuseExchange);
        FileUtilities::stopAfter(FileUtilities::Step(step));
        const QString line = files.copyFileOrFolder(src_, dest_);
        FileUtilities::stopAfter(FileUtilities::Step::None);
        FileUtilities::refuseExchange(false);
        QCOMPARE(line, QStringLiteral("The copy was stopped."));
        const QString copy = dest_ + QStringLiteral("/DBFiles");
        QCOMPARE(QString::fromUtf8(readFile(copy + QStringLiteral("/a.txt"))), whileCutOff);
        QVERIFY(!tmpItems(dest_).isEmpty());

        FileUtilities::tidyLeftovers(dest_, QStringLiteral("DBFiles"));
        QVERIFY2(tmpItems(dest_).isEmpty(), qPrintable(tmpItems(dest_).join(u' ')));
        QCOMPARE(QString::fromUtf8(readFile(copy + QStringLiteral("/a.txt"))), afterTidying);
        QCOMPARE(rowCount(copy + QStringLiteral("/Club_2026.sqlite")), afterTidying == "old" ? 10 : 20);
        QCOMPARE(QDir(copy).entryList(QDir::Files, QDir::Name), (QStringList{"Club_2026.sqlite", "a.txt"}));

        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        QCOMPARE(readFile(copy + QStringLiteral("/a.txt")), QByteArray("new"));
        QVERIFY(tmpItems(dest_).isEmpty());
    }

    // What a copy cut off while it was being made leaves (its journal beside it) never takes a
    // name, also when there is no previous copy; items that are not the copy's own stay.
    void unfinishedCopiesAreRemoved()
    {
        writeFile(dest_ + QStringLiteral("/tmp_00421/a.txt"), "half a folder");
        writeFile(dest_ + QStringLiteral("/tmp_00421-journal"), "");
        writeFile(dest_ + QStringLiteral("/tmp_07777"), "half a course database");
        writeFile(dest_ + QStringLiteral("/tmp_07777-journal"), "its journal");
        writeFile(dest_ + QStringLiteral("/tmp_notes/keep.txt"), "the user's");
        FileUtilities::tidyLeftovers(dest_, QStringLiteral("DBFiles"));
        QCOMPARE(tree(dest_), (QStringList{"tmp_notes/", "tmp_notes/keep.txt = " + QString::fromUtf8(QByteArray("the user's").toHex())}));
    }

    void unwritableDestination()
    {
        writeFile(src_ + QStringLiteral("/a.txt"), "a");
        FileUtilities files;
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Backup of DBFiles was successful"));
        const QStringList before = tree(dest_);
        TestSupport::Unwritable locked(dest_);
        if (!locked.ok())
            QSKIP("No way to make a folder unwritable on this machine");
        writeFile(src_ + QStringLiteral("/a.txt"), "b");
        QCOMPARE(files.copyFileOrFolder(src_, dest_), QStringLiteral("Unable to create a folder at the copy destination."));
        const QString file = dir_.path() + QStringLiteral("/VextCourses.sqlite");
        makeDatabase(file, 2);
        QVERIFY(files.copyFileOrFolder(file, dest_).startsWith(QStringLiteral("There was a copy error of type: ")));
        QCOMPARE(tree(dest_), before);
    }

    void deleteMissingFolder()
    {
        QCOMPARE(FileUtilities::DeleteEntireFolder(dir_.path() + QStringLiteral("/nothing"), false), 0);
        QCOMPARE(FileUtilities::DeleteEntireFolder(QString(), true), 0);
    }

    // A folder whose sub-folder cannot be emptied: without continueIfErrors the first failure
    // ends it; with it everything else goes. The folder stays either way, and a link goes as a
    // link: what it points to is kept.
    void deleteWithFailures_data()
    {
        QTest::addColumn<bool>("continueIfErrors");
        QTest::newRow("stop at the first failure") << false;
        QTest::newRow("delete everything else") << true;
    }
    void deleteWithFailures()
    {
        QFETCH(bool, continueIfErrors);
        const QString folder = dir_.path() + QStringLiteral("/old");
        writeFile(folder + QStringLiteral("/a.txt"), "a");
        writeFile(folder + QStringLiteral("/b/stuck.txt"), "stuck");
        writeFile(folder + QStringLiteral("/c/x.txt"), "x");
        QVERIFY(QFile::link(outside_, folder + QStringLiteral("/link")));
        int code = 0;
        {
            TestSupport::Unwritable locked(folder + QStringLiteral("/b"));
            if (!locked.ok())
                QSKIP("No way to make a folder unwritable on this machine");
            code = FileUtilities::DeleteEntireFolder(folder, continueIfErrors);
        }
        QVERIFY(code != 0);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/a.txt")));   // files before folders
        QVERIFY(!QFileInfo(folder + QStringLiteral("/link")).isSymLink());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/b/stuck.txt")));
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/c/x.txt")), !continueIfErrors);
        QVERIFY(QFileInfo::exists(outside_ + QStringLiteral("/keep.txt")));
        QCOMPARE(FileUtilities::DeleteEntireFolder(folder, false), 0);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void temporaryNames()
    {
        for (int i = 0; i < 2000; ++i) {
            const QString name = FileUtilities::tmpName();
            QCOMPARE(name.size(), 9);
            QVERIFY(name.startsWith(QStringLiteral("tmp_")));
            const int n = name.mid(4).toInt();
            QVERIFY2(n >= 100 && n <= 10000, qPrintable(name));
        }
        // A fresh name is one the folder does not have.
        for (int i = 0; i < 50; ++i)
            QVERIFY(!QFileInfo::exists(dest_ + u'/' + FileUtilities::freshTmpName(dest_)));
    }
};

TOLVANE_CORE_TEST_MAIN(TestFileUtilities)
#include "tst_fileutilities.moc"
