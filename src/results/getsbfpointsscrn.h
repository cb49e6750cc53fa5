#pragma once
// getSBFPointsScrn: "Points for Stableford Scoring", the modal dialog in which the organiser sets
// the points each hole result earns (three under par to two over). The six fields are loaded from
// the settings' points scale and stored back into it, joined by ",", on every way out (Set,
// Return or Enter); storing marks the settings dirty, so the scale is written at quit.
// Fields take only digits, at most two; any other key beeps and changes nothing.
//
//     getSBFPointsScrn dialog;     // loads the fields
//     Modal::exec(&dialog);        // afterwards Globals2::gPrefs->prStablefordScale holds the scale

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>

class newMRWBtn;

class getSBFPointsScrn : public QDialog
{
    Q_OBJECT
public:
    // The category labels "Par -3 / Albatross" ... "Par +2 or > / Dbl. Bogey", index 0 to 5.
    class CatLbl : public QLabel
    {
    public:
        CatLbl(int index, QWidget *parent);
    };
    // The six points fields, index 0 to 5.
    class SetFld : public QLineEdit
    {
    public:
        SetFld(int index, QWidget *parent);
    };

    explicit getSBFPointsScrn(QWidget *parent = nullptr);

    QLabel *InstrLbl() const { return instrLbl_; }
    CatLbl *catLbl(int index) const { return catLbl_.value(index); }
    SetFld *setFld(int index) const { return setFld_.value(index); }
    newMRWBtn *setBtn() const { return setBtn_; }

    void setBtn_MouseUp();
    void CatLbl_Open(int index);
    // True when the key was consumed.
    bool SetFld_KeyDown(int index, const QKeyEvent *key);

    // Every way of leaving the dialog stores the scale first.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setScrnVals();
    void getTheScale();

    QLabel *instrLbl_ = nullptr;
    QList<CatLbl *> catLbl_;
    QList<SetFld *> setFld_;
    newMRWBtn *setBtn_ = nullptr;
};
