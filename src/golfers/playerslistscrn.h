#pragma once
// playersListScrn: the modal "Select A Player" window. Lists every golfer of the open league by
// name and ID; selecting a row chooses that golfer at once. getAPlayer answers
// "First Last^GolferID", or "" when the window was cancelled (Cancel, Return, Enter, close box).

#include <QDialog>
#include <QString>

class newMRWBtn;
class printingLB;

class playersListScrn : public QDialog
{
    Q_OBJECT
public:
    explicit playersListScrn(QWidget *parent = nullptr);

    // Fills the list, shows the window modally and answers the choice.
    QString getAPlayer();

    printingLB *theList() const { return theList_; }
    newMRWBtn *newMRWBtn1() const { return cancelBtn_; }

    QString plInfo;   // the result

    void theList_Change();
    void newMRWBtn1_MouseUp(int x, int y);
    bool KeyDown(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void fillPlayerList();

    printingLB *theList_ = nullptr;
    newMRWBtn *cancelBtn_ = nullptr;
};
