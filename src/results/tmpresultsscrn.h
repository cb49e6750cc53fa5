#pragma once
// tmpResultsScrn: "Set Money Totals", where the organiser enters what each golfer won in one
// event, beside the event's statistics panel. One row per score record of the event (the
// golfer's short name and the money as "$1,234.50"), a running "Event Total", and Done.
//
// The event window makes a new one for each use and shows it without waiting:
//
//     auto *w = new tmpResultsScrn(eventName, eventID, course);   // fills itself
//     w->show();                                          // deletes itself when closed
//
// Typed amounts are read as currency ("25", "12.5", "$1,234.50"); a text that is not an amount
// is refused with a message and stays in its cell to be corrected. When the window closes with an
// amount that differs from the stored one, every row's amount is written back to its own score
// record (by DataID), all in one transaction; nothing is asked unless the write fails.

#include "results/moneytotals.h"

#include <QList>
#include <QPointer>
#include <QSqlError>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class newMRWBtn;
class printingLB;
class statResultsCtr;
class myCourse;
class MoneyCellDelegate;

class tmpResultsScrn : public QWidget
{
    Q_OBJECT
public:
    tmpResultsScrn(const QString &evName, const QString &evID, QWidget *parent = nullptr);
    // With the event's course, whose pars the statistics panel reads.
    tmpResultsScrn(const QString &evName, const QString &evID, std::shared_ptr<const myCourse> course,
                   QWidget *parent = nullptr);
    ~tmpResultsScrn() override;

    QString myEvName;
    QString myEvID;
    bool isDirty = false;   // set by the first key typed into an amount
    // Whether the amounts shown differ from the stored ones (only then is anything written).
    bool amountsChanged() const;

    // ---- controls --------------------------------------------------------------------------
    statResultsCtr *myResultsCtr() const { return myResultsCtr_; }
    newMRWBtn *doneBtn() const { return doneBtn_; }
    printingLB *winningsLB() const { return winningsLB_; }
    QLabel *heading2() const { return heading2_; }
    QLabel *Label1() const { return label1_; }
    QLineEdit *evTotalFld() const { return evTotalFld_; }

    // ---- handlers --------------------------------------------------------------------------
    void doneBtn_MouseUp();
    // Column 1 opens the amount for editing; false: the list's own click handling goes on.
    bool winningsLB_CellClick(int row, int column);
    // A key typed into the amount being edited; true when it was consumed (Tab, Return, Enter:
    // on to the next row's amount, from the last row back to the first).
    bool winningsLB_CellKeyDown(int row, int column, const QString &key);
    void winningsLB_CellLostFocus(int row, int column);
    void heading2_Open();

    // The total of the amounts as shown into "Event Total". False (with a message, the unreadable
    // amount opened for correcting, the total unchanged) when an amount cannot be read.
    bool updateEventTotals();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void setLBInfo();
    // Writes every row's amount; false with `error` set when nothing could be stored.
    bool updateDBTotals(QSqlError *error);
    // Ends an edit in progress, keeping what was typed.
    void finishEdit();
    void openAmount(int row);

    statResultsCtr *myResultsCtr_ = nullptr;
    QLabel *heading2_ = nullptr;
    printingLB *winningsLB_ = nullptr;
    MoneyCellDelegate *delegate_ = nullptr;
    QLabel *label1_ = nullptr;
    QLineEdit *evTotalFld_ = nullptr;
    newMRWBtn *doneBtn_ = nullptr;
    bool totalsPending_ = false;   // a check of the total waits for the edit that just ended
    bool checking_ = false;
    QList<MoneyTotals::Line> stored_;   // the lines as read when the window opened
};
