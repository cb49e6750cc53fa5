#pragma once
// "Finalize": what finalising does, the box "Do not check for missing scores" and Continue /
// Cancel. getFinalVals answers -1 (Cancel, Escape, or the window closed), 0 (Continue: check the
// score cards first) or 1 (Continue with the box ticked). A new dialog is made for each use.

#include <QDialog>

class QLabel;
class OK_CancelCtr;
class mrwCheckBox;

class finalizeStartScrn : public QDialog
{
    Q_OBJECT
public:
    explicit finalizeStartScrn(QWidget *parent = nullptr);

    int getFinalVals();
    // The same on a new dialog.
    static int ask(QWidget *parent = nullptr);

    QLabel *instructions() const { return instructions_; }
    mrwCheckBox *noCheckBox() const { return noCheckBox_; }
    OK_CancelCtr *OK_CancelCtr1() const { return okCancel_; }

    static QString instructionsText();

    void OK_CancelCtr1_OKClicked();
    void OK_CancelCtr1_CancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Layout();
    void CreateControls();

    qint64 rtrnValue = -1;
    QLabel *instructions_ = nullptr;
    mrwCheckBox *noCheckBox_ = nullptr;
    OK_CancelCtr *okCancel_ = nullptr;
};
