/*
 * Exercises DBCtrl end to end against real SQLite files in a scratch data folder. It covers
 * creating and opening the course database and league files, refusing and reporting bad names and
 * damaged files, and undoing saves that a crash cut off. It also covers the lookups that read
 * golfers, rounds, events and courses, how new golfer, event and course ids are handed out, the
 * season roll-over, and transactions. QtTest runs init before every slot, so each case starts with
 * no connection open and no data folder. Small helpers seed rows with plain SQL, bypassing the
 * stores, and StatementLog hooks SQLite tracing so a test can see which statements a call runs.
 */
#include "app/globals2.h"
#include "courses/mycourse.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/golferstore.h"
#include "store/partidict.h"
#include "store/schema.h"
#include "store/coursestore.h"
#include "store/scorestore.h"
#include "store/writeerrors.h"
#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"
#include "testlib/league.h"
#include "testlib/unwritable.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlRecord>
#include <sqlite3.h>
#include <unistd.h>

using namespace DBCtrl;

namespace {

using TestSupport::execSql;
using TestSupport::League;

// Base folder under the test data home where the course database lives; leagueDir is the folder
// below it that holds the league files. Tests compare the paths DBCtrl reports against these, so
// both must follow the same layout.
QString vextDir() { return TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext"); }
QString leagueDir() { return vextDir() + QStringLiteral("/DBFiles"); }

// Writes a round with plain SQL on the league connection rather than through ScoreStore, so the id
// tests can check that rows written outside the stores are still counted. The gross and partner
// texts are stored exactly as given, and the course defaults to 1.
void addRound(qint64 golfer, qint64 event, int group, const QString &gross, const QString &partners,
              qint64 course = 1)
{
    // Values bind by position, so the list must keep the column order of the statement.
    execSql(VextData(),
         "INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, GrossScores, Partners) VALUES (?,?,?,?,?,?)",
         {golfer, course, event, group, gross, partners});
}

// Seeds an event named "Week <id>", with its course kept as text. The participant and group lists
// are the texts that nextGolferID reads golfer numbers from.
void addEvent(qint64 id, const QString &course, int isFinal, const QString &partic = QString(),
              const QString &groups = QString())
{
    execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, ParticList, Groups, isFinal) VALUES (?,?,?,?,?,?)",
         {id, QStringLiteral("Week %1").arg(id), course, partic, groups, isFinal});
}

// TeeRanks1 is fixed to "1,2,3" for every course; courseLookups expects exactly that list back
// from getSelectedCrsRanks.
void addCourse(qint64 id, const QString &name, const QString &pars1, const QString &pars2 = QString())
{
    execSql(CourseData(), "INSERT INTO Courses (CourseID, Name, TeePars1, TeeRanks1, TeePars2) VALUES (?,?,?,?,?)",
         {id, name, pars1, QStringLiteral("1,2,3"), pars2});
}

// Collects the statements SQLite runs on a connection (those of triggers included).
class StatementLog
{
public:
    // Reaches past Qt to the raw sqlite3 pointer, which the QSQLITE driver hands out inside a
    // QVariant. The connection must be an open QSQLITE one, or the variant holds no such pointer.
    // SQLITE_TRACE_STMT asks for one callback each time a statement starts, with this object as
    // its context.
    StatementLog(const QSqlDatabase &db, QStringList *into) : into_(into)
    {
        const QVariant h = db.driver()->handle();
        // The variant stores the sqlite3 pointer itself, so its data is read as a pointer to that
        // pointer.
        conn_ = *static_cast<sqlite3 *const *>(h.constData());
        // SQLite keeps one trace callback per connection, so registering here replaces any earlier
        // one on the same connection.
        sqlite3_trace_v2(conn_, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    // Unhooks on destruction, so SQLite can never call back into an object that no longer exists.
    ~StatementLog() { stop(); }
    // Passing a zero mask and a null callback turns tracing off. Clearing conn_ afterwards makes a
    // second call, such as the destructor after an explicit stop, do nothing.
    void stop()
    {
        if (conn_)
            sqlite3_trace_v2(conn_, 0, nullptr, nullptr);
        conn_ = nullptr;
    }

private:
    // Called by SQLite at the start of each statement. The expanded text has the bound values
    // written in, so a test can match on literal ids as well as on table names.
    static int onStatement(unsigned, void *self, void *stmt, void *)
    {
        // The expanded text is memory owned by SQLite and must be released with sqlite3_free; it
        // can come back null.
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt));
        // A null text is logged as an empty entry, so the list still holds one entry per
        // statement.
        static_cast<StatementLog *>(self)->into_->append(QString::fromUtf8(sql ? sql : ""));
        sqlite3_free(sql);
        return 0;
    }
    // Null once stop has run; stop checks it before touching the connection.
    sqlite3 *conn_ = nullptr;
    // Not owned: the list must outlive the log, or stop must be called first.
    QStringList *into_;
};

// Column names in the table's own order, so tests can check both positions and counts. A table
// that does not exist gives an empty record and therefore an empty list.
QStringList columns(const QSqlDatabase &db, const QString &table)
{
    QStringList out;
    const QSqlRecord rec = db.record(table);
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i);
    return out;
}

} // namespace

// Each private slot is one test case, and the _data slots supply rows for the slot of the same
// name. The cases share DBCtrl's global connections, which is why init resets them before each
// one.
class TestDBCtrl : public QObject
{
    Q_OBJECT

    // A fresh data folder with the course database and one open league database.
    void freshLeague()
    {
        // The course database comes first, then the league folder; createNewDBFile then makes
        // Test_2026.sqlite and leaves it as the open league.
        check4CoursesDB();
        check4DataDB();
        QVERIFY(createNewDBFile(QStringLiteral("Test_2026")));
    }

private slots:
    // Connections are closed before the folder is deleted, so no connection still points at a file
    // being removed. The current course is cleared as well, so no case sees the previous one's
    // course.
    void init()
    {
        closeAll();
        QDir(TestSupport::env().dataHome() + QStringLiteral("/MRW")).removeRecursively();
        Globals2::gCurCourse.reset();
    }
    // Leaves no connection open when the run ends.
    void cleanupTestCase() { closeAll(); }

    // Starting from nothing, check4CoursesDB creates the base folder and the course database and
    // opens it, while check4DataDB creates the league folder without opening any league.
    void firstStartCreatesFoldersAndCourseDatabase()
    {
        Notice told;
        QVERIFY(!hasCourseData() && !hasVextData());
        QVERIFY(check4CoursesDB(&told));
        QVERIFY(QFileInfo(leagueDir()).isDir() == false); // the course database needs only the base folder
        QVERIFY(isCourseDataOpen());
        QCOMPARE(crsFol(), vextDir() + QStringLiteral("/VextCourses.sqlite"));
        QVERIFY(QFileInfo::exists(crsFol()));
        const QStringList cols = columns(CourseData(), QStringLiteral("Courses"));
        // The Courses table is expected to have 35 columns; the first nine and the next six are
        // checked by name, along with the last one.
        QCOMPARE(cols.size(), 35);
        QCOMPARE(cols.mid(0, 9).join(u','),
                 QStringLiteral("CourseID,Name,Street,City,State,Zip,WebSite,PhoneNo,URating"));
        QCOMPARE(cols.mid(9, 6).join(u','),
                 QStringLiteral("TeeColor1,TeePars1,TeeRanks1,TeeRating1,TeeSlope1,TeeColor2"));
        QCOMPARE(cols.last(), QStringLiteral("CrsNotes"));

        // An empty league folder lists no files, and the league connection stays closed until a
        // file is chosen.
        const QStringList names = check4DataDB(&told);
        QVERIFY(names.isEmpty());
        QVERIFY(hasVextData() && !isVextDataOpen());
        QCOMPARE(dataFol(), leagueDir());
        QVERIFY(QFileInfo(leagueDir()).isDir());
        // Nothing on this path produces a notice.
        QVERIFY(!told.isSet());
    }

    // The course written before closeAll must still be there after the second check4CoursesDB,
    // which shows an existing file is opened rather than made anew.
    void existingCourseDatabaseIsOpenedNotReplaced()
    {
        check4CoursesDB();
        addCourse(4, QStringLiteral("Pine Hills"), QStringLiteral("4,4,3"));
        closeAll();
        check4CoursesDB();
        QCOMPARE(getCourseName(QStringLiteral("4")), QStringLiteral("Pine Hills"));
    }

    // A course database that cannot be read, as a whole or past its first page: the notice says
    // so and names the file, and the program goes on without courses, the file as it was.
    void damagedCourseFileIsReportedAndKept_data()
    {
        // "damage" selects how the file is spoiled; "error" is the start the notice's explanation
        // must have.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        QTest::newRow("no database at all") << "junk" << "Database Error: 26, file is not a database";
        QTest::newRow("damaged past the first page") << "pages" << "Database Error: 11, database disk image is malformed";
    }
    // Whatever is wrong with the course file, the program keeps running without courses. The
    // file's bytes stay as they were, and no journal or other file is added next to it.
    void damagedCourseFileIsReportedAndKept()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        const QString path = vextDir() + QStringLiteral("/VextCourses.sqlite");
        // 4096 bytes of a single repeated character, which cannot pass as an SQLite header.
        if (damage == "junk") {
            QDir().mkpath(vextDir());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else {
            check4CoursesDB();
            // Forty courses with names of over 300 characters spread the rows over many pages.
            // Damage past the first page then hits stored rows, while the header still looks
            // valid.
            for (int id = 1; id <= 40; ++id)
                addCourse(id, QStringLiteral("Course %1 ").arg(id) + QString(300, u'c'), QStringLiteral("4,4,3"));
            closeAll();
            QVERIFY(TestSupport::damageAfterFirstPage(path));
        }
        // Snapshot of the spoiled file, compared again at the end to prove the check wrote nothing
        // to it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        Notice told;
        // True although nothing could be read, because the caller goes on without courses.
        // hasCourseData and isCourseDataOpen tell the two states apart.
        QVERIFY(check4CoursesDB(&told));   // the program goes on without courses
        QVERIFY(hasCourseData());
        QVERIFY(!isCourseDataOpen());
        QCOMPARE(told.box, Notice::Box::Stop);
        QCOMPARE(told.message, QStringLiteral("The course database could not be read: ") + QDir::toNativeSeparators(path));
        QVERIFY2(told.explanation.startsWith(error), qPrintable(told.explanation));
        QVERIFY(told.explanation.endsWith(QStringLiteral(". Restore it from a backup.")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // Hidden entries are listed too, so a leftover journal would show up here.
        QCOMPARE(QDir(vextDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"VextCourses.sqlite"});
    }

    // Only regular files ending in .sqlite count as leagues, in any letter case. A directory with
    // such a name, a journal, and other files are all left out.
    void listsOnlyLeagueFiles()
    {
        check4DataDB();
        QDir().mkpath(leagueDir() + QStringLiteral("/Sub.sqlite"));
        for (const char *n : {"b_2025.sqlite", "A_2024.SQLITE", "notes.txt", "c_2026.sqlite-journal"}) {
            QFile f(leagueDir() + u'/' + QString::fromLatin1(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The upper-case extension is accepted, and "A_2024" comes before "b_2025" in the returned
        // list.
        QCOMPARE(check4DataDB(), QStringList({QStringLiteral("A_2024.SQLITE"), QStringLiteral("b_2025.sqlite")}));
    }

    // A season's creation killed halfway leaves its hidden build file and journal; the next
    // start removes exactly those and nothing else of the folder.
    void leftoversOfInterruptedCreationsGo()
    {
        // Only hidden files of the form ".<name>.sqlite.new" and their "-journal" are removed.
        // Each kept name differs in one respect: no leading dot, another suffix, a doubled journal
        // suffix, or an empty base name.
        check4DataDB();
        // A directory with a leftover's name must survive; only regular files are removed.
        QVERIFY(QDir().mkpath(leagueDir() + QStringLiteral("/.Dir_2026.sqlite.new")));
        // The third name shows the match ignores the extension's case and accepts letters beyond
        // ASCII.
        const QStringList leftovers{".Club_2026.sqlite.new", ".Club_2026.sqlite.new-journal",
                                    QStringLiteral(".Caf\u00e9 League_2025.SQLITE.new")};
        const QStringList kept{"Club_2025.sqlite", "Club_2025.sqlite-journal", "notes.txt", ".hidden",
                               "Club_2026.sqlite.new", ".Club_2026.sqlite.new.bak", ".Club_2026.sqlite.new-wal",
                               ".notes.new", ".Club_2026.sqlite.new-journal-journal", "..sqlite.new"};
        for (const QString &n : leftovers + kept) {
            QFile f(leagueDir() + u'/' + n);
            QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(n));
            f.write("x");
        }
        // A symlink with a leftover's name must survive, and so must notes.txt, which it points
        // to.
        QVERIFY(QFile::link(leagueDir() + QStringLiteral("/notes.txt"),
                            leagueDir() + QStringLiteral("/.Link_2026.sqlite.new")));
        // The listing is taken after the cleanup, so only the one real league is reported.
        QCOMPARE(check4DataDB(), QStringList{"Club_2025.sqlite"});
        QStringList expected = kept;
        expected << ".Dir_2026.sqlite.new" << ".Link_2026.sqlite.new";
        expected.sort();
        // Hidden and system entries are listed too, so nothing that was left can escape the
        // comparison.
        QStringList left = QDir(leagueDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, expected);
        // isLeftoverOfACreation agrees with the cleanup on each name that was removed.
        for (const QString &n : leftovers)
            QVERIFY2(isLeftoverOfACreation(n), qPrintable(n));
    }

    // A new league gets PersData with 19 columns, PersScores with 13 and Events with 10, and it is
    // opened at once.
    void newLeagueHasTheThreeTables()
    {
        check4DataDB();
        QVERIFY(createNewDBFile(QStringLiteral("Seniors_2026")));
        QVERIFY(isVextDataOpen());
        QCOMPARE(vextDataFile(), leagueDir() + QStringLiteral("/Seniors_2026.sqlite"));
        QCOMPARE(dataFol(), leagueDir());
        QCOMPARE(columns(VextData(), QStringLiteral("PersData")).size(), 19);
        QCOMPARE(columns(VextData(), QStringLiteral("PersData")).at(17), QStringLiteral("UDef2"));
        QCOMPARE(columns(VextData(), QStringLiteral("PersScores")).size(), 13);
        QCOMPARE(columns(VextData(), QStringLiteral("Events")).size(), 10);
        // Other users may neither write nor execute the new file.
        const QFile::Permissions p = QFileInfo(vextDataFile()).permissions();
        QVERIFY(!(p & QFile::WriteOther));
        QVERIFY(!(p & QFile::ExeOther));
        // no leftovers of the creation
        QCOMPARE(QDir(leagueDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Seniors_2026.sqlite"});
    }

    // ".sqlite" is appended only when no extension of any letter case is present.
    void extensionIsAddedOnlyWhenMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Club_2026" << "Club_2026.sqlite";
        QTest::newRow("with extension") << "Club_2026.sqlite" << "Club_2026.sqlite";
        QTest::newRow("other case") << "Club_2026.SQLite" << "Club_2026.SQLite";
        // A name of blanks with an empty year part is still accepted as it is, and gets the
        // extension.
        QTest::newRow("blanks and empty year") << "  _" << "  _.sqlite";
    }
    // The created file is checked by listing the folder afresh.
    void extensionIsAddedOnlyWhenMissing()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        check4DataDB();
        QVERIFY(createNewDBFile(name));
        QCOMPARE(check4DataDB(), QStringList{file});
    }

    // Each name would leave the league folder, hide the file, or carry a control character.
    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("separator") << "../../evil_2026";
        QTest::newRow("slash") << "a/b_2026";
        QTest::newRow("backslash") << "a\\b_2026";
        QTest::newRow("dots") << "..";
        QTest::newRow("hidden") << ".league_2026";
        QTest::newRow("control") << QStringLiteral("Club\n_2026");
    }
    // A refused name gives a Plain notice, opens nothing and creates no file in the league folder
    // or the base folder. openLeagueDB refuses the same name as well.
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        check4DataDB();
        Notice told;
        QVERIFY(!createNewDBFile(name, &told));
        QCOMPARE(told.box, Notice::Box::Plain);
        QVERIFY(!isVextDataOpen());
        QVERIFY(QDir(leagueDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(vextDir()).entryList({"*.sqlite"}, QDir::Files).isEmpty());
        QVERIFY(!openLeagueDB(name));
    }

    // A name that exists is refused unless the third argument asks for the file to be replaced.
    // The refusal leaves the open league and its rows untouched.
    void existingFileIsReplacedOnlyWhenAsked()
    {
        check4DataDB();
        QVERIFY(createNewDBFile(QStringLiteral("Club_2026")));
        League().golfer({1, "Ann", "Lee", 5.0, 0, 1});
        // leagueFileExists finds the league with or without the extension.
        QVERIFY(leagueFileExists(QStringLiteral("Club_2026")));
        QVERIFY(leagueFileExists(QStringLiteral("Club_2026.sqlite")));
        Notice told;
        QVERIFY(!createNewDBFile(QStringLiteral("Club_2026.sqlite"), &told));
        QCOMPARE(told.message, QStringLiteral("That database already exists."));
        QCOMPARE(getGolferNameFromIdx("1"), QStringLiteral("Ann Lee"));
        // Replacing gives an empty league: golfer 1 is gone, and the new file is still a league
        // file.
        QVERIFY(createNewDBFile(QStringLiteral("Club_2026"), nullptr, true));
        QVERIFY(isVextDataOpen());
        QCOMPARE(getGolferNameFromIdx("1"), QString());
        QVERIFY(isLeagueFile(leagueDir() + QStringLiteral("/Club_2026.sqlite")));
    }

    // Opening a missing name fails without creating it, and the notice carries SQLite's result
    // code in the "Database Error: <code>\n\n" form.
    void openingNeverCreatesAFile()
    {
        check4DataDB();
        Notice told;
        QVERIFY(!openLeagueDB(QStringLiteral("Missing_2020.sqlite"), &told));
        QVERIFY(!QFileInfo::exists(leagueDir() + QStringLiteral("/Missing_2020.sqlite")));
        QCOMPARE(told.box, Notice::Box::Plain);
        QVERIFY(told.message.startsWith(QStringLiteral("Database Error: 14\n\n")));

        // an SQLite file without the league tables is refused as well
        const QString other = leagueDir() + QStringLiteral("/Other_2020.sqlite");
        {
            // The inner scope ends this QSqlDatabase before removeDatabase, so no copy of the
            // connection is still alive when its name is dropped.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(other);
            QVERIFY(db.open());
            QSqlQuery(db).exec("CREATE TABLE Foo (a)");
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
        // An SQLite file without the league tables is refused with code 26 and leaves no league
        // open.
        QVERIFY(!openLeagueDB(QStringLiteral("Other_2020.sqlite"), &told));
        QVERIFY(told.message.startsWith(QStringLiteral("Database Error: 26\n\n")));
        QVERIFY(!isVextDataOpen());
    }

    // Damaged league files: a clear message naming the file, no connection, the file as it was.
    // A file whose content cannot be read (no database, cut short, pages past the first one
    // damaged) is told in words with the way out; a database without the league tables is no
    // league.
    void damagedLeagueFilesAreReportedAndKept_data()
    {
        // For an unreadable file, "start" is the start of the explanation; for a file that is a
        // database but no league, it is the start of the message.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("start");   // of the explanation of an unreadable file, else of the message
        QTest::newRow("random bytes") << "random" << "Database Error: 26, file is not a database";
        QTest::newRow("truncated") << "truncated" << "Database Error: 11, database disk image is malformed";
        QTest::newRow("damaged past the first page") << "pages" << "Database Error: 11, database disk image is malformed";
        QTest::newRow("empty file") << "empty" << "Database Error: 26\n\nThe file is not a league database: ";
        QTest::newRow("other tables") << "other" << "Database Error: 26\n\nThe file is not a league database: ";
    }
    // The bad file sits beside a good league, so the test also shows that a failed open leaves the
    // other league usable.
    void damagedLeagueFilesAreReportedAndKept()
    {
        QFETCH(QString, damage);
        QFETCH(QString, start);
        freshLeague();
        // 300 golfers with 200-character last names push the file past 20000 bytes. A cut at a
        // third of the file and damage past page one therefore both reach stored rows.
        for (int i = 0; i < 300; ++i)
            League().golfer({i + 1, QStringLiteral("First%1").arg(i), QString(200, u'x'), 1.5, 0, 1});
        const QString good = leagueDir() + QStringLiteral("/Test_2026.sqlite");
        // Closed first so the bytes on disk are complete and no connection holds the file while it
        // is copied.
        closeAll();
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray whole = in.readAll();
        QVERIFY(whole.size() > 20000);
        QByteArray bytes;
        if (damage == "random") {
            // A fixed formula gives repeatable bytes that do not form an SQLite header.
            for (int i = 0; i < 8192; ++i)
                bytes += char((i * 7919 + 13) % 251);
        } else if (damage == "truncated") {
            // The first third of a valid league: its header is fine, but pages it points to are
            // missing.
            bytes = whole.left(whole.size() / 3);
        } else if (damage == "pages") {
            // The damage is done on a copy, so Test_2026.sqlite stays good for the final open.
            QVERIFY(QFile::copy(good, leagueDir() + QStringLiteral("/tmp.sqlite")));
            QVERIFY(TestSupport::damageAfterFirstPage(leagueDir() + QStringLiteral("/tmp.sqlite")));
            QFile t(leagueDir() + QStringLiteral("/tmp.sqlite"));
            QVERIFY(t.open(QIODevice::ReadOnly));
            bytes = t.readAll();
            t.close();
            t.remove();
            QCOMPARE(bytes.size(), whole.size());
        } else if (damage == "other") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(leagueDir() + QStringLiteral("/tmp.sqlite"));
            QVERIFY(db.open());
            // A database whose only table is a one-column PersData, which is not a league even
            // though it has a table named PersData. The "empty" row takes no branch and leaves
            // bytes empty, so it writes a zero-length file.
            QSqlQuery(db).exec("CREATE TABLE PersData (a)");
            db.close();
            // The handle is dropped before removeDatabase for the same reason as in
            // openingNeverCreatesAFile.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("other");
            QFile t(leagueDir() + QStringLiteral("/tmp.sqlite"));
            QVERIFY(t.open(QIODevice::ReadOnly));
            bytes = t.readAll();
            t.close();
            t.remove();
        }
        const QString path = leagueDir() + QStringLiteral("/Bad_2026.sqlite");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        check4CoursesDB();
        // The bad file still shows up in the listing; only opening it fails.
        QCOMPARE(check4DataDB(), QStringList({"Bad_2026.sqlite", "Test_2026.sqlite"}));
        Notice told;
        QVERIFY(!openLeagueDB(QStringLiteral("Bad_2026.sqlite"), &told));
        QVERIFY(!isVextDataOpen());
        // A file that is readable but no league gets a Plain notice naming the file; an unreadable
        // one gets a Stop notice with the path and an explanation that ends with the way out.
        if (start.startsWith(QStringLiteral("Database Error: 26\n"))) {
            QCOMPARE(told.box, Notice::Box::Plain);
            QVERIFY2(told.message.startsWith(start), qPrintable(told.message));
            QVERIFY2(told.message.endsWith(QStringLiteral("Bad_2026.sqlite")), qPrintable(told.message));
        } else {
            QCOMPARE(told.box, Notice::Box::Stop);
            QCOMPARE(told.message, QStringLiteral("The league file could not be read: ") + QDir::toNativeSeparators(path));
            QVERIFY2(told.explanation.startsWith(start), qPrintable(told.explanation));
            QVERIFY(told.explanation.endsWith(QStringLiteral(". Restore it from a backup.")));
        }
        // The failed open must not have written to the file or left a journal behind.
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), bytes);
        QCOMPARE(QDir(leagueDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Bad_2026.sqlite", "Test_2026.sqlite"}));   // no journal or other file left
        // the good league still opens afterwards
        QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite")));
        // The name is read back from the good league, with first and last name joined by a space.
        QCOMPARE(getGolferNameFromIdx("1"), QStringLiteral("First0 ") + QString(200, u'x'));
    }

    // isWritableDB tells whether a connection can write. A writable league opens silently, while
    // one whose folder takes no new files opens with a Caution notice.
    void readOnlyFilesAreTold()
    {
        freshLeague();
        League().golfer({3, "Bo", "Ray", 7.5, 1, 2});
        QVERIFY(isWritableDB(VextData()));
        QVERIFY(isWritableDB(CourseData()));
        Notice told;
        QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite"), &told));
        QVERIFY(!told.isSet());   // a writable league opens without a word

        // what SQLite gives when the file cannot be opened for writing
        const QString path = leagueDir() + QStringLiteral("/Test_2026.sqlite");
        // Snapshot, so the end of the test can show that none of the opens below changed the file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        {
            // A read-only connection to the same file shows how isWritableDB answers when SQLite
            // itself refuses writes.
            QSqlDatabase ro = QSqlDatabase::addDatabase("QSQLITE", "ro");
            ro.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            ro.setDatabaseName(path);
            QVERIFY(ro.open());
            QVERIFY(!isWritableDB(ro));
            QSqlQuery q(ro);
            QVERIFY(q.exec("SELECT COUNT(*) FROM PersData") && q.next());
            // The one golfer written above can still be read.
            QCOMPARE(q.value(0).toInt(), 1);   // still readable
            q.finish();
            ro.close();
        }
        QSqlDatabase::removeDatabase("ro");
        // A default QSqlDatabase has no connection behind it and counts as not writable.
        QVERIFY(!isWritableDB(QSqlDatabase()));   // no connection: nothing can be written

        // a league folder that takes no new files cannot hold the journal either
        if (::geteuid() != 0) {
            // Skipped for root, which ignores permission bits. Without write access to the folder
            // no journal can be made, so the league opens but is read-only.
            QVERIFY(QFile::setPermissions(leagueDir(), QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite"), &told));
            // Write access is put back before the checks, so a failing check cannot leave a folder
            // that init is unable to delete.
            QFile::setPermissions(leagueDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(told.message, QStringLiteral("The league database \"Test_2026.sqlite\" is read-only."));
            QCOMPARE(told.box, Notice::Box::Caution);
        }
        // Neither the read-only connection nor the open in the locked folder changed the file.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // A crash in the middle of a save leaves a hot journal: the league, the course database and
    // the last season taken over into a new one open with every row of before the crash, none
    // of the unfinished save, and nothing said.
    void aSaveCutOffByACrashIsUndone_data()
    {
        // "league" opens the crashed league, "courses" the crashed course database, and "rollover"
        // copies the crashed league's golfers into a new season.
        QTest::addColumn<QString>("file");
        QTest::newRow("league") << "league";
        QTest::newRow("course database") << "courses";
        QTest::newRow("last season rolled over") << "rollover";
    }
    // Three rows go into both files before the crash is staged, and the same three must come back.
    void aSaveCutOffByACrashIsUndone()
    {
        QFETCH(QString, file);
        freshLeague();
        for (int id = 1; id <= 3; ++id) {
            League().golfer({id, QStringLiteral("First%1").arg(id), QStringLiteral("Last"), 9.5, 0, 1});
            addCourse(id, QStringLiteral("Course %1").arg(id), QStringLiteral("4,4,3"));
        }
        closeAll();
        // The same test drives either file; table, name column, id column and path are chosen
        // together from the case.
        const bool courses = file == "courses";
        const QString table = courses ? QStringLiteral("Courses") : QStringLiteral("PersData");
        const QString name = courses ? QStringLiteral("Name") : QStringLiteral("FName");
        const QString id = courses ? QStringLiteral("CourseID") : QStringLiteral("GolferID");
        const QString path = courses ? vextDir() + QStringLiteral("/VextCourses.sqlite")
                                     : leagueDir() + QStringLiteral("/Test_2026.sqlite");
        // Leaves the file with a hot journal after an unfinished change: every name set to 'Lost'
        // and 2000 extra rows of 800 hex characters each. Opening the file must roll all of it
        // back.
        QVERIFY(TestSupport::leaveHotJournal(path, {
            QStringLiteral("UPDATE %1 SET %2 = 'Lost'").arg(table, name),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO %1 (%2, %3) SELECT 100 + i, hex(randomblob(400)) FROM n").arg(table, id, name)}));

        Notice told;
        // Undoing the change must produce no notice for the course database, nor for the league in
        // the other cases.
        QVERIFY(check4CoursesDB(&told));
        QVERIFY2(!told.isSet(), qPrintable(told.message + told.explanation));
        QCOMPARE(check4DataDB(), QStringList{"Test_2026.sqlite"});
        // The roll-over case reads the crashed league only through transferGolfers, and then
        // checks the golfers copied into Test_2027.
        if (file == "rollover") {
            QVERIFY(createNewDBFile(QStringLiteral("Test_2027")));
            QSqlError error;
            QCOMPARE(transferGolfers(QStringLiteral("Test_2026.sqlite"), &error), TransferResult::Copied);
        } else {
            QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite"), &told));
            QVERIFY2(!told.isSet(), qPrintable(told.message + told.explanation));
        }
        // The rows of the connection in use are read; in the roll-over case that is the new
        // season's league.
        QSqlQuery q(courses ? CourseData() : VextData());
        QVERIFY(q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(name, table, id)));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString();
        // Exactly the three names from before the crash: no 'Lost' and none of the 2000 added
        // rows.
        QCOMPARE(rows, courses ? QStringList({"Course 1", "Course 2", "Course 3"})
                               : QStringList({"First1", "First2", "First3"}));
        // Rolling back the change deletes the journal.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    // A league that may not be written cannot have the crash's unfinished save undone: it says so.
    void aCrashLeftInAReadOnlyLeagueIsTold()
    {
        freshLeague();
        League().golfer({1, "Bo", "Ray", 7.5, 1, 2});
        closeAll();
        const QString path = leagueDir() + QStringLiteral("/Test_2026.sqlite");
        QVERIFY(TestSupport::leaveHotJournal(path, {
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO PersData (GolferID, FName) SELECT 100 + i, hex(randomblob(400)) FROM n")}));
        // Makes the league file unwritable for as long as this guard lives; the case is skipped
        // where that cannot be done.
        TestSupport::Unwritable locked(path);
        if (!locked.ok())
            QSKIP("No way to make a file unwritable on this machine");
        check4CoursesDB();
        check4DataDB();
        Notice told;
        QVERIFY(!openLeagueDB(QStringLiteral("Test_2026.sqlite"), &told));
        // The open fails, and the message explains that the crash's change cannot be undone
        // because the file is read-only.
        QVERIFY2(told.message.startsWith(QStringLiteral("Database Error: 776\n\nA crash left the last change to this "
                                                        "file unfinished, and the file is read-only")),
                 qPrintable(told.message));
        QVERIFY(told.message.endsWith(QDir::toNativeSeparators(path)));
        QVERIFY(!isVextDataOpen());
        // The journal is kept, so the change can be undone once the file may be written.
        QVERIFY(QFileInfo::exists(path + QStringLiteral("-journal")));   // kept for when it can be undone
    }

    // A writable file in a folder that cannot be written: the unfinished save a crash left
    // cannot be undone (its journal could not be deleted), and the notice says so and names the
    // folder. Once the folder can be written the file opens as it was before the crash.
    void aCrashLeftInAnUnwritableFolderIsTold_data()
    {
        // true stages the crash in the course database, false in the league.
        QTest::addColumn<bool>("courses");
        QTest::newRow("league") << false;
        QTest::newRow("course database") << true;
    }
    // The file stays writable while its folder is locked, so the failure comes only from being
    // unable to delete the journal.
    void aCrashLeftInAnUnwritableFolderIsTold()
    {
        QFETCH(bool, courses);
        freshLeague();
        League().golfer({1, "Bo", "Ray", 7.5, 1, 2});
        addCourse(1, QStringLiteral("Pine"), QStringLiteral("4,4,3"));
        closeAll();
        const QString folder = courses ? vextDir() : leagueDir();
        const QString path = folder + (courses ? QStringLiteral("/VextCourses.sqlite") : QStringLiteral("/Test_2026.sqlite"));
        const QString table = courses ? QStringLiteral("Courses (CourseID, Name)") : QStringLiteral("PersData (GolferID, FName)");
        // The same unfinished insert of 2000 rows as above, aimed at the chosen table.
        QVERIFY(TestSupport::leaveHotJournal(path, {
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO %1 SELECT 100 + i, hex(randomblob(400)) FROM n").arg(table)}));
        Notice told;
        {
            // The guard locks the folder only within this scope, so leaving the scope, even
            // through a failed check, makes it writable again.
            TestSupport::Unwritable locked(folder);
            if (!locked.ok())
                QSKIP("No way to make a folder unwritable on this machine");
            QVERIFY(QFileInfo(path).isWritable());
            // The course database case still returns true but leaves the courses closed; the
            // league case fails to open.
            if (courses) {
                QVERIFY(check4CoursesDB(&told));
                QVERIFY(!isCourseDataOpen());
            } else {
                check4CoursesDB();
                check4DataDB();
                QVERIFY(!openLeagueDB(QStringLiteral("Test_2026.sqlite"), &told));
                QVERIFY(!isVextDataOpen());
            }
            QVERIFY(QFileInfo::exists(path + QStringLiteral("-journal")));   // kept for when it can be undone
        }
        // The notice is checked after the scope, with the folder writable again; it names the file
        // and ends with the native path of the folder.
        QCOMPARE(told.box, Notice::Box::Plain);
        QVERIFY2(told.message.startsWith(QStringLiteral("Database Error: ")), qPrintable(told.message));
        QVERIFY2(told.message.contains(QStringLiteral("\"%1\" unfinished, and its folder cannot be written, so the "
                                                      "change cannot be undone").arg(QFileInfo(path).fileName())),
                 qPrintable(told.message));
        QVERIFY2(told.message.endsWith(QStringLiteral("The folder: ") + QDir::toNativeSeparators(folder)),
                 qPrintable(told.message));

        // With the folder writable, opening both files undoes the change, so each holds exactly
        // its one row from before the crash and the journal is gone.
        closeAll();
        QVERIFY(check4CoursesDB(&told));
        check4DataDB();
        QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite")));
        QCOMPARE(getGolferNameFromIdx(QStringLiteral("1")), QStringLiteral("Bo Ray"));
        QCOMPARE(getCourseName(QStringLiteral("1")), QStringLiteral("Pine"));
        QCOMPARE(TestSupport::courseCount(), 1);
        QCOMPARE(GolferStore::league().count(), 1);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    // check4DataDB lists the league files without leaving any league open; the league opens only
    // when one is chosen by name.
    void openingAnExistingLeague()
    {
        freshLeague();
        League().golfer({3, "Bo", "Ray", 7.5, 1, 2});
        const QStringList names = check4DataDB();
        QVERIFY(!isVextDataOpen());
        QCOMPARE(names, QStringList{"Test_2026.sqlite"});
        QVERIFY(openLeagueDB(names.first()));
        QCOMPARE(getGolferNameFromIdx("3"), QStringLiteral("Bo Ray"));
    }

    // The four golfers cover a quote in a name, a handicap stored as text, a null handicap, and
    // empty names with tee slots outside the table.
    void golferLookups()
    {
        freshLeague();
        // Fields in order: id, first name, last name, handicap index, two tee slots, and an
        // optional team.
        League()
            .golfer({1, "Ann", "O'Neil", 12.4, 2, 3, "Red"})
            .golfer({2, "Ben", "Smith", "8.1", 0, 1})
            .golfer({3, "Cara", "Smith", QVariant(), 4, 0})
            .golfer({4, "", "", 0.0, 9, 9});

        QVERIFY(getPersRec("1").has_value());
        QCOMPARE(getPersRec("1")->value("LName").toString(), QStringLiteral("O'Neil"));
        QVERIFY(!getPersRec("99").has_value());
        // The id is bound as a value, so text shaped like SQL matches no golfer.
        QVERIFY(!getPersRec("1' OR '1'='1").has_value());
        int all = 0;
        // The id "0" returns every golfer, with the query already on the first row; this is why
        // the loop counts before it calls next, giving 4.
        auto every = getPersRec("0");
        QVERIFY(every.has_value());
        do { ++all; } while (every->next());
        QCOMPARE(all, 4);

        // The first name matches without regard to case ("cARA"), while the last name must match
        // exactly ("smith" does not).
        QVERIFY(checkForDuplName("Ann", "O'Neil"));
        QVERIFY(checkForDuplName("cARA", "Smith"));
        QVERIFY(checkForDuplName("Ben", "Smith"));
        QVERIFY(!checkForDuplName("Cara", "smith"));
        QVERIFY(!checkForDuplName("Dan", "Smith"));

        // Golfer 1 has slots 2 and 3: position 1 gives 2, position 2 gives 3, and position 0 gives
        // the same as position 2. An unknown golfer gives 0.
        QCOMPARE(getTeePos("1", 1), 2);
        QCOMPARE(getTeePos("1", 2), 3);
        QCOMPARE(getTeePos("1", 0), 3);
        QCOMPARE(getTeePos("99", 1), 0);

        // The handicap stored as the text "8.1" reads as 8.1; a null handicap and an unknown
        // golfer both give 0.0.
        QCOMPARE(getHdcpIndex("1"), 12.4);
        QCOMPARE(getHdcpIndex("2"), 8.1);
        QCOMPARE(getHdcpIndex("3"), 0.0);
        QCOMPARE(getHdcpIndex("99"), 0.0);

        QCOMPARE(getGolferNameFromIdx("1"), QStringLiteral("Ann O'Neil"));
        // Empty first and last names still give the joining blank.
        QCOMPARE(getGolferNameFromIdx("4"), QStringLiteral(" "));
        QCOMPARE(getGolferNameFromIdx("99"), QString());
        // "Ben Smith" gives "B.  Smith", the initial with a dot followed by two blanks. Ids 0 and
        // 99 give an empty string.
        QCOMPARE(getPlayersSCName("2"), QStringLiteral("B.  Smith"));
        QCOMPARE(getPlayersSCName("0"), QString());
        QCOMPARE(getPlayersSCName("99"), QString());

        // Each entry is first name, last name and id, separated by tabs, and the entries come back
        // in id order.
        const auto full = getAllGolfersFullName();
        QVERIFY(full.has_value());
        QCOMPARE(full->first(), QStringLiteral("Ann\tO'Neil\t1"));
        QCOMPARE(full->size(), 4);
    }

    // A golfer or course read by id comes from a statement prepared once per connection: it
    // answers for the league open now, and the record it hands out holds no read lock on the file.
    void recordsByIdFollowTheOpenLeague()
    {
        // Each lookup follows the league open at that moment: golfer 1 is Ann, then Bob after
        // Other_2026 is created, then Ann again once Test_2026 is reopened.
        freshLeague();
        League().golfer({1, "Ann", "O'Neil", 12.4, 2, 3, "Red"});
        addCourse(1, "Pine Hills", "4,4,3,5");
        QCOMPARE(getPersRec("1")->value("FName").toString(), QStringLiteral("Ann"));
        QVERIFY(createNewDBFile(QStringLiteral("Other_2026")));
        QVERIFY(!getPersRec("1").has_value());
        League()
            .golfer({1, "Bob", "Ray", 3.0, 1, 1})
            .golfer({2, "Cy", "Diaz", 4.0, 1, 1});
        QCOMPARE(getPersRec("1")->value("FName").toString(), QStringLiteral("Bob"));
        QVERIFY(openLeagueDB(QStringLiteral("Test_2026.sqlite")));
        QCOMPARE(getPersRec("1")->value("FName").toString(), QStringLiteral("Ann"));
        QVERIFY(!getPersRec("2").has_value());
        QVERIFY(check4CoursesDB());
        QCOMPARE(getCourseRec("1")->value("Name").toString(), QStringLiteral("Pine Hills"));

        // The record reads as a row of the table: every column, by name and position, nulls kept.
        std::optional<QSqlQuery> ann = getPersRec("1");
        // The returned query is already positioned on its single row, with all 19 columns of
        // PersData, nulls kept as null.
        QVERIFY(ann->isActive() && ann->isValid());
        QCOMPARE(ann->record().count(), 19);
        QCOMPARE(ann->record().value("LName").toString(), QStringLiteral("O'Neil"));
        QCOMPARE(ann->value(0).toLongLong(), 1);
        QVERIFY(ann->isNull(ann->record().indexOf("Street")));
        // A course record can go straight into myCourse.
        QCOMPARE(myCourse(*getCourseRec("1")).CrsName, QStringLiteral("Pine Hills"));
        // A fresh record has one row only, so moving on finds nothing.
        QVERIFY(!getPersRec("1")->next());

        // While it is kept, another connection (another run of the program, a backup) can write.
        std::optional<QSqlQuery> course = getCourseRec("1");
        // A busy timeout of 0 makes the other connection fail at once, not wait, if a kept record
        // still held a read lock on either file.
        for (const QString &file : {vextDataFile(), crsFol()}) {
            const QString name = QStringLiteral("writer");
            {
                QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
                other.setDatabaseName(file);
                other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                QVERIFY(other.open());
                QSqlQuery w(other);
                const bool league = file == vextDataFile();
                QVERIFY2(w.exec(league ? QStringLiteral("UPDATE PersData SET FName = 'Anne' WHERE GolferID = 1")
                                       : QStringLiteral("UPDATE Courses SET Name = 'Pines' WHERE CourseID = 1")),
                         qPrintable(w.lastError().text()));
            }
            QSqlDatabase::removeDatabase(name);
        }
        // The kept record keeps the values it read, while a new lookup sees the other connection's
        // writes.
        QCOMPARE(ann->value("FName").toString(), QStringLiteral("Ann"));   // as it was read
        QCOMPARE(getPersRec("1")->value("FName").toString(), QStringLiteral("Anne"));
        QCOMPARE(getCourseRec("1")->value("Name").toString(), QStringLiteral("Pines"));

        // It outlives its connection.
        closeAll();
        // The kept records can still be read after every connection is closed.
        QCOMPARE(ann->value("LName").toString(), QStringLiteral("O'Neil"));
        QCOMPARE(course->value("Name").toString(), QStringLiteral("Pine Hills"));
        ann.reset();
        course.reset();
    }

    // An empty league answers with empty results and 0 counts, and each next id starts at 1.
    void emptyLeagueAnswers()
    {
        freshLeague();
        QVERIFY(!getAllGolfersFullName().has_value());
        QVERIFY(!getPersRec("0").has_value());
        QVERIFY(!getAllPersRecs().has_value());
        QCOMPARE(countFinalEvents(), 0);
        QCOMPARE(getPartnerList("1"), QString());
        QVERIFY(!getPlayRecFromGolferID("1").has_value());
        QCOMPARE(nextGolferID(), 1);
        QCOMPARE(nextEventID(), 1);
        QCOMPARE(nextCourseID(), 1);
    }

    // Without any open connection the lookups give their "nothing found" answers. nextGolferID
    // alone signals the failure with -1.
    void noConnectionAnswers()
    {
        // Lookups before anything is open give their "nothing found" answers.
        QVERIFY(!getCourseRec("1").has_value());
        QCOMPARE(getCourseName("1"), QStringLiteral("---"));
        QCOMPARE(getHdcpIndex("1"), 0.0);
        QCOMPARE(getPlayersTeePref("1", nullptr), QString());
        // -1 tells a caller that no id could be found, which differs from the 1 an empty league
        // gives.
        QCOMPARE(nextGolferID(), -1);
    }

    void teePreference()
    {
        freshLeague();
        // Each golfer lists the preferred tee slot and then the fallback. A tee is usable only if
        // its pars are not empty and not "0" and its slope is not 0; the answer is that slot's
        // number plus one.
        League()
            .golfer({1, "A", "One", 1.0, 0, 1})   // slot 0 has no pars, slot 1 has
            .golfer({2, "B", "Two", 1.0, 1, 0})
            .golfer({3, "C", "Three", 1.0, 0, 2}) // neither
            .golfer({4, "D", "Four", 1.0, 7, 1})  // stored slot outside 0..4
            .golfer({6, "F", "Six", 1.0, 3, 1});   // slot 3 has pars but no slope
        // Slot 0 has no pars, slot 2 has "0", slot 3 has no slope and slot 4 has nothing, so slot
        // 1 is the only usable tee.
        auto course = std::make_shared<myCourse>();
        course->teePars = {QString(), QStringLiteral("4,4,3"), QStringLiteral("0"), QStringLiteral("4,4,3"), QString()};
        course->teeSlopes = {120, 125, 130, 0, 0};
        // Golfer 6 prefers slot 3, which has no slope, so slot 1 is taken and "2" is returned.
        // Golfer 3 has no usable slot and gets "0", while unknown golfer 5 gets an empty string.
        QCOMPARE(getPlayersTeePref("6", course.get()), QStringLiteral("2"));
        QCOMPARE(getPlayersTeePref("1", course.get()), QStringLiteral("2"));
        QCOMPARE(getPlayersTeePref("2", course.get()), QStringLiteral("2"));
        QCOMPARE(getPlayersTeePref("3", course.get()), QStringLiteral("0"));
        // Slot 7 is outside 0..4, so golfer 4 falls back to slot 1.
        QCOMPARE(getPlayersTeePref("4", course.get()), QStringLiteral("2"));
        QCOMPARE(getPlayersTeePref("5", course.get()), QString());
        QCOMPARE(getPlayersTeePref("1", nullptr), QStringLiteral("0"));   // no course: no usable tee
        // By pars alone (the statistics of stored rounds): a tee without a slope counts.
        QCOMPARE(getPlayersTeeWithPars("6", course->teePars), QStringLiteral("4"));
        QCOMPARE(getPlayersTeeWithPars("1", course->teePars), QStringLiteral("2"));
        QCOMPARE(getPlayersTeeWithPars("3", course->teePars), QStringLiteral("0"));
        QCOMPARE(getPlayersTeeWithPars("4", course->teePars), QStringLiteral("2"));
        QCOMPARE(getPlayersTeeWithPars("5", course->teePars), QString());
    }

    // Golfer 1 has rounds in events 1, 2 and 3, and golfer 2 has one round in event 1; events 1
    // and 3 are final, and events 1 and 2 are on course 3.
    void roundsAndEvents()
    {
        freshLeague();
        League().golfer({1, "A", "One", 1.0, 0, 0});
        addEvent(1, "3", 1);
        addEvent(2, "3", 0);
        addEvent(3, "12", 1);
        addRound(1, 1, 1, "4,5,3", "2,3");
        addRound(1, 2, 1, "", "");
        addRound(1, 3, 2, "5,5,5", "3");
        addRound(2, 1, 1, "6,6,6", "1,3");

        // The partner texts of golfer 1's rounds are joined with commas, and the empty text of
        // event 2 gives the empty field in "2,3,,3".
        QCOMPARE(getPartnerList("1"), QStringLiteral("2,3,,3"));
        QCOMPARE(getPartnerList("9"), QString());
        auto rounds = getPlayRecFromGolferID("1");
        QVERIFY(rounds.has_value());
        // The rounds come back with the earliest event first.
        QCOMPARE(rounds->value("EvID").toInt(), 1);

        // Event 1, group 1 holds the gross scores of both golfers; the event has no group 2, which
        // gives no value.
        QCOMPARE(getGrossScsByEvID("1", 1), std::optional<QStringList>(QStringList({"4,5,3", "6,6,6"})));
        QVERIFY(!getGrossScsByEvID("1", 2).has_value());

        QVERIFY(isEventFinalized("1"));
        QVERIFY(!isEventFinalized("2"));
        QVERIFY(!isEventFinalized("77"));
        QCOMPARE(countFinalEvents(), 2);
        QCOMPARE(countACourseInEvents("3"), 2);
        QCOMPARE(countACourseInEvents("4"), 0);
    }

    // Deleting event 1 also removes its two rounds, while event 2 and its round stay.
    void deleteEventTakesItsRounds()
    {
        freshLeague();
        addEvent(1, "3", 0);
        addEvent(2, "3", 0);
        addRound(1, 1, 1, "4", "");
        addRound(2, 1, 1, "4", "");
        addRound(1, 2, 1, "4", "");
        // After the delete, nothing of event 1 can be found through the lookups either.
        QVERIFY(deleteEvent("1"));
        qint64 n = -1;
        QSqlQuery q(VextData());
        QVERIFY(q.exec("SELECT COUNT(*) FROM PersScores WHERE EvID = 1") && q.next());
        n = q.value(0).toLongLong();
        QCOMPARE(n, 0);
        QVERIFY(q.exec("SELECT COUNT(*) FROM PersScores") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(!getGrossScsByEvID("1", 1).has_value());
        QVERIFY(!isEventFinalized("1"));
        // an id with a quote is just an id that matches nothing
        QVERIFY(deleteEvent("2' OR '1'='1"));
        // The quoted id matched nothing, so event 2 is still the one event left.
        QVERIFY(q.exec("SELECT COUNT(*) FROM Events") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // the id of a deleted event is not handed out again
        QCOMPARE(nextEventID(), 3);
    }

    // Course 1 has pars in slot 1 only and course 2 in slot 2 only.
    void courseLookups()
    {
        freshLeague();
        addCourse(1, "Pine Hills", "4,4,3,5", "");
        addCourse(2, "Lakeside", "", "3,4");
        // An unknown course is named "---".
        QCOMPARE(getCourseName("2"), QStringLiteral("Lakeside"));
        QCOMPARE(getCourseName("5"), QStringLiteral("---"));
        QVERIFY(getCourseRec("1").has_value());
        QCOMPARE(getCourseRec("1")->value("Name").toString(), QStringLiteral("Pine Hills"));
        QVERIFY(!getCourseRec("3").has_value());
        QVERIFY(!getCourseRec("").has_value());
        // The id "0" returns every course: course 2 has no TeePars1, yet both rows come back, so
        // next succeeds once and then fails.
        auto every = getCourseRec("0");
        QVERIFY(every.has_value());
        QVERIFY(every->next());
        QVERIFY(!every->next());
        // Pars and ranks are split at commas into one entry per hole; the ranks are the "1,2,3"
        // that addCourse stores.
        QCOMPARE(getSelectedCrsPars("1", "1"), std::optional<QStringList>(QStringList({"4", "4", "3", "5"})));
        QCOMPARE(getSelectedCrsRanks("1", "1"), std::optional<QStringList>(QStringList({"1", "2", "3"})));
        QCOMPARE(getSelectedCrsPars("2", "2"), std::optional<QStringList>(QStringList({"3", "4"})));
        QVERIFY(!getSelectedCrsPars("9", "1").has_value());
        // A slot outside the table, an unknown course, and SQL text passed as the slot all give no
        // value.
        QVERIFY(!getSelectedCrsPars("1", "6").has_value());
        QVERIFY(!getSelectedCrsPars("1", "1 FROM Courses; --").has_value());
    }

    void newIdsAreNeverReused()
    {
        freshLeague();
        // A stored golfer 2 gives 3 as the next id.
        League().golfer({2, "A", "One", 1.0, 0, 0});
        QCOMPARE(nextGolferID(), 3);
        // A round of golfer 6, who is not in PersData, still counts, giving 7.
        addRound(6, 1, 1, "", "2");         // a deleted golfer's rounds
        QCOMPARE(nextGolferID(), 7);
        // A partner number counts too: 9 gives 10.
        addRound(2, 1, 1, "", "9,2");        // a partner that no longer exists
        QCOMPARE(nextGolferID(), 10);
        // In event lists only the field before a caret counts. Here 11, 2, 14 and 13 are read, and
        // 12, 10, 9 and the like are not, so the largest is 14 and the next id is 15.
        addEvent(5, "4", 0, "11^12,2^3", "2^10^1,14^9^2\t13^2^1");
        QCOMPARE(nextGolferID(), 15);

        // Event ids also count references in rounds: a round of event 8 gives 9.
        QCOMPARE(nextEventID(), 6);
        addRound(2, 8, 1, "", "");
        QCOMPARE(nextEventID(), 9);

        // Course 3 is stored, but an event refers to course "4", so the next course id is 5; a
        // round on course 7 then gives 8.
        addCourse(3, "C", "");
        QCOMPARE(nextCourseID(), 5);      // Events.CourseID "4"
        addRound(2, 8, 1, "", "", 7);
        QCOMPARE(nextCourseID(), 8);
        // another league of the folder refers to course 20
        const QString current = vextDataFile();
        // Course ids are counted over every league in the folder: another league's event on course
        // 20 gives 21 even after switching back.
        QVERIFY(createNewDBFile(QStringLiteral("Older_2020")));
        addEvent(1, "20", 1);
        QVERIFY(openLeagueDB(QFileInfo(current).fileName()));
        QCOMPARE(nextCourseID(), 21);
    }

    // A league of the folder that cannot be read might refer to any course: no new course number
    // is handed out, the course is not stored, and the cause names the file.
    void noCourseNumberPastAnUnreadableLeague_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("locked by another program") << "locked";
    }
    // When any league in the folder cannot be read, no course id can be known, and inserting a
    // course is refused with the same cause.
    void noCourseNumberPastAnUnreadableLeague()
    {
        QFETCH(QString, damage);
        freshLeague();
        addCourse(3, "C", "");
        const QString other = leagueDir() + QStringLiteral("/Other_2025.sqlite");
        // Holds the exclusive lock open in the "locked" case; it is an optional so it can be
        // closed and dropped before its connection is removed.
        std::optional<QSqlDatabase> holder;
        if (damage == "garbage") {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 8192 bytes of one repeated value, which is not an SQLite file.
            f.write(QByteArray(8192, '\x5a'));
        } else {
            const QString current = vextDataFile();
            QVERIFY(createNewDBFile(QStringLiteral("Other_2025")));
            QVERIFY(openLeagueDB(QFileInfo(current).fileName()));
            holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder->setDatabaseName(other);
            QVERIFY(holder->open());
            // An exclusive transaction on another connection keeps every other connection from
            // reading the file.
            QVERIFY(QSqlQuery(*holder).exec("BEGIN EXCLUSIVE"));
        }
        QString cause;
        // -1 means no id; the cause names the unreadable league.
        QCOMPARE(nextCourseID(&cause), -1);
        QVERIFY2(cause.startsWith(QStringLiteral("The league database \"Other_2025.sqlite\" could not be read")),
                 qPrintable(cause));
        CourseRecord course;
        course.name = QStringLiteral("New");
        // The store asks for the same id, so it refuses with NoNewId and the same text, and the
        // course count stays at 1.
        const Sql::WriteOutcome refused = CourseStore::library().insert(course);
        QCOMPARE(refused.kind(), Sql::WriteOutcome::Kind::NoNewId);
        QCOMPARE(refused.text(), cause);
        QCOMPARE(TestSupport::courseCount(), 1);

        // Once the lock is gone or the file is removed, course 3 gives 4 again.
        if (holder) {
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase("holder");
        } else {
            QVERIFY(QFile::remove(other));
        }
        QCOMPARE(nextCourseID(), 4);
    }

    // The largest referenced golfer id is found once per opened league and kept current by
    // whatever writes rows: each store, the roll-over, plain SQL, another connection.
    void newGolferIdsFollowEveryWriter()
    {
        // Thirty rounds, each with partners 5 and 6, make 30 the largest reference, with golfer
        // ids 1 to 30.
        freshLeague();
        QSqlDatabase db = VextData();
        for (int i = 1; i <= 30; ++i)
            addRound(i, 1, 1, "", "5,6");
        QStringList statements;
        // Traces every statement on the league connection, so the test can see when PersScores is
        // scanned.
        StatementLog log(db, &statements);
        // The first call scans the rows to find the largest reference; the log must show that
        // scan.
        QCOMPARE(nextGolferID(), 31);
        QVERIFY(!statements.filter("FROM PersScores").isEmpty());   // the walk, once
        statements.clear();
        GolferRecord g;
        g.firstName = QStringLiteral("Ann");
        QVERIFY(GolferStore(db).insert(g));
        // Handing out 31 raised the mark, so the store's insert gets 32.
        QCOMPARE(g.id, 32);   // 31 was handed out already: never twice
        QCOMPARE(nextGolferID(), 33);
        // The second and third calls use the kept mark; no statement reads PersScores again.
        QVERIFY2(statements.filter("FROM PersScores").isEmpty(), qPrintable(statements.join('\n')));
        log.stop();

        RoundRecord r;
        r.golferID = 2;
        r.eventID = 1;
        r.partners = QStringLiteral("2,40,7");
        // A round's partners count on insert, giving 41 from 40, and on update, giving 56 from 55;
        // a changed golfer id counts too, giving 58 from 57.
        QVERIFY(ScoreStore(db).insert(r));
        QCOMPARE(nextGolferID(), 41);
        r.partners = QStringLiteral("2,55");
        QVERIFY(ScoreStore(db).update(r));
        QCOMPARE(nextGolferID(), 56);
        r.golferID = 57;
        QVERIFY(ScoreStore(db).update(r));
        QCOMPARE(nextGolferID(), 58);

        EventRecord e;
        e.eventName = QStringLiteral("Week 1");
        e.particList = QStringLiteral("60^12,2^3");
        e.groups = QStringLiteral("61^8^1\t70^9^2");
        // In an event, participants and groups each count only their first field: 60 and 61, then
        // 70, give 71. After an update, 90 gives 91.
        QVERIFY(EventStore(db).insert(e, 1));
        QCOMPARE(nextGolferID(), 71);
        e.groups = QStringLiteral("2^8^1\t90^1^1");
        QVERIFY(EventStore(db).update(e));
        QCOMPARE(nextGolferID(), 91);

        // a write rolled back takes its raise back with it
        {
            // A golfer with id 92 and a partner 400 are written inside the transaction and then
            // rolled back, so the next id falls back to 92.
            Transaction t(db);
            GolferRecord gone;
            QVERIFY(GolferStore(db).insert(gone));
            QCOMPARE(gone.id, 92);
            RoundRecord far;
            far.golferID = 92;
            far.partners = QStringLiteral("400");
            QVERIFY(ScoreStore(db).insert(far));
            t.rollback();
        }
        QCOMPARE(nextGolferID(), 92);

        // plain SQL on the league's connection
        addRound(2, 1, 1, "", "120,3");
        // Plain SQL on the league's connection raises the mark as well: 120 gives 121.
        QCOMPARE(nextGolferID(), 121);

        // the roll-over copies golfers of an earlier season
        {
            // An earlier season built with the league's PersData layout holds golfer 300, and
            // copying it over raises the mark to 301.
            QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "older");
            old.setDatabaseName(leagueDir() + QStringLiteral("/Old_2025.sqlite"));
            QVERIFY(old.open());
            execSql(old, Schema::createPersData(), {});
            execSql(old, "INSERT INTO PersData (GolferID, FName) VALUES (300, 'Cy')", {});
        }
        QSqlDatabase::removeDatabase("older");
        QCOMPARE(transferGolfers(QStringLiteral("Old_2025.sqlite")), TransferResult::Copied);
        QCOMPARE(nextGolferID(), 301);

        // another connection (another run of the program) writes the same file
        {
            // A second connection, as another run of the program would have, writes partner 900,
            // and the next call sees it and gives 901.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(vextDataFile());
            QVERIFY(other.open());
            execSql(other, "INSERT INTO PersScores (GolferID, Partners) VALUES (2, '900')", {});
        }
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(nextGolferID(), 901);

        // the league opened again: found afresh from the rows (901 was handed out, never stored)
        QVERIFY(openLeagueDB(QFileInfo(vextDataFile()).fileName()));
        // Reopening finds the largest id from the stored rows alone: 900 is stored, so 901 again,
        // and 901 itself was never written. Event participant 950 then gives 951.
        QCOMPARE(nextGolferID(), 901);
        addEvent(7, "1", 0, "950^1");
        QCOMPARE(nextGolferID(), 951);
    }

    // A list text counts the same whether it was stored before the league's references were read
    // (the walk) or written after (the triggers).
    void golferRefsCountAlikeBeforeAndAfterTheWalk_data()
    {
        // "largest" is the biggest number in "partners" that counts as a golfer id.
        QTest::addColumn<QString>("partners");
        QTest::addColumn<qint64>("largest");
        QTest::newRow("plain list") << "5,6" << qint64(6);
        QTest::newRow("fields after a caret") << "7^200^1,9" << qint64(9);
        QTest::newRow("tabs and spaces") << " 12 ,3\t8^1" << qint64(12);
        QTest::newRow("accented letter") << QString::fromUtf8("120\u00e9,40") << qint64(40);
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662,4") << qint64(4);
        QTest::newRow("letters") << "4a,3" << qint64(3);
        QTest::newRow("too large a number") << "99999999999999999999,5" << qint64(5);
        QTest::newRow("empty") << "" << qint64(0);
    }
    // The same list text must give the same next id whether the first scan read it from stored
    // rows or it was written after the scan.
    void golferRefsCountAlikeBeforeAndAfterTheWalk()
    {
        QFETCH(QString, partners);
        QFETCH(qint64, largest);
        // addRound always stores golfer 1, so 1 is the floor. For example, "5,6" gives 6 + 1 = 7,
        // and an empty list gives 1 + 1 = 2.
        const qint64 expected = qMax<qint64>(largest, 1) + 1;
        freshLeague();
        addRound(1, 1, 1, "", partners);
        // Here the text was stored before the first scan, so the scan reads it.
        QCOMPARE(nextGolferID(), expected);

        // In a new league the scan has already run with no rows, giving 1, and the same text then
        // reaches the count only through later writes.
        QVERIFY(createNewDBFile(QStringLiteral("After_2026")));
        QCOMPARE(nextGolferID(), 1);
        addRound(1, 1, 1, "", partners);
        // The text also goes into an event's participant and group lists, which must count the
        // same.
        addEvent(1, "1", 0, partners, partners);
        QCOMPARE(nextGolferID(), expected);
    }

    // transferGolfers copies golfers from another season into the open league by column name. Any
    // failure leaves the league as it was, and an attach name already in use is one way to make it
    // fail.
    void rollOverCopiesByColumnNames()
    {
        freshLeague();
        League().golfer({5, "Ann", "O'Neil", 9.9, 1, 2, "Eagles"});
        QVERIFY(createNewDBFile(QStringLiteral("Next_2027")));
        // a failed attach (here: its name is taken) is reported and leaves nothing behind
        QVERIFY(QSqlQuery(VextData()).exec(QStringLiteral("ATTACH DATABASE ':memory:' AS attachDB")));
        // With "attachDB" taken, the copy fails, reports the SQL error, and copies no golfer.
        QSqlError err;
        QCOMPARE(transferGolfers(QStringLiteral("Test_2026.sqlite"), &err), TransferResult::CopyFailed);
        QVERIFY(err.isValid());
        QCOMPARE(getAllGolfersFullName(), std::nullopt);
        // Detached again, so the next attempts are not blocked by the name.
        QSqlQuery(VextData()).exec(QStringLiteral("DETACH DATABASE attachDB"));
        QCOMPARE(transferGolfers(QStringLiteral("Missing_2020.sqlite")), TransferResult::CannotOpen);
        // A missing file and a name that leaves the league folder both give CannotOpen.
        QCOMPARE(transferGolfers(QStringLiteral("../Test_2026.sqlite")), TransferResult::CannotOpen);
        QCOMPARE(transferGolfers(QStringLiteral("Test_2026.sqlite")), TransferResult::Copied);
        QCOMPARE(getGolferNameFromIdx("5"), QStringLiteral("Ann O'Neil"));
        QCOMPARE(getTeePos("5", 2), 2);
        // copying twice would duplicate ids: refused as a whole, nothing half-copied
        QCOMPARE(transferGolfers(QStringLiteral("Test_2026.sqlite")), TransferResult::CopyFailed);
        // The second copy would duplicate golfer 5 and is refused as a whole, so one golfer
        // remains.
        QCOMPARE(getAllGolfersFullName()->size(), 1);
    }

    // A data folder and league names beyond ASCII: folders, files, the copy's attach and lookups.
    void nonAsciiFoldersAndNames()
    {
        // Kept so the data home can be put back at the end.
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QString home = TestSupport::env().root() + QStringLiteral("/\u00C5sa Str\u00F6m/\u30C7\u30FC\u30BF");
        // The data home moves to a folder with non-ASCII names, encoded the way the file system
        // expects.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        Notice told;
        QVERIFY(check4CoursesDB(&told));
        QVERIFY(isCourseDataOpen());
        QCOMPARE(crsFol(), home + QStringLiteral("/MRW/Vext/VextCourses.sqlite"));
        QVERIFY(check4DataDB().isEmpty());
        QVERIFY(createNewDBFile(QStringLiteral("Ligan V\u00E4st_2026")));
        League().golfer({4, QStringLiteral("\u00C5sa"), QStringLiteral("Str\u00F6m"), 3.2, 0, 1});
        QVERIFY(createNewDBFile(QStringLiteral("Ligan V\u00E4st_2027")));
        QCOMPARE(transferGolfers(QStringLiteral("Ligan V\u00E4st_2026.sqlite")), TransferResult::Copied);
        QCOMPARE(check4DataDB(), QStringList({QStringLiteral("Ligan V\u00E4st_2026.sqlite"),
                                              QStringLiteral("Ligan V\u00E4st_2027.sqlite")}));
        QVERIFY(openLeagueDB(QStringLiteral("Ligan V\u00E4st_2027.sqlite")));
        QCOMPARE(getGolferNameFromIdx("4"), QStringLiteral("\u00C5sa Str\u00F6m"));
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/MRW/Vext/DBFiles/Ligan V\u00E4st_2027.sqlite")));
        // No notice was raised at any step.
        QVERIFY(!told.isSet());
        closeAll();
        // Puts the data home back for the cases that follow.
        qputenv("XDG_DATA_HOME", oldData);
    }

    void participantDictionary()
    {
        // A name from an earlier league is put in first, so the test shows that rebuilding drops
        // it.
        Globals2::gPartiDict.insert(42, QStringLiteral("Old League"));
        freshLeague();
        League()
            .golfer({7, "Ann", "", 1.0, 0, 0})
            .golfer({9, "Ben", "Hall", 1.0, 0, 0});
        Globals2::gCreatePartiDict();
        QCOMPARE(Globals2::gPartiDict.size(), 2);
        // An empty last name still leaves the blank after the first name.
        QCOMPARE(Globals2::gPartiDict.value(7), QStringLiteral("Ann "));
        QCOMPARE(Globals2::gPartiDict.value(9), QStringLiteral("Ben Hall"));
        // an empty league leaves an empty dictionary, not the previous league's names
        QVERIFY(createNewDBFile(QStringLiteral("Empty_2027")));
        // Rebuilt from an empty league, the dictionary is empty.
        Globals2::gCreatePartiDict();
        QVERIFY(Globals2::gPartiDict.isEmpty());
    }

    // A statement kept for the connection must still answer after the same connection is closed
    // and reopened.
    void keptStatementsSurviveAReopenedConnection()
    {
        freshLeague();
        League().golfer({1, "A", "One", 4.5, 0, 0});
        QCOMPARE(getHdcpIndex("1"), 4.5);
        QSqlDatabase db = VextData();
        // Close and open happen on the same connection, not on a new name.
        db.close();
        QVERIFY(db.open());
        QCOMPARE(getHdcpIndex("1"), 4.5);
    }

    // A Transaction that ends without commit rolls back, and commit makes the writes stay.
    void transactionCommitsOrRollsBack()
    {
        freshLeague();
        {
            // The guard's scope ends without commit, so golfer 1 is gone again.
            Transaction t(VextData());
            QVERIFY(t.isActive());
            League().golfer({1, "A", "One", 1.0, 0, 0});
        } // not committed
        QCOMPARE(getGolferNameFromIdx("1"), QString());
        {
            Transaction t(VextData());
            League().golfer({1, "A", "One", 1.0, 0, 0});
            QVERIFY(t.commit());
        }
        QCOMPARE(getGolferNameFromIdx("1"), QStringLiteral("A One"));
        // dbErrorText puts the native code after "Database Error: ", then a blank line, then the
        // driver's text.
        QCOMPARE(dbErrorText(QSqlError("drv", "no such table: X", QSqlError::StatementError, "1")),
                 QStringLiteral("Database Error: 1\n\nno such table: X"));
    }
};

TOLVANE_CORE_TEST_MAIN(TestDBCtrl)
#include "tst_dbctrl.moc"
