#pragma once
// SetHdcpScrn: the modal window "Set Handicap" in which a golfer's handicap index is typed by hand
// (for a golfer who joins with an established handicap). The golfer editor's "Assign" button
// opens it through getNewHdcp, which answers the typed index or "" when nothing is to be assigned.
//
// Only an index the program can store and use is accepted: a number with at most one decimal
// from -10.0 to 54.0. "Accept" shows only while the field holds one; Return accepts it then.

#include <QDialog>
#include <QString>

class OK_CancelCtr;
class QLabel;
class QLineEdit;

class SetHdcpScrn : public QDialog
{
    Q_OBJECT
public:
    explicit SetHdcpScrn(QWidget *parent = nullptr);

    // Shows a new window modally over `parent`; the typed index, or "" after Cancel.
    static QString getNewHdcp(QWidget *parent = nullptr);

    // Whether `text` is an index the window accepts.
    static bool isValidIndex(const QString &text);

    QLabel *titleLbl() const { return titleLbl_; }
    QLabel *Label2() const { return Label2_; }
    QLineEdit *hdcpFld() const { return hdcpFld_; }
    OK_CancelCtr *myOK_CancelCtr() const { return okCancel_; }

    QString newVal;   // the result: the accepted text, empty after Cancel

    void myOK_CancelCtr_OKClicked();
    void myOK_CancelCtr_CancelClicked();
    // Return/Enter accept a valid index (an empty field closes with nothing); true consumes the key.
    bool hdcpFld_KeyDown(QLineEdit *field, const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void updateAccept();

    QLabel *titleLbl_ = nullptr;
    QLabel *Label2_ = nullptr;
    OK_CancelCtr *okCancel_ = nullptr;
    QLineEdit *hdcpFld_ = nullptr;
};
