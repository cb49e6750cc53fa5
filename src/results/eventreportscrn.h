#pragma once
// EventReportScrn: "Report For A Single Event", the activity window of the main window's Report By
// Event button. The user picks a finalised event; the window shows its course and date, one row
// per golfer placed in the event's groups (gross total, net total, winnings) and the statistics
// panel bound to the same event. The list prints and exports ("Player_Results.txt" / ".html").
// Choosing an event makes its course the current course, which stays so after the window closes.
// The window only reads.

#include "ui/activityscrn.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QToolButton;
class SimpleMenu;
class newMRWBtn;
class printingLB;
class statResultsCtr;

class EventReportScrn : public ActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one.
    static EventReportScrn *instance();
    explicit EventReportScrn(QWidget *parent = nullptr);

    QString curEvID = QStringLiteral("0");   // recID of the event chosen last

    // ---- controls --------------------------------------------------------------------------
    QComboBox *selectEventPop() const { return selectEventPop_; }
    QLabel *noEvLbl() const { return noEvLbl_; }
    QLabel *CourseLbl() const { return courseLbl_; }
    QLabel *dateLbl() const { return dateLbl_; }
    printingLB *PlayerResultsLB() const { return playerResultsLB_; }
    statResultsCtr *myStatResultsCtr() const { return myStatResultsCtr_; }
    QToolButton *PrintResultsBtrn() const { return printResultsBtrn_; }
    newMRWBtn *closeBtn() const { return closeBtn_; }
    SimpleMenu *menu() const { return menu_; }

    // ---- report ----------------------------------------------------------------------------
    void reinit();
    void openEvent();
    // One row per golfer entry of a stored Groups text, tagged with the golfer id.
    void setPlayers(const QString &groups);
    // Fills the Score, Net Score and Winnings cells of `row` from the golfer's score record.
    void getData(const QString &evID, const QString &golferID, int row);

    // ---- handlers --------------------------------------------------------------------------
    void selectEventPop_Open();
    void selectEventPop_Change();
    // The List Actions item chosen: 0 print, 1 text file, 2 web page; anything else nothing.
    void PrintResultsBtrn_Action(int value);
    void closeBtn_MouseUp();
    bool Event_KeyDown(const QString &key);
    bool _FileClose_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void AddMenuHandlers();

    SimpleMenu *menu_ = nullptr;
    QComboBox *selectEventPop_ = nullptr;
    QLabel *noEvLbl_ = nullptr;
    QLabel *courseLbl2_ = nullptr;
    QLabel *courseLbl_ = nullptr;
    QLabel *courseLbl3_ = nullptr;
    QLabel *dateLbl_ = nullptr;
    printingLB *playerResultsLB_ = nullptr;
    statResultsCtr *myStatResultsCtr_ = nullptr;
    QToolButton *printResultsBtrn_ = nullptr;
    newMRWBtn *closeBtn_ = nullptr;
};
