// The score card window on a real league file: opened through its entry point, typed into with
// the keyboard, saved, reopened, changed and saved again; the keys and clicks it refuses; its
// close question; and a save that cannot be written.

#include "cardfixture.h"
#include "testlib/testenv.h"
#include "ui/mrwcheckbox.h"

#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

using namespace CardFixture;

namespace {

// Four players as golfer ID and tee joined by a caret. The players box shows the tee in column 1
// and the matching entry of kFourHdcps in column 2, so 102^2 shows tee 2 and 104^3 shows handicap
// 25.
const QString kFour = QStringLiteral("101^1,102^2,103^1,104^3");
// Course handicaps in the order of kFour: 101 gets 18, 102 gets 7, 103 gets 0 and 104 gets 25.
// Every "net" below is the gross total minus the row's entry here.
const QList<int> kFourHdcps{18, 7, 0, 25};

// Opens the card through SetValues; `drive` works the open window.
void openCard(TestSupport::Prompts &prompts, const QString &players, const QList<int> &hdcps, qint64 evID,
              std::function<void(scoreCard *)> drive, bool resultsFinal = false, bool is9 = false, int group = 2)
{
    // The drive is queued before SetValues runs, so it is already waiting when the window comes
    // up. The checks that follow each openCard call read what the closed window left in the league
    // file.
    prompts.pushDialog([drive](QDialog *d) {
        // Every card-specific call in the drives needs the scoreCard type, so a dialog of any
        // other type fails here.
        auto *card = qobject_cast<scoreCard *>(d);
        // A failing QVERIFY returns from this lambda only, which keeps drive from ever being
        // called with a null card. Qt Test still marks the test function failed.
        QVERIFY(card);
        QVERIFY(card->isVisible());
        drive(card);
    });
    // The group defaults to 2, which the first test reads back as the stored groupID. Callers pass
    // an empty hdcps list when only the tees matter.
    scoreCard::SetValues(players, hdcps, kDate, evID, group, resultsFinal, is9, Globals2::gCurCourse);
}

// The texts of the notices and message boxes shown, in order.
QStringList notices(const TestSupport::Prompts &prompts)
{
    // Questions and dialogs are filtered out, so a close question never appears in this list. Only
    // the texts shown to the reader as notices or messages are compared, in the order they came
    // up.
    QStringList out;
    for (const auto &s : prompts.seen())
        if (s.kind == Modal::Kind::Notice || s.kind == Modal::Kind::Message)
            out << s.message;
    return out;
}

// Both ends are included. Columns 19 to 21 give "in", "tot" and "net", and 19 to 22 adds the money
// column.
QStringList cells(scoreCard *card, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << card->mScoreBox()->cell(row, c);
    return out;
}

// Only the 18 hole values come back, without "out" at column 9 or the sums and money after column
// 18. A joined result can therefore be compared with a score string such as kBogeys.
QStringList holes(scoreCard *card, int row)
{
    return RoundCalc::holeCells(card->mScoreBox()->rowCells(row));
}

// One over par on each hole of the par row kPar72: out 45, in 45, tot 90. With 18 strokes, one per
// hole, the net comes to exactly kPar72.
const QString kBogeys = QStringLiteral("5,5,4,6,5,5,4,5,6,5,5,4,6,5,5,4,5,6");
// kPar72 except for a 10 on hole 5, a par 4: out 36 - 4 + 10 = 42, in 36, tot 78.
const QString kWithTen = QStringLiteral("4,4,3,5,10,4,3,4,5,4,4,3,5,4,4,3,4,5");
// Two over par on every hole: out 54, in 54, tot 108. With handicap 25 the net is 83.
const QString kDoubles = QStringLiteral("6,6,5,7,6,6,5,6,7,6,6,5,7,6,6,5,6,7");

} // namespace

// Each test opens a real score card on a league built fresh by init. It checks both the window's
// behaviour and the PersScores rows the window writes.
class TestScoreCard : public QObject
{
    Q_OBJECT
private:
    // The event of the league made for the current test. rounds and roundOf read the stored rounds
    // by this ID.
    qint64 evID = 0;

private slots:
    // Qt Test calls init before every test function, so each test starts from a new league and
    // counts such as rounds(evID).size() start at zero.
    void init()
    {
        evID = makeLeague();
        // A stored event is required: with ID 0, SetValues refuses to open the card, as
        // refusedOpenings shows.
        QVERIFY(evID > 0);
    }

    // The organiser's road: type four cards, save, reopen, change one score, save again.
    void typeSaveReopenChangeSave()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, kFour, kFourHdcps, evID, [](scoreCard *card) {
            QCOMPARE(card->mPlayersBox()->rowCount(), 4);
            // A name shows as initial, period, two spaces and surname. The same form appears in
            // the notice about D.  Dunn in rowsWithoutHoleOne.
            QCOMPARE(card->mPlayersBox()->cell(0, 0), QStringLiteral("A.  Archer"));
            QCOMPARE(card->mPlayersBox()->cell(1, 1), QStringLiteral("2"));
            QCOMPARE(card->mPlayersBox()->cell(3, 2), QStringLiteral("25"));
            QCOMPARE(card->crsNameFld()->text(), QStringLiteral("Harbour Links"));
            QCOMPARE(card->dateFld()->text(), kDate);
            // The long date shows whole, within the card.
            QVERIFY(card->dateFld()->width() >= card->dateFld()->sizeHint().width());
            QVERIFY(card->rect().contains(card->dateFld()->geometry()));
            // Loading the card is not a change, so a cancel at this point would ask nothing.
            QVERIFY(!card->dataDirty);

            // Clicking hole 1 of the first player opens its editor. From then on, typing runs from
            // cell to cell with no further clicks.
            clickCell(card, 0, 0);
            QVERIFY(card->mScoreBox()->openEditor());
            // Hole 18 of each player leads to hole 1 of the next: all four rows in one run.
            QVERIFY(typeHoles(card, kBogeys));
            // After 18 scores for row 0, the editor sits on row 1, hole 1, at column 0.
            QCOMPARE(card->mScoreBox()->editRow(), 1);
            QCOMPARE(card->mScoreBox()->editColumn(), 0);
            QVERIFY(typeHoles(card, kWithTen));
            QVERIFY(typeHoles(card, kPar72));
            QVERIFY(typeHoles(card, kDoubles));
            // The last player's hole 18 leads back to the first player's hole 1.
            QCOMPARE(card->mScoreBox()->editRow(), 0);
            QCOMPARE(card->mScoreBox()->editColumn(), 0);
            // Typed scores mark the card as changed, unlike the loading checked above.
            QVERIFY(card->dataDirty);

            // Row 0, handicap 18: in 45, tot 90, net 90 - 18 = 72. "out" sits at column 9, between
            // hole 9 at column 8 and hole 10 at column 10.
            QCOMPARE(cells(card, 0, 19, 21), (QStringList{"45", "90", "72"}));
            QCOMPARE(card->mScoreBox()->cell(0, 9), QStringLiteral("45"));
            // Row 1, handicap 7: out 42 because of the 10, in 36, tot 78, net 78 - 7 = 71.
            QCOMPARE(cells(card, 1, 19, 21), (QStringList{"36", "78", "71"}));
            QCOMPARE(card->mScoreBox()->cell(1, 9), QStringLiteral("42"));
            // Row 2 is a par round with handicap 0, giving 36, 72 and 72. Row 3, handicap 25,
            // gives 54, 108 and 108 - 25 = 83.
            QCOMPARE(cells(card, 2, 19, 21), (QStringList{"36", "72", "72"}));
            QCOMPARE(cells(card, 3, 19, 21), (QStringList{"54", "108", "83"}));

            // kMoneyCol is the "$$" column, column 22, which the tab tests write as "0:22".
            clickCell(card, 0, RoundCalc::kMoneyCol);
            // The cell keeps the text as typed, with its trailing zero. The stored value is the
            // number 12.5, and a reopened card shows "12.5".
            QVERIFY(typeKeys(card, QStringLiteral("12.50")));
            QCOMPARE(card->mScoreBox()->cell(0, RoundCalc::kMoneyCol), QStringLiteral("12.50"));
            QCOMPARE(card->mScoreBox()->editColumn(), RoundCalc::kMoneyCol);   // money stays in its cell
            // Done saves and closes without any notice, because every row holding scores is valid.
            pressDone(card);
            QVERIFY(!card->isVisible());
        });
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(notices(prompts).isEmpty());

        // There is one row per player with scores, in card order; the reopened card's roundIDs are
        // compared with them by index.
        QList<RoundRecord> stored = rounds(evID);
        QCOMPARE(stored.size(), 4);
        const RoundRecord a = *roundOf(evID, 101);
        QCOMPARE(a.courseID, kCourseID);
        QCOMPARE(a.eventID, evID);
        QCOMPARE(a.groupID, 2);
        QCOMPARE(a.dateOfRound, kDate);
        QCOMPARE(a.grossScores, kBogeys);
        // Handicap 18 gives one stroke per hole, which takes each bogey back to par.
        QCOMPARE(a.netScores, kPar72);
        // Counts and stroke sums by par 3, par 4 and par 5, each written "holes/strokes,". Four
        // par 3s at 4 make 4/16, ten par 4s at 5 make 10/50 and four par 5s at 6 make 4/24.
        QCOMPARE(a.scoresByPar, QStringLiteral("4/16,10/50,4/24,"));
        // Seven counts of holes by strokes against par: index 2 counts pars and index 3 bogeys.
        // Eighteen bogeys therefore give 18 at index 3.
        QCOMPARE(a.scoreDist, QStringLiteral("0,0,0,18,0,0,0"));
        // The tee 1 differential is (90 - 71.5) x 113 / 130 = 16.08, written with one decimal as
        // "16.1". The nine-hole test uses the same tee 1 figures.
        QCOMPARE(a.weeklyHdcps, QStringLiteral("16.1"));
        // The other golfers of the group in card order, leaving out the row's own golfer.
        QCOMPARE(a.partners, QStringLiteral("102,103,104"));
        QCOMPARE(a.weeklyWinnings, 12.5);

        // Tee 2, course handicap 7: strokes on ranks 1-7 (holes 10, 1, 11, 2, 12, 3, 13); the 10 on
        // a par 4 is capped at 6 (par + 2 of the card's par row) for the differential.
        const RoundRecord b = *roundOf(evID, 102);
        QCOMPARE(b.grossScores, kWithTen);
        // Handicap 7 takes one stroke off holes 1, 2, 3, 10, 11, 12 and 13. The 10 on hole 5 stays
        // a 10 in the net.
        QCOMPARE(b.netScores, QStringLiteral("3,3,2,5,10,4,3,4,5,3,3,2,4,4,4,3,4,5"));
        // The par 4 sum of 46 is nine par 4s scored 4, making 36, plus the 10. These sums use the
        // gross as typed.
        QCOMPARE(b.scoresByPar, QStringLiteral("4/12,10/46,4/20,"));
        // Seventeen pars land at index 2, and the 10, six over par, lands in the last count.
        QCOMPARE(b.scoreDist, QStringLiteral("0,0,17,0,0,0,1"));
        // The differential is worked from the adjusted gross 78 - 10 + 6 = 74 on tee 2. Two digits
        // stand before the point, so a value under ten gets a leading zero.
        QCOMPARE(b.weeklyHdcps, QStringLiteral("04.7"));
        QCOMPARE(b.partners, QStringLiteral("101,103,104"));
        QCOMPARE(b.weeklyWinnings, 0.0);

        const RoundRecord c = *roundOf(evID, 103);
        QCOMPARE(c.netScores, kPar72);
        // Gross 72 on tee 1 gives (72 - 71.5) x 113 / 130 = 0.43, written "00.4".
        QCOMPARE(c.weeklyHdcps, QStringLiteral("00.4"));
        const RoundRecord d = *roundOf(evID, 104);
        // Double bogeys: par 3s at 5 make 4/20, par 4s at 6 make 10/60 and par 5s at 7 make 4/28.
        // All eighteen holes land at index 4, two over par.
        QCOMPARE(d.scoresByPar, QStringLiteral("4/20,10/60,4/28,"));
        QCOMPARE(d.scoreDist, QStringLiteral("0,0,0,0,18,0,0"));
        QCOMPARE(d.weeklyHdcps, QStringLiteral("34.2"));
        QCOMPARE(d.partners, QStringLiteral("101,102,103"));

        // Reopened: the values come back; then one score changes and the same rows are rewritten.
        openCard(prompts, kFour, kFourHdcps, evID, [&](scoreCard *card) {
            // The stored gross comes back hole by hole. The money comes back as "12.5", the stored
            // number, rather than the typed "12.50".
            QCOMPARE(holes(card, 0).join(u','), kBogeys);
            QCOMPARE(cells(card, 0, 19, 22), (QStringList{"45", "90", "72", "12.5"}));
            QCOMPARE(cells(card, 1, 19, 22), (QStringList{"36", "78", "71", "0"}));
            // roundIDs holds the DataID of each row's stored round by card row. That is what lets
            // the second save update these rows instead of inserting new ones.
            for (int j = 0; j < 4; ++j)
                QCOMPARE(card->roundIDs.at(j), stored.at(j).dataID);
            // A card filled from stored rounds starts unchanged.
            QVERIFY(!card->dataDirty);

            // Hole 4 of player 102 is a par 5 scored 5. A single digit other than 1 is taken at
            // once.
            clickCell(card, 1, 3);
            QVERIFY(typeKeys(card, QStringLiteral("6")));
            // Out goes from 42 to 43 and tot from 78 to 79, and the editor moves on to hole 5 at
            // column 4.
            QCOMPARE(card->mScoreBox()->cell(1, 9), QStringLiteral("43"));
            QCOMPARE(card->mScoreBox()->cell(1, 20), QStringLiteral("79"));
            QCOMPARE(card->mScoreBox()->editColumn(), 4);
            pressDone(card);
        });
        const QList<RoundRecord> again = rounds(evID);
        QCOMPARE(again.size(), 4);
        // The DataIDs match the first save, so the rows were updated and none were inserted.
        for (int j = 0; j < 4; ++j)
            QCOMPARE(again.at(j).dataID, stored.at(j).dataID);
        QCOMPARE(roundOf(evID, 102)->grossScores, QStringLiteral("4,4,3,6,10,4,3,4,5,4,4,3,5,4,4,3,4,5"));
        // The par 5 sum goes from 20 to 21 now that hole 4 is a 6.
        QCOMPARE(roundOf(evID, 102)->scoresByPar, QStringLiteral("4/12,10/46,4/21,"));
        // Row 101 was written again with the same values, so its whole record reads back
        // unchanged.
        QCOMPARE(*roundOf(evID, 101), a);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Saving the same open card twice updates its rows and inserts none.
    void secondSaveOfTheOpenCardUpdates()
    {
        TestSupport::Prompts prompts;
        // With two players, rows 2 and 3 stay empty and their roundIDs stay 0.
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            QVERIFY(typeHoles(card, kBogeys));
            // saveData stores the rows without closing the card and returns true once they are
            // written.
            QVERIFY(card->saveData());
            const QList<qint64> ids = card->roundIDs;
            // roundIDs has a slot for each of the four rows whether or not the row is stored.
            QVERIFY(ids.at(0) > 0 && ids.at(1) > 0);
            QCOMPARE(ids.at(2), 0);
            // Column 17 is hole 17, since holes 10 to 18 sit at columns 10 to 18.
            clickCell(card, 0, 17);
            QVERIFY(typeKeys(card, QStringLiteral("7")));
            QVERIFY(card->saveData());
            // The second save kept every ID, so it wrote to the same rows.
            QCOMPARE(card->roundIDs, ids);
            pressCancel(card);   // saved: no question
        });
        QCOMPARE(rounds(evID).size(), 2);
        // Only hole 17 differs from kPar72.
        QCOMPARE(roundOf(evID, 101)->grossScores, QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,7,5"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The card takes typing at once: the first player's hole 1 is open with the keyboard focus,
    // and the first digit typed where the focus is lands there. A final card opens it too but
    // refuses the digit.
    void typingStartsAtHoleOne_data()
    {
        QTest::addColumn<bool>("final");
        QTest::newRow("open results") << false;
        QTest::newRow("final results") << true;
    }
    void typingStartsAtHoleOne()
    {
        QFETCH(bool, final);
        TestSupport::Prompts prompts;
        openCard(
            prompts, kFour, kFourHdcps, evID,
            [final](scoreCard *card) {
                ScoreGrid *grid = card->mScoreBox();
                // QTRY waits until a widget holds the focus, which happens once the window has
                // finished opening.
                QTRY_VERIFY(QApplication::focusWidget());
                QCOMPARE(QApplication::focusWidget(), grid->openEditor());
                QCOMPARE(grid->editRow(), 0);
                QCOMPARE(grid->editColumn(), 0);
                // The key goes to whatever widget holds the focus, not to a cell chosen here, so
                // this proves the open editor has the keyboard.
                QTest::keyClick(QApplication::focusWidget(), '6');
                QCOMPARE(grid->cell(0, 0), final ? QString() : QStringLiteral("6"));
                // On an open card a 6 is a complete score and the editor moves to hole 2. A final
                // card keeps the editor on hole 1 and takes nothing.
                QCOMPARE(grid->editColumn(), final ? 0 : 1);   // a 6 moves on to hole 2
                // The flag is cleared so that Cancel closes without asking the close question.
                card->dataDirty = false;
                pressCancel(card);
            },
            final);
        // Nothing is stored in either case, because the cancel came after the flag was cleared.
        QVERIFY(rounds(evID).isEmpty());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Tab runs through the card from hole 1 to Done, each stop an open cell that takes typing
    // (every hole and the money of each player, in order), and after the last one on to the
    // card's other controls: the keyboard is not held in the grid.
    void tabLeavesTheGrid()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^2"), {10, 12}, evID, [](scoreCard *card) {
            ScoreGrid *grid = card->mScoreBox();
            QTRY_COMPARE(QApplication::focusWidget(), grid->openEditor());
            QList<int> visited;   // row * 100 + column of each open cell, in order
            QWidget *outside = nullptr;
            // The cap of 200 steps ends the loop if Tab never leaves the grid. The test then fails
            // at the QVERIFY2 below instead of hanging.
            for (int i = 0; i < 200 && !outside; ++i) {
                QWidget *f = QApplication::focusWidget();
                QVERIFY(f);
                // Any focus widget outside the grid ends the walk. Inside the grid, the focus must
                // be the open editor of a cell the card does not refuse.
                if (f != grid && !grid->isAncestorOf(f)) {
                    outside = f;
                } else {
                    QCOMPARE(f, grid->openEditor());
                    QVERIFY(!card->prohibitClickCell(grid->editRow(), grid->editColumn()));
                    visited << grid->editRow() * 100 + grid->editColumn();
                }
                // processEvents lets the focus change settle before the next pass reads it.
                QTest::keyClick(f, Qt::Key_Tab);
                QCoreApplication::processEvents();
            }
            QVERIFY2(outside, "Tab stays in the grid");
            // The first stop outside the grid is Done, the OK button of the button control.
            QCOMPARE(outside, card->OK_CancelCtr1()->myOKBtn());
            // Each of the two players gives 19 stops. Rows 2 and 3 have no player and are skipped.
            QCOMPARE(visited.size(), 2 * 19);   // 18 holes and the money, two players
            // Because each stop is coded as row times 100 plus column, ascending order means left
            // to right and row by row. The set being as large as the list means no cell was
            // visited twice.
            QVERIFY(std::is_sorted(visited.cbegin(), visited.cend()));
            QCOMPARE(QSet<int>(visited.cbegin(), visited.cend()).size(), visited.size());
            card->dataDirty = false;
            pressCancel(card);
        });
    }

    // Tab (and Shift+Tab) from a cell goes to the next (the previous) cell that takes typing,
    // skipping the sums and a nine-hole card's unplayed back nine; a digit typed then lands there.
    // Past the last cell Tab goes to Done; Shift+Tab from Done comes back to the last cell.
    void tabGoesToTheNextCellThatTakesTyping_data()
    {
        QTest::addColumn<bool>("is9");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("from");   // "row:column", or a button
        QTest::addColumn<bool>("back");      // Shift+Tab
        QTest::addColumn<QString>("to");
        QTest::newRow("18: hole 8 to hole 9") << false << 2 << "0:7" << false << "0:8";
        QTest::newRow("18: hole 9 to hole 10") << false << 2 << "0:8" << false << "0:10";
        QTest::newRow("18: hole 18 to the money") << false << 2 << "0:18" << false << "0:22";
        QTest::newRow("18: money to the next player's hole 1") << false << 2 << "0:22" << false << "1:0";
        QTest::newRow("18: the last money to Done") << false << 2 << "1:22" << false << "Done";
        QTest::newRow("18: a lone player's money to Done") << false << 1 << "0:22" << false << "Done";
        QTest::newRow("18: back from hole 10 to hole 9") << false << 2 << "0:10" << true << "0:8";
        QTest::newRow("18: back from the money to hole 18") << false << 2 << "1:22" << true << "1:18";
        QTest::newRow("18: back from hole 1 to the player before's money") << false << 3 << "2:0" << true << "1:22";
        QTest::newRow("18: back from Done to the last money") << false << 3 << "Done" << true << "2:22";
        QTest::newRow("9: hole 9 to the money") << true << 2 << "0:8" << false << "0:22";
        QTest::newRow("9: money to the next player's hole 1") << true << 2 << "0:22" << false << "1:0";
        QTest::newRow("9: the last money to Done") << true << 2 << "1:22" << false << "Done";
        QTest::newRow("9: back from the money to hole 9") << true << 2 << "1:22" << true << "1:8";
        QTest::newRow("9: back from hole 1 to the player before's money") << true << 2 << "1:0" << true << "0:22";
    }
    void tabGoesToTheNextCellThatTakesTyping()
    {
        QFETCH(bool, is9);
        QFETCH(int, players);
        QFETCH(QString, from);
        QFETCH(bool, back);
        QFETCH(QString, to);
        // Builds a group from the first `players` golfers, all on tee 1, each with handicap 10.
        const QString group = QStringList{"101^1", "102^1", "103^1"}.mid(0, players).join(u',');
        TestSupport::Prompts prompts;
        openCard(
            prompts, group, QList<int>(players, 10), evID,
            [&](scoreCard *card) {
                ScoreGrid *grid = card->mScoreBox();
                QTRY_COMPARE(QApplication::focusWidget(), grid->openEditor());
                newMRWBtn *done = card->OK_CancelCtr1()->myOKBtn();
                // Done gets the focus with a Tab reason, so the Shift+Tab that follows starts from
                // there.
                if (from == u"Done") {
                    done->setFocus(Qt::TabFocusReason);
                    QCOMPARE(QApplication::focusWidget(), done);
                } else {
                    // editCell opens the named "row:column" cell directly, without a mouse click.
                    grid->editCell(from.section(u':', 0, 0).toInt(), from.section(u':', 1).toInt());
                    QCOMPARE(QApplication::focusWidget(), grid->openEditor());
                }
                // Shift+Tab is sent as Key_Backtab with the Shift modifier, which is how Qt
                // delivers it.
                QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
                QCoreApplication::processEvents();
                if (to == u"Done") {
                    QCOMPARE(QApplication::focusWidget(), done);
                    // Moving on to Done closes the editor.
                    QVERIFY(!grid->openEditor());
                } else {
                    const int row = to.section(u':', 0, 0).toInt(), col = to.section(u':', 1).toInt();
                    QVERIFY(grid->openEditor());
                    QCOMPARE(QApplication::focusWidget(), grid->openEditor());
                    QCOMPARE(QStringLiteral("%1:%2").arg(grid->editRow()).arg(grid->editColumn()), to);
                    // A 7 is a complete score, so the editor may move on. The check therefore
                    // reads the target cell by row and column rather than through the editor.
                    QTest::keyClick(grid->openEditor(), '7');
                    QCOMPARE(grid->cell(row, col), QStringLiteral("7"));
                }
                card->dataDirty = false;
                pressCancel(card);
            },
            false, is9);
        QVERIFY(rounds(evID).isEmpty());
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A card of final results is read, not typed into: Tab and Shift+Tab move through its cells
    // and on to Done, digits are refused, and Escape in a cell leaves it at once, with nothing
    // asked or stored.
    void aFinalCardIsReadByKeyboard()
    {
        TestSupport::Prompts prompts;
        openCard(
            prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID,
            [](scoreCard *card) {
                ScoreGrid *grid = card->mScoreBox();
                QTRY_COMPARE(QApplication::focusWidget(), grid->openEditor());
                // On a final card the editor still opens, but it is read-only, and the not-counted
                // tick cannot be changed.
                QVERIFY(grid->openEditor()->isReadOnly());
                QVERIFY(!card->noCtScoresBox()->isEnabled());
                QTest::keyClick(grid->openEditor(), Qt::Key_Tab);
                QCOMPARE(grid->editColumn(), 1);
                QTest::keyClick(grid->openEditor(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(grid->editColumn(), 0);
                // The digit is dropped and the editor stays on hole 1.
                QTest::keyClick(grid->openEditor(), '5');
                QCOMPARE(grid->cell(0, 0), QString());
                QCOMPARE(grid->editColumn(), 0);
                // This is the last cell of the card that takes typing: the second player's money.
                grid->editCell(1, RoundCalc::kMoneyCol);
                QTest::keyClick(grid->openEditor(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), card->OK_CancelCtr1()->myOKBtn());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QVERIFY(grid->openEditor());
                QCOMPARE(grid->editRow(), 1);
                QCOMPARE(grid->editColumn(), RoundCalc::kMoneyCol);
                // In an open card, Escape inside a cell is refused (see keysTheCellTakes). Here it
                // closes the window without a question.
                QTest::keyClick(grid->openEditor(), Qt::Key_Escape);
                QVERIFY(!card->isVisible());
            },
            true);
        QVERIFY(rounds(evID).isEmpty());
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(notices(prompts).isEmpty());
    }

    void keysTheCellTakes()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [](scoreCard *card) {
            ScoreGrid *grid = card->mScoreBox();
            // Opens hole 3 of the first player.
            clickCell(card, 0, 2);
            // Letters, signs, Return, Escape, arrows and Delete are refused.
            QVERIFY(typeKeys(card, QStringLiteral("a-$+ ")));
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up, Qt::Key_Delete})
                QVERIFY(pressKey(card, k));
            // Pasting with Ctrl+V is refused as well. The editor is still empty and still on hole
            // 3, and the window stays open.
            QVERIFY(pressKey(card, Qt::Key_V, Qt::ControlModifier));
            QCOMPARE(grid->openEditor()->text(), QString());
            QCOMPARE(grid->editColumn(), 2);
            QVERIFY(card->isVisible());
            // A decimal point has no place in a hole score.
            QVERIFY(typeKeys(card, QStringLiteral(".")));
            QCOMPARE(grid->cell(0, 2), QString());
            // No key was accepted, so nothing has changed yet.
            QVERIFY(!card->dataDirty);

            // "1" waits for a second digit; "12" moves on to hole 4.
            QVERIFY(typeKeys(card, QStringLiteral("1")));
            QCOMPARE(grid->editColumn(), 2);
            QVERIFY(card->dataDirty);
            QVERIFY(typeKeys(card, QStringLiteral("2")));
            QCOMPARE(grid->cell(0, 2), QStringLiteral("12"));
            QCOMPARE(grid->editColumn(), 3);

            // Backspace on a selected "5" empties it and moves on.
            grid->setCell(0, 4, QStringLiteral("5"));
            clickCell(card, 0, 4);
            QVERIFY(grid->openEditor()->hasSelectedText());
            QVERIFY(pressKey(card, Qt::Key_Backspace));
            QCOMPARE(grid->cell(0, 4), QString());
            QCOMPARE(grid->editColumn(), 5);

            // Backspace after "12" with the cursor at its end leaves "1", and the cell stays open.
            clickCell(card, 0, 2);
            grid->openEditor()->end(false);
            QVERIFY(pressKey(card, Qt::Key_Backspace));
            QCOMPARE(grid->cell(0, 2), QStringLiteral("1"));
            QCOMPARE(grid->editColumn(), 2);

            // A score of 1 stays when the cell is left by a click.
            clickCell(card, 1, 5);
            QCOMPARE(grid->cell(0, 2), QStringLiteral("1"));
            QCOMPARE(grid->editRow(), 1);

            // Money takes digits and a decimal point and never moves on.
            clickCell(card, 1, RoundCalc::kMoneyCol);
            // The digits and the point are taken, and the "x" is dropped.
            QVERIFY(typeKeys(card, QStringLiteral("7.25x")));
            QCOMPARE(grid->cell(1, RoundCalc::kMoneyCol), QStringLiteral("7.25"));
            QCOMPARE(grid->editColumn(), RoundCalc::kMoneyCol);

            card->dataDirty = false;
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    void cellsThatDoNotOpen()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1,103^1"), {10, 12, 3}, evID, [&prompts](scoreCard *card) {
            ScoreGrid *grid = card->mScoreBox();
            // out, in, tot, net; the pars and ranks rows; the row of a fourth player the group lacks.
            const QList<QPair<int, int>> refused{{0, 9}, {1, 19}, {2, 20}, {0, 21}, {4, 0}, {5, 3}, {3, 0}};
            // The card opened with hole 1 of the first player open; a refused cell opens nothing else.
            for (const auto &[r, c] : refused) {
                // Every refused cell is clicked while hole 1 of the first player is the open cell.
                clickCell(card, r, c);
                QVERIFY2(QPair(grid->editRow(), grid->editColumn()) == QPair(0, 0),
                         qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
                // Hole 1 of a present player is allowed, while each listed cell is refused.
                QVERIFY(!card->prohibitClickCell(0, 0));
                QVERIFY(card->prohibitClickCell(r, c));
            }
            // Opens the third player's money cell.
            clickCell(card, 2, RoundCalc::kMoneyCol);
            QVERIFY(grid->openEditor());
            // A refused click leaves the cell being typed open, with its text.
            QVERIFY(typeKeys(card, QStringLiteral("1.5")));
            QLineEdit *open = grid->openEditor();
            for (const auto &[r, c] : refused) {
                clickCell(card, r, c);
                // After each refused click the editor is the same object, on the same cell, with
                // the same text and still holding the focus.
                QCOMPARE(grid->openEditor(), open);
                QCOMPARE(QPair(grid->editRow(), grid->editColumn()), QPair(2, int(RoundCalc::kMoneyCol)));
                QCOMPARE(open->text(), QString("1.5"));
                QVERIFY(open->hasFocus());
            }
            // Because the editor was kept, the 0 lands after "1.5".
            QVERIFY(typeKeys(card, QStringLiteral("0")));
            QCOMPARE(grid->cell(2, RoundCalc::kMoneyCol), QString("1.50"));
            // Clicks on the players list select and open nothing.
            QTest::mouseClick(card->mPlayersBox()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QVERIFY(card->mPlayersBox()->selectedItems().isEmpty());
            // The typed money made the card dirty, so Cancel asks the close question. Button 2 is
            // Don't Save, as closeQuestion shows.
            prompts.pushButton(2);   // the typed amount: Don't Save
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The money cell is read like the money window reads an amount: a malformed one is refused
    // with that window's notice, the card stays open and nothing is stored until it is mended.
    void malformedMoneyIsRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("typed");   // typed key by key, or standing in the cell already
        QTest::newRow("two points") << "1.2.3" << true;
        QTest::newRow("points first") << "..5" << true;
        QTest::newRow("comma as decimal point") << "12,34" << false;
        QTest::newRow("three decimals") << "1.234" << true;
    }
    void malformedMoneyIsRefused()
    {
        QFETCH(QString, amount);
        QFETCH(bool, typed);
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1"), {10}, evID, [&](scoreCard *card) {
            // A full par round makes the row valid, so only the amount can block the save.
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            clickCell(card, 0, RoundCalc::kMoneyCol);
            if (typed)
                QVERIFY(typeKeys(card, amount));
            else
                card->mScoreBox()->setCell(0, RoundCalc::kMoneyCol, amount);
            // Done checks the amount before anything is written, and the card stays open.
            pressDone(card);
            QVERIFY(card->isVisible());
            QCOMPARE(notices(prompts), QStringList{"\"" + amount + "\" is not an amount of money."});
            // The explanation names the player as shown in the players box, with the padding
            // trimmed.
            QCOMPARE(prompts.seen().last().explanation,
                     QString("Please correct the amount for %1: type it as 25, 12.50 or $1,234.50.")
                         .arg(card->mPlayersBox()->cell(0, 0).trimmed()));
            // No round is stored for 101 even though its holes were valid: a bad amount stops the
            // whole save.
            QVERIFY(!roundOf(evID, 101));
            // When TOLVANE_SHOTS names a folder, a picture of the card is saved there, and the
            // data tag names the file.
            if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
                card->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/card_money_" + QTest::currentDataTag() + ".png");
            // Mended, the card saves the amount.
            card->mScoreBox()->setCell(0, RoundCalc::kMoneyCol, QStringLiteral("12.5"));
            if (QLineEdit *open = card->mScoreBox()->openEditor())
                open->setText(QStringLiteral("12.5"));
            pressDone(card);
            QVERIFY(!card->isVisible());
        });
        QCOMPARE(prompts.unexpected(), 0);
        QVERIFY(roundOf(evID, 101));
        QCOMPARE(roundOf(evID, 101)->weeklyWinnings, 12.5);
    }

    void finalResultsRefuseEveryKeyAndDoneSavesNothing()
    {
        TestSupport::Prompts prompts;
        openCard(
            prompts, QStringLiteral("101^1"), {10}, evID,
            [](scoreCard *card) {
                clickCell(card, 0, 0);
                QVERIFY(card->mScoreBox()->openEditor());
                // On a final card neither digit is taken, nor is the Backspace that follows.
                QVERIFY(typeKeys(card, QStringLiteral("45")));
                QVERIFY(pressKey(card, Qt::Key_Backspace));
                QCOMPARE(card->mScoreBox()->cell(0, 0), QString());
                QVERIFY(!card->dataDirty);
                // Done on a final card closes without writing a row.
                pressDone(card);
                QVERIFY(!card->isVisible());
            },
            true);
        QVERIFY(rounds(evID).isEmpty());
        QCOMPARE(prompts.unexpected(), 0);
    }

    void editingMovesOn()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [](scoreCard *card) {
            ScoreGrid *grid = card->mScoreBox();
            // The second player's hole 9 fills that row's "out" and opens its hole 10.
            clickCell(card, 1, 0);
            QVERIFY(typeHoles(card, QStringLiteral("4,4,3,5,4,4,3,4,5")));
            // Once hole 9 is taken, the front nine 4+4+3+5+4+4+3+4+5 = 36 lands in "out", while
            // "net" stays empty.
            QCOMPARE(grid->cell(1, 9), QStringLiteral("36"));
            QCOMPARE(grid->editRow(), 1);
            QCOMPARE(grid->editColumn(), 10);
            QCOMPARE(grid->cell(1, 21), QString());
            // Leaving hole 18 by a click fills "net" (course handicap 12: twelve strokes).
            QVERIFY(typeHoles(card, QStringLiteral("4,4,3,5,4,4,3,4")));
            QCOMPARE(grid->editColumn(), 18);
            // The 1 waits for a second digit, as in keysTheCellTakes.
            QVERIFY(typeKeys(card, QStringLiteral("1")));
            clickCell(card, 0, 5);
            // Net 56 is 36 for the front nine, plus 31 for holes 10 to 17, plus 1 for hole 18,
            // minus 12. "in" stays empty.
            QCOMPARE(grid->cell(1, 21), QStringLiteral("56"));
            QCOMPARE(grid->cell(1, 19), QString());
            // Hole 18 of the last player fills "in" and "tot" and opens the first player's hole 1.
            clickCell(card, 1, 18);
            // Hole 18 opens with its 1 selected, so the 2 replaces it.
            QVERIFY(typeKeys(card, QStringLiteral("2")));
            // In 31 + 2 = 33, tot 36 + 33 = 69, net 69 - 12 = 57.
            QCOMPARE(cells(card, 1, 19, 21), (QStringList{"33", "69", "57"}));
            QCOMPARE(grid->editRow(), 0);
            QCOMPARE(grid->editColumn(), 0);
            // Changing hole 9 on a full row: "tot" and "out" follow, hole 10 opens.
            clickCell(card, 1, 8);
            QVERIFY(typeKeys(card, QStringLiteral("6")));
            // Out becomes 36 + 1 = 37 and tot 69 + 1 = 70.
            QCOMPARE(grid->cell(1, 9), QStringLiteral("37"));
            QCOMPARE(grid->cell(1, 20), QStringLiteral("70"));
            QCOMPARE(grid->editRow(), 1);
            QCOMPARE(grid->editColumn(), 10);
            QCOMPARE(grid->cell(1, 21), QStringLiteral("57"));   // "net" waits for hole 18
            card->dataDirty = false;
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    void nineHoleCard()
    {
        TestSupport::Prompts prompts;
        openCard(
            prompts, QStringLiteral("101^1,102^1,103^1"), {10, 12, 3}, evID,
            [](scoreCard *card) {
                ScoreGrid *grid = card->mScoreBox();
                // Holes 10 to 18 of every player row carry an X from the start.
                for (int r = 0; r < 3; ++r)
                    QCOMPARE(cells(card, r, 10, 18), QStringList(9, QStringLiteral("X")));
                // Row 3 has no player, so it shows no X.
                QCOMPARE(grid->cell(3, 10), QString());
                QCOMPARE(grid->cell(4, 10), QStringLiteral("4"));   // the pars show all 18 holes
                clickCell(card, 0, 0);
                // Player 101, handicap 10, scores a front nine of 5+4+6+3+5+4+4+5+6 = 42.
                QVERIFY(typeHoles(card, QStringLiteral("5,4,6,3,5,4,4,5,6")));
                // Hole 9 of a nine-hole card completes the row and opens the next player's hole 1.
                QCOMPARE(cells(card, 0, 19, 21), (QStringList{"--", "42", "37"}));
                QCOMPARE(grid->editRow(), 1);
                QCOMPARE(grid->editColumn(), 0);
                QVERIFY(typeHoles(card, QStringLiteral("4,4,3,5,4,4,3,4,5")));
                QVERIFY(typeHoles(card, QStringLiteral("4,4,3,5,4,4,3,4,5")));
                // The last player's hole 9 leads to the first player's hole 9.
                QCOMPARE(grid->editRow(), 0);
                // An 18-hole card wraps to hole 1 instead, as the first test shows.
                QCOMPARE(grid->editColumn(), 8);
                pressDone(card);
            },
            false, true);
        const RoundRecord a = *roundOf(evID, 101);
        // The gross is stored with an X for each of holes 10 to 18.
        QCOMPARE(a.grossScores, QStringLiteral("5,4,6,3,5,4,4,5,6,X,X,X,X,X,X,X,X,X"));
        // The net holds only nine values, and holes 1 to 5 are each one stroke lower.
        QCOMPARE(a.netScores, QStringLiteral("4,3,5,2,4,4,4,5,6"));
        // Par 3s are holes 3 and 7, scored 6 + 4 = 10. Par 4s are holes 1, 2, 5, 6 and 8, scored
        // 5+4+5+4+5 = 23. Par 5s are holes 4 and 9, scored 3 + 6 = 9.
        QCOMPARE(a.scoresByPar, QStringLiteral("2/10,5/23,2/9,"));
        // Hole 4, two under par, counts at index 0, and hole 3, three over par, counts at index 5.
        QCOMPARE(a.scoreDist, QStringLiteral("1,0,2,5,0,1,0"));
        // 42 on nine holes is 84 for eighteen: (84 - 71.5) x 113 / 130.
        QCOMPARE(a.weeklyHdcps, QStringLiteral("10.9"));

        // Loaded again: front nine, "--", "tot" equal to "out", and the X marks.
        openCard(
            prompts, QStringLiteral("101^1,102^1,103^1"), {10, 12, 3}, evID,
            [](scoreCard *card) {
                // "out" at column 9 comes back as the stored front nine.
                QCOMPARE(cells(card, 0, 9, 9), QStringList{"42"});
                QCOMPARE(cells(card, 0, 19, 21), (QStringList{"--", "42", "37"}));
                QCOMPARE(cells(card, 0, 10, 18), QStringList(9, QStringLiteral("X")));
                pressCancel(card);
            },
            false, true);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void loadingAGroup()
    {
        // Stored: 36 out and 37 in for golfer 102.
        TestSupport::execSql(DBCtrl::VextData(),
                             QStringLiteral("INSERT INTO PersScores (GolferID, plCourseID, EvID, GroupID, DateOfRound, "
                                            "GrossScores, netScores, WeeklyWinnings) VALUES (102, ?, ?, 2, ?, ?, ?, 7.5)"),
                             {kCourseID, evID, kDate, QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,5,5"),
                              QStringLiteral("3,3,2,4")});
        TestSupport::Prompts prompts;
        // Golfer 105 is on tee 0 with handicap 0, and golfer 102 is on tee 2 with handicap 14.
        openCard(prompts, QStringLiteral("105^0,102^2"), {0, 14}, evID, [&](scoreCard *card) {
            ScoreGrid *grid = card->mScoreBox();
            QCOMPARE(card->mPlayersBox()->rowCount(), 2);
            // Each players-box row carries its golfer ID as a tag.
            QCOMPARE(card->mPlayersBox()->rowTag(1).toString(), QStringLiteral("102"));
            QCOMPARE(card->mPlayersBox()->cell(0, 2), QStringLiteral("0"));
            // There is no stored round for 105, so every one of its kColumns cells is empty.
            QCOMPARE(grid->rowCells(0), QStringList(RoundCalc::kColumns));   // nothing stored for 105
            QCOMPARE(cells(card, 1, 9, 9), QStringList{"36"});
            // In is 4+4+3+5+4+4+3+5+5 = 37 and tot 36 + 37 = 73. The stored net "3,3,2,4" covers
            // four holes, and "net" shows its sum, 3+3+2+4 = 12. The money shows 7.5.
            QCOMPARE(cells(card, 1, 19, 22), (QStringList{"37", "73", "12", "7.5"}));
            // Rows 2 and 3 have no player and stay empty.
            QCOMPARE(grid->rowCells(2), QStringList(RoundCalc::kColumns));
            QCOMPARE(grid->rowCells(3), QStringList(RoundCalc::kColumns));
            // Tees 0 and 2: tee 2 is the most common; its pars with sums, its ranks.
            QCOMPARE(holes(card, 4).join(u','), kPar72);
            QCOMPARE(cells(card, 4, 19, 20), (QStringList{"36", "72"}));
            QCOMPARE(holes(card, 5).join(u','), kRanks2);
            // A row without a stored round has ID 0; the loaded one carries its DataID.
            QCOMPARE(card->roundIDs.at(0), 0);
            QVERIFY(card->roundIDs.at(1) > 0);
            // A black tee shows its number in white.
            QCOMPARE(card->mPlayersBox()->item(1, 1)->foreground().color(), QColor(Qt::white));
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    void theGroupsMostCommonTeeHeadsTheCard_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("pars");
        QTest::addColumn<QString>("ranks");
        // With two players on each of tees 3 and 5, tee 3 heads the card.
        QTest::newRow("3, 3, 5, 5: tee 3") << "101^3,102^3,103^5,104^5" << kPar72 << kRanks3;
        QTest::newRow("2, 4, 4: tee 4") << "101^2,102^4,103^4" << kPars4 << kRanks4;
        // "102^" has an empty tee, and 101 has tee 0.
        QTest::newRow("no tee: tee 1") << "101^0,102^" << kPar72 << kRanks1;
    }
    void theGroupsMostCommonTeeHeadsTheCard()
    {
        QFETCH(QString, players);
        QFETCH(QString, pars);
        QFETCH(QString, ranks);
        TestSupport::Prompts prompts;
        // An empty handicap list is enough here, since only the pars and ranks rows are read.
        openCard(prompts, players, {}, evID, [&](scoreCard *card) {
            QCOMPARE(holes(card, 4).join(u','), pars);
            QCOMPARE(holes(card, 5).join(u','), ranks);
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("rowsStored");
        // Save stores one row, for the only player with a score.
        QTest::newRow("Save") << 0 << false << 1;
        QTest::newRow("Cancel") << 1 << true << 0;
        QTest::newRow("Don't Save.") << 2 << false << 0;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, staysOpen);
        QFETCH(int, rowsStored);
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1"), {10}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeKeys(card, QStringLiteral("5")));
            // The queued answer is taken by the close question that Cancel raises.
            prompts.pushButton(answer);
            pressCancel(card);
            QCOMPARE(card->isVisible(), staysOpen);
            QCOMPARE(prompts.seen().last().message,
                     QStringLiteral("Would you like to save the current data before continuing?"));
            QCOMPARE(prompts.seen().last().buttons,
                     (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save.")}));
            // After Cancel the typed 5 is still in place. A second Cancel answered with Don't Save
            // closes the card without storing anything.
            if (staysOpen) {
                QCOMPARE(card->mScoreBox()->cell(0, 0), QStringLiteral("5"));
                prompts.pushButton(2);
                pressCancel(card);
                QVERIFY(!card->isVisible());
            }
        });
        QCOMPARE(rounds(evID).size(), rowsStored);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Closing asks only when the card would store something else than it was opened with.
    void questionOnlyForAChange_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<bool>("stored");    // the player's par round stored before the card opens
        QTest::addColumn<bool>("changes");
        QTest::newRow("a cell opened and left") << 0 << true << false;
        QTest::newRow("Backspace in an empty cell") << 1 << false << false;
        QTest::newRow("a score typed and taken back") << 2 << true << false;
        QTest::newRow("the tick, no scores on the card") << 3 << false << false;
        QTest::newRow("one score typed") << 4 << false << true;
        QTest::newRow("money typed") << 5 << true << true;
        QTest::newRow("the tick, scores on the card") << 3 << true << true;
    }
    void questionOnlyForAChange()
    {
        QFETCH(int, gesture);
        QFETCH(bool, stored);
        QFETCH(bool, changes);
        TestSupport::Prompts prompts;
        // In the stored cases, a separate card first saves a par round for 101.
        if (stored)
            openCard(prompts, QStringLiteral("101^1"), {10}, evID, [](scoreCard *card) {
                clickCell(card, 0, 0);
                QVERIFY(typeHoles(card, kPar72));
                pressDone(card);
            });
        openCard(prompts, QStringLiteral("101^1"), {10}, evID, [&](scoreCard *card) {
            switch (gesture) {
            case 0:
                // Opens hole 3 and tabs away without typing anything.
                clickCell(card, 0, 2);
                QVERIFY(pressKey(card, Qt::Key_Tab));
                // Row 4 is the pars row.
                clickCell(card, 4, 4);   // refused: the open cell stays
                break;
            case 1:
                clickCell(card, 0, 3);
                QVERIFY(pressKey(card, Qt::Key_Backspace));
                break;
            // The 5 moves the editor on. Clicking hole 3 again and typing 3 restores the stored
            // value, so the card ends as it opened and is not dirty.
            case 2:   // hole 3 is a 3 on the stored card
                clickCell(card, 0, 2);
                QVERIFY(typeKeys(card, QStringLiteral("5")));
                clickCell(card, 0, 2);
                QVERIFY(typeKeys(card, QStringLiteral("3")));
                break;
            // Presses the not-counted tick.
            case 3: TestSupport::press(card->noCtScoresBox()); break;
            case 4:
                clickCell(card, 0, 0);
                QVERIFY(typeKeys(card, QStringLiteral("5")));
                break;
            case 5:
                clickCell(card, 0, RoundCalc::kMoneyCol);
                QVERIFY(typeKeys(card, QStringLiteral("5")));
                break;
            }
            // dataDirty follows whether the card would store something different from what it
            // opened with, not whether a key or click came in.
            QCOMPARE(card->dataDirty, changes);
            // When no question comes, this queued Cancel is never used and stays pending.
            prompts.pushButton(1);   // Cancel, when asked: the card stays
            pressCancel(card);
            QCOMPARE(card->isVisible(), changes);
            if (changes) {
                prompts.pushButton(2);   // Don't Save.
                pressCancel(card);
            }
        });
        int questions = 0;
        for (const auto &seen : prompts.seen())
            questions += seen.kind == Modal::Kind::Question ? 1 : 0;
        // A change brings two questions, answered Cancel and then Don't Save; no change brings
        // none.
        QCOMPARE(questions, changes ? 2 : 0);
        // Without a change, the unused Cancel is still pending.
        QCOMPARE(prompts.pending(), changes ? 0 : 1);
        // Don't Save leaves any stored par round as it was.
        QCOMPARE(roundOf(evID, 101).has_value(), stored);
        if (stored)
            QCOMPARE(roundOf(evID, 101)->grossScores, kPar72);
    }

    // Escape outside a cell closes like Cancel, with one question; Return there is Done.
    void escapeAndReturnOutsideACell()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1"), {10}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeKeys(card, QStringLiteral("5")));
            // Row 4 is the pars row.
            clickCell(card, 4, 4);   // refused: the open cell stays open
            QVERIFY(card->mScoreBox()->openEditor());
            // Moving the focus to the grid itself closes the editor and keeps the typed 5 in the
            // cell.
            card->mScoreBox()->setFocus();   // the focus leaves the cell: it closes
            QVERIFY(!card->mScoreBox()->openEditor());
            // Cancel is queued for the question that Escape raises.
            prompts.pushButton(1);
            QTest::keyClick(card->mScoreBox(), Qt::Key_Escape);
            QVERIFY(card->isVisible());
            QCOMPARE(notices(prompts).size(), 0);
            int questions = 0;
            for (const auto &s : prompts.seen())
                questions += s.kind == Modal::Kind::Question ? 1 : 0;
            QCOMPARE(questions, 1);
            // Return with the grid focused works like Done: it saves without a question and
            // closes.
            QTest::keyClick(card->mScoreBox(), Qt::Key_Return);
            QVERIFY(!card->isVisible());
        });
        QCOMPARE(rounds(evID).size(), 1);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A league file that cannot be written: the card says so and stays open and dirty, and the
    // close question's Save does not close it either.
    void failedWriteKeepsTheCardOpen()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            // This is the same named connection the card writes through. Reopening it read-only
            // makes the card's next write fail.
            QSqlDatabase db = DBCtrl::VextData();
            db.close();
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());

            pressDone(card);
            QVERIFY(card->isVisible());
            QVERIFY(card->dataDirty);
            QCOMPARE(prompts.seen().last().message, QStringLiteral("There was an error when saving the player's data."));
            QVERIFY(prompts.seen().last().isStop);
            // None of the four rows got an ID, because the write failed.
            QCOMPARE(card->roundIDs, QList<qint64>(4, 0));

            // Save in the close question tries the same write, fails again and leaves the card
            // open.
            prompts.pushButton(0);   // Save
            pressCancel(card);
            QVERIFY(card->isVisible());
            QVERIFY(card->dataDirty);

            // Reopened writable, Done now succeeds. Only 101 has scores, so one row is stored.
            db.close();
            db.setConnectOptions(QString());
            QVERIFY(db.open());
            pressDone(card);
            QVERIFY(!card->isVisible());
        });
        QCOMPARE(rounds(evID).size(), 1);
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Every player row is visited: a row without a hole-1 score is skipped on its own.
    void rowsWithoutHoleOne()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1,103^1,104^1"), {10, 12, 3, 5}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            // Row 1 (golfer 102) is left empty. Row 2 gets bogeys.
            clickCell(card, 2, 0);
            QVERIFY(typeHoles(card, kBogeys));
            // Player 4 typed holes 2 to 18 but forgot hole 1.
            clickCell(card, 3, 1);
            QVERIFY(typeHoles(card, QStringLiteral("4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5")));
            pressDone(card);
            QVERIFY(!card->isVisible());
        });
        const QList<RoundRecord> stored = rounds(evID);
        // 101 and 103 are stored. The empty row of 102 is skipped without a notice, and 104's row
        // is skipped with one notice naming that player.
        QCOMPARE(stored.size(), 2);
        QVERIFY(roundOf(evID, 101) && roundOf(evID, 103));
        QCOMPARE(notices(prompts), QStringList{QStringLiteral("The scores of D.  Dunn were not saved.")});
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A stored row deleted while the card is open is written anew; a row whose scores were
    // emptied is rewritten empty.
    void storedRowsGoneOrEmptied()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            QVERIFY(typeHoles(card, kBogeys));
            // The save gives both rows a DataID.
            QVERIFY(card->saveData());
            const qint64 gone = card->roundIDs.at(0);
            // Removes the first row's stored round while the card is still open.
            TestSupport::execSql(DBCtrl::VextData(), QStringLiteral("DELETE FROM PersScores WHERE DataID = ?"), {gone});
            // holeColumn maps a hole number to its grid column; every hole of row 1 is emptied.
            for (int h = 1; h <= 18; ++h)
                card->mScoreBox()->setCell(1, RoundCalc::holeColumn(h), QString());
            // SetDataDirty marks the card as changed, so Done writes the rows.
            card->SetDataDirty();
            pressDone(card);
            QVERIFY(!card->isVisible());
            // The deleted round was inserted anew, with a higher DataID.
            QVERIFY(card->roundIDs.at(0) > gone);
        });
        QCOMPARE(rounds(evID).size(), 2);
        QCOMPARE(roundOf(evID, 101)->grossScores, kPar72);
        const RoundRecord emptied = *roundOf(evID, 102);
        // The emptied row is still stored, but with empty gross and net scores and no
        // differential.
        QVERIFY(emptied.grossScores.isEmpty() && emptied.netScores.isEmpty() && emptied.weeklyHdcps.isEmpty());
        QCOMPARE(prompts.unexpected(), 0);
    }

    void notCountedTowardHandicap()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [&](scoreCard *card) {
            // value holds the tick state, which starts unticked.
            QVERIFY(!card->noCtScoresBox()->value);
            TestSupport::press(card->noCtScoresBox());
            QVERIFY(card->noCtScoresBox()->value);
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            clickCell(card, 0, RoundCalc::kMoneyCol);
            QVERIFY(typeKeys(card, QStringLiteral("3")));
            pressDone(card);
        });
        const RoundRecord a = *roundOf(evID, 101);
        QCOMPARE(a.grossScores, kPar72);
        // Partners and winnings are stored even for a round that does not count.
        QCOMPARE(a.partners, QStringLiteral("102"));
        QCOMPARE(a.weeklyWinnings, 3.0);
        // None of the handicap figures are written for a round that does not count.
        QVERIFY(a.netScores.isEmpty() && a.scoresByPar.isEmpty() && a.scoreDist.isEmpty() && a.weeklyHdcps.isEmpty());

        // Reopened: "net" shows 0 for a card stored without net scores.
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [](scoreCard *card) {
            // "net" shows 0 for a round stored without net scores.
            QCOMPARE(card->mScoreBox()->cell(0, RoundCalc::kNetCol), QStringLiteral("0"));
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A tee without ranks, rating or slope: the notices, net 0, and no differential stored.
    void teeWithoutCourseData()
    {
        TestSupport::execSql(DBCtrl::CourseData(),
                             QStringLiteral("UPDATE Courses SET TeeRanks5 = '', TeeRating5 = 0, TeeSlope5 = 0 "
                                            "WHERE CourseID = ?"),
                             {kCourseID});
        // The shared course object is rebuilt from the updated row, since SetValues takes the
        // course object and not the file.
        Globals2::gCurCourse = std::make_shared<myCourse>(*DBCtrl::getCourseRec(QString::number(kCourseID)));
        TestSupport::Prompts prompts;
        // Golfer 101 on tee 5, the tee just cleared.
        openCard(prompts, QStringLiteral("101^5"), {10}, evID, [&](scoreCard *card) {
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kPar72));
            // "net" shows 0 when the tee has no ranks.
            QCOMPARE(card->mScoreBox()->cell(0, RoundCalc::kNetCol), QStringLiteral("0"));
            // The ranks notice came up while typing.
            QCOMPARE(notices(prompts), QStringList{RoundCalc::ranksUnsetNotice().message});
            // The list is cleared so the check after Done sees only what saving shows.
            prompts.clear();
            pressDone(card);
        });
        // Done shows the ranks notice again and then the tee notice.
        QCOMPARE(notices(prompts),
                 (QStringList{RoundCalc::ranksUnsetNotice().message, RoundCalc::teeUnsetNotice().message}));
        const RoundRecord a = *roundOf(evID, 101);
        QCOMPARE(a.weeklyHdcps, QString());
        QCOMPARE(a.netScores, QString());
        // The par sums are still stored: four par 3s at 3 make 12, ten par 4s at 4 make 40 and
        // four par 5s at 5 make 20.
        QCOMPARE(a.scoresByPar, QStringLiteral("4/12,10/40,4/20,"));
    }

    void refusedOpenings_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<bool>("unstoredEvent");
        QTest::addColumn<bool>("noCourse");
        QTest::addColumn<QString>("message");
        QTest::newRow("event never stored") << "101^1" << true << false
                                            << "Scores can be entered once the event is saved.";
        QTest::newRow("no course") << "101^1" << false << true << "The event has no course.";
        QTest::newRow("five players") << "101^1,102^1,103^1,104^1,105^1" << false << false
                                      << "A group holds at most four players.";
    }
    void refusedOpenings()
    {
        QFETCH(QString, players);
        QFETCH(bool, unstoredEvent);
        QFETCH(bool, noCourse);
        QFETCH(QString, message);
        if (noCourse)
            Globals2::gCurCourse.reset();
        TestSupport::Prompts prompts;
        // No dialog is queued: each of these openings must stop at its notice.
        scoreCard::SetValues(players, {}, kDate, unstoredEvent ? 0 : evID, 1, false, false, Globals2::gCurCourse);
        QCOMPARE(notices(prompts), QStringList{message});
        for (const auto &s : prompts.seen())
            QVERIFY(s.kind != Modal::Kind::Dialog);
        // Event 0 holds no rounds after a refused opening.
        QVERIFY(rounds(0).isEmpty());
    }

    // Each opening starts from a new window.
    void everyOpeningIsANewCard()
    {
        TestSupport::Prompts prompts;
        // QPointer turns null once the window object is destroyed.
        QPointer<scoreCard> first;
        openCard(prompts, QStringLiteral("101^1"), {10}, evID, [&](scoreCard *card) {
            first = card;
            // The tick is set on the first card only.
            TestSupport::press(card->noCtScoresBox());
            pressCancel(card);
        });
        // The closed card was destroyed rather than kept for the next opening.
        QVERIFY(!first);
        openCard(prompts, QStringLiteral("102^1"), {10}, evID, [&](scoreCard *card) {
            // The new card starts unticked and lists only its one player.
            QVERIFY(!card->noCtScoresBox()->value);
            QCOMPARE(card->mPlayersBox()->rowCount(), 1);
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    void layout()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, kFour, kFourHdcps, evID, [](scoreCard *card) {
            QCOMPARE(card->windowTitle(), QStringLiteral("Score Card"));
            QCOMPARE(card->size(), QSize(898, 260));
            QVERIFY(card->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(card->mScoreBox()->geometry(), QRect(220, 32, 677, 162));
            QCOMPARE(card->mPlayersBox()->geometry(), QRect(6, 32, 214, 114));
            QCOMPARE(card->OK_CancelCtr1()->pos(), QPoint(450, 213));
            QCOMPARE(card->OK_CancelCtr1()->myOKBtn()->myCaption, QStringLiteral("Done"));
            QCOMPARE(card->OK_CancelCtr1()->myCancelBtn()->myCaption, QStringLiteral("Cancel"));
            QCOMPARE(card->noCtScoresBox()->geometry(), QRect(108, 210, 287, 30));
            QCOMPARE(card->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Pars: "));
            QCOMPARE(card->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Hdcp Rank: "));
            ScoreGrid *grid = card->mScoreBox();
            // 23 columns: 18 holes, out, in, tot, net and money. 6 rows: four players, the pars at
            // row 4 and the ranks at row 5.
            QCOMPARE(grid->columnCount(), 23);
            QCOMPARE(grid->rowCount(), 6);
            QCOMPARE(grid->horizontalHeaderItem(9)->text(), QStringLiteral("out"));
            QCOMPARE(grid->horizontalHeaderItem(22)->text(), QStringLiteral("$$"));
            QCOMPARE(grid->columnWidth(0), 28);
            QCOMPARE(grid->columnWidth(21), 34);
            // Every row and column is in view: no scrolling inside the grid.
            QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(5, 22))));
            // The top of the pars row in card coordinates is the cell's top, plus the viewport's
            // offset inside the grid, plus the grid's offset inside the card: 145.
            QCOMPARE(grid->visualRect(grid->model()->index(4, 0)).top() + grid->viewport()->y() + grid->y(), 148 - 3);
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }

    // The random fill exists only in test builds.
    void randomFillGesture()
    {
        TestSupport::Prompts prompts;
        openCard(prompts, QStringLiteral("101^1,102^1"), {10, 12}, evID, [](scoreCard *card) {
            // An Alt-click on the date field is the gesture.
            QTest::mouseClick(card->dateFld(), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
#ifdef TOLVANE_TEST_GESTURES
            for (int r = 0; r < 2; ++r) {
                for (const QString &h : holes(card, r))
                    QVERIFY(h.toInt() >= 3 && h.toInt() <= 5);
                // Tot equals the front nine plus the back nine as CalcFrontNine and CalcBackNine
                // count them.
                QCOMPARE(card->mScoreBox()->cell(r, 20), QString::number(card->CalcFrontNine(r) + card->CalcBackNine(r)));
            }
            // The filled card leaves "net" empty and does not count as a change.
            QCOMPARE(card->mScoreBox()->cell(0, RoundCalc::kNetCol), QString());
            QVERIFY(!card->dataDirty);
#else
            // Without the gesture build, the click leaves row 0 entirely empty.
            QCOMPARE(card->mScoreBox()->rowCells(0), QStringList(RoundCalc::kColumns));
#endif
            pressCancel(card);
        });
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestScoreCard)
#include "tst_scorecard.moc"
