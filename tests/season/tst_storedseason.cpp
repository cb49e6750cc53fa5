// A season stored by an earlier run of the program (tests/season/data: the league file, the
// course database and the settings file the season road left, with their text in season.txt)
// opened by the program as it is now: the settings come back, the main window, the golfer
// editor, the event window, the score card and the season table show every stored value as it
// was stored, and after all that reading the files still hold exactly what they held.
//
// Rebuild the fixture deliberately with scripts/season_fixture.sh.

#include "seasonfiles.h"
#include "seasonplan.h"

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/teelist.h"
#include "entry/app.h"
#include "events/eventscrn.h"
#include "events/openeventscrn.h"
#include "golfers/persdatactr.h"
#include "grouping/groupctr.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "reports/indivreportscrn.h"
#include "scorecard/roundcalc.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/opendbscrn.h"
#include "store/scorestore.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

using TestSupport::press;
using TestSupport::Prompts;

namespace {

QString fixtureDir() { return qEnvironmentVariable("TOLVANE_SOURCE_DIR") + QStringLiteral("/tests/season/data"); }
QString dataFolder() { return TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext"); }

// One stored row as season.txt holds it: column -> typed value ("integer:7", "text:Bob", "null").
using Row = QMap<QString, QString>;

// The text a typed value stands for.
QString plain(const QString &typed)
{
    // A stored "null" becomes an empty string, so a null column and an empty text both match an
    // empty field in the program.
    if (typed == QLatin1String("null"))
        return {};
    // section(':', 1) keeps everything after the first colon, later colons included, so
    // "text:9:30" gives "9:30".
    QString v = typed.section(u':', 1);
    QString out;
    // Undoes the dump's escapes: "\t" becomes a tab, "\n" a newline, and any other escaped
    // character stands as itself, so "\\" gives one backslash. A backslash at the very end has no
    // partner and is kept as it is; "text:a\tb" gives a, tab, b.
    for (int i = 0; i < v.size(); ++i) {
        if (v.at(i) == u'\\' && i + 1 < v.size()) {
            const QChar n = v.at(++i);
            out += n == u't' ? u'\t' : n == u'n' ? u'\n' : n;
        } else {
            out += v.at(i);
        }
    }
    return out;
}

struct Fixture {
    // Every non-empty line of season.txt in order; theFilesAreUnchanged compares a fresh dump of
    // the files against these one by one.
    QStringList lines;
    // "file table" -> rows in rowid order
    QMap<QString, QList<Row>> tables;
    // The "## settings" header line and each line after it, up to the next "## " header, compared
    // whole against dumpPrefs.
    QStringList settings;

    bool load()
    {
        QFile f(fixtureDir() + u'/' + SeasonFiles::kDumpName);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // SkipEmptyParts drops blank lines, so they appear neither in lines nor in any table.
        lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The section the lines belong to; a row that comes before any header is filed under the
        // empty key.
        QString current;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("## settings"))) {
                current = QStringLiteral("settings");
                settings << line;
            } else if (line.startsWith(QLatin1String("## "))) {
                // A header "## VextCourses.sqlite Courses" files the following rows under
                // "VextCourses.sqlite Courses", the key rows() and the tests look up.
                current = line.mid(3);
            } else if (current == QLatin1String("settings")) {
                settings << line;
            } else if (!line.startsWith(QLatin1String("schema "))) {
                Row row;
                for (const QString &cell : line.split(u'\t'))
                    row.insert(cell.section(u'=', 0, 0), cell.section(u'=', 1));
                tables[current] << row;
            }
        }
        // Succeeds only when at least one table row was read; a settings section alone is not
        // enough.
        return !tables.isEmpty();
    }
    QList<Row> rows(const QString &table) const
    {
        // Tables of the league file are keyed by its name, a space and the table name; an absent
        // table gives an empty list.
        return tables.value(SeasonPlan::leagueFile() + u' ' + table);
    }
};

Fixture &fixture()
{
    // Parsed once in initTestCase and shared by every later test function, which all rely on that
    // having run first.
    static Fixture f;
    return f;
}

int rowWithText(printingLB *list, int column, const QString &text)
{
    // Returns the first row whose cell in column equals text, or -1 when none does.
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cell(r, column) == text)
            return r;
    return -1;
}

} // namespace

// The test functions run in declaration order and share main_; a QPointer turns null when its
// window is deleted, which is how the event and table tests see the main window go.
class TestStoredSeason : public QObject
{
    Q_OBJECT
    QPointer<mainScrn> main_;

private slots:
    void initTestCase()
    {
        QVERIFY2(fixture().load(), qPrintable(fixtureDir()));
        // The stored season holds exactly twelve golfers and at least one round; the other tests
        // assume both.
        QCOMPARE(fixture().rows(QStringLiteral("PersData")).size(), 12);
        QVERIFY(!fixture().rows(QStringLiteral("PersScores")).isEmpty());
    }
    void cleanupTestCase() { TestSupport::closeEverything(); }

    // The program read the settings file at its start: every setting as stored.
    void theSettingsComeBack()
    {
        QCOMPARE(Globals2::gPrefs->readFailed(), false);
        // Every stored setting, compared as the whole list of dumped lines.
        QCOMPARE(SeasonFiles::dumpPrefs(*Globals2::gPrefs), fixture().settings);
        QCOMPARE(Globals2::gPrefs->prLastDB, SeasonPlan::leagueFile());
    }

    // The chooser offers the last league; the main window lists its golfers and its course, and
    // the golfer editor shows each golfer's stored values.
    void theMainWindowShowsTheLeague()
    {
        Prompts prompts;
        // Queued before instance() because opening the main window first shows the league chooser,
        // which this handler answers.
        prompts.pushDialog([](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QVERIFY(sheet->selDB[0]->isChecked());
            QCOMPARE(sheet->curDBFld->text(), SeasonPlan::leagueFile());
            press(sheet->ContBtn);
        });
        main_ = mainScrn::instance();
        // QTRY because the title appears only after the chooser is left; it ends in the league
        // name and year joined by an underscore.
        QTRY_COMPARE(main_->windowTitle(),
                     QStringLiteral("Tolvane: ") + SeasonPlan::kLeague + u'_' + SeasonPlan::kYear);
        // No dialog other than the chooser appeared.
        QCOMPARE(prompts.unexpected(), 0);
        const QList<Row> golfers = fixture().rows(QStringLiteral("PersData"));
        QCOMPARE(main_->golfersList->rowCount(), golfers.size());
        QCOMPARE(main_->courseList->rowCount(), 1);
        QCOMPARE(main_->courseList->cell(0, 0), plain(fixture().tables.value("VextCourses.sqlite Courses").at(0)["Name"]));

        PersDataCtr *ed = main_->myPersDataCtr;
        for (const Row &g : golfers) {
            const QString id = plain(g["GolferID"]);
            int row = -1;
            // Finds the list row tagged with this golfer's ID; if several match, the last one
            // wins.
            for (int r = 0; r < main_->golfersList->rowCount(); ++r)
                if (main_->golfersList->rowTag(r).toString() == id)
                    row = r;
            QVERIFY2(row >= 0, qPrintable(id));
            TestSupport::clickRow(main_->golfersList, row);
            QCOMPARE(ed->IDFld()->text(), id);
            QCOMPARE(ed->dataFld(0)->text(), plain(g["FName"]));
            QCOMPARE(ed->dataFld(1)->text(), plain(g["LName"]));
            // Compared as numbers, so a stored "12.0" matches a shown "12".
            QCOMPARE(ed->hdcpFld()->text().toDouble(), plain(g["HdcpIndex"]).toDouble());
            QCOMPARE(ed->teeSelection(0)->currentIndex(), plain(g["TeePref1"]).toInt());
            // The second gender button is checked exactly when the stored gender is "F".
            QCOMPARE(ed->GenderBtn(1)->isChecked(), plain(g["Gender"]) == QLatin1String("F"));
            // Only showing stored values must not mark the data as edited.
            QVERIFY(!main_->dataDirty);
        }
    }

    // The course editor shows the stored course: each tee's rating, slope, pars and ranks.
    void theCourseEditorShowsTheCourse()
    {
        const Row c = fixture().tables.value(QStringLiteral("VextCourses.sqlite Courses")).at(0);
        TestSupport::clickTab(main_->TabPanel1, 1);
        TestSupport::clickRow(main_->courseList, 0);
        CourseInfoCtr *ed = main_->myCrsInfoCtr;
        QCOMPARE(ed->crsData(0)->text(), plain(c["Name"]));
        teePosListBox *tees = ed->teePosList();
        // Five tee slots, numbered 1 to 5 in the column names; a slot with empty TeePars must be
        // unticked and is not checked further.
        for (int t = 0; t < 5; ++t) {
            const QString n = QString::number(t + 1);
            const bool used = !plain(c["TeePars" + n]).isEmpty();
            QCOMPARE(tees->isTicked(t), used);
            if (!used)
                continue;
            QCOMPARE(tees->cellText(t, teePosListBox::RatingCol).toDouble(), plain(c["TeeRating" + n]).toDouble());
            QCOMPARE(tees->cellText(t, teePosListBox::SlopeCol), plain(c["TeeSlope" + n]));
            // Clicking the tee's own cell selects that tee, so the par and rank fields then show
            // its 18 holes.
            QTest::mouseClick(tees->viewport(), Qt::LeftButton, {},
                              tees->visualItemRect(tees->item(t, teePosListBox::TeeCol)).center());
            QCOMPARE(ed->selectedTee(), t);
            QStringList pars, ranks;
            // Joined with commas to match the stored comma-separated par and rank lists.
            for (int h = 0; h < 18; ++h)
                pars << ed->parFld(h)->text(), ranks << ed->rankFld(h)->text();
            QCOMPARE(pars.join(u','), plain(c["TeePars" + n]));
            QCOMPARE(ranks.join(u','), plain(c["TeeRanks" + n]));
        }
        QVERIFY(!main_->dataDirty);
        // Back to the first tab, so the following tests start where the golfer list is shown.
        TestSupport::clickTab(main_->TabPanel1, 0);
    }

    // The stores read every stored event and round as it is stored.
    void theStoresReadEveryRow()
    {
        const QList<Row> events = fixture().rows(QStringLiteral("Events"));
        // One stored event per planned day.
        QCOMPARE(events.size(), SeasonPlan::kDays.size());
        for (const Row &e : events) {
            const std::optional<EventRecord> rec = EventStore(DBCtrl::VextData()).find(plain(e["recID"]).toLongLong());
            QVERIFY(rec);
            QCOMPARE(rec->eventName, plain(e["EventName"]));
            QCOMPARE(rec->courseID, plain(e["CourseID"]));
            QCOMPARE(rec->eventDate, plain(e["EventDate"]));
            QCOMPARE(rec->eventTime, plain(e["EventTime"]));
            QCOMPARE(rec->holeTot, plain(e["HoleTot"]).toInt());
            QCOMPARE(rec->particList, plain(e["ParticList"]));
            QCOMPARE(rec->groups, plain(e["Groups"]));
            QCOMPARE(rec->notes, plain(e["Notes"]));
            // A stored "1" means final; any other value must read as not final.
            QCOMPARE(rec->isFinal, plain(e["isFinal"]) == QLatin1String("1"));
        }
        const QList<Row> rounds = fixture().rows(QStringLiteral("PersScores"));
        // The rounds are compared by position, so all() must return them in the fixture's rowid
        // order.
        const QList<RoundRecord> read = ScoreStore(DBCtrl::VextData()).all();
        QCOMPARE(read.size(), rounds.size());
        for (int i = 0; i < rounds.size(); ++i) {
            const Row &r = rounds.at(i);
            const RoundRecord &rec = read.at(i);
            QCOMPARE(rec.dataID, plain(r["DataID"]).toLongLong());
            QCOMPARE(rec.golferID, plain(r["GolferID"]).toLongLong());
            QCOMPARE(rec.courseID, plain(r["plCourseID"]).toLongLong());
            QCOMPARE(rec.eventID, plain(r["EvID"]).toLongLong());
            QCOMPARE(rec.groupID, plain(r["GroupID"]).toInt());
            QCOMPARE(rec.dateOfRound, plain(r["DateOfRound"]));
            QCOMPARE(rec.grossScores, plain(r["GrossScores"]));
            QCOMPARE(rec.netScores, plain(r["netScores"]));
            QCOMPARE(rec.scoresByPar, plain(r["scoresByPar"]));
            QCOMPARE(rec.scoreDist, plain(r["scoreDist"]));
            QCOMPARE(rec.weeklyHdcps, plain(r["WeeklyHdcps"]));
            QCOMPARE(rec.partners, plain(r["Partners"]));
            QCOMPARE(rec.weeklyWinnings, plain(r["WeeklyWinnings"]).toDouble());
        }
    }

    // The event window opens the last stored day with its groups in their boxes, and a group's
    // card shows the stored hole scores; Cancel leaves it.
    void theEventWindowShowsAStoredDay()
    {
        Prompts prompts;
        // The last event in rowid order is the one the window is asked to open.
        const Row last = fixture().rows(QStringLiteral("Events")).last();
        const qint64 evID = plain(last["recID"]).toLongLong();
        // Selects the list row tagged with evID and opens it; if no row matches, the selection
        // stays as it was.
        prompts.pushDialog([evID](QDialog *d) {
            auto *dlg = qobject_cast<OpenEventScrn *>(d);
            QVERIFY(dlg);
            for (int r = 0; r < dlg->eventList()->rowCount(); ++r)
                if (dlg->eventList()->rowTag(r).toLongLong() == evID)
                    dlg->eventList()->setListIndex(r);
            dlg->openBtn_MouseUp();
        });
        // The first activity button opens the event window, and the main window goes, leaving
        // main_ null.
        TestSupport::press(main_->myActivitiesCtr->activityBtnAt(0));
        QTRY_VERIFY(main_.isNull());
        EventScrn *w = EventScrn::existing();
        QVERIFY(w);
        QTRY_COMPARE(w->EventNmFld->text(), plain(last["EventName"]));
        QCOMPARE(w->dateFld->text(), plain(last["EventDate"]));
        QVERIFY(w->resultsFinal());
        // The boxes hold the stored golfers on their stored tees with the handicaps they played
        // with, although finalising has moved their indexes on since.
        QCOMPARE(w->getGroups(), plain(last["Groups"]));
        QVERIFY(!w->isDirty());

        // The card of the first box in use is checked against the rounds stored for group 1 of
        // this event, row by row in the order byEventGroup returns them.
        groupCtr *box = w->boxesInUse().first();
        const QStringList ids = box->getMyPlayerIDsAsArray().value_or(QStringList());
        QVERIFY(!ids.isEmpty());
        const QList<RoundRecord> stored = ScoreStore(DBCtrl::VextData()).byEventGroup(evID, 1);
        // Captures ids, stored and box by reference; press() at 303 runs this handler while those
        // locals still exist.
        prompts.pushDialog([&](QDialog *d) {
            auto *card = qobject_cast<scoreCard *>(d);
            QVERIFY(card);
            for (int r = 0; r < ids.size(); ++r) {
                // holeCells keeps only the hole columns of a card row, joined to the same comma
                // list as the stored GrossScores.
                QCOMPARE(RoundCalc::holeCells(card->mScoreBox()->rowCells(r)).join(u','), stored.at(r).grossScores);
                QCOMPARE(card->mScoreBox()->cell(r, RoundCalc::kMoneyCol).toDouble(), stored.at(r).weeklyWinnings);
                // The card's net is its total less the handicap the box shows: the one played with.
                QCOMPARE(card->mScoreBox()->cell(r, RoundCalc::kTotCol).toInt() - card->mScoreBox()->cell(r, RoundCalc::kNetCol).toInt(),
                         box->rowCrsHdcp(r).toInt());
            }
            // Cancel, so nothing from the card is written back.
            press(card->OK_CancelCtr1()->myCancelBtn());
        });
        press(box->scBtn());
        // Nothing left pending shows the card really opened and this handler ran.
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        press(w->closeBtn);
        // Closing the event window brings a main window back; main_ is pointed at it for the later
        // tests.
        QTRY_VERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
        main_ = mainScrn::existing();
    }

    // The season table from the stored rounds: each golfer's rounds and mean gross.
    void theSeasonTableFromTheStoredRounds()
    {
        // Gross total of every stored round, grouped by golfer: "4,5,3" adds up to 12.
        QMap<qint64, QList<int>> totals;
        for (const Row &r : fixture().rows(QStringLiteral("PersScores"))) {
            int sum = 0;
            for (const QString &h : plain(r["GrossScores"]).split(u','))
                sum += h.toInt();
            totals[plain(r["GolferID"]).toLongLong()] << sum;
        }
        // The third activity button opens the season table and closes the main window.
        TestSupport::press(main_->myActivitiesCtr->activityBtnAt(2));
        QTRY_VERIFY(main_.isNull());
        IndivReportScrn *table = nullptr;
        // The visible IndivReportScrn among the top-level windows; the last one found is taken.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<IndivReportScrn *>(t); s && s->isVisible())
                table = s;
        QVERIFY(table);
        printingLB *lb = table->DataLB();
        // One table row per golfer with at least one stored round.
        QCOMPARE(lb->rowCount(), totals.size());
        for (const Row &g : fixture().rows(QStringLiteral("PersData"))) {
            const QList<int> sums = totals.value(plain(g["GolferID"]).toLongLong());
            // The table names a golfer as first name, a space, last name.
            const int row = rowWithText(lb, 0, plain(g["FName"]) + u' ' + plain(g["LName"]));
            QVERIFY(row >= 0);
            QCOMPARE(lb->cell(row, 1), QString::number(sums.size()));
            double sum = 0;
            for (int s : sums)
                sum += s;
            // The mean gross, cut off at one decimal rather than rounded: totals 85, 86 and 86
            // give 85.666…, shown as "85.6".
            QCOMPARE(lb->cell(row, 12), QString::number(std::trunc(sum / sums.size() * 10.0) / 10.0, 'f', 1));
        }
        press(table->closeBtn());
        QTRY_VERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());
        main_ = mainScrn::existing();
    }

    // After all that reading the files hold what they held.
    void theFilesAreUnchanged()
    {
        if (mainScrn *w = mainScrn::existing()) {
            // Cleared before the delete, so the window is not treated as holding unsaved edits.
            w->dataDirty = false;
            delete w;
        }
        // Every database connection is closed before the files are read back for the dump.
        DBCtrl::closeAll();
        QStringList now = SeasonFiles::dumpSeason(dataFolder(), Prefs::prefsFilePath());
        QStringList then = fixture().lines;
        // Sizes first, then line by line, so a failure points at the first line that differs.
        QCOMPARE(now.size(), then.size());
        for (int i = 0; i < now.size(); ++i)
            QCOMPARE(now.at(i), then.at(i));
    }
};

// The stored season is laid into the fresh home before the program starts, as a user's files
// would lie there.
int main(int argc, char **argv)
{
    // Builds the test environment's homes before any path under them is formed.
    TestSupport::env();
    const QString from = fixtureDir();
    const QString to = dataFolder();
    QDir().mkpath(to + QStringLiteral("/DBFiles"));
    // Each .sqlite file of the fixture's DBFiles goes into the data folder's DBFiles, made just
    // above.
    for (const QString &file : QDir(from + QStringLiteral("/DBFiles")).entryList({QStringLiteral("*.sqlite")}, QDir::Files))
        SeasonFiles::copyFile(from + QStringLiteral("/DBFiles/") + file, to + QStringLiteral("/DBFiles/") + file);
    SeasonFiles::copyFile(from + QStringLiteral("/VextCourses.sqlite"), to + QStringLiteral("/VextCourses.sqlite"));
    QDir().mkpath(TestSupport::env().configHome());
    // The settings file goes into the config home before App exists, so the program reads it at
    // its start, as theSettingsComeBack checks.
    SeasonFiles::copyFile(from + u'/' + SeasonFiles::kPrefsName,
                          TestSupport::env().configHome() + u'/' + SeasonFiles::kPrefsName);
    App app(argc, argv);
    // Done before the tests run, so main_ starts empty and theMainWindowShowsTheLeague opens the
    // main window through the chooser.
    app.Event_Open();
    TestSupport::installDefaultHandler();
    TestStoredSeason tc;
    // Runs the test functions of tc with the command-line arguments.
    return TestSupport::runTests(argc, argv, &tc);
}

#include "tst_storedseason.moc"
