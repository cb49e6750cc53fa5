/*
 * Drives the Select DB sheet that OpenDBScrn::getUserDB shows, using scripted prompts: each test
 * queues a handler that works the dialog's named controls, then checks the file name returned and
 * the league files on disk. The cases cover a first start with no league, rolling one league's
 * golfers into a new year, picking among several leagues, failed copies, refused or overlong
 * names, Escape and a data folder that cannot be made. init closes every database, deletes the MRW
 * tree and clears the last-used league, so each test builds its own leagues with makeLeague.
 * readFile checks results on a separate connection, and the overwrite question and the askDBCtr
 * strip are also tested alone.
 */
#include "app/globals2.h"
#include "store/askdbctr.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/opendbscrn.h"
#include "store/prefs.h"
#include "testlib/testenv.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {

QString leagueDir() { return TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext/DBFiles"); }
// The sheet suggests the current year, so expectations are built from it rather than from a fixed
// year.
QString year() { return QString::number(QDate::currentDate().year()); }

// A league file with the given golfers (id, first name, team), made through the data store.
void makeLeague(const QString &name, const QList<std::tuple<int, QString, QString>> &golfers)
{
    DBCtrl::check4DataDB();
    // createNewDBFile leaves the new league open as VextData, which the inserts below write to.
    QVERIFY(DBCtrl::createNewDBFile(name));
    QSqlQuery q(DBCtrl::VextData());
    for (const auto &[id, first, team] : golfers) {
        // HdcpIndex goes in as the text '11.2'; the roll-over test expects 11.2 back.
        q.prepare("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2, UDef1) "
                  "VALUES (?, ?, 'Test', '11.2', 2, 3, ?)");
        q.addBindValue(id);
        q.addBindValue(first);
        q.addBindValue(team);
        QVERIFY(q.exec());
    }
    // One round and one event, so a roll-over can be shown to leave both behind.
    q.exec("INSERT INTO PersScores (GolferID, EvID) VALUES (1, 1)");
    q.exec("INSERT INTO Events (recID, EventName) VALUES (1, 'Opening day')");
}

// Runs a query on its own connection to a league file and returns the first column of each row.
QStringList readFile(const QString &file, const QString &sql)
{
    QStringList out;
    {
        // A separate named connection, so reading never touches the league connection held by the
        // code under test.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(leagueDir() + u'/' + file);
        db.open();
        QSqlQuery q(db);
        // A failed query gives one line starting with ERROR:, so a comparison shows the database
        // message instead of an empty list.
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        else
            out << QStringLiteral("ERROR: ") + q.lastError().text();
    }
    // db and q end with the inner block, so no copy of the connection is left when it is removed.
    QSqlDatabase::removeDatabase("reader");
    return out;
}

template <class T> T *child(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QString::fromLatin1(name));
    // qFatal ends the run, because the test macros need a void function and a null widget would
    // only crash later.
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Index 0 opens the current league, 1 opens a row of the list and 2 creates a new league, as the
// tests use them.
QRadioButton *radio(QDialog *d, int i) { return child<QRadioButton>(d, QStringLiteral("selDBBtn(%1)").arg(i).toLatin1()); }

void clickContinue(QDialog *d) { QTest::mouseClick(child<QWidget>(d, "ContBtn"), Qt::LeftButton); }

bool copyOffered(QDialog *d)
{
    // The copy is offered while the strip is shown and Continue is hidden.
    return child<QWidget>(d, "myAskDBCtr")->isVisible() && !child<QWidget>(d, "ContBtn")->isVisible();
}

} // namespace

class TestOpenDBScrn : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Connections are closed before the tree is deleted, so no open file is removed.
        DBCtrl::closeAll();
        QDir(TestSupport::env().dataHome() + QStringLiteral("/MRW")).removeRecursively();
        Globals2::gPrefs->prLastDB.clear();
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // On a first start the suggested name is selected: the organiser's typing replaces it.
    void firstStartTypingReplacesTheSuggestion()
    {
        TestSupport::Prompts prompts;
        DBCtrl::check4CoursesDB();
        prompts.pushDialog([](QDialog *d) {
            auto *league = child<QLineEdit>(d, "newLeagueFld");
            QTest::keyClicks(league, QStringLiteral("Lakeside"));
            QCOMPARE(league->text(), QStringLiteral("Lakeside"));
            QTest::keyClick(league, Qt::Key_Return);
        });
        // The answer joins league and year with an underscore and adds .sqlite.
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("Lakeside_") + year() + QStringLiteral(".sqlite"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    void firstStartCreatesTheDefaultLeague()
    {
        TestSupport::Prompts prompts;
        DBCtrl::check4CoursesDB();
        prompts.pushDialog([](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Select DB"));
            QCOMPARE(d->size(), QSize(540, 358));
            // No league exists, so both open choices and their controls are off and create new is
            // chosen.
            QVERIFY(!radio(d, 0)->isEnabled());
            QVERIFY(!child<QLineEdit>(d, "curDBFld")->isEnabled());
            QVERIFY(!radio(d, 1)->isEnabled());
            QVERIFY(!child<QListWidget>(d, "DBListbox")->isEnabled());
            QVERIFY(radio(d, 2)->isChecked());
            auto *league = child<QLineEdit>(d, "newLeagueFld");
            QCOMPARE(league->text(), QStringLiteral("My Golf League"));
            QCOMPARE(child<QLineEdit>(d, "newYrFld")->text(), year());
            QVERIFY(!child<QWidget>(d, "myAskDBCtr")->isVisible());
            // Return in the league field runs the Continue step
            QTest::keyClick(league, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        const QString result = OpenDBScrn::getUserDB(DBCtrl::check4DataDB());
        const QString file = QStringLiteral("My Golf League_") + year() + QStringLiteral(".sqlite");
        QCOMPARE(result, file);
        // The queued handler ran and no unplanned prompt appeared.
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(prompts.seen().size(), 1);   // only the sheet itself
        // SQLite's own sequence table is left out, so only the three league tables show.
        QCOMPARE(readFile(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
                                "ORDER BY name"),
                 QStringList({"Events", "PersData", "PersScores"}));
        QVERIFY(QFileInfo::exists(TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext/VextCourses.sqlite")));
        // the caller opens the answer as the league database
        QVERIFY(DBCtrl::openLeagueDB(result));
    }

    void oneLeagueRollsItsRosterOver()
    {
        // Golfers 4 and 9 have teams, and makeLeague adds a round and an event, so the copy can
        // show what it keeps and what it drops.
        makeLeague(QStringLiteral("Club_2025"), {{4, "Ann", "Eagles"}, {9, "Ben", "Birdies"}});
        TestSupport::Prompts prompts;
        prompts.pushDialog([&prompts](QDialog *d) {
            // With one league it is named in curDBFld and chosen; the list stays empty and its
            // choice is off.
            QVERIFY(radio(d, 0)->isChecked());
            QCOMPARE(child<QLineEdit>(d, "curDBFld")->text(), QStringLiteral("Club_2025.sqlite"));
            QVERIFY(!radio(d, 1)->isEnabled());
            QCOMPARE(child<QListWidget>(d, "DBListbox")->count(), 0);
            // before a create, a click in the field does nothing
            QTest::mouseClick(child<QLineEdit>(d, "curDBFld"), Qt::LeftButton);
            QVERIFY(d->isVisible());
            // The click added no message: the count is still one.
            QVERIFY(prompts.messages().size() == 1);

            radio(d, 2)->setChecked(true);
            clickContinue(d);   // the grey "My Golf League" is only a cue
            QCOMPARE(prompts.messages().last(), QStringLiteral("Please provide a name for the new database."));
            QVERIFY(d->isVisible());

            child<QLineEdit>(d, "newLeagueFld")->setText(QStringLiteral("Club"));
            child<QLineEdit>(d, "newYrFld")->setText(QStringLiteral("2026"));
            // With a name and a year, Continue makes Club_2026 and, since an earlier league
            // exists, offers to copy its roster instead of closing.
            clickContinue(d);
            QVERIFY(copyOffered(d));
            // While the copy is offered, a click on the current league field copies from the file
            // it names.
            QTest::mouseClick(child<QLineEdit>(d, "curDBFld"), Qt::LeftButton);
            QCOMPARE(prompts.messages().last(), QStringLiteral("The transfer was successful"));
            QVERIFY(!d->isVisible());
        });
        // The copy is then read back with readFile; tees 2 and 3 read as 23 because the two
        // columns are joined with no space.
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("Club_2026.sqlite"));
        QCOMPARE(prompts.unexpected(), 0);
        // golfers keep their ids, index, tees and team; no rounds, no events
        QCOMPARE(readFile("Club_2026.sqlite",
                          "SELECT GolferID || ' ' || FName || ' ' || HdcpIndex || ' ' || TeePref1 || TeePref2 || ' ' || "
                          "UDef1 FROM PersData ORDER BY GolferID"),
                 QStringList({"4 Ann 11.2 23 Eagles", "9 Ben 11.2 23 Birdies"}));
        QCOMPARE(readFile("Club_2026.sqlite", "SELECT COUNT(*) FROM PersScores"), QStringList{"0"});
        QCOMPARE(readFile("Club_2026.sqlite", "SELECT COUNT(*) FROM Events"), QStringList{"0"});
        // nothing stays attached to the league connection
        QSqlQuery q(DBCtrl::VextData());
        // database_list names every database on the connection, so any leftover attachDB would
        // appear in it.
        QVERIFY(q.exec("PRAGMA database_list"));
        while (q.next())
            QVERIFY(q.value(1).toString() != QStringLiteral("attachDB"));
    }

    // One earlier league, the copy offered: a click on the (disabled, empty) list and Return
    // run the Continue step again, which asks before overwriting the league just made; keeping
    // it leaves the sheet open with the copy still offered.
    void returnWhileTheCopyIsOffered()
    {
        makeLeague(QStringLiteral("Club_2025"), {{4, "Ann", "Eagles"}});
        TestSupport::Prompts prompts;
        prompts.pushDialog([&prompts](QDialog *d) {
            radio(d, 2)->setChecked(true);
            auto *league = child<QLineEdit>(d, "newLeagueFld");
            // Focus starts in the league field, so the Return sent later goes to whichever widget
            // then holds focus.
            league->setFocus();
            QTest::keyClicks(league, QStringLiteral("Club"));
            child<QLineEdit>(d, "newYrFld")->setText(QStringLiteral("2026"));
            clickContinue(d);
            QVERIFY(copyOffered(d));
            auto *list = child<QListWidget>(d, "DBListbox");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
            QWidget *focused = QApplication::focusWidget();
            // Return goes to the focused widget, or to the dialog when nothing has focus.
            QTest::keyClick(focused ? focused : d, Qt::Key_Return);
            QCOMPARE(prompts.seen().last().kind, Modal::Kind::Question);
            QCOMPARE(prompts.seen().last().message,
                     QStringLiteral("That database already exists. Should Vext overwrite that file?"));
            QVERIFY(d->isVisible());
            QVERIFY(copyOffered(d));
            QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier);   // Enter does the same
            QVERIFY(copyOffered(d));
            QTest::mouseClick(child<QLineEdit>(d, "curDBFld"), Qt::LeftButton);
            QCOMPARE(prompts.messages().last(), QStringLiteral("The transfer was successful"));
            QVERIFY(!d->isVisible());
        });
        prompts.pushButton(0);   // "Cancel": the new league is kept
        // The second Cancel answers the question raised again by Enter.
        prompts.pushButton(0);
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("Club_2026.sqlite"));
        QCOMPARE(prompts.unexpected(), 0);
        // The copy ran after both Cancels, into the kept file.
        QCOMPARE(readFile("Club_2026.sqlite", "SELECT GolferID || FName FROM PersData"), QStringList{"4Ann"});
    }

    void severalLeagues_data()
    {
        QTest::addColumn<QString>("lastDB");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QString>("result");
        // B_2025 was used last: it fills curDBFld, the list shows the other two, and no row is
        // selected.
        QTest::newRow("last used among them") << "B_2025.sqlite" << "B_2025.sqlite"
                                              << QStringList{"A_2024.sqlite", "C_2026.sqlite"} << -1 << "B_2025.sqlite";
        // The last used file is missing: the field is empty, all three leagues are listed in name
        // order, and the first row is selected.
        QTest::newRow("last used gone") << "Gone_2019.sqlite" << ""
                                        << QStringList{"A_2024.sqlite", "B_2025.sqlite", "C_2026.sqlite"} << 0
                                        << "A_2024.sqlite";
    }
    void severalLeagues()
    {
        QFETCH(QString, lastDB);
        QFETCH(QString, field);
        QFETCH(QStringList, rows);
        QFETCH(int, selectedRow);
        QFETCH(QString, result);
        // Made out of order, so a sorted list cannot simply be creation order.
        for (const char *n : {"C_2026", "A_2024", "B_2025"})
            makeLeague(QString::fromLatin1(n), {});
        Globals2::gPrefs->prLastDB = lastDB;
        TestSupport::Prompts prompts;
        prompts.pushDialog([&](QDialog *d) {
            auto *list = child<QListWidget>(d, "DBListbox");
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            QCOMPARE(shown, rows);
            QCOMPARE(child<QLineEdit>(d, "curDBFld")->text(), field);
            QCOMPARE(radio(d, 0)->isEnabled(), !field.isEmpty());
            QCOMPARE(radio(d, 0)->isChecked(), !field.isEmpty());
            QCOMPARE(radio(d, 1)->isChecked(), field.isEmpty());
            QCOMPARE(list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first()), selectedRow);
            if (!field.isEmpty()) {
                // selecting a row does not turn "Open data set:" on
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
                QCOMPARE(list->currentRow(), 1);
                QVERIFY(radio(d, 0)->isChecked());
            }
            // Enter runs Continue, which opens the field's league when that choice is set and
            // otherwise the selected row.
            QTest::keyClick(d, Qt::Key_Enter);
        });
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), result);
        // Only the sheet was shown; opening raised no message.
        QVERIFY(prompts.messages().size() == 1);
    }

    void openDataSetNeedsASelectedRow()
    {
        for (const char *n : {"A_2024", "B_2025"})
            makeLeague(QString::fromLatin1(n), {});
        TestSupport::Prompts prompts;
        prompts.pushDialog([&prompts](QDialog *d) {
            auto *list = child<QListWidget>(d, "DBListbox");
            // A row may already be selected, as in severalLeagues, so the selection is cleared
            // first.
            list->clearSelection();
            clickContinue(d);
            QCOMPARE(prompts.messages().last(), QStringLiteral("Please select a data set in the list."));
            QVERIFY(d->isVisible());
            list->item(1)->setSelected(true);
            clickContinue(d);
        });
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("B_2025.sqlite"));
    }

    void copyFailuresKeepTheOffer()
    {
        makeLeague(QStringLiteral("Good_2024"), {{3, "Cy", "Pars"}});
        // Gone_2023 is deleted from disk later while still listed, so opening it fails.
        makeLeague(QStringLiteral("Gone_2023"), {{5, "Di", ""}});
        // a league file whose golfer table lacks columns
        DBCtrl::check4DataDB();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "odd");
            db.setDatabaseName(leagueDir() + QStringLiteral("/Odd_2022.sqlite"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // A table with only two PersData columns, so copying its golfers fails.
            q.exec("CREATE TABLE PersData (GolferID INTEGER PRIMARY KEY, FName VarChar)");
            q.exec("INSERT INTO PersData VALUES (8, 'Ed')");
        }
        QSqlDatabase::removeDatabase("odd");

        TestSupport::Prompts prompts;
        prompts.pushDialog([&prompts](QDialog *d) {
            auto *list = child<QListWidget>(d, "DBListbox");
            QCOMPARE(list->count(), 3);
            radio(d, 2)->setChecked(true);
            child<QLineEdit>(d, "newLeagueFld")->setText(QStringLiteral("New"));
            child<QLineEdit>(d, "newYrFld")->setText(QStringLiteral("2026"));
            // Return runs Continue, as a click on the button would.
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(copyOffered(d));

            // the current-database field is disabled and empty here: a click on it names no league
            const qsizetype shown = prompts.seen().size();
            QTest::mouseClick(child<QLineEdit>(d, "curDBFld"), Qt::LeftButton);
            QCOMPARE(prompts.seen().size(), shown);
            QVERIFY(copyOffered(d));

            auto clickRow = [list](const QString &text) {
                const auto items = list->findItems(text, Qt::MatchExactly);
                QVERIFY(!items.isEmpty());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
            };
            // While the copy is offered, a click on a row copies from that league.
            clickRow(QStringLiteral("Odd_2022.sqlite"));
            QCOMPARE(prompts.seen().last().kind, Modal::Kind::Notice);
            QCOMPARE(prompts.messages().last(), QStringLiteral("There was an error when transfering player's data"));
            QCOMPARE(prompts.seen().last().explanation, QStringLiteral("You can transfer the data manually"));
            QVERIFY(copyOffered(d));

            // The file is removed after the sheet was built, so the row stays but cannot be
            // opened.
            QFile::remove(leagueDir() + QStringLiteral("/Gone_2023.sqlite"));
            clickRow(QStringLiteral("Gone_2023.sqlite"));
            QCOMPARE(prompts.messages().last(), QStringLiteral("Unable to connect to the previous database"));
            QVERIFY(copyOffered(d));

            // Return while the copy is offered runs Continue again: the new file exists now
            QTest::keyClick(d, Qt::Key_Return);
            // The new file now exists, so Continue asks whether to overwrite; the queued Cancel
            // keeps the file and the offer.
            QCOMPARE(prompts.seen().last().kind, Modal::Kind::Question);
            QVERIFY(copyOffered(d));

            // a second try after the failures works: nothing was left attached
            clickRow(QStringLiteral("Good_2024.sqlite"));
            QCOMPARE(prompts.messages().last(), QStringLiteral("The transfer was successful"));
        });
        prompts.pushButton(0);   // the overwrite question: "Cancel" keeps the new file
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("New_2026.sqlite"));
        QCOMPARE(prompts.unexpected(), 0);
        // Only Cy from Good_2024 arrived; Ed and Di never did.
        QCOMPARE(readFile("New_2026.sqlite", "SELECT GolferID || FName FROM PersData"), QStringList{"3Cy"});
    }

    void cancelInTheStripKeepsTheNewLeagueBlank()
    {
        makeLeague(QStringLiteral("Club_2025"), {{1, "Al", ""}});
        TestSupport::Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            radio(d, 2)->setChecked(true);
            child<QLineEdit>(d, "newLeagueFld")->setText(QStringLiteral("Club"));
            // An empty year still gives a name: Club_ plus .sqlite.
            child<QLineEdit>(d, "newYrFld")->clear();
            clickContinue(d);
            QVERIFY(copyOffered(d));
            // Cancel in the strip turns down the copy and closes the sheet, leaving the new league
            // empty.
            QTest::mouseClick(child<QPushButton>(d, "mCancelBtn"), Qt::LeftButton);
        });
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QStringLiteral("Club_.sqlite"));
        QCOMPARE(readFile("Club_.sqlite", "SELECT COUNT(*) FROM PersData"), QStringList{"0"});
    }

    void unsafeLeagueNamesAreRefused_data()
    {
        QTest::addColumn<QString>("league");
        QTest::addColumn<QString>("year");
        // Each row either reaches outside the league folder or puts a separator or control
        // character into the name.
        QTest::newRow("parent folder") << "../../Escape" << "2026";
        QTest::newRow("separator in the year") << "Club" << "20/26";
        QTest::newRow("control character") << QStringLiteral("Club\t") << "2026";
    }
    void unsafeLeagueNamesAreRefused()
    {
        QFETCH(QString, league);
        QFETCH(QString, year);
        TestSupport::Prompts prompts;
        prompts.pushDialog([&](QDialog *d) {
            child<QLineEdit>(d, "newLeagueFld")->setText(league);
            child<QLineEdit>(d, "newYrFld")->setText(year);
            clickContinue(d);
            QVERIFY(d->isVisible());
            QVERIFY(prompts.messages().last().contains(QStringLiteral("cannot contain")));
        });
        // The sheet stays open after the refusal; the harness closes it without a choice, so
        // getUserDB returns an empty string.
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QString());
        // No file is left in the league folder, not even a hidden one, and no .sqlite file one
        // level up either.
        QVERIFY(QDir(leagueDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext")).entryList({"*.sqlite*"}).isEmpty());
    }

    // Every file SQLite makes while a league is built (".<name>.new-journal") must fit the file
    // system's 255 bytes: the longest file name is 242 bytes, ".sqlite" included.
    void leagueNameLength_data()
    {
        QTest::addColumn<QString>("league");
        QTest::addColumn<bool>("made");
        // 230 L plus _2026.sqlite (12 bytes) is 242; with a dot before it and .new-journal (12
        // bytes) after it, the journal name is 1 + 242 + 12 = 255.
        QTest::newRow("230 characters: 242 bytes") << QString(230, u'L') << true;
        QTest::newRow("231 characters") << QString(231, u'L') << false;
        // Well past the limit, refused with the same message.
        QTest::newRow("238 characters") << QString(238, u'L') << false;
        // U+00E9 takes two bytes in UTF-8: 115 × 2 + 12 = 242, so the limit counts bytes, not
        // characters.
        QTest::newRow("115 two-byte letters: 242 bytes") << QString(115, QChar(0xE9)) << true;
        QTest::newRow("116 two-byte letters") << QString(116, QChar(0xE9)) << false;
    }
    void leagueNameLength()
    {
        QFETCH(QString, league);
        QFETCH(bool, made);
        DBCtrl::check4DataDB();
        TestSupport::Prompts prompts;
        prompts.pushDialog([&](QDialog *d) {
            child<QLineEdit>(d, "newLeagueFld")->setText(league);
            child<QLineEdit>(d, "newYrFld")->setText(QStringLiteral("2026"));
            clickContinue(d);
            // An accepted name closes the sheet; a refused one leaves it open.
            QCOMPARE(d->isVisible(), !made);
        });
        const QString file = league + QStringLiteral("_2026.sqlite");
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), made ? file : QString());
        if (made) {
            QCOMPARE(prompts.seen().size(), 1);   // only the sheet
            QCOMPARE(readFile(file, "SELECT COUNT(*) FROM PersData"), QStringList{"0"});
            // the new league takes writes: its journal fits beside it
            QVERIFY(DBCtrl::openLeagueDB(file));
            // A write needs its journal, so this success shows the longest name still leaves room
            // for one.
            QVERIFY(DBCtrl::execWrite(DBCtrl::VextData(), "INSERT INTO PersData (GolferID, FName) VALUES (1, 'Al')", {}));
        } else {
            QCOMPARE(prompts.seen().last().kind, Modal::Kind::Message);
            QCOMPARE(prompts.messages().last(), QStringLiteral("The league name is too long for a file name."));
            QVERIFY(QDir(leagueDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    void escapeDoesNotClose()
    {
        makeLeague(QStringLiteral("Club_2025"), {});
        TestSupport::Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            // Escape is ignored: the sheet stays open.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
        });
        // the harness closes the sheet without a choice: no answer
        QCOMPARE(OpenDBScrn::getUserDB(DBCtrl::check4DataDB()), QString());
    }

    void unreachableDataFolder()
    {
        // the data folder cannot be made: a file stands where MRW should be
        QDir().mkpath(TestSupport::env().dataHome());
        QFile blocker(TestSupport::env().dataHome() + QStringLiteral("/MRW"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestSupport::Prompts prompts;
        Notice failure;
        // check4DataDB reports the failure through its Notice argument and returns no names.
        const QStringList names = DBCtrl::check4DataDB(&failure);
        QVERIFY(names.isEmpty());
        QCOMPARE(failure.box, Notice::Box::Stop);
        QCOMPARE(failure.message, QStringLiteral("Unable to access the database folders."));
        QCOMPARE(failure.explanation, QStringLiteral("Permissions may not allow access."));
        // the program cannot go on: no sheet
        QCOMPARE(OpenDBScrn::getUserDB(names), QString());
        QVERIFY(prompts.seen().isEmpty());   // the data store itself shows nothing
        // The courses check fails on the same blocker and reports through the same Notice.
        QVERIFY(!DBCtrl::check4CoursesDB(&failure));
        QCOMPARE(failure.message, QStringLiteral("Unable to access the Courses Database."));
        QVERIFY(blocker.remove());
    }

    void overwriteQuestion()
    {
        DBCtrl::check4DataDB();
        QVERIFY(DBCtrl::createNewDBFile(QStringLiteral("Club_2026")));
        QSqlQuery(DBCtrl::VextData()).exec("INSERT INTO PersData (GolferID, FName, LName) VALUES (1, 'Ann', 'Lee')");
        {
            TestSupport::Prompts prompts;
            prompts.pushButton(0); // "Cancel" keeps the file
            // The name here includes .sqlite; Cancel returns false and keeps the file and its
            // golfer.
            QVERIFY(!DBCtrl::askCreateNewDBFile(QStringLiteral("Club_2026.sqlite")));
            QCOMPARE(prompts.seen().size(), 1);
            QCOMPARE(prompts.seen().first().buttons, QStringList({"Cancel", "Overwrite"}));
            QCOMPARE(prompts.seen().first().message,
                     QStringLiteral("That database already exists. Should Vext overwrite that file?"));
        }
        QCOMPARE(DBCtrl::getGolferNameFromIdx("1"), QStringLiteral("Ann Lee"));
        {
            TestSupport::Prompts prompts;
            prompts.pushButton(1); // "Overwrite"
            // The name is given without .sqlite this time, and it still finds the existing file
            // and asks.
            QVERIFY(DBCtrl::askCreateNewDBFile(QStringLiteral("Club_2026")));
            QCOMPARE(prompts.seen().size(), 1);
        }
        // Overwriting leaves a new, empty league open, so golfer 1 is gone.
        QVERIFY(DBCtrl::isVextDataOpen());
        QCOMPARE(DBCtrl::getGolferNameFromIdx("1"), QString());
        {
            TestSupport::Prompts prompts;   // a name that cannot be a file: told, nothing made
            // A slash in the name yields one message and no file.
            QVERIFY(!DBCtrl::askCreateNewDBFile(QStringLiteral("a/b_2026")));
            QCOMPARE(prompts.seen().size(), 1);
            QCOMPARE(prompts.seen().first().kind, Modal::Kind::Message);
        }
    }

    void stripRaisesOneCancelPerClick()
    {
        askDBCtr strip;
        strip.show();
        QSignalSpy spy(&strip, &askDBCtr::CancelClicked);
        QTest::mouseClick(strip.mCancelBtn(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // A click on the label raises no signal.
        QTest::mouseClick(strip.Label1(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QTest::mouseClick(strip.mCancelBtn(), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        // the wrapped note fits its label and stays clear of the button
        QLabel *label = strip.Label1();
        QVERIFY(label->wordWrap());
        // At a width of 401 the wrapped note needs no more than 44 pixels.
        QVERIFY(label->heightForWidth(401) <= 44);
        QVERIFY(!label->geometry().intersects(strip.mCancelBtn()->geometry()));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xC0, 0x21, 0x1C));
    }
};

TOLVANE_TEST_MAIN(TestOpenDBScrn)
#include "tst_opendbscrn.moc"
