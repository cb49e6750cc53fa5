#pragma once
// The strip the league chooser shows after a new league database was created while others
// exist: a red note (click a database above to copy its golfers) and a Cancel button.

#include <QWidget>

class QLabel;
class QPushButton;

class askDBCtr : public QWidget
{
    Q_OBJECT
public:
    explicit askDBCtr(QWidget *parent = nullptr);

    QPushButton *mCancelBtn() const { return cancelBtn_; }
    QLabel *Label1() const { return label_; }

signals:
    void CancelClicked();

private:
    QPushButton *cancelBtn_;
    QLabel *label_;
};
