#pragma once
// "Score Card Games": the headings of the two game rows printed under every golfer's score row,
// and whether every card gets a "Team Score" line. A second-row heading "Net" has the cards
// marked with the strokes each golfer receives.
//
//     const QStringList h = getRowHeadings::ask();   // {heading 1, heading 2, "Y" or "N"}
//
// One dialog at a time, made at its first use and gone once it closes, so every print of score
// cards starts with empty fields and the box off. It cannot be cancelled: Accept, or Return /
// Enter anywhere in it, takes the texts exactly as typed; Escape does nothing.

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class newMRWBtn;

class getRowHeadings : public QDialog
{
    Q_OBJECT
public:
    // One of the two heading fields; its index is the row it heads (0: the second row).
    class RHeading : public QLineEdit
    {
    public:
        RHeading(int index, QWidget *parent);
        const int index;
    };

    // The dialog of this print, made when there is none.
    static getRowHeadings *instance();
    // instance()->getTheHeadings().
    static QStringList ask();

    // Focus in the first field, the dialog shown modally; the three texts once it has closed.
    // The dialog is gone afterwards.
    QStringList getTheHeadings();

    QLabel *Label1() const { return label1_; }
    QWidget *BkgCnv() const { return bkgCnv_; }
    QLabel *Label2() const { return label2_; }
    QLabel *Label3() const { return label3_; }
    RHeading *rHeading(int index) const { return rHeading_.value(index); }
    QLabel *notice() const { return notice_; }
    QCheckBox *addTeamLineBox() const { return addTeamLineBox_; }
    QLabel *addTeamLineMsg() const { return addTeamLineMsg_; }
    newMRWBtn *acceptBtn() const { return acceptBtn_; }
    // The three texts: empty until the dialog is accepted.
    const QStringList &rtrnArray() const { return rtrnArray_; }

    // True when the key was taken (Return or Enter: accepted).
    bool rHeading_KeyDown(int index, const QKeyEvent *key);
    void acceptBtn_MouseUp();

protected:
    explicit getRowHeadings(QWidget *parent = nullptr);
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // There is no way out but accepting: Escape and closing the window do nothing.
    void closeEvent(QCloseEvent *event) override;

private:
    void hndlClosing();

    QStringList rtrnArray_{QString(), QString(), QString()};
    QLabel *label1_ = nullptr;
    QWidget *bkgCnv_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QList<RHeading *> rHeading_;
    QLabel *notice_ = nullptr;
    QCheckBox *addTeamLineBox_ = nullptr;
    QLabel *addTeamLineMsg_ = nullptr;
    newMRWBtn *acceptBtn_ = nullptr;
};
