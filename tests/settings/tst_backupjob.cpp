// The backup's work: the league folder and the course database copied into Vext_Backups, run
// directly and on its worker thread, over a previous backup, while the league is written, into a
// folder that cannot be written, and refused inside the data folder.

#include "settings/backupjob.h"
#include "settings/fileutilities.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"
#include "testlib/unwritable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

const QStringList kSuccess{QStringLiteral("Backup of DBFiles was successful"),
                           QStringLiteral("Backup of VextCourses.sqlite was successful")};

// Every row of every table of a database file, as a digest per table ("" when it cannot be read).
QMap<QString, QByteArray> contents(const QString &path)
{
    QMap<QString, QByteArray> out;
    const QString name = QStringLiteral("contents_") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            for (const QString &table : db.tables()) {
                QSqlQuery q(db);
                QCryptographicHash hash(QCryptographicHash::Sha1);
                int rows = 0;
                if (q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table))) {
                    while (q.next()) {
                        ++rows;
                        for (int c = 0; c < q.record().count(); ++c)
                            hash.addData(q.value(c).toString().toUtf8() + '\x1f');
                    }
                }
                out.insert(table, QByteArray::number(rows) + ':' + hash.result().toHex());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

int count(const QString &path, const QString &table)
{
    const QByteArray c = contents(path).value(table);
    return c.isEmpty() ? -1 : c.left(c.indexOf(':')).toInt();
}

void addRounds(int golfers, int rounds)
{
    DBCtrl::Transaction t(DBCtrl::VextData());
    for (int r = 1; r <= rounds; ++r)
        execSql(DBCtrl::VextData(), "INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores, WeeklyHdcps) "
                                    "VALUES (?,?,?,?,?)",
                {1 + r % golfers, 1, 1 + r % 12, "4,5,3,4,4,5,4,3,5,4,4,5,3,4,4,5,4,3", "12.3"});
    QVERIFY(t.commit());
}

void seedLeague(int golfers, int rounds)
{
    addRounds(golfers, rounds);
    DBCtrl::Transaction t(DBCtrl::VextData());
    for (int g = 1; g <= golfers; ++g)
        execSql(DBCtrl::VextData(), "INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, UDef1) VALUES (?,?,?,?,?)",
                {g, QStringLiteral("First%1").arg(g), QStringLiteral("Last%1").arg(g), "12.4", "Default"});
    for (int e = 1; e <= 12; ++e)
        execSql(DBCtrl::VextData(), "INSERT INTO Events (EventName, CourseID, EventDate, HoleTot, isFinal) VALUES (?,?,?,?,?)",
                {QStringLiteral("Week %1").arg(e), "1", "04/14/2026", 18, 1});
    QVERIFY(t.commit());
    DBCtrl::Transaction c(DBCtrl::CourseData());
    for (int i = 1; i <= 20; ++i)
        execSql(DBCtrl::CourseData(), "INSERT INTO Courses (CourseID, Name) VALUES (?, ?)",
                {i, QStringLiteral("Course %1").arg(i)});
    QVERIFY(c.commit());
}

QStringList listing(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

class TestBackupJob : public QObject
{
    Q_OBJECT

    QTemporaryDir target_;
    QString data_, backups_;

    QString league() const { return data_ + QStringLiteral("/DBFiles/Club_2026.sqlite"); }
    QString courses() const { return data_ + QStringLiteral("/VextCourses.sqlite"); }
    QString leagueCopy() const { return backups_ + QStringLiteral("/DBFiles/Club_2026.sqlite"); }
    QString coursesCopy() const { return backups_ + QStringLiteral("/VextCourses.sqlite"); }

    QStringList runJob()
    {
        BackupJob job(data_, backups_);
        if (job.isComplete())
            return {QStringLiteral("complete before it ran")};
        job.run();
        return job.isComplete() ? job.lines() : QStringList{QStringLiteral("not complete")};
    }

private slots:
    void init()
    {
        QVERIFY(freshDatabases(QStringLiteral("Club_2026")));
        seedLeague(120, 3000);
        data_ = BackupJob::dataFolderPath();
        QCOMPARE(data_, env().dataHome() + QStringLiteral("/MRW/Vext"));
        QDir(target_.path()).removeRecursively();
        QDir().mkpath(target_.path());
        QString backups;
        QCOMPARE(BackupJob::checkLocation(QDir::toNativeSeparators(target_.path()), data_, &backups),
                 BackupJob::Location::Usable);
        backups_ = backups;
        QCOMPARE(backups_, target_.path() + QStringLiteral("/Vext_Backups"));
        QVERIFY(BackupJob::makeBackupsFolder(backups_));
    }

    // Two backups in a row: the second replaces the first, and both copies hold every row.
    void backupTwice()
    {
        QCOMPARE(runJob(), kSuccess);
        QCOMPARE(contents(leagueCopy()), contents(league()));
        QCOMPARE(contents(coursesCopy()), contents(courses()));
        QCOMPARE(count(leagueCopy(), "PersScores"), 3000);

        execSql(DBCtrl::CourseData(), "UPDATE Courses SET Name = 'Renamed' WHERE CourseID = 3");
        // The league goes, another one comes.
        DBCtrl::closeAll();
        QVERIFY(QFile::remove(league()));
        DBCtrl::check4CoursesDB();
        DBCtrl::check4DataDB();
        QVERIFY(DBCtrl::createNewDBFile(QStringLiteral("Club_2027")));
        execSql(DBCtrl::VextData(), "INSERT INTO PersData (GolferID, FName, LName) VALUES (1, 'Bo', 'First')");

        QCOMPARE(runJob(), kSuccess);
        QCOMPARE(listing(backups_), (QStringList{"DBFiles", "DBFiles/Club_2027.sqlite", "VextCourses.sqlite"}));
        QCOMPARE(contents(backups_ + QStringLiteral("/DBFiles/Club_2027.sqlite")),
                 contents(data_ + QStringLiteral("/DBFiles/Club_2027.sqlite")));
        QCOMPARE(contents(coursesCopy()), contents(courses()));
    }

    // A write into the league that is in progress while the copy is made does not reach the
    // copy; once committed it is in the league, and the copy is whole.
    void uncommittedWriteStaysOut()
    {
        const auto before = contents(league());
        QSqlDatabase db = DBCtrl::VextData();
        QVERIFY(db.transaction());
        execSql(db, "INSERT INTO PersData (GolferID, FName, LName) VALUES (900, 'Mid', 'Write')");
        execSql(db, "UPDATE PersScores SET WeeklyWinnings = 5 WHERE DataID < 50");
        QCOMPARE(runJob(), kSuccess);
        QVERIFY(db.commit());
        QCOMPARE(contents(leagueCopy()), before);
        QCOMPARE(count(league(), "PersData"), 121);
    }

    // The copy runs on its own thread while the program keeps writing: every write is one
    // transaction adding a golfer and his round, so a torn copy would show a golfer without his
    // round (or the reverse).
    void writesWhileTheThreadCopies()
    {
        addRounds(120, 40000);   // a league big enough for the copy to take a while
        auto job = std::make_shared<BackupJob>(data_, backups_);
        copyThread thread(job);
        thread.start();
        int id = 10000, writes = 0;
        while (!job->isComplete()) {
            DBCtrl::Transaction t(DBCtrl::VextData());
            execSql(DBCtrl::VextData(), "INSERT INTO PersData (GolferID, FName, LName) VALUES (?, 'W', 'W')", {id});
            execSql(DBCtrl::VextData(), "INSERT INTO PersScores (GolferID, plCourseID, EvID) VALUES (?, 1, 99)", {id});
            QVERIFY(t.commit());
            ++id;
            ++writes;
            // A breath between saves, as between a user's saves: a writer that never lets go
            // could starve the copy's read of its turn on a busy machine.
            QThread::msleep(2);
        }
        QVERIFY(thread.wait(60000));
        QVERIFY2(job->lines() == kSuccess, qPrintable(job->lines().join(" | ")));
        QVERIFY(writes > 0);
        qInfo("%d writes committed while the copy ran", writes);
        const int golfers = count(leagueCopy(), "PersData");
        const int rounds = count(leagueCopy(), "PersScores");
        QVERIFY(golfers >= 120);
        QCOMPARE(rounds - 43000, golfers - 120);
    }

    // A backup folder (or, before there is one, the chosen folder) that cannot be written: one
    // line says so in words, naming the folder, and the previous backup stays.
    void unwritableTargetKeepsThePreviousBackup_data()
    {
        QTest::addColumn<bool>("hadBackup");
        QTest::newRow("the backup folder") << true;
        QTest::newRow("the chosen folder, no backup yet") << false;
    }
    void unwritableTargetKeepsThePreviousBackup()
    {
        QFETCH(bool, hadBackup);
        QStringList expected;
        QString locked = backups_;
        if (hadBackup) {
            QCOMPARE(runJob(), kSuccess);
            expected << QStringLiteral("The previous backup of DBFiles was kept.")
                     << QStringLiteral("The previous backup of VextCourses.sqlite was kept.");
        } else {
            QVERIFY(QDir(backups_).removeRecursively());
            locked = target_.path();
        }
        const QStringList before = listing(target_.path());
        const auto leagueBefore = contents(leagueCopy());
        execSql(DBCtrl::VextData(), "DELETE FROM PersData");
        Unwritable lock(locked);
        if (!lock.ok())
            QSKIP("No way to make a folder unwritable on this machine");
        QCOMPARE(BackupJob::makeBackupsFolder(backups_), hadBackup);   // as the backup window does first
        const QStringList lines = runJob();
        QVERIFY2(lines.size() == 1 + expected.size(), qPrintable(lines.join(" | ")));
        const QString where = QStringLiteral(": ") + QDir::toNativeSeparators(locked);
        QVERIFY2(lines.first() == QStringLiteral("Permission denied") + where
                     || lines.first() == QStringLiteral("Operation not permitted") + where,   // root: immutable
                 qPrintable(lines.first()));
        QCOMPARE(lines.mid(1), expected);
        QCOMPARE(listing(target_.path()), before);
        QCOMPARE(contents(leagueCopy()), leagueBefore);
    }

    // A backup cut off right after the new copy of DBFiles took its name (the previous one still
    // under its temporary name): the next backup finds a complete DBFiles and leaves no
    // temporary item, also none of a course database copy cut off before.
    void aBackupCutOffIsPutRightByTheNext()
    {
        QCOMPARE(runJob(), kSuccess);
        execSql(DBCtrl::VextData(), "DELETE FROM PersData WHERE GolferID > 100");
        FileUtilities::stopAfter(FileUtilities::Step::Exchanged);
        const QStringList lines = runJob();
        FileUtilities::stopAfter(FileUtilities::Step::None);
        QCOMPARE(lines.first(), QStringLiteral("The copy was stopped."));
        QCOMPARE(count(leagueCopy(), "PersData"), 100);   // the new copy, whole
        QCOMPARE(QDir(backups_).entryList({QStringLiteral("tmp_*")}, QDir::Dirs).size(), 1);
        QFile cutOff(backups_ + QStringLiteral("/tmp_00777"));
        QVERIFY(cutOff.open(QIODevice::WriteOnly));
        QFile cutOffJournal(backups_ + QStringLiteral("/tmp_00777-journal"));
        QVERIFY(cutOffJournal.open(QIODevice::WriteOnly));

        execSql(DBCtrl::VextData(), "DELETE FROM PersData WHERE GolferID > 90");
        QCOMPARE(runJob(), kSuccess);
        QCOMPARE(listing(backups_), (QStringList{"DBFiles", "DBFiles/Club_2026.sqlite", "VextCourses.sqlite"}));
        QCOMPARE(contents(leagueCopy()), contents(league()));
        QCOMPARE(count(leagueCopy(), "PersData"), 90);
    }

    void missingItems_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no league folder") << "DBFiles"
            << QStringList{"The Data Folder was not available at the correct location.",
                           "Backup of VextCourses.sqlite was successful"};
        QTest::newRow("no course database") << "VextCourses.sqlite"
            << QStringList{"Backup of DBFiles was successful",
                           "The Course Database was not available at the correct location."};
        QTest::newRow("no data folder") << ""
            << QStringList{"The data folder was not available",
                           "The Data Folder was not available at the correct location.",
                           "The Course Database was not available at the correct location."};
    }
    void missingItems()
    {
        QFETCH(QString, remove);
        QFETCH(QStringList, lines);
        DBCtrl::closeAll();
        const QString gone = remove.isEmpty() ? data_ : data_ + u'/' + remove;
        if (QFileInfo(gone).isDir())
            QVERIFY(QDir(gone).removeRecursively());
        else
            QVERIFY(QFile::remove(gone));
        QCOMPARE(runJob(), lines);
    }

    void noApplicationDataFolder()
    {
        BackupJob job(QString(), backups_);
        job.run();
        QVERIFY(job.isComplete());
        QCOMPARE(job.lines(), QStringList{"An unknown error occurred."});
    }

    void locations_data()
    {
        QTest::addColumn<QString>("location");   // relative to the data folder's parent "MRW" ("" = as is)
        QTest::addColumn<int>("result");
        using L = BackupJob::Location;
        QTest::newRow("empty") << "" << int(L::NotDesignated);
        QTest::newRow("not a full path") << "~relative/folder" << int(L::NotDesignated);
        QTest::newRow("the data folder") << "MRW/Vext" << int(L::InsideDataFolder);
        QTest::newRow("its league folder") << "MRW/Vext/DBFiles" << int(L::InsideDataFolder);
        QTest::newRow("below it, not there yet") << "MRW/Vext/new/deeper" << int(L::InsideDataFolder);
        QTest::newRow("a way round with ..") << "MRW/other/../Vext" << int(L::InsideDataFolder);
        QTest::newRow("a link into it") << "link-to-data" << int(L::InsideDataFolder);
        QTest::newRow("its parent") << "MRW" << int(L::Usable);
        QTest::newRow("a name that only starts alike") << "MRW/Vext2" << int(L::Usable);
        QTest::newRow("a file") << "MRW/Vext/VextCourses.sqlite" << int(L::CannotForm);
    }
    void locations()
    {
        QFETCH(QString, location);
        QFETCH(int, result);
        const QString base = env().dataHome() + u'/';
        QFile::link(data_, base + QStringLiteral("link-to-data"));
        QString path = location;
        if (!location.isEmpty() && !location.startsWith(u'~'))
            path = base + location;
        QCOMPARE(int(BackupJob::checkLocation(QDir::toNativeSeparators(path), data_)), result);
    }

    void resultsText()
    {
        QCOMPARE(BackupJob::resultsText({}), QStringLiteral("Results: \n"));
        QCOMPARE(BackupJob::resultsText(kSuccess),
                 QStringLiteral("Results: \nBackup of DBFiles was successful\nBackup of VextCourses.sqlite was successful\n"));
    }
};

TOLVANE_CORE_TEST_MAIN(TestBackupJob)
#include "tst_backupjob.moc"
