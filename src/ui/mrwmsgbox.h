#pragma once
// The notice box: a stop or caution icon, a bold message, a smaller explanation line and an
// OK/Cancel strip over the notice background; it chimes when it opens. OK, Cancel, Return,
// Enter and Escape all just close it. Opened by Globals2::gShowMsg through Modal::exec.

#include <QDialog>

class OK_CancelCtr;
class QLabel;
class QPainter;

class mrwMsgBox : public QDialog
{
    Q_OBJECT
public:
    mrwMsgBox(bool isStop, const QString &msg, const QString &explanation, QWidget *parent = nullptr);
    ~mrwMsgBox() override;

    bool isStopIcon = false;

    QLabel *alertFld() const { return alertFld_; }
    QLabel *msgTxt() const { return msgTxt_; }
    QWidget *Canvas1() const { return canvas1_; }
    OK_CancelCtr *OK_CancelCtr1() const { return strip_; }

    void Canvas1_Paint(QPainter &g);
    void OK_CancelCtr1_CancelClicked();
    void OK_CancelCtr1_OKClicked();
    void Event_Open();
    void Event_Paint(QPainter &g);
    bool Event_KeyDown(const QString &key);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *alertFld_ = nullptr;
    QLabel *msgTxt_ = nullptr;
    QWidget *canvas1_ = nullptr;
    OK_CancelCtr *strip_ = nullptr;
    bool opened_ = false;
};
