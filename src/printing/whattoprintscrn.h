#pragma once
// "Print Selection": which printout of the event to make. Three radio buttons (score cards by
// group, a list of the groups, a list of the participants), Print and Cancel.
//
//     const int choice = whatToPrintScrn::ask(hasParticipants);   // 0, 1, 2, or -1 for Cancel
//
// A new dialog for every print request, so the first button is on again each time. The third
// choice can be picked only when the event has participants. The dialog has no close box; Return,
// Enter and Escape close nothing: only Print and Cancel do.

#include <QDialog>
#include <QList>
#include <QRadioButton>

class OK_CancelCtr;
class QLabel;

class whatToPrintScrn : public QDialog
{
    Q_OBJECT
public:
    // One of the three choices; its index is the choice it stands for.
    class SelectionBtn : public QRadioButton
    {
    public:
        SelectionBtn(int index, const QString &text, QWidget *parent);
        const int index;
    };

    explicit whatToPrintScrn(QWidget *parent = nullptr);

    // Shows the dialog modally; 0 score cards (also when nothing was touched), 1 the group list,
    // 2 the participant list (only when `allowParticipants`), -1 Cancel.
    int getMySelection(bool allowParticipants);
    // The same on a new dialog.
    static int ask(bool allowParticipants);

    QLabel *Label1() const { return label1_; }
    SelectionBtn *selectionBtn(int index) const { return selectionBtn_.value(index); }
    OK_CancelCtr *OK_CancelCtr1() const { return okCancel_; }
    int selectedVal() const { return selectedVal_; }

    void selectionBtn_Action(int index);
    void OK_CancelCtr1_OKClicked();
    void OK_CancelCtr1_CancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Only Print and Cancel close the dialog.
    void closeEvent(QCloseEvent *event) override;

private:
    int selectedVal_ = 0;
    QLabel *label1_ = nullptr;
    QList<SelectionBtn *> selectionBtn_;
    OK_CancelCtr *okCancel_ = nullptr;
};
