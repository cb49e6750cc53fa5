/*
 * Tests the player picker: each case seeds a fresh league, opens the picker through getAPlayer,
 * and works the open window from a queued dialog handler before checking the returned string. A
 * chosen golfer comes back as the displayed name, a caret, then the ID, and every way of leaving
 * without a choice gives an empty string.
 */
#include "golfers/playerslistscrn.h"
#include "testlib/leaguefixture.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QMouseEvent>

using namespace GolferFixture;

namespace {
// Runs getAPlayer on a new picker with `drive` working the open window.
QString pick(std::function<void(playersListScrn *)> drive)
{
    // The handler queued here receives the picker's window while getAPlayer is waiting on it, so
    // `drive` must end the window (pick a row, press a key, close it) for the call to return.
    TestSupport::Prompts prompts;
    prompts.pushDialog([drive](QDialog *d) {
        auto *w = qobject_cast<playersListScrn *>(d);
        // QVERIFY inside the lambda only returns from the lambda, so a failed cast skips `drive`
        // and the outer comparison then fails.
        QVERIFY(w);
        drive(w);
    });
    playersListScrn picker;
    return picker.getAPlayer();
}
} // namespace

class TestPlayersListScrn : public QObject
{
    Q_OBJECT
private slots:
    // Every case starts from an empty league so golfers from an earlier case never show up in the
    // list.
    void init() { QVERIFY(freshLeague()); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void choosesTheSelectedGolfer()
    {
        // Two golfers share a name with different IDs, and three have a blank first name, last
        // name or both; the name is always first and last joined by one space, even when a part is
        // empty.
        League()
            .golfer({.id = 12, .first = "Ann", .last = "Lee"})
            .golfer({.id = 3, .first = "Ann", .last = "Lee"})
            .golfer({.id = 5, .first = "", .last = "Solo"})
            .golfer({.id = 6, .first = "Mono", .last = ""})
            .golfer({.id = 7, .first = "", .last = ""});
        QCOMPARE(pick([](playersListScrn *w) {
                     QCOMPARE(w->windowTitle(), QString("Select A Player"));
                     QCOMPARE(w->size(), QSize(300, 734));
                     printingLB *list = w->theList();
                     QCOMPARE(list->headings(), QStringList({"Name", "ID"}));
                     QCOMPARE(list->rowCount(), 5);
                     // No row is selected when the window opens.
                     QCOMPARE(list->listIndex(), -1);
                     QStringList names, ids;
                     for (int r = 0; r < list->rowCount(); ++r) {
                         names << list->cell(r, 0);
                         ids << list->cell(r, 1);
                     }
                     QCOMPARE(names.count("Ann Lee"), 2);   // both namesakes are listed
                     QVERIFY(names.contains(" Solo"));
                     QVERIFY(names.contains("Mono "));
                     QVERIFY(names.contains(" "));
                     if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
                         w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/picker.png");
                     // The row is found by its ID because row order is not asserted; choosing ID
                     // 12 proves the answer carries that golfer's ID and not the namesake's 3.
                     list->setListIndex(ids.indexOf("12"));
                 }),
                 QString("Ann Lee^12"));
        // The leading space of a blank first name survives into the answer: " Solo^5".
        QCOMPARE(pick([](playersListScrn *w) {
                     for (int r = 0; r < w->theList()->rowCount(); ++r)
                         if (w->theList()->cell(r, 1) == "5")
                             w->theList()->setListIndex(r);
                 }),
                 QString(" Solo^5"));
    }

    void cancelled()
    {
        League().golfer({.id = 1, .first = "Ann", .last = "Lee"});
        // Cancel, also when the mouse is released outside the button.
        QCOMPARE(pick([](playersListScrn *w) {
                     newMRWBtn *b = w->newMRWBtn1();
                     QCOMPARE(b->myCaption, QString("Cancel"));
                     // Pressed inside the button and released at (-50, -50), outside it, still
                     // counts as Cancel.
                     QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
                     QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-50, -50));
                 }),
                 QString());
        // Return on the window and Enter on the list, with no row selected, both end the picker
        // with nothing.
        QCOMPARE(pick([](playersListScrn *w) { QTest::keyClick(w, Qt::Key_Return); }), QString());
        QCOMPARE(pick([](playersListScrn *w) { QTest::keyClick(w->theList(), Qt::Key_Enter); }), QString());
        // Escape leaves the window open with nothing chosen; closing it then gives nothing.
        QCOMPARE(pick([](playersListScrn *w) {
                     QTest::keyClick(w, Qt::Key_Escape);
                     QVERIFY(w->isVisible());
                     QVERIFY(w->plInfo.isEmpty());
                     w->close();
                 }),
                 QString());
    }

    void emptyOrNoLeague()
    {
        // A fresh league with no golfers shows an empty list.
        QCOMPARE(pick([](playersListScrn *w) {
                     QCOMPARE(w->theList()->rowCount(), 0);
                     w->close();
                 }),
                 QString());
        // With the database closed the picker still opens, just with no rows.
        DBCtrl::closeAll();
        QCOMPARE(pick([](playersListScrn *w) {
                     QCOMPARE(w->theList()->rowCount(), 0);
                     QTest::keyClick(w, Qt::Key_Return);
                 }),
                 QString());
    }

    void caretInANameNeverReachesTheAnswer()
    {
        // The caret that separates name and ID is turned into a space inside the name, so the
        // answer holds exactly one caret.
        League().golfer({.id = 9, .first = "A^B", .last = "Lee"});
        QCOMPARE(pick([](playersListScrn *w) { w->theList()->setListIndex(0); }), QString("A B Lee^9"));
    }
};

TOLVANE_TEST_MAIN(TestPlayersListScrn)
#include "tst_playerslistscrn.moc"
