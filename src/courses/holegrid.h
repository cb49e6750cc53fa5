#pragma once
// The course editor's 18-hole grid: the hole labels, one par and one rank field per hole, the
// out and in totals, and the hint "Use TAB to advance selection". It shows one tee's lists and
// reports every edit by a signal; it keeps no tee of its own.
//
// Pars are typed one key per hole: "2" to "9" fills the field and the focus jumps on (after hole
// 18 to the rank of hole 1); "0" and "1" stay, so a par of 10 can be typed. A rank outside 0..18
// beeps when its field is left, and the focus goes back to it.
//
// The grid is placed at the editor's left edge, top 397; its fields keep the editor's columns
// (left 56 + 30 x column, the "out" column between holes 9 and 10).

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class ValArray;

class HoleGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTop = 397;   // where the editor places the grid

    explicit HoleGrid(QWidget *parent = nullptr);

    QLabel *holeLbl(int i) const { return holeLbl_.at(i); }
    QLineEdit *parFld(int i) const { return parFld_.at(i); }
    QLineEdit *rankFld(int i) const { return rankFld_.at(i); }
    QLineEdit *outTotFld() const { return outTotFld_; }
    QLineEdit *inTotFld() const { return inTotFld_; }
    QLabel *advWarnLbl() const { return advWarnLbl_; }

    // Shows a tee: its pars, both totals, its ranks (loadTeeVals).
    void showTee(const ValArray &pars, const ValArray &ranks);
    // Every par and rank field empty (the totals keep their texts).
    void clearFields();
    // Shows or hides the labels, the fields and the totals together (not the hint).
    void setGridVisible(bool visible);
    void hideHint();
    // The par or rank field being typed in reports its text as if it were left.
    void reportFocusedField();
    // The fields in their Tab order: pars 1..18, ranks 1..18, out total, in total.
    QList<QWidget *> tabChain() const;

    void calcFrontNine();
    void CalcBackNine();

signals:
    // A par or rank field was edited, left or reported: its text for hole 0..17.
    void parChanged(int hole, const QString &text);
    void rankChanged(int hole, const QString &text);
    // A key was typed into a field of the grid (an edit of the course), after it took effect.
    void keyTyped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void parFld_Open(QLineEdit *field);
    void rankFld_Open(QLineEdit *field);
    void parFld_GotFocus(QLineEdit *field);
    bool parFld_KeyDown(QLineEdit *field, const QString &key);
    void parFld_LostFocus(QLineEdit *field);
    void totFld_GotFocus(QLineEdit *field);
    void rankFld_GotFocus(QLineEdit *field);
    void rankFld_LostFocus(QLineEdit *field, bool rangeTest);

    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    QList<QLabel *> holeLbl_;
    QList<QLineEdit *> parFld_;
    QList<QLineEdit *> rankFld_;
    QLineEdit *outTotFld_ = nullptr;
    QLineEdit *inTotFld_ = nullptr;
    QLabel *advWarnLbl_ = nullptr;
    bool rankRefocusing_ = false;   // a rank field is taking the focus back
    bool deliveringKey_ = false;    // a key on its way to its field, reported after it
};
