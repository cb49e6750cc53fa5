#pragma once
// scoreCard: the modal score card of one group of an event.
//
// The group box's score-card button calls SetValues, which makes a new card, loads the players,
// the event's course (handed in by the event window) and what is stored for these golfers in this event,
// shows the card modally (Modal::exec) and returns when it has closed. The organiser types the
// gross scores hole by hole; the card keeps the nine sums and the net total up to date, and Done
// (or Save in the close question) writes one PersScores row per player with scores, all in one
// transaction (CardRounds). The arithmetic lives in RoundCalc; the card only edits and shows.
// A card of final results (resultsFinal) is only read: its cells open for Tab but take no
// typing, Escape in a cell closes the card, and it asks nothing and stores nothing.
//
// Grid (mScoreBox): player rows 0-3, the pars (row 4) and the stroke-index ranks (row 5) of the
// group's most common tee; columns as in RoundCalc (holes, "out", "in", "tot", "net", "$$").
// Players list (mPlayersBox): score-card name, tee ("T") and course handicap ("H") per player.

#include "scorecard/roundcalc.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CardPlayersList;
class OK_CancelCtr;
class QLabel;
class QPainter;
class ScoreGrid;
class mrwCheckBox;
class myCourse;

class scoreCard : public QDialog
{
    Q_OBJECT
public:
    // The card's entry point. players: items "golferID^tee" (tee 1-5) joined by ","; crsHdcps:
    // each player's course handicap in the same order; evDate: the event's date text; evID: the
    // stored event's recID; groupID: the group number 1-30; is9: the event is played over nine
    // holes; course: the event's course. Needs an open league database and the course. Refuses
    // (with a notice, no window) an event that was never stored, a missing course or database,
    // more than four players and a league file that cannot be read.
    static void SetValues(const QString &players, const QList<int> &crsHdcps, const QString &evDate, qint64 evID,
                          int groupID, bool resultsFinal, bool is9, std::shared_ptr<const myCourse> course);

    explicit scoreCard(bool is9, QWidget *parent = nullptr);

    // The first half of SetValues: stores the group and fills the card, without showing it.
    // False (the organiser has been told) when the card cannot open.
    bool loadCard(const QString &players, const QList<int> &crsHdcps, const QString &evDate, qint64 evID,
                  int groupID, bool resultsFinal, std::shared_ptr<const myCourse> course);

    // ---- controls ------------------------------------------------------------------------------
    ScoreGrid *mScoreBox() const { return mScoreBox_; }
    CardPlayersList *mPlayersBox() const { return mPlayersBox_; }
    QLabel *crsNameFld() const { return crsNameFld_; }
    QLabel *dateFld() const { return dateFld_; }
    OK_CancelCtr *OK_CancelCtr1() const { return okCancel_; }
    mrwCheckBox *noCtScoresBox() const { return noCtScoresBox_; }

    // ---- state -----------------------------------------------------------------------------------
    QString CourseID;              // the event's course's id as text
    QStringList PlayersIDArray;    // golfer id of each player row
    QString evDate;
    QList<qint64> roundIDs;        // DataID of each player row's stored row, 0 when none (four slots)
    bool dataDirty = false;        // the entries differ from those stored (as of the last edit)
    QList<int> plCrsHdcp;
    QStringList plTeePrefs;        // "1".."5" per player row
    bool is9 = false;
    qint64 mEvID = 0;
    int mGroupID = 0;
    bool resultsFinal = false;

    int playerCount() const { return int(PlayersIDArray.size()); }

    // ---- grid sums and computations ------------------------------------------------------------
    int CalcFrontNine(int row) const;
    int CalcBackNine(int row) const;
    QString CalcGrossScores(int row) const;
    // The net total the "net" cell shows for a row; shows the notice of unset ranks.
    QString rowNetTotal(int row);

    // ---- editing -------------------------------------------------------------------------------
    bool prohibitClickCell(int row, int column) const;
    // Whether Tab stops at a cell: one that opens, other than the "X" of a nine-hole card.
    bool isTabStop(int row, int column) const;
    // An edit: dataDirty follows whether the card's entries now differ from the stored ones.
    void SetDataDirty();
    // Whether saving would store anything other than what the card was opened or last saved with
    // (RoundCalc::sameEntries): a cell opened and left, or a key that changed nothing, is no change.
    bool hasChanges() const;
    bool mScoreBox_CellClick(int row, int column);
    bool mScoreBox_CellKeyDown(int row, int column, const QString &key);
    void mScoreBox_CellTextChange(int row, int column);
    void mScoreBox_CellLostFocus(int row, int column);
    void OK_CancelCtr1_OKClicked();
    void OK_CancelCtr1_CancelClicked();
    // True keeps the card open (unsaved changes and the organiser chose Cancel, or the save failed).
    bool Event_CancelClose();

    // Writes the rows of every player with scores in one transaction; true after the commit.
    // A failure is shown and leaves the card as it was (dirty, ids unchanged).
    bool saveData();

#ifdef TOLVANE_TEST_GESTURES
    // Test builds only: Alt-click on the course name (4..8) or the date (3..5) fills every player
    // row with random scores.
    void doRndFill(bool shortRange);
#endif

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
#ifdef TOLVANE_TEST_GESTURES
    bool eventFilter(QObject *watched, QEvent *event) override;
#endif

private:
    void Layout();
    void CreateControls();
    void fillCard(const QList<std::optional<RoundRecord>> &stored);
    void closeCard();
    void setSums(int row);
    void moveOn(int row, int column);
    // What the computations read off the card right now.
    RoundCalc::CardSheet sheet() const;
    void showNotices(const QList<RoundCalc::Notice> &notices);
    QColor gridBackground(int row, int column) const;
    QColor playersBackground(int row, int column) const;
    void paintTeeNumber(QPainter *p, const QRect &rect, int row, int column) const;

    ScoreGrid *mScoreBox_ = nullptr;
    QLabel *Label1_ = nullptr;
    QLabel *crsNameFld_ = nullptr;
    QLabel *dateFld_ = nullptr;
    QLabel *Label2_ = nullptr;
    OK_CancelCtr *okCancel_ = nullptr;
    CardPlayersList *mPlayersBox_ = nullptr;
    QLabel *Label3_ = nullptr;
    QLabel *Label4_ = nullptr;
    mrwCheckBox *noCtScoresBox_ = nullptr;
    bool closing_ = false;
    RoundCalc::CardSheet stored_;   // the card as it was opened or last saved
    std::shared_ptr<const myCourse> course_;   // the event's course, kept while the card is open
};
