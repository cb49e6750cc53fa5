// The main window's two pages behind one interface: each road that leaves, drops, saves or
// removes a record runs alike on the golfer page and on the course page.

#include "app/globals2.h"
#include "courses/courseinfoctr.h"
#include "golfers/persdatactr.h"
#include "mainwindow/hubpage.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

using TestSupport::Prompts;

namespace {

const QString kQuestion = QStringLiteral("Would you like to save the current data before continuing?");

// Two golfers and two courses, none used by an event.
void freshLeague()
{
    QVERIFY(TestSupport::freshDatabases(QStringLiteral("Hub_League")));
    TestSupport::execSql(DBCtrl::VextData(),
                         "INSERT INTO PersData (GolferID, FName, LName, Gender, HdcpIndex, TeePref1, TeePref2) "
                         "VALUES (1, 'Ann', 'Lee', 'F', '12.0', 0, 0), (2, 'Bob', 'Ng', 'M', '8.0', 0, 0)");
    const QString pars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
    const QString ranks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
    for (const auto &c : {QVariantList{1, "Pine Hills", pars, ranks}, QVariantList{2, "Oak Glen", pars, ranks}})
        TestSupport::execSql(DBCtrl::CourseData(),
                             "INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
                             "TeeSlope1, URating) VALUES (?, ?, '#FF0000', ?, ?, 70.5, 121, 5)",
                             c);
}

// The page's table, database, id column and name column.
struct PageTable {
    QSqlDatabase db;
    QString table, idColumn, nameColumn;
};

PageTable tableOf(int page)
{
    if (page == 0)
        return {DBCtrl::VextData(), "PersData", "GolferID", "FName"};
    return {DBCtrl::CourseData(), "Courses", "CourseID", "Name"};
}

// The stored name of record `id` of the page's table; "" when the row is gone.
QString storedName(int page, qint64 id)
{
    const PageTable t = tableOf(page);
    QSqlQuery q(t.db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.nameColumn, t.table, t.idColumn));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// The first text field of the page's editor: the golfer's first name, the course's name.
QLineEdit *nameField(mainScrn *w, int page)
{
    return page == 0 ? w->myPersDataCtr->dataFld(0) : w->myCrsInfoCtr->crsData(0);
}

void typeName(mainScrn *w, int page, const QString &text)
{
    QLineEdit *f = nameField(w, page);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

mainScrn *openOnPage(int page)
{
    return TestSupport::openMainWindow(page == 0 ? TestSupport::MainPage::Golfers : TestSupport::MainPage::Courses);
}

// A trigger that makes the database refuse every `action` (DELETE, UPDATE) on the page's table.
void refuse(int page, const QString &action, const QString &why)
{
    const PageTable t = tableOf(page);
    QVERIFY(QSqlQuery(t.db).exec(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                                     .arg(action, t.table, why)));
}

void pressMinus(mainScrn *w)
{
    TestSupport::press(w->currentPage()->plusMinus()->findChild<QWidget *>(QStringLiteral("minusCnv")));
}

} // namespace

class TestHubPages : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshLeague(); }
    void cleanup()
    {
        if (mainScrn *w = mainScrn::existing()) {
            w->dataDirty = false;
            delete w;
        }
        QTest::qWait(1);
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void pages()
    {
        mainScrn *w = openOnPage(0);
        QCOMPARE(w->page(0)->list(), w->golfersList);
        QCOMPARE(w->page(1)->list(), w->courseList);
        QCOMPARE(w->currentPage(), w->page(0));
        TestSupport::clickTab(w->TabPanel1, 1);
        QCOMPARE(w->currentPage(), w->page(1));
        QCOMPARE(w->currentPage()->editor(), static_cast<QWidget *>(w->myCrsInfoCtr));
    }

    // Leaving a page with unsaved edits and dropping them ("Don't Save."): the page's editor shows
    // the stored record again (or is empty for a record never stored), nothing is written, and
    // coming back asks nothing.
    void droppedEditsOnPageChange_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");   // -1: a new record typed into the empty editor
        QTest::newRow("stored golfer") << 0 << 1;
        QTest::newRow("new golfer") << 0 << -1;
        QTest::newRow("stored course") << 1 << 1;
        QTest::newRow("new course") << 1 << -1;
    }
    void droppedEditsOnPageChange()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        const QString before = row < 0 ? QString() : p->list()->cell(row, 0);
        if (row >= 0)
            TestSupport::clickRow(p->list(), row);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());

        prompts.pushButton(2);   // Don't Save.
        TestSupport::clickTab(w->TabPanel1, 1 - page);
        QCOMPARE(prompts.messages(), QStringList{kQuestion});
        QCOMPARE(w->TabPanel1->currentIndex(), 1 - page);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), before);
        QCOMPARE(p->editorID(), row < 0 ? QString() : QString::number(row + 1));
        QCOMPARE(p->list()->rowCount(), 2);
        QCOMPARE(storedName(page, 1), page == 0 ? QStringLiteral("Ann") : QStringLiteral("Pine Hills"));
        QCOMPARE(storedName(page, 2), page == 0 ? QStringLiteral("Bob") : QStringLiteral("Oak Glen"));

        TestSupport::clickTab(w->TabPanel1, page);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(w->TabPanel1->currentIndex(), page);
    }

    // Removing the record whose edits are unsaved: the row goes from the database and the list,
    // and the edits go with it (no question on leaving, no Save of a row that is gone).
    void removeEditedRecord_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("golfers") << 0;
        QTest::newRow("courses") << 1;
    }
    void removeEditedRecord()
    {
        QFETCH(int, page);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        TestSupport::clickRow(p->list(), 0);
        typeName(w, page, QStringLiteral("Changed"));
        prompts.pushButton(0);   // Remove
        pressMinus(w);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("Are you sure you wish to remove ")));
        QCOMPARE(storedName(page, 1), QString());
        QCOMPARE(p->list()->rowCount(), 1);
        QVERIFY(!w->dataDirty && !w->saveBtn->isVisible());
        TestSupport::clickTab(w->TabPanel1, 1 - page);
        QCOMPARE(prompts.seen().size(), 1);   // no save question
        QCOMPARE(w->TabPanel1->currentIndex(), 1 - page);
    }

    // A removal the database refuses is told twice (the database's error, then what failed), and
    // the row, the record and the edits all stay.
    void refusedRemoval_data() { removeEditedRecord_data(); }
    void refusedRemoval()
    {
        QFETCH(int, page);
        refuse(page, QStringLiteral("DELETE"), QStringLiteral("kept"));
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        HubPage *p = w->currentPage();
        TestSupport::clickRow(p->list(), 1);
        typeName(w, page, QStringLiteral("Changed"));
        prompts.pushButton(0);   // Remove
        pressMinus(w);
        const QStringList told = prompts.messages();
        QCOMPARE(told.size(), 3);
        QVERIFY(told.at(1).startsWith(QStringLiteral("Database Error: ")) && told.at(1).contains("kept"));
        QCOMPARE(told.at(2), page == 0 ? QStringLiteral("There was a database error when removing the player.")
                                       : QStringLiteral("There was a database error when removing the course."));
        QCOMPARE(prompts.seen().at(2).explanation, QStringLiteral("Please contact Merrowind"));
        QCOMPARE(p->list()->rowCount(), 2);
        QVERIFY(!storedName(page, 2).isEmpty());
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), QStringLiteral("Changed"));
    }

    // Saving a record that was removed behind the window's back: "Unable to update record", once;
    // the entries and the flag stay, and no new row appears in its place.
    void saveOfAGoneRecord_data() { removeEditedRecord_data(); }
    void saveOfAGoneRecord()
    {
        QFETCH(int, page);
        const PageTable t = tableOf(page);
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        TestSupport::clickRow(w->currentPage()->list(), 0);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(QSqlQuery(t.db).exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 1").arg(t.table, t.idColumn)));
        QVERIFY(!w->SaveData());
        QCOMPARE(prompts.messages(), QStringList{"Unable to update record"});
        QVERIFY(w->dataDirty && w->saveBtn->isVisible());
        QCOMPARE(nameField(w, page)->text(), QStringLiteral("Changed"));
        QSqlQuery count(t.db);
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)) && count.next());
        QCOMPARE(count.value(0).toInt(), 1);
    }

    // A failed write through a page is the database's error, told once in the plain box.
    void failedWriteIsToldOnce_data() { removeEditedRecord_data(); }
    void failedWriteIsToldOnce()
    {
        QFETCH(int, page);
        refuse(page, QStringLiteral("UPDATE"), QStringLiteral("disk says no"));
        Prompts prompts;
        mainScrn *w = openOnPage(page);
        TestSupport::clickRow(w->currentPage()->list(), 1);
        typeName(w, page, QStringLiteral("Changed"));
        QVERIFY(!w->SaveData());
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("Database Error: ")));
        QVERIFY(prompts.messages().at(0).contains(QStringLiteral("disk says no")));
        QVERIFY(w->dataDirty);
        QCOMPARE(storedName(page, 2), page == 0 ? QStringLiteral("Bob") : QStringLiteral("Oak Glen"));
    }
};

TOLVANE_TEST_MAIN(TestHubPages)
#include "tst_hubpages.moc"
