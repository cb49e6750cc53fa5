// A whole season through the real program, offscreen, in a fresh home, the way an organiser runs
// it: the first start creates a league; twelve golfers (one with an apostrophe) get their indexes
// by hand and a course gets two tees; the Preferences set three scores for an index and a backup
// folder; three league days are created, grouped automatically, saved, printed to PDF, scored
// card by card, paid out and finalised (the handicap indexes change once the golfers have the
// minimum number of scores); the single-event report and the season reports show the season; a
// backup copies every row; the roster rolls over into the next season; the program quits and a
// second run of it (a child process on the same home) finds the settings and the last league.
//
// Everything goes through the windows' own controls and the prompt seam. SQL only reads back
// what the program stored. The slots run in order and share the season they build.
//
// TOLVANE_SEASON_FIXTURE=<folder>: the season's files are also copied there with their text
// (see seasonfiles.h and scripts/season_fixture.sh). TOLVANE_SHOTS=<folder>: window pictures.

#include "seasonfiles.h"
#include "seasonplan.h"

#include "events/eventfixture.h"
#include "scorecard/cardfixture.h"

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/teelist.h"
#include "entry/app.h"
#include "events/eventscrn.h"
#include "events/finalizestartscrn.h"
#include "events/openeventscrn.h"
#include "golfers/hdcpcalculator.h"
#include "golfers/persdatactr.h"
#include "golfers/sethdcpscrn.h"
#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "printing/printrecorder.h"
#include "reports/indivreportscrn.h"
#include "reports/indivytdscrn.h"
#include "results/eventreportscrn.h"
#include "results/eventstats.h"
#include "results/statresultsctr.h"
#include "results/tmpresultsscrn.h"
#include "scorecard/roundcalc.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "settings/backupdlog.h"
#include "settings/prefscrn.h"
#include "store/askdbctr.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/opendbscrn.h"
#include "store/prefs.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/calendar.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/okcancelctr.h"
#include "ui/printinglb.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace SeasonPlan;
using TestSupport::clickRow;
using TestSupport::clickTab;
using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;
using TestSupport::saveShot;
using TestSupport::visibleMainWindow;

namespace {

QSqlDatabase league() { return DBCtrl::VextData(); }

QVariant readOne(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(league());
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// Every golfer's stored index, golfer 1 first.
QStringList storedIndexes()
{
    QStringList out;
    QSqlQuery q(league());
    q.exec(QStringLiteral("SELECT HdcpIndex FROM PersData ORDER BY GolferID"));
    while (q.next())
        out << QString::number(q.value(0).toDouble(), 'f', 1);
    return out;
}

// The handicap rule worked out here on its own: of the golfer's 20 newest stored differentials,
// once there are at least `minScores`, the mean of the lowest 1 (up to 6), 2 (7, 8), 3 (9, 10),
// 5 (11, 12), 6 (13, 14), 8 (15, 16), 9 (17 to 19) or 10 (20), times 0.96, cut to one decimal.
QString indexByTheRule(qint64 golfer, int minScores)
{
    QSqlQuery q(league());
    q.prepare(QStringLiteral("SELECT WeeklyHdcps FROM PersScores WHERE GolferID = ? ORDER BY DataID DESC LIMIT 20"));
    q.addBindValue(golfer);
    QList<double> diffs;
    if (q.exec())
        while (q.next()) {
            bool number = false;
            const QString stored = q.value(0).toString().trimmed();
            const double d = stored.toDouble(&number);
            if (number && stored != QLatin1String("0"))   // "" and "0": a round without a differential
                diffs << d;
        }
    if (diffs.size() < minScores || diffs.isEmpty())
        return {};
    std::sort(diffs.begin(), diffs.end());
    const int n = int(diffs.size());
    const int use = n <= 6 ? 1 : n <= 8 ? 2 : n <= 10 ? 3 : n <= 12 ? 5 : n <= 14 ? 6 : n <= 16 ? 8 : n <= 19 ? 9 : 10;
    double sum = 0;
    for (int i = 0; i < use; ++i)
        sum += diffs.at(i);
    const double index = std::trunc(sum / use * 0.96 * 10.0 + (sum >= 0 ? 1e-9 : -1e-9)) / 10.0;
    return QString::number(index, 'f', 1);
}

// The differential of a round worked out here: (gross - rating) x 113 / slope, one decimal.
double differential(int gross, const Tee &tee)
{
    return std::round((gross - tee.rating.toDouble()) * 113.0 / tee.slope.toDouble() * 10.0) / 10.0;
}

QWidget *visibleWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

int rowWithText(printingLB *list, int column, const QString &text)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cell(r, column) == text)
            return r;
    return -1;
}

// Picks a day of 2026 in the date picker.
void pickDate(Prompts &prompts, int month, int day)
{
    prompts.pushDialog([month, day](QDialog *d) {
        auto *cal = qobject_cast<Calendar *>(d);
        QVERIFY(cal);
        cal->PopupYear()->setCurrentIndex(cal->PopupYear()->findText(QStringLiteral("2026")));
        cal->PopupMonth()->setCurrentIndex(month - 1);
        for (int i = 0; i < 37; ++i)
            if (!cal->BevelButton1(i)->isHidden() && cal->BevelButton1(i)->text() == QString::number(day)) {
                QTest::mouseClick(cal->BevelButton1(i), Qt::LeftButton);
                return;
            }
        QFAIL("no such day in the picker");
    });
}

} // namespace

class TestSeasonRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir files_;
    QMap<int, QString> indexBefore_;   // golfer id -> index before a day's finalising
    QList<qint64> eventIds_;

    PersDataCtr *golferEditor() { return visibleMainWindow()->myPersDataCtr; }
    CourseInfoCtr *courseEditor() { return visibleMainWindow()->myCrsInfoCtr; }

    void backToMainWindow()
    {
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // The event window, opened from the main window's Events button; the Open Event dialog
    // that asks 300 ms later is answered by `choose`.
    EventScrn *eventWindow(Prompts &prompts, std::function<void(OpenEventScrn *)> choose)
    {
        QPointer<mainScrn> main = visibleMainWindow();
        if (!main)
            return nullptr;
        prompts.pushDialog([choose](QDialog *d) {
            auto *dlg = qobject_cast<OpenEventScrn *>(d);
            QVERIFY(dlg);
            choose(dlg);
        });
        press(main->myActivitiesCtr->activityBtnAt(0));
        if (!QTest::qWaitFor([&main] { return main.isNull(); }))
            return nullptr;
        EventScrn *w = EventScrn::existing();
        if (!w || !QTest::qWaitFor([&prompts] { return prompts.pending() == 0; }))
            return nullptr;
        return w;
    }

    // Closes an activity window with its close button; the main window comes back.
    void closeToMainWindow(newMRWBtn *closeBtn)
    {
        press(closeBtn);
        QTRY_VERIFY(visibleMainWindow());
        QTRY_COMPARE(visibleMainWindow()->golfersList->rowCount(), 12);
    }

    // A window opened by an activity button of the main window, in place of the main window.
    QWidget *activity(int button, const QString &name)
    {
        QPointer<mainScrn> main = visibleMainWindow();
        if (!main)
            return nullptr;
        press(main->myActivitiesCtr->activityBtnAt(button));
        if (!QTest::qWaitFor([&main] { return main.isNull(); }))
            return nullptr;
        return visibleWindow(name);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed score cards");
        Globals2::gPrefs->prHTMLLoc = files_.path();
        Globals2::gPrinterSettings.clear();
    }

    // A step that failed half-way leaves its event window: the next step starts from the main window.
    void cleanup()
    {
        if (EventScrn *w = EventScrn::existing()) {
            QPointer<EventScrn> gone = w;
            w->setDirty(false);
            w->close();
            QTRY_VERIFY(gone.isNull());
        }
    }

    void cleanupTestCase() { TestSupport::closeEverything(); }

    // The first launch: no league yet; the chooser makes "Harbour League" for 2026.
    void firstStartCreatesALeague()
    {
        QCOMPARE(DBCtrl::hasVextData(), false);
        Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QVERIFY(sheet->selDB[2]->isChecked());
            sheet->newLeagueFld->selectAll();
            QTest::keyClicks(sheet->newLeagueFld, kLeague);
            sheet->newYrFld->selectAll();
            QTest::keyClicks(sheet->newYrFld, kYear);
            saveShot(sheet, QStringLiteral("season_chooser"));
            press(sheet->ContBtn);
        });
        mainScrn *w = mainScrn::instance();
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + kLeague + u'_' + kYear);
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(QFile::exists(DBCtrl::leagueFilePath(leagueFile())));
        QCOMPARE(Globals2::gPrefs->prLastDB, leagueFile());
        QCOMPARE(w->golfersList->rowCount(), 0);
        backToMainWindow();
    }

    // Twelve golfers typed into the golfer editor, each saved with Return, then given his index
    // in the Set Handicap window and updated.
    void twelveGolfersWithTheirIndexes()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        PersDataCtr *ed = golferEditor();
        for (int i = 0; i < kGolfers.size(); ++i) {
            const Golfer &g = kGolfers.at(i);
            ed->GenderBtn(g.woman ? 1 : 0)->click();
            typeInto(ed->dataFld(0), g.first);
            typeInto(ed->dataFld(1), g.last);
            ed->teeSelection(0)->setCurrentIndex(g.teeSlot);
            QTest::keyClick(ed->dataFld(1), Qt::Key_Return);
            QCOMPARE(w->golfersList->rowCount(), i + 1);
        }
        QCOMPARE(w->totGolferFld->text(), QStringLiteral("12"));
        for (int i = 0; i < kGolfers.size(); ++i) {
            const Golfer &g = kGolfers.at(i);
            clickRow(w->golfersList, rowWithText(w->golfersList, 1, g.last));
            QCOMPARE(ed->dataFld(0)->text(), g.first);
            QCOMPARE(ed->hdcpFld()->text(), g.woman ? QStringLiteral("40.4") : QStringLiteral("36.4"));
            const QString index = g.index;
            prompts.pushDialog([index](QDialog *d) {
                auto *s = qobject_cast<SetHdcpScrn *>(d);
                QVERIFY(s);
                QTest::keyClicks(s->hdcpFld(), index);
                press(s->myOK_CancelCtr()->myOKBtn());
            });
            press(ed->assignHdcpBtn());
            QCOMPARE(ed->hdcpFld()->text(), index);
            press(w->saveBtn);
            QVERIFY(!w->dataDirty);
        }
        clickRow(w->golfersList, rowWithText(w->golfersList, 1, kGolfers.at(0).last));
        QCOMPARE(ed->dataFld(1)->text(), QStringLiteral("O'Neil"));
        saveShot(w, QStringLiteral("season_golfers"));

        // Stored as typed: ids 1 to 12 in order, the apostrophe kept, indexes and tees.
        QSqlQuery q(league());
        QVERIFY(q.exec(QStringLiteral("SELECT GolferID, FName, LName, HdcpIndex, TeePref1, Gender FROM PersData "
                                      "ORDER BY GolferID")));
        for (int i = 0; i < kGolfers.size(); ++i) {
            QVERIFY(q.next());
            const Golfer &g = kGolfers.at(i);
            QCOMPARE(q.value(0).toLongLong(), qint64(i + 1));
            QCOMPARE(q.value(1).toString(), g.first);
            QCOMPARE(q.value(2).toString(), g.last);
            QCOMPARE(q.value(3).toDouble(), g.index.toDouble());
            QCOMPARE(q.value(4).toInt(), g.teeSlot);
            QCOMPARE(q.value(5).toString(), g.woman ? QStringLiteral("F") : QStringLiteral("M"));
        }
        QVERIFY(!q.next());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A course with two tees in the course editor: colour from the picker, rating and slope in
    // the tee list, pars and ranks typed hole by hole.
    void aCourseWithTwoTees()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        clickTab(w->TabPanel1, 1);
        CourseInfoCtr *ed = courseEditor();
        QVERIFY(ed->isVisible());
        // No course yet: the list offers no plus, the empty editor takes the new course.
        QCOMPARE(w->courseList->rowCount(), 0);
        QVERIFY(!w->coursePlusMinus->isVisible());
        QTest::mouseClick(ed->crsData(0), Qt::LeftButton);
        QTest::keyClicks(ed->crsData(0), kCourse);
        teePosListBox *list = ed->teePosList();
        auto clickCell = [list](int row, int column) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row, column)).center());
        };
        for (const Tee &tee : kTees) {
            clickCell(tee.slot, teePosListBox::AvailCol);
            QVERIFY(list->isTicked(tee.slot));
            QCOMPARE(ed->selectedTee(), tee.slot);
            const int swatch = tee.swatch;
            prompts.pushDialog([swatch](QDialog *d) {
                QWidget *s = d->findChild<QWidget *>(QStringLiteral("selColorCnv(%1)").arg(swatch));
                QVERIFY(s);
                QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(60, 16));
            });
            clickCell(tee.slot, teePosListBox::ColorCol);
            backToMainWindow();
            QVERIFY(list->isEditingCell());
            QTest::keyClicks(QApplication::focusWidget(), tee.rating);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), tee.slope);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(list->cellText(tee.slot, teePosListBox::SlopeCol), tee.slope);
            TestSupport::typeCoursePars(ed, tee.pars);
            QVERIFY(TestSupport::typeCourseRanks(tee.ranks));
            QCOMPARE(ed->outTotFld()->text(), QStringLiteral("36"));
            QCOMPARE(ed->inTotFld()->text(), QStringLiteral("36"));
        }
        saveShot(w, QStringLiteral("season_course"));
        press(w->saveBtn);
        QVERIFY(!w->dataDirty);
        QCOMPARE(w->courseList->rowCount(), 1);
        QCOMPARE(prompts.unexpected(), 0);

        const QSqlRecord row = TestSupport::courseRow(1);
        QCOMPARE(row.value("Name").toString(), kCourse);
        for (const Tee &tee : kTees) {
            const QString n = QString::number(tee.slot + 1);
            QCOMPARE(row.value("TeePars" + n).toString(), tee.pars);
            QCOMPARE(row.value("TeeRanks" + n).toString(), tee.ranks);
            QCOMPARE(row.value("TeeRating" + n).toString(), tee.rating);
            QCOMPARE(row.value("TeeSlope" + n).toString(), tee.slope);
        }
        QCOMPARE(row.value("TeePars2").toString(), QString());
        clickTab(w->TabPanel1, 0);
    }

    // Preferences: in this league three scores make an index, and backups go to a folder of
    // the organiser's choosing.
    void preferencesForTheSeason()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        const QString backups = files_.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(backups));
        prompts.pushDialog([&backups](QDialog *d) {
            auto *p = qobject_cast<PrefScrn *>(d);
            QVERIFY(p);
            QCOMPARE(p->minScoresPop()->currentText(), QStringLiteral("5"));
            p->minScoresPop()->setCurrentIndex(p->minScoresPop()->findText(QStringLiteral("3")));
            QTest::mouseClick(p->chgBackupBtn(), Qt::LeftButton);
            QCOMPARE(QDir::fromNativeSeparators(p->dataBackupFld()->text()), backups);
            saveShot(p, QStringLiteral("season_preferences"));
            press(p->saveBtn());
        });
        prompts.pushPath(backups);   // the folder chooser of "Change"
        press(w->myActivitiesCtr->activityBtnAt(6));
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(Globals2::gPrefs->prMinScores, qint64(3));
        const Prefs written;   // Save wrote the settings file
        QCOMPARE(written.prMinScores, qint64(3));
        QCOMPARE(QDir::fromNativeSeparators(written.prBackupLoc), backups);
    }

    // One league day from start to finish.
    void leagueDay_data()
    {
        QTest::addColumn<int>("day");
        for (int d = 0; d < kDays.size(); ++d)
            QTest::newRow(qPrintable(kDays.at(d).name)) << d;
    }
    void leagueDay()
    {
        QFETCH(int, day);
        const Day &plan = kDays.at(day);
        Prompts prompts;

        // --- a new event: name, date from the picker, start time, course, every golfer ticked.
        EventScrn *w = eventWindow(prompts, [](OpenEventScrn *d) { d->createBtn_MouseUp(); });
        QVERIFY(w);
        QCOMPARE(w->partiList->rowCount(), 12);
        QCOMPARE(w->totalPartiFld->text(), QStringLiteral("12"));
        typeInto(w->EventNmFld, plan.name);
        pickDate(prompts, plan.month, plan.day);
        press(w->selCalendar);
        QCOMPARE(w->dateFld->text(), plan.longDate);
        typeInto(w->timeFld, QStringLiteral("8:30"));
        w->CoursePop->setCurrentIndex(w->CoursePop->findText(kCourse));
        // The course handicap of each row: index x slope of the golfer's tee / 113, rounded.
        for (int id = 1; id <= 12; ++id) {
            const int row = rowWithText(w->partiList, 1, fullName(id));
            QVERIFY2(row >= 0, qPrintable(fullName(id)));
            QVERIFY(w->partiList->cellCheck(row, 0));
            const Tee &tee = kTees.at(kGolfers.at(id - 1).teeSlot == 0 ? 0 : 1);
            const double index = readOne(QStringLiteral("SELECT HdcpIndex FROM PersData WHERE GolferID = ?"), {id})
                                     .toDouble();
            QCOMPARE(w->partiList->cell(row, 2), QString::number(std::lround(index * tee.slope.toDouble() / 113.0)));
        }

        // --- grouped automatically: handicaps mixed, new partners preferred.
        prompts.pushDialog([](QDialog *d) {
            auto *o = qobject_cast<GroupingOptsScrn *>(d);
            QVERIFY(o);
            o->hdcpBtn(1)->setChecked(true);
            o->partnersBtn(1)->setChecked(true);
            press(o->OK_CancelCtr1()->myOKBtn());
        });
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(w->boxesInUse().size(), 3);
        QSet<QString> placed;
        for (groupCtr *box : w->boxesInUse()) {
            const QStringList ids = box->getMyPlayerIDsAsArray().value_or(QStringList());
            QCOMPARE(ids.size(), 4);
            placed.unite(QSet<QString>(ids.begin(), ids.end()));
        }
        QCOMPARE(placed.size(), 12);
        QCOMPARE(w->partiList->rowCount(), 0);
        press(w->actionBtn);
        QVERIFY(!w->isDirty());
        const qint64 evID = w->evIDFld->text().toLongLong();
        QVERIFY(evID > 0);
        QVERIFY(!eventIds_.contains(evID));
        eventIds_ << evID;
        const std::optional<EventRecord> stored = EventStore(league()).find(evID);
        QVERIFY(stored);
        QCOMPARE(stored->eventName, plan.name);
        QCOMPARE(stored->eventDate, plan.longDate);
        QCOMPARE(stored->courseID, QStringLiteral("1"));
        QCOMPARE(stored->groups, w->getGroups());
        QCOMPARE(stored->isFinal, false);
        if (day == 0)
            saveShot(w, QStringLiteral("season_event"));
        QCOMPARE(prompts.unexpected(), 0);

        // --- score cards printed to a PDF: three cards, two to a page, every golfer named.
        {
            PrintFixture::Recorder rec(files_.filePath(QStringLiteral("cards%1.pdf").arg(day + 1)));
            rec.choice = 0;
            rec.games = {QStringLiteral("Net"), QStringLiteral("Skins"), QStringLiteral("N")};
            QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
            QVERIFY2(rec.seen.contains(QStringLiteral("print")), qPrintable(rec.seen.join(u'|')));
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 2);
            const QList<TestSupport::PdfWord> words = TestSupport::pdfWords(rec.script.pdf);
            QStringList texts;
            for (const auto &wd : words)
                texts << wd.text;
            for (const Golfer &g : kGolfers)
                QVERIFY2(texts.contains(g.last), qPrintable(g.last));
            QVERIFY(texts.contains(QStringLiteral("Merrowind")));
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS") && day == 0)
                QFile::copy(rec.script.pdf, qEnvironmentVariable("TOLVANE_SHOTS") + QStringLiteral("/season_cards.pdf"));
        }
        Prompts cards;   // the print script above put the default handler back: answers from here on

        // --- each group's scores typed on its card.
        for (groupCtr *box : w->boxesInUse()) {
            const QStringList ids = box->getMyPlayerIDsAsArray().value_or(QStringList());
            cards.pushDialog([&](QDialog *d) {
                auto *card = qobject_cast<scoreCard *>(d);
                QVERIFY(card);
                QCOMPARE(card->mEvID, evID);
                QCOMPARE(card->dateFld()->text(), plan.longDate);
                CardFixture::clickCell(card, 0, 0);
                for (const QString &id : ids)
                    QVERIFY(CardFixture::typeHoles(card, holesText(id.toInt(), day)));
                for (int r = 0; r < ids.size(); ++r)
                    QCOMPARE(card->mScoreBox()->cell(r, RoundCalc::kTotCol), QString::number(gross(ids.at(r).toInt(), day)));
                if (day == 0 && box == w->boxesInUse().first())
                    saveShot(card, QStringLiteral("season_scorecard"));
                press(card->OK_CancelCtr1()->myOKBtn());
            });
            press(box->scBtn());
            QCOMPARE(cards.pending(), 0);

            // One row per golfer: gross as typed, the differential from the tee he played.
            const QList<RoundRecord> rounds = ScoreStore(league()).byEventGroup(evID, w->cc.indexOf(box) + 1);
            QCOMPARE(rounds.size(), ids.size());
            for (int r = 0; r < ids.size(); ++r) {
                const int id = ids.at(r).toInt();
                QCOMPARE(rounds.at(r).golferID, qint64(id));
                QCOMPARE(rounds.at(r).grossScores, holesText(id, day));
                QCOMPARE(rounds.at(r).dateOfRound, plan.longDate);
                const Tee &tee = teeNumbered(box->rowTee(r).toInt());
                QCOMPARE(rounds.at(r).weeklyHdcps.toDouble(), differential(gross(id, day), tee));
                QStringList partners = ids;
                partners.removeAt(r);
                QCOMPARE(rounds.at(r).partners, partners.join(u','));
            }
        }
        QCOMPARE(readOne(QStringLiteral("SELECT COUNT(*) FROM PersScores WHERE EvID = ?"), {evID}).toInt(), 12);
        QCOMPARE(cards.unexpected(), 0);

        // --- money won, typed into the money totals window.
        press(w->viewResultsCnv);
        tmpResultsScrn *money = nullptr;
        QTRY_VERIFY((money = qobject_cast<tmpResultsScrn *>(visibleWindow(QStringLiteral("tmpResultsScrn")))));
        printingLB *lb = money->winningsLB();
        QCOMPARE(lb->rowCount(), 12);
        QMap<int, double> paid;
        for (int r = 0; r < lb->rowCount(); ++r) {
            const int id = lb->rowTag(r).toInt();
            const QString amount = moneyTyped(id, day);
            QLineEdit *e = nullptr;
            for (QLineEdit *c : money->findChildren<QLineEdit *>(QStringLiteral("winningsEditor")))
                if (c->isVisible())
                    e = c;
            QVERIFY2(e, "no amount open");
            QCOMPARE(lb->currentIndex().row(), r);
            e->selectAll();
            QTest::keyClicks(e, amount.isEmpty() ? QStringLiteral("0") : amount);
            QTest::keyClick(e, Qt::Key_Tab);
            QCoreApplication::processEvents();
            paid[id] = amount.toDouble();
        }
        if (day == 0)
            saveShot(money, QStringLiteral("season_money"));
        QPointer<tmpResultsScrn> moneyGone = money;
        press(money->doneBtn());
        QTRY_VERIFY(moneyGone.isNull());
        for (const RoundRecord &r : ScoreStore(league()).byEvent(evID))
            QCOMPARE(r.weeklyWinnings, paid.value(int(r.golferID)));

        // --- finalised: the check finds every score; indexes change once there are enough.
        for (int id = 1; id <= 12; ++id)
            indexBefore_[id] = storedIndexes().at(id - 1);
        EventFixture::chooseFinalize(cards, false);   // the missing-score check runs
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QCOMPARE(cards.pending(), 0);
        QVERIFY(w->resultsFinal());
        QVERIFY(EventStore(league()).find(evID)->isFinal);
        const int minScores = int(Globals2::gPrefs->prMinScores);
        const QStringList after = storedIndexes();
        int changed = 0;
        for (int id = 1; id <= 12; ++id) {
            const QString rule = indexByTheRule(id, minScores);
            if (day + 1 < minScores) {
                QVERIFY(rule.isEmpty());
                QCOMPARE(after.at(id - 1), indexBefore_.value(id));   // too few scores: unchanged
            } else {
                QCOMPARE(after.at(id - 1), rule);
                changed += after.at(id - 1) != indexBefore_.value(id);
            }
        }
        if (day + 1 >= minScores)
            QVERIFY(changed > 0);
        if (day + 1 == int(kDays.size()))
            QVERIFY2(day + 1 >= minScores, "the season ends before any index could change");
        QCOMPARE(cards.unexpected(), 0);

        closeToMainWindow(w->closeBtn);
        QVERIFY(!EventScrn::existing());
    }

    // The single-event report of the last day: every golfer's score and money, and the
    // statistics panel's low scores, skins and Stableford points.
    void singleEventReport()
    {
        Prompts prompts;
        auto *w = qobject_cast<EventReportScrn *>(activity(1, QStringLiteral("EventReportScrn")));
        QVERIFY(w);
        const int day = int(kDays.size()) - 1;
        w->selectEventPop()->setCurrentIndex(w->selectEventPop()->findText(kDays.at(day).name));
        printingLB *lb = w->PlayerResultsLB();
        QCOMPARE(lb->rowCount(), 12);
        QCOMPARE(w->CourseLbl()->text().contains(kCourse), true);
        for (int id = 1; id <= 12; ++id) {
            const int row = rowWithText(lb, 0, fullName(id));
            QVERIFY2(row >= 0, qPrintable(fullName(id)));
            QCOMPARE(lb->cell(row, 1), QString::number(gross(id, day)));
        }

        // Low score: the lowest gross of the day heads the list.
        statResultsCtr *panel = w->myStatResultsCtr();
        panel->selectStatPop()->setCurrentIndex(EventStats::LowScore);
        printingLB *stats = panel->statResultsLB();
        QVERIFY(stats->rowCount() > 0);
        int low = 999;
        for (int id = 1; id <= 12; ++id)
            low = qMin(low, gross(id, day));
        QCOMPARE(stats->cell(0, 1), QString::number(low));

        // Skins: a hole won alone by the lowest score; worked out here from the plan.
        panel->selectStatPop()->setCurrentIndex(EventStats::Skins);
        QStringList skins;
        for (int h = 0; h < 18; ++h) {
            int best = 99, winner = 0, ties = 0;
            for (int id = 1; id <= 12; ++id) {
                const int s = holes(id, day).at(h);
                if (s < best)
                    best = s, winner = id, ties = 1;
                else if (s == best)
                    ++ties;
            }
            if (ties == 1)
                skins << QString::number(h + 1) + u':' + QString::number(winner);
        }
        QCOMPARE(stats->rowCount(), skins.size());
        saveShot(w, QStringLiteral("season_event_report"));

        // Stableford: the points window asks for the scale; every golfer gets a row.
        prompts.pushDialog([](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("getSBFPointsScrn"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        panel->selectStatPop()->setCurrentIndex(EventStats::Stableford);
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(stats->rowCount(), 12);
        QCOMPARE(prompts.unexpected(), 0);
        closeToMainWindow(w->closeBtn());
    }

    // The season table: every golfer played every day; and one golfer's season with his
    // handicap history and partners.
    void seasonReports()
    {
        // The season table is wide: quarter-inch margins first, in File > Print Setup.
        {
            TestSupport::PrintScript setup;
            setup.margins = QMarginsF(18, 18, 18, 18);
            setup.install();
            QVERIFY(visibleMainWindow());
            visibleMainWindow()->menuItem(QStringLiteral("FilePrintSetup"))->trigger();
            QCOMPARE(setup.kinds(), QList<Modal::Kind>{Modal::Kind::PageSetup});
        }
        Prompts prompts;
        auto *table = qobject_cast<IndivReportScrn *>(activity(2, QStringLiteral("IndivReportScrn")));
        QVERIFY(table);
        printingLB *lb = table->DataLB();
        QCOMPARE(lb->rowCount(), 12);
        const int days = int(kDays.size());
        for (int id = 1; id <= 12; ++id) {
            const int row = rowWithText(lb, 0, fullName(id));
            QVERIFY2(row >= 0, qPrintable(fullName(id)));
            QCOMPARE(lb->cell(row, 1), QString::number(days));
            double sum = 0;
            for (int d = 0; d < days; ++d)
                sum += gross(id, d);
            QCOMPARE(lb->cell(row, 12), QString::number(std::trunc(sum / days * 10.0) / 10.0, 'f', 1));   // averages are cut, not rounded
        }
        saveShot(table, QStringLiteral("season_table"));

        // Exported as text and as a web page, and printed: the apostrophe as typed.
        QMenu *menu = table->PrintResultsBtrn()->menu();
        QVERIFY(menu);
        menu->actions().at(1)->trigger();
        QTRY_VERIFY(QFile::exists(files_.filePath(QStringLiteral("Player_Results.txt"))));
        menu->actions().at(2)->trigger();
        QTRY_VERIFY(QFile::exists(files_.filePath(QStringLiteral("Player_Results.html"))));
        QFile txt(files_.filePath(QStringLiteral("Player_Results.txt")));
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(txt.readAll()).contains(fullName(1) + QStringLiteral("\t3\t")));
        QFile html(files_.filePath(QStringLiteral("Player_Results.html")));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        QVERIFY(page.contains(QStringLiteral("Bob O'Neil")) || page.contains(QStringLiteral("Bob O&#39;Neil")));
        QVERIFY(!page.contains(QStringLiteral("O&amp;#39;")));
        QCOMPARE(prompts.unexpected(), 0);
        {
            TestSupport::PrintScript script;
            script.pdf = files_.filePath(QStringLiteral("season.pdf"));
            script.install();
            menu->actions().at(0)->trigger();
            QTRY_VERIFY(QFile::exists(script.pdf));
            // With those margins all sixteen columns fit across a landscape page: no question.
            QCOMPARE(script.kinds(), QList<Modal::Kind>{Modal::Kind::Print});
            const QString text = TestSupport::pdfText(script.pdf, true);
            QVERIFY(text.contains(QStringLiteral("Net")));
            QVERIFY2(text.contains(fullName(1)), qPrintable(text));
            for (int id = 2; id <= 12; ++id)
                QVERIFY2(text.contains(fullName(id)), qPrintable(fullName(id)));
        }
        closeToMainWindow(table->closeBtn());

        Prompts again;   // the print script put the default handler back
        auto *ytd = qobject_cast<indivYTDScrn *>(activity(3, QStringLiteral("indivYTDScrn")));
        QVERIFY(ytd);
        QComboBox *pop = ytd->selectGolferPop();
        pop->setCurrentIndex(pop->findText(fullName(1)));
        QCOMPARE(ytd->curPlID, QStringLiteral("1"));
        printingLB *rounds = ytd->eventsLB();
        QCOMPARE(rounds->rowCount(), days);
        for (int d = 0; d < days; ++d) {
            QCOMPARE(rounds->cell(d, 2), kDays.at(d).longDate);
            QCOMPARE(rounds->cell(d, 3), QString::number(gross(1, d)));
        }
        QCOMPARE(ytd->hdcpIndxLbl()->text(), storedIndexes().at(0));
        QList<double> history;
        for (int i = 0; i < days; ++i)
            history << ytd->hdcpFld(i)->text().toDouble();
        QVERIFY(std::is_sorted(history.begin(), history.end()));
        QCOMPARE(ytd->hdcpFld(days)->text(), QString());
        clickRow(rounds, 0);
        QCOMPARE(ytd->partnersLB()->count(), 3);
        saveShot(ytd, QStringLiteral("season_golfer"));
        QCOMPARE(again.unexpected(), 0);
        closeToMainWindow(ytd->closeBtn());
    }

    // File > Backup Data Now: the copy of the league and of the courses opens and holds every row.
    void backUpTheSeason()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        w->menuItem(QStringLiteral("FileBackupDataNow"))->trigger();
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        QVERIFY(dlg && dlg->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dlg->CloseBtn()->isVisible(), 30000);
        const QString backups = Globals2::gPrefs->prBackupLoc + QStringLiteral("/Vext_Backups");
        const QString league = backups + QStringLiteral("/DBFiles/") + leagueFile();
        const QString courses = backups + QStringLiteral("/VextCourses.sqlite");
        QVERIFY(QFileInfo(league).isFile());
        QVERIFY(QFileInfo(courses).isFile());
        const QStringList copied = SeasonFiles::dumpDatabase(league, leagueFile());
        QCOMPARE(copied, SeasonFiles::dumpDatabase(DBCtrl::vextDataFile(), leagueFile()));
        QVERIFY(copied.size() > 12 + 36 + 3);   // golfers, rounds and events, with the tables' lines
        QCOMPARE(SeasonFiles::dumpDatabase(courses, QStringLiteral("courses")),
                 SeasonFiles::dumpDatabase(TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext/VextCourses.sqlite"),
                                           QStringLiteral("courses")));
        dlg->close();
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The season's files as they stand, copied as the stored-season test's fixture on request.
    void seasonFilesOnRequest()
    {
        const QString fixture = qEnvironmentVariable("TOLVANE_SEASON_FIXTURE");
        if (fixture.isEmpty())
            QSKIP("TOLVANE_SEASON_FIXTURE not set");
        Globals2::gPrefs->writePrefs();
        QVERIFY(SeasonFiles::writeFixture(fixture, TestSupport::env().dataHome() + QStringLiteral("/MRW/Vext"),
                                          Prefs::prefsFilePath()));
    }

    // File > Open: a new league for 2027 takes this season's golfers (a click on the league in use).
    void rollOverIntoANewSeason()
    {
        Prompts prompts;
        mainScrn *w = visibleMainWindow();
        QVERIFY(w);
        const QStringList indexes = storedIndexes();
        prompts.pushDialog([](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QCOMPARE(sheet->curDBFld->text(), leagueFile());
            sheet->selDB[2]->setChecked(true);
            sheet->newLeagueFld->selectAll();
            QTest::keyClicks(sheet->newLeagueFld, kLeague);
            sheet->newYrFld->selectAll();
            QTest::keyClicks(sheet->newYrFld, kNextYear);
            press(sheet->ContBtn);
            QVERIFY(sheet->myAskDBCtr->isVisible());   // the offer to copy the golfers
            QTest::mouseClick(sheet->curDBFld, Qt::LeftButton);
        });
        w->menuItem(QStringLiteral("FileOpen"))->trigger();
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + kLeague + u'_' + kNextYear);
        QCOMPARE(prompts.pending(), 0);
        QVERIFY(prompts.messages().contains(QStringLiteral("The transfer was successful")));
        QCOMPARE(Globals2::gPrefs->prLastDB, leagueFile(kNextYear));
        QCOMPARE(QFileInfo(DBCtrl::vextDataFile()).fileName(), leagueFile(kNextYear));

        // Golfers carried with their ids, names and new indexes; no rounds, no events.
        QCOMPARE(w->golfersList->rowCount(), 12);
        QSqlQuery q(league());
        QVERIFY(q.exec(QStringLiteral("SELECT GolferID, LName FROM PersData ORDER BY GolferID")));
        for (int id = 1; id <= 12; ++id) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), id);
            QCOMPARE(q.value(1).toString(), kGolfers.at(id - 1).last);
        }
        QCOMPARE(storedIndexes(), indexes);
        QCOMPARE(readOne(QStringLiteral("SELECT COUNT(*) FROM PersScores")).toInt(), 0);
        QCOMPARE(readOne(QStringLiteral("SELECT COUNT(*) FROM Events")).toInt(), 0);
        // A new golfer's id stays above every id of the league.
        QCOMPARE(DBCtrl::nextGolferID(), qint64(13));

        // The new season's first event: no stored events; the participants' course handicaps
        // come from the indexes carried over. Left unsaved.
        EventScrn *ev = eventWindow(prompts, [](OpenEventScrn *d) {
            QCOMPARE(d->eventList()->rowCount(), 0);
            d->createBtn_MouseUp();
        });
        QVERIFY(ev);
        ev->CoursePop->setCurrentIndex(ev->CoursePop->findText(kCourse));
        QCOMPARE(ev->partiList->rowCount(), 12);
        for (int id = 1; id <= 12; ++id) {
            const Tee &tee = kTees.at(kGolfers.at(id - 1).teeSlot == 0 ? 0 : 1);
            const int row = rowWithText(ev->partiList, 1, fullName(id));
            QCOMPARE(ev->partiList->cell(row, 2),
                     QString::number(std::lround(indexes.at(id - 1).toDouble() * tee.slope.toDouble() / 113.0)));
        }
        ev->setDirty(false);
        closeToMainWindow(ev->closeBtn);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // File > Quit ends the program the program's way (the settings are written as it quits);
    // a second run of it on the same home answers the rest (TestStartedAgain below).
    void quitAndStartAgain()
    {
        QVERIFY(visibleMainWindow());
        QVERIFY(Globals2::gPrefs->prefsDirty);
        QTimer::singleShot(0, visibleMainWindow(), [] { visibleMainWindow()->menuItem(QStringLiteral("FileQuit"))->trigger(); });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        safety.start(20000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!visibleMainWindow());
        Prefs written;   // what the quit left in the settings file
        QCOMPARE(written.prLastDB, leagueFile(kNextYear));
        DBCtrl::closeAll();

        QProcess again;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVANE_ROAD_HOME"), QFileInfo(TestSupport::env().dataHome()).path());
        again.setProcessEnvironment(env);
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(again.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(again.readAll());
        QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("Totals: ")) && !output.contains(QStringLiteral("FAIL!")),
                 qPrintable(output));
    }
};

// The program started again on the home the season left: the settings come back with the last
// league, which the chooser offers and opens.
class TestStartedAgain : public QObject
{
    Q_OBJECT
private slots:
    void theSettingsAndTheLastLeagueComeBack()
    {
        QCOMPARE(Globals2::gPrefs->prLastDB, leagueFile(kNextYear));
        QCOMPARE(Globals2::gPrefs->readFailed(), false);
        Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            auto *sheet = qobject_cast<OpenDBScrn *>(d);
            QVERIFY(sheet);
            QVERIFY(sheet->selDB[0]->isChecked());
            QCOMPARE(sheet->curDBFld->text(), leagueFile(kNextYear));
            QCOMPARE(sheet->DBListbox->count(), 1);
            QCOMPARE(sheet->DBListbox->item(0)->text(), leagueFile());
            press(sheet->ContBtn);
        });
        mainScrn *w = mainScrn::instance();
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Tolvane: ") + kLeague + u'_' + kNextYear);
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(w->golfersList->rowCount(), 12);
        QCOMPARE(w->courseList->rowCount(), 1);
        QCOMPARE(w->courseList->cell(0, 0), kCourse);
        w->dataDirty = false;
        delete w;
        DBCtrl::closeAll();
    }
};

int main(int argc, char **argv)
{
    TestSupport::env();
    // A second run: the home of the first one.
    const QString home = qEnvironmentVariable("TOLVANE_ROAD_HOME");
    if (!home.isEmpty()) {
        qputenv("HOME", (home + QStringLiteral("/home")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    }
    App app(argc, argv);
    app.Event_Open();
    TestSupport::installDefaultHandler();
    if (!home.isEmpty()) {
        TestStartedAgain again;
        return TestSupport::runTests(argc, argv, &again);
    }
    TestSeasonRoad road;
    return TestSupport::runTests(argc, argv, &road);
}

#include "tst_seasonroad.moc"
