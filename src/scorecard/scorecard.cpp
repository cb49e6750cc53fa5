/*
 * The score card dialog: it loads one group's stored rounds into a grid, lets the organiser type
 * hole scores and winnings, keeps each row's sums and net total current, and writes the rounds
 * back through CardRounds. SetValues checks the event, the database and the course, then builds a
 * card; loadCard fills it and snapshots the grid as stored_, and Modal::exec runs it. The
 * ScoreGrid's callbacks refuse keys and cells, move the edit point on and refresh sums. Each
 * change compares the current sheet() with stored_ to set dataDirty. Done saves through saveData,
 * which turns each row into a RoundRecord with RoundCalc::roundRecord, and closing asks about
 * saving only when the sheet differs from stored_.
 */
#include "scorecard/scorecard.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "results/money.h"
#include "scorecard/cardrounds.h"
#include "scorecard/scoregrid.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"
#include "ui/textfit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>

#ifdef TOLVANE_TEST_GESTURES
#include "app/appsession.h"
#include <QMouseEvent>
#include <random>
#endif

namespace {

// Grid rows 0-3 hold the players, row 4 the pars of the card's tee and row 5 that tee's
// stroke-index ranks.
constexpr int kPlayerRows = 4;
constexpr int kParsRow = 4;
constexpr int kRanksRow = 5;

// One heading per column from RoundCalc::columnHeading: the 18 hole numbers, then out, in, tot,
// net and $$ in their columns.
QStringList gridHeadings()
{
    QStringList h;
    for (int c = 0; c < RoundCalc::kColumns; ++c)
        h << RoundCalc::columnHeading(c);
    return h;
}

// Hole columns are 28 pixels wide, the out, in, tot, net and money columns 34, so the 23 columns
// take 18 x 28 + 5 x 34 = 674 pixels.
QList<int> gridWidths()
{
    QList<int> w;
    for (int c = 0; c < RoundCalc::kColumns; ++c)
        w << (RoundCalc::isHoleColumn(c) ? 28 : 34);
    return w;
}

// The label is created with parent as its Qt parent, so it is deleted with the dialog; the object
// name lets it be found by name.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

} // namespace

// ---- opening -----------------------------------------------------------------------------------

void scoreCard::SetValues(const QString &players, const QList<int> &crsHdcps, const QString &evDate, qint64 evID,
                          int groupID, bool resultsFinal, bool is9, std::shared_ptr<const myCourse> course)
{
    // The guards run in order: an event id of 0 or below means the event has no row to store
    // rounds under, then a league database must be open and the event must have a course. Each
    // failure shows a stop message and no card opens.
    if (evID <= 0) {
        Globals2::gShowMsg(true, QStringLiteral("Scores can be entered once the event is saved."),
                           QStringLiteral("Save the event, then open the score card again."));
        return;
    }
    if (!DBCtrl::isVextDataOpen()) {
        Globals2::gShowMsg(true, QStringLiteral("No league database is open."),
                           QStringLiteral("Open a league before entering scores."));
        return;
    }
    if (!course) {
        Globals2::gShowMsg(true, QStringLiteral("The event has no course."),
                           QStringLiteral("Choose the event's course before entering scores."));
        return;
    }
    // The card lives on the stack for the modal run. loadCard returns false only after showing its
    // own message (too many players, a database error), and then no window opens.
    scoreCard card(is9);
    if (!card.loadCard(players, crsHdcps, evDate, evID, groupID, resultsFinal, std::move(course)))
        return;
    Globals2::gCenterOnScreen(&card);
    Modal::exec(&card);
}

// Layout must run before the strip is placed, because positionMe reads height() fixed there: 260 -
// 47 puts the strip's top at 213, where CreateControls first set it.
scoreCard::scoreCard(bool is9Event, QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
    // The window's opening: the strip takes its place, the hole count is the event's.
    okCancel_->positionMe(450, height() - 47, QStringLiteral("Done"), QStringLiteral("Cancel"));
    is9 = is9Event;
    // One stored row id per player slot, 0 meaning the player has no stored row yet; loadCard
    // resets this again.
    roundIDs = QList<qint64>(kPlayerRows, 0);
}

void scoreCard::Layout()
{
    setObjectName(QStringLiteral("scoreCard"));
    setWindowTitle(QStringLiteral("Score Card"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(898, 260);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFC, 0xDC));
    setPalette(pal);
    setAutoFillBackground(true);
}

void scoreCard::CreateControls()
{
    // The grid's callbacks route back into this card: a click or key may be refused by returning
    // true, edits refresh sums, and editability, Tab stops and backgrounds are asked cell by cell.
    mScoreBox_ = new ScoreGrid(gridHeadings(), gridWidths(), 6, this);
    mScoreBox_->setObjectName(QStringLiteral("mScoreBox"));
    mScoreBox_->setAccessibleName(QStringLiteral("Scores"));
    mScoreBox_->setGeometry(220, 32, 677, 162);
    mScoreBox_->onCellClick = [this](int r, int c) { return mScoreBox_CellClick(r, c); };
    mScoreBox_->onCellKeyDown = [this](int r, int c, const QString &k) { return mScoreBox_CellKeyDown(r, c, k); };
    mScoreBox_->onCellTextChange = [this](int r, int c) { mScoreBox_CellTextChange(r, c); };
    mScoreBox_->onCellLostFocus = [this](int r, int c) { mScoreBox_CellLostFocus(r, c); };
    mScoreBox_->cellEditable = [this](int r, int c) { return !prohibitClickCell(r, c); };
    mScoreBox_->tabStop = [this](int r, int c) { return isTabStop(r, c); };
    mScoreBox_->cellBackground = [this](int r, int c) { return gridBackground(r, c); };

    Label1_ = makeLabel(this, "Label1", QRect(4, 8, 78, 20), QStringLiteral("Course:"), Qt::AlignRight | Qt::AlignVCenter);
    crsNameFld_ = makeLabel(this, "crsNameFld", QRect(88, 8, 440, 20), QString());
    dateFld_ = makeLabel(this, "dateFld", QRect(634, 8, 140, 20), QString());
    Label2_ = makeLabel(this, "Label2", QRect(549, 8, 80, 20), QStringLiteral("Date:"), Qt::AlignRight | Qt::AlignVCenter);

    okCancel_ = new OK_CancelCtr(this);
    okCancel_->setObjectName(QStringLiteral("OK_CancelCtr1"));
    okCancel_->setGeometry(450, 213, 350, 38);
    connect(okCancel_, &OK_CancelCtr::OKClicked, this, &scoreCard::OK_CancelCtr1_OKClicked);
    connect(okCancel_, &OK_CancelCtr::CancelClicked, this, &scoreCard::OK_CancelCtr1_CancelClicked);

    // The players list mirrors grid rows 0-3: column 1 holds the tee ("T") and column 2 the course
    // handicap ("H"), which sheet() reads back.
    mPlayersBox_ = new CardPlayersList({QStringLiteral("Player"), QStringLiteral("T"), QStringLiteral("H")},
                                       {150, 32, 32}, kPlayerRows, this);
    mPlayersBox_->setObjectName(QStringLiteral("mPlayersBox"));
    mPlayersBox_->setAccessibleName(QStringLiteral("Players"));
    mPlayersBox_->setGeometry(6, 32, 214, 114);
    mPlayersBox_->cellBackground = [this](int r, int c) { return playersBackground(r, c); };

    Label3_ = makeLabel(this, "Label3", QRect(120, 148, 100, 20), QStringLiteral("Pars: "), Qt::AlignRight | Qt::AlignVCenter);
    Label4_ = makeLabel(this, "Label4", QRect(120, 170, 100, 20), QStringLiteral("Hdcp Rank: "),
                        Qt::AlignRight | Qt::AlignVCenter);

    // Ticking the box re-evaluates dataDirty, since sameEntries counts the tick once some player
    // has a score.
    noCtScoresBox_ = new mrwCheckBox(this);
    noCtScoresBox_->setObjectName(QStringLiteral("noCtScoresBox"));
    noCtScoresBox_->setGeometry(108, 210, 287, 30);
    noCtScoresBox_->myText = QStringLiteral("Do NOT count scores toward handicap");
    connect(noCtScoresBox_, &mrwCheckBox::MouseUp, this, &scoreCard::SetDataDirty);

    // Tab runs from the grid's last cell to Done, then Cancel and the handicap box.
    setTabOrder(mScoreBox_, okCancel_->myOKBtn());
    setTabOrder(okCancel_->myOKBtn(), okCancel_->myCancelBtn());
    setTabOrder(okCancel_->myCancelBtn(), noCtScoresBox_);

#ifdef TOLVANE_TEST_GESTURES
    // With TOLVANE_TEST_GESTURES defined, an Alt-click on the course name or the date fills the
    // card with random scores (see eventFilter).
    crsNameFld_->installEventFilter(this);
    dateFld_->installEventFilter(this);
#endif
}

// Fills the card for one group and returns false after showing why it cannot. The players text is
// split into items of the form "id^tee": "1042^2,877^1" gives ids 1042 and 877 with tees "2" and
// "1", and an item without "^" gives an empty tee.
bool scoreCard::loadCard(const QString &players, const QList<int> &crsHdcps, const QString &date, qint64 evID,
                         int groupID, bool final, std::shared_ptr<const myCourse> eventCourse)
{
    course_ = std::move(eventCourse);
    roundIDs = QList<qint64>(kPlayerRows, 0);
    resultsFinal = final;
    // A final card is read, not typed into: its cells still open for Tab, and show it.
    mScoreBox_->setCellsReadOnly(final);
    noCtScoresBox_->setEnabled(!final);
    const QStringList items = RoundCalc::splitList(players);
    // More than four players would not fit the four player rows, so the card refuses the group
    // rather than dropping anyone.
    if (items.size() > kPlayerRows) {
        Globals2::gShowMsg(true, QStringLiteral("A group holds at most four players."),
                           QStringLiteral("Move the other players to another group."));
        return false;
    }
    PlayersIDArray.clear();
    plTeePrefs.clear();
    for (const QString &item : items) {
        const QStringList fields = item.split(u'^');
        PlayersIDArray << fields.first().trimmed();
        plTeePrefs << fields.value(1).trimmed();
    }
    plCrsHdcp.clear();
    // Course handicaps pair with players by position; a player beyond the end of crsHdcps gets 0.
    for (int j = 0; j < items.size(); ++j)
        plCrsHdcp << crsHdcps.value(j, 0);

    const myCourse *course = course_.get();
    // CourseID is kept as text for the DBCtrl lookups; it is "0" only without a course, which
    // SetValues refuses beforehand.
    CourseID = QString::number(course ? course->CrsID : 0);
    evDate = date;
    mEvID = evID;
    mGroupID = groupID;

    // The stored rounds come back by player position. A database error stops the opening before
    // anything is filled.
    QSqlError error;
    const QList<std::optional<RoundRecord>> stored =
        CardRounds::league().load(PlayersIDArray, CourseID.toLongLong(), mEvID, &error);
    if (error.isValid()) {
        DBCtrl::reportDBError(error);
        return false;
    }
    fillCard(stored);
    // stored_ is the baseline that every later change is compared with. Taking it after fillCard
    // means the loaded values, sums included, count as unchanged.
    stored_ = sheet();
    dataDirty = false;
    return true;
}

void scoreCard::fillCard(const QList<std::optional<RoundRecord>> &stored)
{
    mScoreBox_->clearCells();
    for (int j = 0; j < playerCount(); ++j) {
        const QString &id = PlayersIDArray.at(j);
        const int row = mPlayersBox_->addRow({DBCtrl::getPlayersSCName(id), plTeePrefs.at(j),
                                              QString::number(plCrsHdcp.at(j))}, id);
        // The tee number shows in white on a black (or other dark) tee.
        const QColor tee = playersBackground(row, 1);
        // Weighted brightness of the tee colour on a 0-255 scale: black gives 0 and white 255, so
        // only tees darker than 110 get white text.
        if (0.299 * tee.red() + 0.587 * tee.green() + 0.114 * tee.blue() < 110)
            mPlayersBox_->item(row, 1)->setForeground(Qt::white);

        // value(j) yields an empty optional when the list is shorter than the players, so such a
        // player starts blank.
        const std::optional<RoundRecord> &rec = stored.value(j);
        if (rec) {
            // The row id is kept even when the stored gross list is empty, so a later save
            // rewrites that row instead of adding another.
            roundIDs[j] = rec->dataID;
            const QStringList gross = RoundCalc::splitList(rec->grossScores);
            // At most 18 fields are placed, and itemColumn skips column 9: field 9 (hole 10) lands
            // in column 10. The net cell shows the total of the stored net list, not a fresh
            // computation.
            if (!gross.isEmpty()) {
                for (int k = 0; k < gross.size() && k < 18; ++k)
                    mScoreBox_->setCell(j, RoundCalc::itemColumn(k), gross.at(k));
                setSums(j);
                mScoreBox_->setCell(j, RoundCalc::kNetCol, RoundCalc::getNetScoresTotal(RoundCalc::splitList(rec->netScores)));
                mScoreBox_->setCell(j, RoundCalc::kMoneyCol, RoundCalc::moneyText(rec->weeklyWinnings));
            }
        }
        // A nine-hole card marks the back nine "X" in every player row, with or without a stored
        // round; Tab passes these cells by.
        if (is9)
            for (int c = 10; c <= 18; ++c)
                mScoreBox_->setCell(j, c, QStringLiteral("X"));
    }

    const myCourse *course = course_.get();
    crsNameFld_->setText(course ? course->CrsName : QString());
    dateFld_->setText(evDate);
    TextFit::fitLabel(dateFld_, width() - 4);   // a long date grows into the room on its right

    // The pars and ranks rows show the most common tee among the players' tee numbers; without a
    // course, tee "1" is used.
    QList<qint64> tees;
    for (int j = 0; j < mPlayersBox_->rowCount(); ++j)
        tees << RoundCalc::teeNumber(mPlayersBox_->cell(j, 1));
    const QString cardTee = course ? course->getMostCommonTee(tees) : QStringLiteral("1");
    // Pars or ranks the database cannot give leave their row empty. The pars sums are written
    // anyway, as 0 for an empty row.
    if (const std::optional<QStringList> pars = DBCtrl::getSelectedCrsPars(CourseID, cardTee))
        for (int m = 0; m < pars->size() && m < 18; ++m)
            mScoreBox_->setCell(kParsRow, RoundCalc::itemColumn(m), pars->at(m));
    mScoreBox_->setCell(kParsRow, RoundCalc::kOutCol, QString::number(CalcFrontNine(kParsRow)));
    mScoreBox_->setCell(kParsRow, RoundCalc::kInCol, QString::number(CalcBackNine(kParsRow)));
    mScoreBox_->setCell(kParsRow, RoundCalc::kTotCol, QString::number(CalcFrontNine(kParsRow) + CalcBackNine(kParsRow)));
    if (const std::optional<QStringList> ranks = DBCtrl::getSelectedCrsRanks(CourseID, cardTee))
        for (int i = 0; i < ranks->size() && i < 18; ++i)
            mScoreBox_->setCell(kRanksRow, RoundCalc::itemColumn(i), ranks->at(i));
}

// ---- sums and computations ---------------------------------------------------------------------

int scoreCard::CalcFrontNine(int row) const { return RoundCalc::CalcFrontNine(mScoreBox_->rowCells(row)); }

int scoreCard::CalcBackNine(int row) const { return RoundCalc::CalcBackNine(mScoreBox_->rowCells(row)); }

QString scoreCard::CalcGrossScores(int row) const { return RoundCalc::CalcGrossScores(mScoreBox_->rowCells(row)); }

// Snapshot of everything a save reads: each player row's 23 cells, its T and H cells, and the pars
// row. roundRecord and sameEntries both work on it, so the change check and the save see the same
// values.
RoundCalc::CardSheet scoreCard::sheet() const
{
    RoundCalc::CardSheet s;
    s.course = course_.get();
    s.courseID = CourseID.toLongLong();
    s.eventID = mEvID;
    s.groupID = mGroupID;
    s.evDate = evDate;
    s.is9 = is9;
    s.noCountTowardHdcp = noCtScoresBox_->value;
    s.playerIDs = PlayersIDArray;
    for (int j = 0; j < playerCount(); ++j) {
        s.rows << mScoreBox_->rowCells(j);
        s.tees << mPlayersBox_->cell(j, 1);
        s.hdcps << mPlayersBox_->cell(j, 2);
    }
    s.parsRow = mScoreBox_->rowCells(kParsRow);
    return s;
}

void scoreCard::showNotices(const QList<RoundCalc::Notice> &notices)
{
    for (const RoundCalc::Notice &n : notices)
        Globals2::gShowMsg(true, n.message, n.explanation);
}

// Computes a row's net total on the current sheet and shows any course-data notices at once.
QString scoreCard::rowNetTotal(int row)
{
    QList<RoundCalc::Notice> notices;
    const QString total = RoundCalc::rowNetTotal(sheet(), row, &notices);
    showNotices(notices);
    return total;
}

// ---- editing -----------------------------------------------------------------------------------

bool scoreCard::prohibitClickCell(int row, int column) const
{
    // Cells outside the player rows (the pars and ranks rows, or the row of an absent player) and
    // the computed out, in, tot and net columns take no typing; hole and money cells do. With
    // three players, row 3 is refused.
    if (row < 0 || row > playerCount() - 1 || column < 0 || column >= RoundCalc::kColumns)
        return true;
    return column == RoundCalc::kOutCol || column == RoundCalc::kInCol || column == RoundCalc::kTotCol
        || column == RoundCalc::kNetCol;
}

bool scoreCard::isTabStop(int row, int column) const
{
    // The "X" of a nine-hole card's back nine holds no score: Tab passes it by.
    if (is9 && column >= 10 && column <= 18)
        return false;
    return !prohibitClickCell(row, column);
}

// dataDirty comes from a full comparison with stored_, so typing a cell back to its stored value
// clears it again.
void scoreCard::SetDataDirty() { dataDirty = hasChanges(); }

bool scoreCard::hasChanges() const { return !RoundCalc::sameEntries(stored_, sheet()); }

// Returns true for a refused cell, after a beep, and false to let the grid open the cell.
bool scoreCard::mScoreBox_CellClick(int row, int column)
{
    if (prohibitClickCell(row, column)) {
        QApplication::beep();
        return true;
    }
    return false;
}

// Filters each key before the grid takes it: false lets it through, true refuses it. Only digits,
// Tab, Backspace and, in the money column, a point pass.
bool scoreCard::mScoreBox_CellKeyDown(int, int column, const QString &key)
{
    if (resultsFinal) {
        // Final results are only read: Tab moves on, Escape leaves the card, the rest is refused.
        if (key == QStringLiteral("\t"))
            return false;
        if (key == QString(QChar(27))) {
            OK_CancelCtr1_CancelClicked();
            return true;
        }
        QApplication::beep();
        return true;
    }
    if (key == QStringLiteral("\b")) {
        SetDataDirty();
        return false;
    }
    if (key == QStringLiteral("\t"))
        return false;
    // A decimal point belongs to money; a hole score is a whole number.
    if (key == QStringLiteral(".") && column == RoundCalc::kMoneyCol)
        return false;
    // Any single digit passes. A minus sign or a letter is refused, so no hole takes "X" or a
    // negative score by typing.
    if (key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9')
        return false;
    QApplication::beep();
    return true;
}

// Writes out, in and tot from the hole cells. A nine-hole row shows "--" for in, and its tot
// equals out: a front nine of 41 gives 41, "--", 41.
void scoreCard::setSums(int row)
{
    const int front = CalcFrontNine(row), back = CalcBackNine(row);
    mScoreBox_->setCell(row, RoundCalc::kOutCol, QString::number(front));
    if (is9) {
        mScoreBox_->setCell(row, RoundCalc::kInCol, QStringLiteral("--"));
        mScoreBox_->setCell(row, RoundCalc::kTotCol, QString::number(front));
    } else {
        mScoreBox_->setCell(row, RoundCalc::kInCol, QString::number(back));
        mScoreBox_->setCell(row, RoundCalc::kTotCol, QString::number(front + back));
    }
}

void scoreCard::mScoreBox_CellTextChange(int row, int column)
{
    // Once a nine's sum shows, it follows every change of that nine, and the total with it.
    const int front = CalcFrontNine(row), back = CalcBackNine(row);
    // Only a sum that already shows is refreshed. An empty "out" or "in" cell means that nine has
    // not been finished, and moveOn writes it first when its last hole is left.
    if (column <= 7 && !mScoreBox_->cell(row, RoundCalc::kOutCol).isEmpty()) {
        mScoreBox_->setCell(row, RoundCalc::kOutCol, QString::number(front));
        mScoreBox_->setCell(row, RoundCalc::kTotCol, QString::number(is9 ? front : front + back));
    } else if (column <= 17 && !is9 && !mScoreBox_->cell(row, RoundCalc::kInCol).isEmpty()) {
        mScoreBox_->setCell(row, RoundCalc::kInCol, QString::number(back));
        mScoreBox_->setCell(row, RoundCalc::kTotCol, QString::number(front + back));
    }
    if (column == RoundCalc::kMoneyCol) {
        SetDataDirty();   // money never moves the editing on
        return;
    }
    if (mScoreBox_->cell(row, column) == QStringLiteral("1")) {
        SetDataDirty();   // room for a second digit: 10 to 19
        return;
    }
    // Any other entry counts as complete and the edit point advances: a score from 2 to 9, or a
    // two-digit score once its second digit is typed.
    SetDataDirty();
    moveOn(row, column);
}

// Advances the edit after a hole is entered. Within a nine it goes to the next hole. After hole 9
// of an 18-hole card it writes out and opens hole 10. After hole 18 it writes in and tot and opens
// the next player's hole 1, wrapping from the last player to the first. On a nine-hole card hole 9
// writes every sum and the net total.
void scoreCard::moveOn(int row, int column)
{
    const bool lastPlayer = row >= playerCount() - 1;
    if ((column >= 0 && column <= 7) || (column >= 10 && column <= 17)) {
        mScoreBox_->editCell(row, column + 1);
    } else if (column == 8) {
        if (!is9) {
            mScoreBox_->setCell(row, RoundCalc::kOutCol, QString::number(CalcFrontNine(row)));
            mScoreBox_->editCell(row, 10);
        } else {
            setSums(row);
            mScoreBox_->setCell(row, RoundCalc::kNetCol, rowNetTotal(row));
            // The last player's hole 9 leads back to the first player's hole 9.
            mScoreBox_->editCell(lastPlayer ? 0 : row + 1, lastPlayer ? 8 : 0);
        }
    } else if (column == 18) {
        const int front = CalcFrontNine(row), back = CalcBackNine(row);
        mScoreBox_->setCell(row, RoundCalc::kInCol, QString::number(back));
        mScoreBox_->setCell(row, RoundCalc::kTotCol, QString::number(front + back));
        mScoreBox_->editCell(lastPlayer ? 0 : row + 1, 0);
    }
}

void scoreCard::mScoreBox_CellLostFocus(int row, int column)
{
    // A final card's cells are only read: their net totals are those stored.
    if (resultsFinal || row < 0 || row >= playerCount())
        return;
    // The net total needs the whole round, so it is recomputed when the round's last hole (18, or
    // 9 on a nine-hole card) loses focus.
    if (column == 18 || (is9 && column == 8))
        mScoreBox_->setCell(row, RoundCalc::kNetCol, rowNetTotal(row));
}

QColor scoreCard::gridBackground(int row, int) const
{
    // Only the pars row is tinted; every other row gets an invalid, default-constructed QColor.
    return row == kParsRow ? QColor(0xC2, 0xCF, 0xFF) : QColor();
}

QColor scoreCard::playersBackground(int row, int column) const
{
    // The name column is grey. The tee cell takes the course's print colour for the player's tee,
    // with tee 1-5 mapped to index 0-4; an unknown tee or a missing course gives white.
    if (column == 0)
        return QColor(0xDD, 0xDD, 0xDD);
    if (column == 1 && row >= 0 && row < playerCount()) {
        const int t = RoundCalc::teeNumber(plTeePrefs.value(row));
        const myCourse *course = course_.get();
        if (!course || t < 1 || t > 5)
            return QColor(Qt::white);
        return course->teeColorForPrint(t - 1);
    }
    return QColor();
}

// ---- saving and closing ------------------------------------------------------------------------

bool scoreCard::saveData()
{
    // Anything typed into a cell that is still open belongs to the card.
    if (QLineEdit *open = mScoreBox_->openEditor())
        mScoreBox_->setCell(mScoreBox_->editRow(), mScoreBox_->editColumn(), open->text());

    // A money cell is read as the money window reads an amount: a malformed one stops the save.
    for (int row = 0; row < playerCount(); ++row) {
        // Every player's money cell is checked before anything is stored, so one bad amount stores
        // no row, and that cell reopens for correction.
        const QString typed = mScoreBox_->cell(row, RoundCalc::kMoneyCol);
        if (!Money::parse(typed)) {
            const Money::Refusal refused = Money::refusal(typed, mPlayersBox_->cell(row, 0));
            Globals2::gShowMsg(false, refused.message, refused.explanation);
            mScoreBox_->editCell(row, RoundCalc::kMoneyCol);
            return false;
        }
    }

    // The sheet is taken after the open editor's text is committed, so every row's record is built
    // from the same values.
    const RoundCalc::CardSheet s = sheet();
    QList<RoundRecord> rounds;
    QList<int> rows;
    QStringList notSaved;
    for (int row = 0; row < playerCount(); ++row) {
        RoundCalc::RowResult r = RoundCalc::roundRecord(s, row);
        showNotices(r.notices);
        // A row without a hole-1 score is not stored as scores. If it holds other scores its
        // player is named afterwards, as on a card with holes 2-18 typed and hole 1 empty.
        if (!r.hasScores) {
            const QStringList holes = RoundCalc::holeCells(s.rows.at(row));
            for (const QString &h : holes)
                if (!h.isEmpty() && h != QStringLiteral("X")) {
                    notSaved << mPlayersBox_->cell(row, 0);
                    break;
                }
            // A stored row whose scores were emptied is rewritten empty; no empty row is added.
            if (roundIDs.at(row) <= 0)
                continue;
        }
        // A dataID of 0 marks a new row. After the save, the ids in rounds are copied to roundIDs
        // by matching row index, so a second save updates instead of adding.
        r.record.dataID = roundIDs.at(row);
        rounds << r.record;
        rows << row;
    }
    // All collected rows go in one save call. On failure the card stays open and roundIDs keep
    // their earlier values.
    if (!rounds.isEmpty()) {
        QSqlError error;
        if (!CardRounds::league().save(rounds, &error)) {
            Globals2::gShowMsg(true, QStringLiteral("There was an error when saving the player's data."),
                               DBCtrl::dbErrorText(error)
                                   + QStringLiteral("\n\nNothing on this card was stored; it stays open."));
            return false;
        }
        for (int i = 0; i < rows.size(); ++i)
            roundIDs[rows.at(i)] = rounds.at(i).dataID;
    }
    // Skipped players are named only after a successful save, one message each.
    for (const QString &name : notSaved)
        Globals2::gShowMsg(false, QStringLiteral("The scores of ") + name.trimmed() + QStringLiteral(" were not saved."),
                           QStringLiteral("A card is stored from hole 1 on, and hole 1 has no score."));
    // The new snapshot makes the saved state the baseline for later change checks.
    stored_ = sheet();
    dataDirty = false;
    return true;
}

// Returns true to keep the card open. Answer 0 saves and keeps the card open only when that save
// fails; answer 2 drops the changes and lets it close; any other answer keeps it open.
bool scoreCard::Event_CancelClose()
{
    // Final results are never rewritten from the card: there is nothing to ask.
    if (resultsFinal || !dataDirty || !hasChanges())
        return false;
    const int answer = Globals2::gShowMsgDlog(QStringLiteral("Save"), QStringLiteral("Cancel"), true,
                                              QStringLiteral("Would you like to save the current data before continuing?"),
                                              QStringLiteral("If you do not save, your changes will be lost"),
            Modal::kCancelButton);
    if (answer == 0)
        return !saveData();   // a failed save keeps the card open
    if (answer == 2) {
        dataDirty = false;
        return false;
    }
    return true;
}

void scoreCard::closeCard()
{
    // closing_ makes every later close request return at once, so the save question and done() run
    // only once.
    if (closing_ || Event_CancelClose())
        return;
    closing_ = true;
    QDialog::done(QDialog::Accepted);
}

void scoreCard::OK_CancelCtr1_OKClicked()
{
    // On a final card Done only closes; otherwise a failed save keeps the card open.
    if (!resultsFinal && !saveData())
        return;
    closeCard();
}

void scoreCard::OK_CancelCtr1_CancelClicked() { closeCard(); }

// Escape, which QDialog handles through reject(), takes the same path as Cancel, so unsaved
// changes are still offered for saving.
void scoreCard::reject() { closeCard(); }

void scoreCard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show that comes from the window system, such as a restore, leaves the edit point where it
    // was.
    if (event->spontaneous())
        return;
    // Typing starts at once: the first player's hole 1 is open and holds the keyboard focus.
    mScoreBox_->setFocus();
    // With no players, hole 1 of row 0 is refused, so only the grid takes the focus.
    if (prohibitClickCell(0, 0))
        return;
    mScoreBox_->editCell(0, 0);
    if (QLineEdit *editor = mScoreBox_->openEditor())
        editor->setFocus();
}

void scoreCard::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // A plain box with a shadow along its right and bottom edges.
    QPainter p(this);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(0xA8, 0xA8, 0xA8));
    p.drawLine(2, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 2, width() - 2, height() - 2);
}

#ifdef TOLVANE_TEST_GESTURES
bool scoreCard::eventFilter(QObject *watched, QEvent *event)
{
    // An Alt-click fills the card: the date label with scores from 3 to 5, the course name with 4
    // to 8. All other presses and releases on these two labels are swallowed.
    if (watched == crsNameFld_ || watched == dateFld_) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;   // so that the release comes to the label
        if (event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(event)->modifiers() & Qt::AltModifier)
                doRndFill(watched == dateFld_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void scoreCard::doRndFill(bool shortRange)
{
    const int lo = shortRange ? 3 : 4, hi = shortRange ? 5 : 8;
    // The session's generator is used when it has one; otherwise a generator seeded from
    // random_device serves.
    std::mt19937_64 fallback(std::random_device{}());
    AppSession *run = AppSession::current();
    std::mt19937_64 &gen = run && run->randomGenerator() ? *run->randomGenerator() : fallback;
    std::uniform_int_distribution<int> pick(lo, hi);
    // Each player row gets a score on all 18 holes, then its out, in and tot sums.
    for (int i = 0; i < playerCount(); ++i) {
        for (int h = 1; h <= 18; ++h)
            mScoreBox_->setCell(i, RoundCalc::holeColumn(h), QString::number(pick(gen)));
        const int front = CalcFrontNine(i), back = CalcBackNine(i);
        mScoreBox_->setCell(i, RoundCalc::kOutCol, QString::number(front));
        mScoreBox_->setCell(i, RoundCalc::kInCol, QString::number(back));
        mScoreBox_->setCell(i, RoundCalc::kTotCol, QString::number(front + back));
    }
}
#endif
