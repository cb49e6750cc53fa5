// The course editor on its own, in a plain window, against a real course database file.

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"
#include "courses/teelist.h"
#include "golfers/iphonefield.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>
#include <QToolButton>
#include <limits>
#include <memory>

namespace {

using TestSupport::courseCount;
using TestSupport::courseRow;

// Drives the course editor widget, CourseInfoCtr, through Qt Test as a user would, inside a plain
// host window and against the real course database. Before each test, init empties the Courses
// table, sets a blank course in use and builds a new editor with two spies: one on dataChged
// (edits) and one on returnPressed (save requests). Tests click tee-list cells, type into fields
// and press keys through small helpers. They then read results back from the widgets, the spies,
// the prompts recorded by TestSupport::Prompts, or the stored row. Sample courses are written
// straight into the table with SQL, and loadCourse reads one back through CourseStore and hands it
// to the editor as a host would. cleanup must drop the spies before the host window, since both
// watch the editor the host deletes.
const QString kPars = QStringLiteral("4,5,3,4,4,5,3,4,4,4,4,3,5,4,4,3,5,4");
// Eighteen distinct ranks from 1 to 18, so this set passes the duplicate-rank rule. The matching
// kPars adds to 36 on each nine, for example 4+5+3+4+4+5+3+4+4 = 36 for the front.
const QString kRanks = QStringLiteral("7,1,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14");
// The set for tee 3. Its first par is 5 and its second rank is 3, which the selection and
// duplicate tests read back from the grid. Both nines again total 36.
const QString kPars3 = QStringLiteral("5,4,3,4,5,4,3,4,4,4,5,3,4,4,5,3,4,4");
const QString kRanks3 = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// The course database connection from DBCtrl. Every direct SQL statement in these tests goes
// through it.
QSqlDatabase courses() { return DBCtrl::CourseData(); }

// A stored course with tee 1 (index 0) and tee 3 (index 2).
qint64 storeSampleCourse(qint64 id = 0)
{
    // An id of 0 means no id was given, so DBCtrl supplies the next course id. Calling twice
    // without an id stores two separate courses, which teeSelection relies on.
    if (id == 0)
        id = DBCtrl::nextCourseID();
    // The statement uses 35 positional placeholders: 9 course columns, 5 columns for each of 5
    // tees and the notes. The values below must follow this exact column order.
    QSqlQuery q(courses());
    q.prepare(QStringLiteral(
        "INSERT INTO Courses (CourseID, Name, Street, City, State, Zip, WebSite, PhoneNo, URating,"
        " TeeColor1, TeePars1, TeeRanks1, TeeRating1, TeeSlope1,"
        " TeeColor2, TeePars2, TeeRanks2, TeeRating2, TeeSlope2,"
        " TeeColor3, TeePars3, TeeRanks3, TeeRating3, TeeSlope3,"
        " TeeColor4, TeePars4, TeeRanks4, TeeRating4, TeeSlope4,"
        " TeeColor5, TeePars5, TeeRanks5, TeeRating5, TeeSlope5, CrsNotes)"
        " VALUES (?,?,?,?,?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?)"));
    const QVariantList v{id, "Merrowind Links", "1 Shore Rd", "Vext", "OR", "97000", "", "(541) 555-0100", 7,
                         "&h00FB0106", kPars, kRanks, 70.5, 121,
                         "", "", "", 0.0, 0,
                         "#1505ff", kPars3, kRanks3, 72.1, 130,
                         "", "", "", 0.0, 0,
                         "", "", "", 0.0, 0, "Windy on the back nine"};
    // addBindValue appends to the positional list, so the order of v decides which column each
    // value lands in.
    for (const QVariant &x : v)
        q.addBindValue(x);
    // A failed insert is only logged, not fatal. The id is returned regardless, so a later check
    // on the row is what fails the test.
    if (!q.exec())
        qWarning("insert failed: %s", qPrintable(q.lastError().text()));
    return id;
}

} // namespace

// Stands in for the web browser: records the addresses handed to the system.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in call order. webButtonOpensThroughDesktopServices compares this
    // whole list, so an address that is refused must add nothing here.
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, which calls a slot taking a
    // QUrl. The name and signature must therefore match the string passed there.
    void open(const QUrl &u) { urls << u; }
};

// QtTest runs each private slot as a test, calling init before it and cleanup after it. The
// editor, its host and the spies are therefore rebuilt for every test.
class TestCourseEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // Owned by host as its Qt parent, so it dies with host. cleanup only nulls the pointer.
    CourseInfoCtr *ed = nullptr;
    // Records each dataChged emission. Its first argument is false while the course is not stored
    // (a new course) and true for a loaded one, as newCourseOneTee and placeAndUpdate check.
    std::unique_ptr<QSignalSpy> changed;
    // Records returnPressed, which the tests treat as the editor's request to save.
    std::unique_ptr<QSignalSpy> returned;

    // The editor's tee position list. Rows 0 to 4 are tees 1 to 5, and columns are named by
    // teePosListBox's column constants.
    teePosListBox *list() const { return ed->teePosList(); }
    QPoint cellCenter(int row, int column) const
    {
        // The middle of the cell's visible rectangle, in viewport coordinates, which is what a
        // mouse click on the viewport needs.
        return list()->visualItemRect(list()->item(row, column)).center();
    }
    void clickCell(int row, int column)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellCenter(row, column));
    }
    void typeCell(int row, int column, const QString &text)
    {
        // editCell opens the cell's in-place editor and gives it the focus. The check below fails
        // if the list kept the focus, meaning no editor opened.
        list()->editCell(row, column);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != list());
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);   // the list commits it right after
        // Polls until the cell shows exactly the typed text, since the commit happens after the
        // key press rather than inside it.
        QTRY_COMPARE(list()->cellText(row, column), text);
    }
    // Types into a field that has the focus, key by key, as the user would.
    void typeInto(QWidget *w, const QString &text)
    {
        // With TabFocusReason a line edit selects its whole text on focus. Typed keys then replace
        // any existing text instead of being appended, as addressKeys shows.
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, text);
    }
    void loadCourse(qint64 id)
    {
        // Filled in by the store: false when some column could not be read. It is passed on so
        // that setRecord can warn the user, as placeDataMissingColumn checks.
        bool complete = false;
        const std::optional<CourseRecord> course = CourseStore::library().course(id, nullptr, &complete);
        QVERIFY(course);
        // Empties the form before filling it, as a host switching courses would.
        ed->clearCrsInfo();
        // The editor writes tee colours into Globals2::gCurCourse, where the colour tests read
        // them. It is set to a copy of the loaded course before the form is filled.
        Globals2::gCurCourse = std::make_shared<myCourse>(*course);
        ed->setRecord(*course, complete);
        // Filling by code must not count as an edit, and each test must count only its own edits
        // from here, so the spy is emptied.
        changed->clear();
    }
    // Checks both ends of the grid: the par of hole 1 and the rank of hole 18 must both be
    // visible.
    bool gridShown() const { return ed->parFld(0)->isVisible() && ed->rankFld(17)->isVisible(); }

private slots:
    void initTestCase()
    {
        // The course database must be open for every test. A failed QVERIFY here stops the whole
        // run.
        DBCtrl::check4CoursesDB();
        QVERIFY(DBCtrl::isCourseDataOpen());
    }

    void init()
    {
        // Each test starts from an empty table, so "the first course" and checks such as
        // courseCount() == 1 mean exactly what the test stored.
        QSqlQuery(courses()).exec(QStringLiteral("DELETE FROM Courses"));
        // insertFailureIsReported adds this trigger to make every insert fail. Dropping it here
        // keeps it from reaching the next test.
        QSqlQuery(courses()).exec(QStringLiteral("DROP TRIGGER IF EXISTS noInsert"));
        // A blank course in use, so colours picked in one test do not carry into the next.
        Globals2::gCurCourse = std::make_shared<myCourse>();
        host = std::make_unique<QWidget>();
        // Larger than the editor's 672x640, so the whole form fits and every field can be clicked
        // and focused.
        host->resize(700, 680);
        ed = new CourseInfoCtr(host.get());
        ed->move(14, 20);
        host->show();
        host->activateWindow();
        // Focus and key events only reach widgets in the active window, so nothing is typed until
        // the window is active.
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        // Cleared before the spies exist, so anything it emits during set-up is not counted.
        ed->clearCrsInfo();
        changed = std::make_unique<QSignalSpy>(ed, &CourseInfoCtr::dataChged);
        returned = std::make_unique<QSignalSpy>(ed, &CourseInfoCtr::returnPressed);
    }

    void cleanup()
    {
        // The spies go first because they watch ed, which host.reset() deletes. ed is nulled
        // because the pointer dangles after that.
        changed.reset();
        returned.reset();
        host.reset();
        ed = nullptr;
    }

    void cleanupTestCase() { DBCtrl::closeAll(); }

    // ---- the form as it opens -----------------------------------------------------------------
    void formAtStart()
    {
        // The layout is checked to the pixel, in the editor's own coordinates. Child widgets are
        // found by object name, such as "crsData(0)" for the name field.
        QCOMPARE(ed->size(), QSize(672, 640));
        QCOMPARE(ed->findChild<QLineEdit *>("crsData(0)")->geometry(), QRect(155, 58, 418, 22));
        // The grid's fields keep the editor's columns, wherever the grid widget sits.
        auto inEditor = [this](QWidget *w) { return QRect(w->mapTo(ed, QPoint(0, 0)), w->size()); };
        // Hole 10's par sits at x=356, and the out total sits 30 pixels to its left at x=326. The
        // out column therefore lies between the two nines.
        QCOMPARE(inEditor(ed->findChild<QLineEdit *>("parFld(9)")), QRect(356, 427, 26, 22));
        QCOMPARE(inEditor(ed->findChild<QLineEdit *>("outTotFld")), QRect(326, 427, 26, 22));
        // Label 9 is the out column and label 19 the in column, so the labels span 20 columns: one
        // per hole plus one total after each nine.
        QCOMPARE(ed->findChild<QLabel *>("holeLbl(9)")->text(), QString("out"));
        QCOMPARE(ed->findChild<QLabel *>("holeLbl(19)")->text(), QString("in"));
        // Five tee rows, named from teeNames() in order, all unticked on a cleared form.
        QCOMPARE(list()->rowCount(), 5);
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(list()->cellText(r, 0), CourseInfoCtr::teeNames().at(r));
            QVERIFY(!list()->isTicked(r));
        }
        QCOMPARE(ed->crsData(5)->text(), QString("http://"));
        QCOMPARE(ed->ratingPop()->currentText(), QString("1"));
        // With no tee selected, the grid and its Duplicate and Clear buttons are hidden and the
        // selection warning is shown.
        QVERIFY(!gridShown());
        QVERIFY(!ed->duplBtn()->isVisible());
        QVERIFY(!ed->clearBtn()->isVisible());
        QVERIFY(ed->selWarnLbl()->isVisible());
        // The name field starts with the focus, so the user can type at once, and nothing has been
        // reported as an edit.
        QVERIFY(ed->crsData(0)->hasFocus());
        QCOMPARE(changed->count(), 0);
    }

    // ---- a new course with one tee, as stored -------------------------------------------------
    void newCourseOneTee()
    {
        typeInto(ed->crsData(0), "Vext Hills");
        // "Vext Hills" has ten characters, and each key press raises one dataChged.
        QVERIFY(changed->count() >= 10);   // every key
        for (const QList<QVariant> &args : *changed)
            QCOMPARE(args.at(0).toBool(), false);   // not stored yet
        typeInto(ed->crsData(1), "12 Fairway Ave");
        typeInto(ed->crsData(2), "Merrowind");
        typeInto(ed->crsData(3), "WA");
        typeInto(ed->crsData(4), "98001");
        ed->crsData(5)->setFocus();
        ed->crsData(5)->end(false);
        QTest::keyClicks(ed->crsData(5), "vexthills.example");
        // Typed as seven bare digits and stored formatted, as "555-1234".
        typeInto(ed->phoneFld(), "5551234");
        // Index 7 is the entry "8", which is the value stored in URating; the entries count up
        // from "1" at index 0.
        ed->ratingPop()->setCurrentIndex(7);
        ed->notesFld()->setFocus();
        QTest::keyClicks(ed->notesFld(), "Hilly");

        // Tick "2 - Senior": the row is selected and the grid shows its (empty) holes.
        clickCell(1, teePosListBox::AvailCol);
        // Ticking a tee also selects it, so the grid appears for that tee.
        QVERIFY(list()->isTicked(1));
        QCOMPARE(ed->selectedTee(), 1);
        QVERIFY(gridShown());
        QVERIFY(ed->duplBtn()->isVisible());
        // A ticked tee with no holes yet shows 0 in each par field.
        QCOMPARE(ed->parFld(0)->text(), QString("0"));
        typeCell(1, teePosListBox::RatingCol, "69.8");
        // A fractional slope is accepted in the cell. It is stored as 118, with the fraction
        // dropped.
        typeCell(1, teePosListBox::SlopeCol, "118.9");

        // Pars one key each; the focus jumps to the first rank after hole 18.
        TestSupport::typeCoursePars(ed, kPars);
        // After hole 18's par the focus jumps to the first rank field with no Tab pressed.
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(0));
        // The totals follow the pars as they are typed: 36 out and 36 in for kPars.
        QCOMPARE(ed->outTotFld()->text(), QString("36"));
        QCOMPARE(ed->inTotFld()->text(), QString("36"));
        QVERIFY(TestSupport::typeCourseRanks(kRanks));
        // After the last rank the focus moves on to the out total.
        QCOMPARE(QApplication::focusWidget(), ed->outTotFld());

        // True when the new row was inserted.
        QVERIFY(ed->addCourse());
        QCOMPARE(ed->IDFld()->text(), QString());   // the host clears the form afterwards

        const QSqlRecord row = courseRow(1);        // the first course of an empty table
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.value("Name").toString(), QString("Vext Hills"));
        QCOMPARE(row.value("Street").toString(), QString("12 Fairway Ave"));
        QCOMPARE(row.value("City").toString(), QString("Merrowind"));
        QCOMPARE(row.value("State").toString(), QString("WA"));
        QCOMPARE(row.value("Zip").toString(), QString("98001"));
        QCOMPARE(row.value("WebSite").toString(), QString("http://vexthills.example"));
        QCOMPARE(row.value("PhoneNo").toString(), QString("555-1234"));   // as the field shows it
        QCOMPARE(row.value("URating").toInt(), 8);
        QCOMPARE(row.value("CrsNotes").toString(), QString("Hilly"));
        // Only tee 2 was used, so its columns hold the typed data and every other tee stores empty
        // text and zeros.
        for (int t = 1; t <= 5; ++t) {
            const QString n = QString::number(t);
            const bool used = t == 2;
            // A colour never picked is stored as white.
            QCOMPARE(myCourse::colorFromText(row.value("TeeColor" + n).toString()), QColor(Qt::white));
            QCOMPARE(row.value("TeePars" + n).toString(), used ? kPars : QString());
            QCOMPARE(row.value("TeeRanks" + n).toString(), used ? kRanks : QString());
            QCOMPARE(row.value("TeeRating" + n).toDouble(), used ? 69.8 : 0.0);
            QCOMPARE(row.value("TeeSlope" + n).toLongLong(), used ? 118 : 0);   // cut toward zero
        }
        // The course in use also holds white for tee 1's colour slot.
        QCOMPARE(myCourse::colorSlotToColor(Globals2::gCurCourse->teeColors[0]), QColor(Qt::white));
        QCOMPARE(courseCount(), 1);
    }

    // Each row gives a course name, whether tee 1 stays ticked, its rating cell and its ranks.
    // message is the stop notice addCourse must raise, or empty when the save must succeed.
    void saveRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("ranks");
        QTest::addColumn<QString>("message");
        // One notice covers repeated ranks, a rank above 18 and more than one missing rank.
        const QString dup = QStringLiteral("There are duplicate entries in the handicap rank.");
        QTest::newRow("no name") << "" << true << "70" << kRanks
                                 << "You must provide a name for this course";
        // Three spaces count as a name; only an empty name is refused.
        QTest::newRow("blank name passes rule 1") << "   " << true << "70" << kRanks << "";
        QTest::newRow("no ticked tee") << "A" << false << "70" << kRanks
                                       << "You must provide correct data for at least 1 tee position";
        QTest::newRow("no rating") << "A" << true << "" << kRanks
                                   << "You must provide correct data for at least 1 tee position";
        // The rating is not checked as a number: any non-empty text passes.
        QTest::newRow("letters count as a rating") << "A" << true << "abc" << kRanks << "";
        QTest::newRow("two equal ranks") << "A" << true << "70"
                                         << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,17" << dup;
        QTest::newRow("rank above 18") << "A" << true << "70"
                                       << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,19" << dup;
        // One hole may still wait for its rank; two holes without one are a duplicate.
        QTest::newRow("a rank missing") << "A" << true << "70"
                                        << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17," << "";
        // A single 0 among 17 distinct ranks saves, just like a single empty rank.
        QTest::newRow("a rank 0") << "A" << true << "70"
                                  << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,0,18" << "";
        QTest::newRow("two ranks missing") << "A" << true << "70"
                                           << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,," << dup;
        // With ranks empty, every rank field is set to "0". Eighteen equal zeros are refused as
        // duplicates.
        QTest::newRow("no ranks at all") << "A" << true << "70" << "" << dup;
    }
    void saveRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, tick);
        QFETCH(QString, rating);
        QFETCH(QString, ranks);
        QFETCH(QString, message);

        ed->crsData(0)->setText(name);
        // Ticks tee 1 first, so the rating and slope cells typed below belong to a ticked tee.
        clickCell(0, teePosListBox::AvailCol);
        // An empty rating cannot be typed into the cell, so "x" is typed and then deleted, leaving
        // a cell the user emptied.
        typeCell(0, teePosListBox::RatingCol, rating.isEmpty() ? "x" : rating);
        if (rating.isEmpty()) {
            // The user empties the cell again.
            list()->editCell(0, teePosListBox::RatingCol);
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor && editor != list());
            // Ctrl+A selects the editor's whole text, so Delete removes all of it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(list()->cellText(0, teePosListBox::RatingCol), QString());
        }
        typeCell(0, teePosListBox::SlopeCol, "113");
        // Pars and ranks as the grid stores them when each field is left.
        const QStringList r = ranks.split(u',');
        for (int i = 0; i < 18; ++i) {
            // Focusing the next field leaves the previous one. The last rank field is left when
            // crsData(1) takes the focus below.
            ed->parFld(i)->setFocus();
            ed->parFld(i)->setText("4");
            ed->rankFld(i)->setFocus();
            ed->rankFld(i)->setText(ranks.isEmpty() ? QString("0") : r.value(i));
        }
        ed->crsData(1)->setFocus();
        // Unticking comes after the data is typed, so the "no ticked tee" row still has a rating
        // and ranks but no tee to save.
        if (!tick)
            clickCell(0, teePosListBox::AvailCol);

        // Notices raised while this object lives are recorded in seen(), in order.
        TestSupport::Prompts prompts;
        const bool stored = ed->addCourse();
        // A save succeeds exactly when no notice is expected, and only a successful save leaves a
        // row in the table.
        QCOMPARE(stored, message.isEmpty());
        QCOMPARE(courseCount(), stored ? 1 : 0);
        if (!message.isEmpty()) {
            // Exactly one stop notice, of kind Notice, carrying the expected text.
            QCOMPARE(prompts.seen().size(), 1);
            QCOMPARE(prompts.seen().first().kind, Modal::Kind::Notice);
            QVERIFY(prompts.seen().first().isStop);
            QCOMPARE(prompts.seen().first().message, message);
        }
    }

    // An unticked tee is not checked; a ticked tee that is not on screen is.
    void rankRuleLooksAtEveryTickedTee()
    {
        const qint64 id = storeSampleCourse();
        QSqlQuery q(courses());
        // Tee 3's stored ranks repeat 1, while tee 1 is the tee on screen. The rule must therefore
        // read the stored ranks of tees that are not shown.
        q.prepare("UPDATE Courses SET TeeRanks3 = ? WHERE CourseID = ?");
        q.addBindValue("1,1,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
        q.addBindValue(id);
        QVERIFY(q.exec());
        loadCourse(id);
        clickCell(0, teePosListBox::TeeCol);   // tee 1 on screen is fine; tee 3 is not
        TestSupport::Prompts prompts;
        // Refused because tee 3 is ticked and its ranks repeat, even though tee 1 is the one
        // displayed.
        QVERIFY(!ed->updateCourse());
        QCOMPARE(prompts.messages(), QStringList{"There are duplicate entries in the handicap rank."});

        clickCell(2, teePosListBox::AvailCol);   // untick tee 3: no longer checked
        QVERIFY(!list()->isTicked(2));
        // Once tee 3 is unticked, its repeated ranks no longer block the update.
        QVERIFY(ed->updateCourse());
    }

    // ---- loading and updating a stored course ----------------------------------------------------
    void placeAndUpdate()
    {
        const qint64 id = storeSampleCourse();
        loadCourse(id);
        QCOMPARE(changed->count(), 0);   // filling by code raises nothing
        QCOMPARE(ed->IDFld()->text(), QString::number(id));
        QCOMPARE(ed->crsData(0)->text(), QString("Merrowind Links"));
        QCOMPARE(ed->crsData(5)->text(), QString("http://"));   // no stored web site
        QCOMPARE(ed->phoneFld()->text(), QString("(541) 555-0100"));
        QCOMPARE(ed->ratingPop()->currentText(), QString("7"));
        QCOMPARE(ed->notesFld()->toPlainText(), QString("Windy on the back nine"));
        // By index, column 3 holds the rating and column 4 the slope.
        QCOMPARE(list()->cellText(0, 3), QString("70.5"));
        QCOMPARE(list()->cellText(2, 4), QString("130"));
        QVERIFY(list()->isTicked(0));
        QVERIFY(!list()->isTicked(1));
        QVERIFY(list()->isTicked(2));
        QVERIFY(!gridShown());   // nothing selected yet
        // Each tee's pars are held by the editor even while another tee, or none, is shown.
        QCOMPARE(ed->teePars(2).getAllValsAsStr(), kPars3);

        // The main window replaces the course in use when its page changes: the stored
        // colours must survive an update.
        Globals2::gCurCourse = std::make_shared<myCourse>();

        ed->crsData(0)->setFocus();
        ed->crsData(0)->end(false);
        // Appending to a loaded course's name: each key raises dataChged with true, because the
        // course is stored.
        QTest::keyClicks(ed->crsData(0), " GC");
        QVERIFY(changed->count() >= 3);
        QCOMPARE(changed->last().at(0).toBool(), true);
        // The course in use was just replaced by a blank one, yet the colours written next must be
        // the ones loaded.
        QVERIFY(ed->updateCourse());

        const QSqlRecord row = courseRow(id);
        QCOMPARE(row.value("Name").toString(), QString("Merrowind Links GC"));
        QCOMPARE(row.value("WebSite").toString(), QString("http://"));
        QCOMPARE(row.value("TeeColor1").toString(), QString("&h00FB0106"));   // written back unchanged
        // An unused tee's empty colour text stays empty on update rather than becoming white.
        QCOMPARE(row.value("TeeColor2").toString(), QString(""));
        QCOMPARE(row.value("TeeColor3").toString(), QString("#1505ff"));
        QCOMPARE(row.value("TeePars1").toString(), kPars);
        QCOMPARE(row.value("TeeRanks3").toString(), kRanks3);
        QCOMPARE(row.value("TeeRating3").toDouble(), 72.1);
        QCOMPARE(row.value("TeeSlope1").toInt(), 121);
        QCOMPARE(row.value("TeePars2").toString(), QString(""));
        QCOMPARE(row.value("URating").toInt(), 7);
        // The update rewrites the row in place; no second row appears.
        QCOMPARE(courseCount(), 1);
    }

    void slopeBeyondRangeIsCutToTheRange()
    {
        const qint64 id = storeSampleCourse();
        loadCourse(id);
        // Slopes far beyond the qint64 range are clamped: this one is stored as the largest qint64
        // and the one below as the smallest.
        typeCell(0, teePosListBox::SlopeCol, "99999999999999999999999");
        typeCell(2, teePosListBox::SlopeCol, "-99999999999999999999999");
        QVERIFY(ed->updateCourse());
        QCOMPARE(courseRow(id).value("TeeSlope1").toLongLong(), std::numeric_limits<qint64>::max());
        QCOMPARE(courseRow(id).value("TeeSlope3").toLongLong(), std::numeric_limits<qint64>::min());
    }

    // Each row overwrites one column of the sample course. The test then checks the rating popup
    // text, whether tee 1 stays ticked and whether loading reports a read error.
    void placeDataEdgeCases_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("rating");   // the popup's text afterwards
        QTest::addColumn<bool>("tick1");
        QTest::addColumn<bool>("fails");
        // Ratings outside the popup's range show at its nearest end: 0 and empty show as "1", and
        // 12 shows as "10".
        QTest::newRow("rating 0") << "URating" << QVariant(0) << "1" << true << false;
        QTest::newRow("rating empty") << "URating" << QVariant(QString()) << "1" << true << false;
        QTest::newRow("rating above 10") << "URating" << QVariant(12) << "10" << true << false;
        // A first par of 0 or empty leaves tee 1 unticked on load, without any error.
        QTest::newRow("first par 0") << "TeePars1" << QVariant("0,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4")
                                     << "7" << false << false;
        QTest::newRow("first par empty") << "TeePars1" << QVariant(",4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4")
                                         << "7" << false << false;
        // Nineteen pars is the only case that reports a read error, and tee 1 still loads ticked.
        QTest::newRow("19 pars") << "TeePars1" << QVariant(kPars + ",4") << "7" << true << true;
    }
    void placeDataEdgeCases()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, rating);
        QFETCH(bool, tick1);
        QFETCH(bool, fails);
        const qint64 id = storeSampleCourse();
        QSqlQuery q(courses());
        // The column name is placed into the SQL text because placeholders bind only values. It
        // comes from the fixed data table above.
        q.prepare(QStringLiteral("UPDATE Courses SET %1 = ? WHERE CourseID = ?").arg(column));
        q.addBindValue(value);
        q.addBindValue(id);
        QVERIFY(q.exec());
        TestSupport::Prompts prompts;
        loadCourse(id);
        QCOMPARE(ed->ratingPop()->currentText(), rating);
        QCOMPARE(list()->isTicked(0), tick1);
        // One read-error notice for the bad row, and none otherwise.
        QCOMPARE(prompts.messages(), fails ? QStringList{"There was an error reading the course data."}
                                           : QStringList{});
        if (fails) {
            // The rest of the row is read all the same, so an update keeps what was stored.
            QCOMPARE(ed->crsData(0)->text(), QString("Merrowind Links"));
            QCOMPARE(ed->notesFld()->toPlainText(), QString("Windy on the back nine"));
            QVERIFY(list()->isTicked(2));
            // After the read error, an update writes tee 3's notes, pars, ranks and colour as
            // read, not blanked.
            QVERIFY(ed->updateCourse());
            const QSqlRecord row = courseRow(id);
            QCOMPARE(row.value("CrsNotes").toString(), QString("Windy on the back nine"));
            QCOMPARE(row.value("TeePars3").toString(), kPars3);
            QCOMPARE(row.value("TeeRanks3").toString(), kRanks3);
            QCOMPARE(row.value("TeeColor3").toString(), QString("#1505ff"));
            // Drops the update's own emissions, so the count below covers only the rating choice.
            changed->clear();
        }
        // Still fully usable afterwards: a rating choice is a change again.
        ed->ratingPop()->setCurrentIndex(3);
        // Exactly one dataChged for the user's choice shows the load left the popup reporting
        // edits again.
        QCOMPARE(changed->count(), 1);
    }

    void placeDataMissingColumn()
    {
        QSqlRecord rec = courseRow(storeSampleCourse());
        // Without CrsNotes in the record, fromRecord reports an incomplete read through complete.
        rec.remove(rec.indexOf("CrsNotes"));
        bool complete = true;
        const CourseRecord course = CourseStore::fromRecord(rec, &complete);
        QVERIFY(!complete);
        TestSupport::Prompts prompts;
        // With complete false, setRecord raises one notice with an explanation and still fills in
        // every field it has.
        ed->setRecord(course, complete);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().message, QString("There was an error reading the course data."));
        QCOMPARE(prompts.seen().first().explanation, QString("Some data may not be displayed."));
        QVERIFY(list()->isTicked(2));
        QCOMPARE(ed->crsData(0)->text(), QString("Merrowind Links"));
    }

    void updateFailures()
    {
        const qint64 id = storeSampleCourse();
        loadCourse(id);
        // The UPDATE then matches no row, which counts as a failure.
        QSqlQuery(courses()).exec(QStringLiteral("DELETE FROM Courses"));   // deleted elsewhere
        TestSupport::Prompts prompts;
        // A failed update raises "Unable to update record" and does not insert a replacement row.
        QVERIFY(!ed->updateCourse());
        QCOMPARE(prompts.messages(), QStringList{"Unable to update record"});
        QCOMPARE(courseCount(), 0);
    }

    void insertFailureIsReported()
    {
        // The trigger aborts every insert with its own message, so the database error comes from
        // the INSERT itself. init drops it before the next test.
        QVERIFY(QSqlQuery(courses()).exec(QStringLiteral(
            "CREATE TRIGGER noInsert BEFORE INSERT ON Courses BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
        ed->crsData(0)->setText("Vext Hills");
        clickCell(0, teePosListBox::AvailCol);
        typeCell(0, teePosListBox::RatingCol, "70");
        typeCell(0, teePosListBox::SlopeCol, "113");
        const QStringList r = kRanks.split(u',');
        // Only the ranks are set here, each one focused first so the grid stores it when the field
        // is left.
        for (int i = 0; i < 18; ++i) {
            ed->rankFld(i)->setFocus();
            ed->rankFld(i)->setText(r.at(i));
        }
        ed->crsData(1)->setFocus();
        TestSupport::Prompts prompts;
        QVERIFY(!ed->addCourse());
        QCOMPARE(prompts.seen().size(), 1);
        // A database error is shown as a plain Message rather than a stop Notice. Its text is the
        // database's own message after a "Database Error: " prefix.
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Message);
        QVERIFY(prompts.seen().first().message.startsWith("Database Error: "));
        QVERIFY(prompts.seen().first().message.contains("disk says no"));
        QCOMPARE(ed->crsData(0)->text(), QString("Vext Hills"));   // the form keeps what was typed
        QCOMPARE(courseCount(), 0);
    }

    // ---- tee list --------------------------------------------------------------------------------
    void teeSelection()
    {
        loadCourse(storeSampleCourse());
        // Clicking the Tee column only selects the row. Selecting ticked tee 3 shows its stored
        // holes: first par 5 and last rank 18.
        clickCell(2, teePosListBox::TeeCol);
        QCOMPARE(ed->selectedTee(), 2);
        QVERIFY(gridShown());
        QVERIFY(!ed->selWarnLbl()->isVisible());
        QCOMPARE(ed->parFld(0)->text(), QString("5"));
        QCOMPARE(ed->rankFld(17)->text(), QString("18"));
        QCOMPARE(ed->outTotFld()->text(), QString("36"));
        QCOMPARE(ed->inTotFld()->text(), QString("36"));
        QCOMPARE(changed->count(), 0);   // selecting is no edit

        clickCell(1, teePosListBox::TeeCol);   // unticked
        QCOMPARE(ed->selectedTee(), 1);
        // An unticked tee can be selected, but it shows no grid and no Duplicate button, and the
        // warning label returns.
        QVERIFY(!gridShown());
        QVERIFY(!ed->duplBtn()->isVisible());
        QVERIFY(ed->selWarnLbl()->isVisible());

        list()->clearSelection();
        // -1 means no tee is selected.
        QCOMPARE(ed->selectedTee(), -1);
        QVERIFY(!gridShown());

        // Unticking the shown tee hides its grid and tells the host.
        clickCell(0, teePosListBox::TeeCol);
        QVERIFY(gridShown());
        // Unticking the shown tee is the only edit in this test, hence a count of 1.
        clickCell(0, teePosListBox::AvailCol);
        QVERIFY(!list()->isTicked(0));
        QVERIFY(!gridShown());
        QCOMPARE(changed->count(), 1);

        // Loading another course forgets the selection: nothing writes into its tees unseen.
        loadCourse(storeSampleCourse());
        QCOMPARE(ed->selectedTee(), -1);
        QVERIFY(!gridShown());
        QVERIFY(!ed->duplBtn()->isVisible());
    }

    void colourPickAndCellTabs()
    {
        TestSupport::Prompts prompts;
        // Answers the next dialog that opens, the colour picker, by clicking the canvas named
        // selColorCnv(7).
        prompts.pushDialog([](QDialog *d) {
            QWidget *blue = d->findChild<QWidget *>("selColorCnv(7)");
            QVERIFY(blue);
            QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(60, 16));
        });
        // Row 3 is tee 4. Clicking its colour cell opens the picker, which the handler above
        // answers.
        clickCell(3, teePosListBox::ColorCol);
        host->activateWindow();   // back from the picker
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        // The picked colour lands in the editor's slot for tee 4 and in the course in use, and
        // counts as one edit.
        QCOMPARE(myCourse::colorSlotToColor(ed->teeColorSlot(3)), QColor(0x15, 0x05, 0xFF));
        QCOMPARE(myCourse::colorSlotToColor(Globals2::gCurCourse->teeColors[3]), QColor(0x15, 0x05, 0xFF));
        QCOMPARE(changed->count(), 1);
        // The Rating cell of that row is open for typing.
        QVERIFY(list()->isEditingCell());
        QCOMPARE(list()->currentRow(), 3);
        QCOMPARE(list()->currentColumn(), int(teePosListBox::RatingCol));
        // The swatch is painted at the cell's left edge.
        const QImage img = list()->viewport()->grab().toImage();
        const QRect cell = list()->visualItemRect(list()->item(3, teePosListBox::ColorCol));
        // 10 pixels in from the cell's left edge is the swatch colour and 60 pixels in is not, so
        // the swatch fills only the left part of the cell.
        QCOMPARE(img.pixelColor(cell.left() + 10, cell.center().y()), QColor(0x15, 0x05, 0xFF));
        QVERIFY(img.pixelColor(cell.left() + 60, cell.center().y()) != QColor(0x15, 0x05, 0xFF));

        // Tab cycles Rating -> Slope -> Color -> Rating within the row.
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClicks(editor, "71.2");
        // Tab commits the rating and moves to Slope in the same row.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(list()->cellText(3, teePosListBox::RatingCol), QString("71.2"));
        QCOMPARE(list()->currentColumn(), int(teePosListBox::SlopeCol));
        editor = QApplication::focusWidget();
        QTest::keyClicks(editor, "125");
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(list()->cellText(3, teePosListBox::SlopeCol), QString("125"));
        QCOMPARE(list()->currentColumn(), int(teePosListBox::ColorCol));
        QCOMPARE(list()->currentRow(), 3);
        // From the colour cell, Tab wraps back to Rating and opens it for editing again.
        QTest::keyClick(list(), Qt::Key_Tab);
        QCOMPARE(list()->currentColumn(), int(teePosListBox::RatingCol));
        QVERIFY(list()->isEditingCell());
        QVERIFY(changed->count() >= 3);   // rating and slope are edits too
        // The row holds the keyboard only while a cell is edited: after Escape, Tab leaves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!list()->isEditingCell());
        // Escape closes the cell editor but leaves the focus on the list.
        QVERIFY(list()->hasFocus());
        QTest::keyClick(list(), Qt::Key_Tab);
        QVERIFY(!list()->hasFocus());

        // Cancel in the system colour picker keeps the tee's colour and is no change.
        changed->clear();
        // Picks selColorCnv(9) in the picker. The queued cancel then answers the prompt that
        // follows, and the colour picked earlier must remain.
        prompts.pushDialog([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>("selColorCnv(9)"), Qt::LeftButton, {}, QPoint(60, 16));
        });
        prompts.pushCancel();
        clickCell(3, teePosListBox::ColorCol);
        QCOMPARE(myCourse::colorSlotToColor(ed->teeColorSlot(3)), QColor(0x15, 0x05, 0xFF));
        QCOMPARE(changed->count(), 0);
    }

    // The colour cell opens the picker from the keyboard as a click does; a picker closed without
    // a choice leaves the tee's colour as it was and is no edit.
    void colourPickerByKeyboard_data()
    {
        // openKey is the key pressed on the colour cell, and ending says how the picker is closed.
        // color is the tee's colour expected afterwards, and edited says whether dataChged is
        // expected.
        QTest::addColumn<int>("openKey");
        QTest::addColumn<QString>("ending");   // "Red by Space", "Escape" or "close"
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("edited");
        const QColor blue(0x15, 0x05, 0xFF);
        // Choosing a swatch with Space gives the same new colour whichever key opened the picker,
        // and it is an edit.
        QTest::newRow("Space, Red chosen by Space") << int(Qt::Key_Space) << "Red by Space" << QColor(0xFB, 0x01, 0x06) << true;
        QTest::newRow("Return, Red chosen by Space") << int(Qt::Key_Return) << "Red by Space" << QColor(0xFB, 0x01, 0x06) << true;
        // Closing without a choice, by Escape or by closing the dialog, keeps the starting colour
        // and raises nothing.
        QTest::newRow("Enter, closed with Escape") << int(Qt::Key_Enter) << "Escape" << blue << false;
        QTest::newRow("Space, closed by its close control") << int(Qt::Key_Space) << "close" << blue << false;
    }
    void colourPickerByKeyboard()
    {
        QFETCH(int, openKey);
        QFETCH(QString, ending);
        QFETCH(QColor, color);
        QFETCH(bool, edited);
        TestSupport::Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>("selColorCnv(7)"), Qt::LeftButton, {}, QPoint(60, 16));
        });
        clickCell(3, teePosListBox::ColorCol);   // blue to start from
        QCOMPARE(myCourse::colorSlotToColor(ed->teeColorSlot(3)), QColor(0x15, 0x05, 0xFF));
        host->activateWindow();   // back from the picker
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);   // out of the Rating cell
        QVERIFY(!list()->isEditingCell());
        // From here, only what the keyboard-opened picker does is counted.
        changed->clear();

        // Set by the handler, which shows the key really opened the picker.
        bool shown = false;
        prompts.pushDialog([&](QDialog *d) {
            shown = true;
            if (ending == QLatin1String("Red by Space")) {
                QWidget *red = d->findChild<QWidget *>("selColorCnv(4)");
                // Focusing the swatch by Tab lets Space activate it like a button press.
                red->setFocus(Qt::TabFocusReason);
                QTest::keyClick(red, Qt::Key_Space);
            } else if (ending == QLatin1String("Escape")) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                // Closes the dialog with no choice made.
                d->close();
            }
        });
        list()->setFocus(Qt::TabFocusReason);
        // The colour cell is current in a focused list, so the key below goes to that cell.
        list()->setCurrentCell(3, teePosListBox::ColorCol);
        QTest::keyClick(list(), Qt::Key(openKey));
        QVERIFY(shown);
        QCOMPARE(myCourse::colorSlotToColor(ed->teeColorSlot(3)), color);
        QCOMPARE(myCourse::colorSlotToColor(Globals2::gCurCourse->teeColors[3]), color);
        // swatch() is the colour the cell paints, and it must agree with the stored slot and the
        // course in use.
        QCOMPARE(list()->swatch(3), color);
        QCOMPARE(changed->count() > 0, edited);
        QCOMPARE(prompts.unexpected(), 0);
        // What assistive technology reads for the cell: the colour's name.
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(list())->tableInterface()->cellAt(
            3, teePosListBox::ColorCol);
        QVERIFY(cell);
        // The cell's accessible name follows its colour: the chosen colour reads Red, the kept one
        // Blue.
        QCOMPARE(cell->text(QAccessible::Name), edited ? QString("Red") : QString("Blue"));
    }

    void duplicateTee()
    {
        const qint64 id = storeSampleCourse();
        loadCourse(id);
        clickCell(0, teePosListBox::TeeCol);
        // The Duplicate menu holds one action per tee in list order. Action i copies tee i into
        // the selected tee.
        QMenu *menu = ed->duplBtn()->menu();
        QCOMPARE(menu->actions().size(), 5);
        QCOMPARE(menu->actions().at(4)->text(), QString("5 - Championship"));

        TestSupport::Prompts prompts;
        menu->actions().at(0)->trigger();   // the selected tee itself
        QCOMPARE(prompts.messages(), QStringList{"Please select a different tee to duplicate"});
        // Copying a tee onto itself is refused with a notice, copies nothing and raises no edit.
        QCOMPARE(changed->count(), 0);

        menu->actions().at(2)->trigger();   // "3 - Standard" into "1 - Forward"
        QCOMPARE(ed->teePars(0).getAllValsAsStr(), kPars3);
        QCOMPARE(ed->teeRanks(0).getAllValsAsStr(), kRanks3);
        // The grid refreshes at once: hole 1's par is 5 and hole 2's rank is 3, taken from kPars3
        // and kRanks3.
        QCOMPARE(ed->parFld(0)->text(), QString("5"));
        QCOMPARE(ed->rankFld(1)->text(), QString("3"));
        QCOMPARE(changed->count(), 1);
        // true, because the course is stored.
        QCOMPARE(changed->last().at(0).toBool(), true);
        // A stored course is written at once; the target keeps its colour, rating and slope.
        const QSqlRecord row = courseRow(id);
        QCOMPARE(row.value("TeePars1").toString(), kPars3);
        QCOMPARE(row.value("TeeRanks1").toString(), kRanks3);
        QCOMPARE(row.value("TeeRating1").toDouble(), 70.5);
        QCOMPARE(row.value("TeeColor1").toString(), QString("&h00FB0106"));
        QVERIFY(list()->isTicked(0));
        // Still only the refusal notice; the successful copy and its save ask nothing.
        QCOMPARE(prompts.seen().size(), 1);

        // A course not stored yet is not written.
        ed->clearCrsInfo();
        changed->clear();
        // Ticking tee 5 selects it in the cleared form, and action 0 then copies tee 1 into it.
        clickCell(4, teePosListBox::AvailCol);
        ed->duplBtn()->menu()->actions().at(0)->trigger();
        // false marks a course that is not stored, and the table still holds only the one course.
        QCOMPARE(changed->last().at(0).toBool(), false);
        QCOMPARE(courseCount(), 1);
    }

    void clearTee()
    {
        const qint64 id = storeSampleCourse();
        loadCourse(id);
        clickCell(2, teePosListBox::TeeCol);

        TestSupport::Prompts prompts;
        // The question's buttons are Clear and Cancel in that order, so button 1 answers Cancel.
        prompts.pushButton(1);   // Cancel
        ed->clearBtn()->click();
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().buttons, (QStringList{"Clear", "Cancel"}));
        QCOMPARE(prompts.seen().first().message,
                 QString("Are you sure you want to clear all of the pars and ranks for the selected tee?"));
        QCOMPARE(prompts.seen().first().explanation, QString("Totals will be erased only for the selected tee."));
        // Cancel leaves tee 3's pars as they were and raises no edit.
        QCOMPARE(ed->teePars(2).getAllValsAsStr(), kPars3);
        QCOMPARE(changed->count(), 0);

        prompts.pushButton(0);   // Clear
        ed->clearBtn()->click();
        // Clear zeroes every par and rank field and the out total. It also unticks the tee and
        // empties its rating and slope cells.
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(ed->parFld(i)->text(), QString("0"));
            QCOMPARE(ed->rankFld(i)->text(), QString("0"));
        }
        QCOMPARE(ed->outTotFld()->text(), QString("0"));
        QVERIFY(!list()->isTicked(2));
        QCOMPARE(list()->cellText(2, teePosListBox::RatingCol), QString());
        QCOMPARE(list()->cellText(2, teePosListBox::SlopeCol), QString());
        QCOMPARE(changed->count(), 1);
        QCOMPARE(changed->last().at(0).toBool(), true);
        // Written at once; the colour stays.
        const QSqlRecord row = courseRow(id);
        // A cleared tee is stored as empty text and zeros, like a tee never used, while tee 1 is
        // untouched.
        QCOMPARE(row.value("TeePars3").toString(), QString(""));
        QCOMPARE(row.value("TeeRanks3").toString(), QString(""));
        QCOMPARE(row.value("TeeRating3").toDouble(), 0.0);
        QCOMPARE(row.value("TeeSlope3").toInt(), 0);
        QCOMPARE(row.value("TeeColor3").toString(), QString("#1505ff"));
        QCOMPARE(row.value("TeePars1").toString(), kPars);
        QCOMPARE(prompts.messages().size(), 2);   // the two questions, no refusal
    }

    // Clear Tee on a course's only tee: the immediate save is refused, and the tee shows what is
    // stored again, so the screen and the database agree.
    void clearOnlyTeeIsRefusedAndShowsStoredTee()
    {
        const qint64 id = storeSampleCourse();
        QSqlQuery q(courses());
        // Empties tee 3 in the stored row, leaving tee 1 as the course's only ticked tee.
        q.prepare("UPDATE Courses SET TeePars3 = '', TeeRanks3 = '', TeeRating3 = 0, TeeSlope3 = 0 WHERE CourseID = ?");
        q.addBindValue(id);
        QVERIFY(q.exec());
        loadCourse(id);
        QVERIFY(list()->isTicked(0));
        QVERIFY(!list()->isTicked(2));
        clickCell(0, teePosListBox::TeeCol);

        TestSupport::Prompts prompts;
        prompts.pushButton(0);   // Clear
        // Clear is confirmed, but the save that follows fails the rule requiring at least one tee.
        // That failure is the second prompt.
        ed->clearBtn()->click();
        QCOMPARE(prompts.messages(),
                 (QStringList{"Are you sure you want to clear all of the pars and ranks for the selected tee?",
                              "You must provide correct data for at least 1 tee position"}));
        // Nothing was written ...
        const QSqlRecord row = courseRow(id);
        QCOMPARE(row.value("TeePars1").toString(), kPars);
        QCOMPARE(row.value("TeeRating1").toDouble(), 70.5);
        // ... and nothing is shown cleared.
        QVERIFY(list()->isTicked(0));
        QCOMPARE(list()->cellText(0, teePosListBox::RatingCol), QString("70.5"));
        QCOMPARE(list()->cellText(0, teePosListBox::SlopeCol), QString("121"));
        QCOMPARE(ed->teePars(0).getAllValsAsStr(), kPars);
        QCOMPARE(ed->teeRanks(0).getAllValsAsStr(), kRanks);
        QCOMPARE(ed->parFld(0)->text(), QString("4"));
        QCOMPARE(ed->rankFld(0)->text(), QString("7"));
        QCOMPARE(ed->outTotFld()->text(), QString("36"));
        // A later update writes the course as it is stored, not the refused clear.
        QVERIFY(ed->updateCourse());
        QCOMPARE(courseRow(id).value("TeePars1").toString(), kPars);
    }

    // A tee stored without rating or slope shows empty cells, not "0".
    void storedValuesShowAsStored()
    {
        const qint64 id = storeSampleCourse();
        QSqlQuery q(courses());
        // Tee 2 gets NULL for both rating and slope, and tee 4 gets text that is not a number as
        // its rating.
        q.prepare("UPDATE Courses SET TeeRating2 = NULL, TeeSlope2 = NULL, TeeRating4 = 'n/a' WHERE CourseID = ?");
        q.addBindValue(id);
        QVERIFY(q.exec());
        loadCourse(id);
        QCOMPARE(list()->cellText(1, teePosListBox::RatingCol), QString());
        QCOMPARE(list()->cellText(1, teePosListBox::SlopeCol), QString());
        // Non-numeric text is shown exactly as stored, not converted.
        QCOMPARE(list()->cellText(3, teePosListBox::RatingCol), QString("n/a"));
        QCOMPARE(list()->cellText(0, teePosListBox::RatingCol), QString("70.5"));
        QCOMPARE(list()->cellText(2, teePosListBox::SlopeCol), QString("130"));
    }

    // ---- the grid's keys -------------------------------------------------------------------------
    void parKeys()
    {
        // Ticks and selects tee 1, so its grid is shown.
        clickCell(0, teePosListBox::AvailCol);
        changed->clear();
        ed->parFld(0)->setFocus(Qt::TabFocusReason);
        // A single par digit is taken and the focus moves straight on to the next hole.
        QTest::keyClick(ed->parFld(0), '4');
        QCOMPARE(ed->parFld(0)->text(), QString("4"));
        QCOMPARE(QApplication::focusWidget(), ed->parFld(1));
        // The tee's data holds the digit as soon as it is typed.
        QCOMPARE(ed->teePars(0).getMyVal(0), QString("4"));
        QCOMPARE(changed->count(), 1);   // a par digit is an edit

        // "1" then "0" stays; "1" then "5" replaces and moves on.
        QTest::keyClick(ed->parFld(1), '1');
        QTest::keyClick(ed->parFld(1), '0');
        // After a "1", a following "0" makes "10" and keeps the focus. Any other digit replaces
        // the "1" and moves on, as "5" does below.
        QCOMPARE(ed->parFld(1)->text(), QString("10"));
        QCOMPARE(QApplication::focusWidget(), ed->parFld(1));
        QTest::keyClick(ed->parFld(1), Qt::Key_Tab);
        QTest::keyClick(ed->parFld(2), '1');
        QTest::keyClick(ed->parFld(2), '5');
        QCOMPARE(ed->parFld(2)->text(), QString("5"));
        QCOMPARE(QApplication::focusWidget(), ed->parFld(3));
        QTest::keyClick(ed->parFld(3), 'x');   // not a digit: nothing typed
        QCOMPARE(ed->parFld(3)->text().contains('x'), false);

        // Leaving par 5 does not touch the out total; leaving par 9 does. Hole 9 skips "out".
        ed->outTotFld()->setText("0");
        ed->parFld(4)->setFocus();
        ed->parFld(4)->setText("5");
        ed->parFld(5)->setFocus();
        QCOMPARE(ed->outTotFld()->text(), QString("0"));
        ed->parFld(8)->setFocus();
        QTest::keyClick(ed->parFld(8), '3');
        QCOMPARE(QApplication::focusWidget(), ed->parFld(9));
        // Typing hole 9's par moves the focus on and leaves the field, which is when the out total
        // is summed.
        QCOMPARE(ed->outTotFld()->text(), QString("27"));   // 4+10+5+0+5+0+0+0+3

        // Par 18 jumps to rank 1, shows the hint and totals the back nine.
        ed->parFld(17)->setFocus();
        // Only hole 18 has a back-nine par, so the in total is 5.
        QTest::keyClick(ed->parFld(17), '5');
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(0));
        QCOMPARE(ed->inTotFld()->text(), QString("5"));
        // The hint label appears once the focus jumps to the first rank, and hides when Tab moves
        // on.
        QVERIFY(ed->findChild<QLabel *>("advWarnLbl")->isVisible());
        QTest::keyClick(ed->rankFld(0), '1');
        QTest::keyClick(ed->rankFld(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(1));
        QVERIFY(!ed->findChild<QLabel *>("advWarnLbl")->isVisible());
        QCOMPARE(ed->teeRanks(0).getMyVal(0), QString("1"));
        // Return in a grid field is only an edit.
        returned->clear();
        QTest::keyClick(ed->rankFld(1), Qt::Key_Return);
        QCOMPARE(returned->count(), 0);
    }

    void totals_data()
    {
        // front holds the nine front-nine par texts. total is the out total expected once par 9 is
        // left.
        QTest::addColumn<QStringList>("front");
        QTest::addColumn<QString>("total");
        QTest::newRow("all empty") << QStringList(9, QString()) << "0";
        // Empty fields count as 0, giving 4 + 5 = 9.
        QTest::newRow("gaps") << QStringList{"4", "", "5", "", "", "", "", "", ""} << "9";
        // A two-digit par is summed whole: 10 + 8 × 4 = 42.
        QTest::newRow("two digits") << QStringList{"10", "4", "4", "4", "4", "4", "4", "4", "4"} << "42";
    }
    void totals()
    {
        QFETCH(QStringList, front);
        QFETCH(QString, total);
        clickCell(0, teePosListBox::AvailCol);
        for (int i = 0; i < 9; ++i) {
            ed->parFld(i)->setFocus();
            ed->parFld(i)->setText(front.at(i));
        }
        // Focusing hole 10 leaves hole 9, which updates the out total.
        ed->parFld(9)->setFocus();
        QCOMPARE(ed->outTotFld()->text(), total);
    }

    void rankRangeAndTabOrder()
    {
        clickCell(0, teePosListBox::AvailCol);
        ed->rankFld(4)->setFocus(Qt::TabFocusReason);
        // 19 lies outside 0 to 18, so leaving the field is refused.
        ed->rankFld(4)->setText("19");
        QTest::keyClick(ed->rankFld(4), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), ed->rankFld(4));   // refused: focus back
        QCOMPARE(ed->teeRanks(0).getMyVal(4), QString("19"));        // stays as typed

        // Two refused fields do not chase each other.
        ed->rankFld(5)->setText("25");
        // Moving the focus into a second out-of-range field sends it back to the first refused
        // field, rankFld(4).
        ed->rankFld(5)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), ed->rankFld(4));
        // Waits a little to show the two refused fields do not keep taking the focus from each
        // other.
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(4));

        // Empty and 0..18 are accepted.
        ed->rankFld(4)->setText("");
        // Once emptied, the field is accepted and Tab moves on to the next rank.
        QTest::keyClick(ed->rankFld(4), Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(5));

        // Rank 18 -> out total -> in total -> notes; a total takes a key as an edit and keeps its text.
        ed->rankFld(17)->setFocus(Qt::TabFocusReason);
        ed->rankFld(17)->setText("18");
        QTest::keyClick(ed->rankFld(17), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->outTotFld());
        const QString before = ed->outTotFld()->text();
        changed->clear();
        // A key in a total field counts as one edit but leaves the total's text unchanged.
        QTest::keyClick(ed->outTotFld(), '7');
        QCOMPARE(changed->count(), 1);
        QCOMPARE(ed->outTotFld()->text(), before);
        QTest::keyClick(ed->outTotFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->inTotFld());
        QTest::keyClick(ed->inTotFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->notesFld());

        // Phone -> par 1 while the grid is shown, -> notes while it is hidden.
        ed->phoneFld()->setFocus(Qt::TabFocusReason);
        // With tee 1 selected the grid is shown, so Tab from the phone field goes to hole 1's par.
        QTest::keyClick(ed->phoneFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->parFld(0));
        // With no selection the grid is hidden, and Tab from the phone field skips to the notes.
        list()->clearSelection();
        ed->phoneFld()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ed->phoneFld(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ed->notesFld());
    }

    // ---- address block ---------------------------------------------------------------------------
    void addressKeys()
    {
        // Text set by code is not reported; only the key presses below are counted.
        ed->crsData(2)->setText("Vext");
        ed->crsData(2)->setFocus(Qt::TabFocusReason);
        // Tab focus selects the whole text.
        QCOMPARE(ed->crsData(2)->selectedText(), QString("Vext"));
        QTest::keyClick(ed->crsData(2), Qt::Key_Left);   // types nothing, still reported
        QCOMPARE(changed->count(), 1);
        // Return counts as an edit and as a save request, and leaves the text as it was.
        QTest::keyClick(ed->crsData(2), Qt::Key_Return);
        QCOMPARE(changed->count(), 2);
        QCOMPARE(returned->count(), 1);
        QCOMPARE(ed->crsData(2)->text(), QString("Vext"));

        // Shortcuts are no Return (Ctrl+C types character 3); what they change is an edit.
        changed->clear();
        ed->crsData(2)->selectAll();
        // Ctrl+C is sent with its control character as text, as a real key press carries it. It
        // must count neither as Return nor as an edit.
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
        QApplication::sendEvent(ed->crsData(2), &copy);
        QCOMPARE(returned->count(), 1);
        QCOMPARE(changed->count(), 0);
        ed->crsData(2)->end(false);
        // Pastes the "Vext" copied above after the cursor at the end of the field.
        QTest::keyClick(ed->crsData(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ed->crsData(2)->text(), QString("VextVext"));
        QCOMPARE(changed->count(), 1);
        ed->crsData(3)->setFocus();
        ed->crsData(3)->paste();   // as the context menu does
        QCOMPARE(changed->count(), 2);

        // Return in the notes asks to save and adds no line break.
        ed->notesFld()->setFocus();
        QTest::keyClicks(ed->notesFld(), "ab");
        QTest::keyClick(ed->notesFld(), Qt::Key_Return);
        QCOMPARE(ed->notesFld()->toPlainText(), QString("ab"));
        // This Return in the notes is the second save request in this test.
        QCOMPARE(returned->count(), 2);

        // The phone field reports edits but never asks to save.
        changed->clear();
        returned->clear();
        ed->phoneFld()->setFocus();
        // A phone digit counts as one edit; Return in the phone field is never a save request.
        QTest::keyClick(ed->phoneFld(), '5');
        QCOMPARE(changed->count(), 1);
        QTest::keyClick(ed->phoneFld(), Qt::Key_Return);
        QCOMPARE(returned->count(), 0);

        // A rating chosen by the user is an edit; one set by a clear is not.
        changed->clear();
        ed->ratingPop()->setCurrentIndex(4);
        QCOMPARE(changed->count(), 1);
        // Clearing resets the rating without emitting dataChged, so the count stays at 1.
        ed->clearCrsInfo();
        QCOMPARE(changed->count(), 1);
        // hasData is false on a cleared form and true once the name holds any text, even a single
        // space.
        QVERIFY(!ed->hasData());
        ed->crsData(0)->setText(" ");
        QVERIFY(ed->hasData());
    }

    void webAddress_data()
    {
        // site is the web site text. opened is the URL webAddressFor returns, or empty when it
        // returns an invalid URL.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("opened");   // "" = refused
        QTest::newRow("no scheme") << "vexthills.example" << "http://vexthills.example";
        QTest::newRow("https kept") << "https://vext.example/x" << "https://vext.example/x";
        // QUrl lower-cases the scheme and the host, so capitals come back in lower case.
        QTest::newRow("capitals kept") << "HTTP://VEXT.EXAMPLE" << "http://vext.example";
        // A bare prefix or an empty field gives an invalid URL, so nothing opens.
        QTest::newRow("scheme only") << "http://" << "";
        QTest::newRow("empty") << "" << "";
        // Another scheme gets "http://" in front and so names a web host, never a local file.
        QTest::newRow("other scheme") << "file:///etc/passwd" << "http://file///etc/passwd";
        // A scheme that merely begins with "http" is refused.
        QTest::newRow("look-alike scheme") << "httpx://vext.example" << "";
        // The text has no scheme, so the prefix is added even though the host starts with "http".
        QTest::newRow("host beginning with http") << "httpvext.example/links" << "http://httpvext.example/links";
        QTest::newRow("script") << "javascript:alert(1)" << "";
    }
    void webAddress()
    {
        QFETCH(QString, site);
        QFETCH(QString, opened);
        // webAddressFor is static, so it is tested without a form.
        const QUrl url = CourseInfoCtr::webAddressFor(site);
        // An invalid URL compares as empty, matching the refused rows.
        QCOMPARE(url.isValid() ? url.toString() : QString(), opened);
    }

    void webButtonOpensThroughDesktopServices()
    {
        UrlCatcher catcher;
        // Routes http and https opens to the catcher, so a click never reaches a real browser.
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        ed->crsData(5)->setText("merrowind.example");
        ed->goToWebBtn()->click();
        // webAddressFor refuses this text, so the second click opens nothing.
        ed->crsData(5)->setText("httpfile:///etc/passwd");
        ed->goToWebBtn()->click();
        // The handlers are removed before the checks, so a failing check cannot leave them
        // registered.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl("http://merrowind.example")});
        // Opening the web site is not an edit.
        QCOMPARE(changed->count(), 0);
    }
};

TOLVANE_TEST_MAIN(TestCourseEditor)
#include "tst_courseeditor.moc"
