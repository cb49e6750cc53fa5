#pragma once
// The notice box: a stop or caution icon, a bold message, a smaller explanation line and an
// OK/Cancel strip over the notice background; it chimes when it opens. OK, Cancel, Return,
// Enter and Escape all just close it. Opened by Globals2::gShowMsg through Modal::exec.
// The box is 458 x 184; a message or explanation that needs more lines makes it taller.

#include <QDialog>
#include <QLabel>

class OK_CancelCtr;
class QPainter;

// A label of the notice box. Line ends break lines and long words (a file's path) wrap
// anywhere. When the lines need more height than the label has, the middle ones give way to
// an ellipsis line, so the first lines and the end of the text (a path's file name) always show.
class NoticeLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // The height all lines of the text need at the label's width.
    int neededHeight() const;
    // The lines as drawn at the label's current size, top to bottom.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

class mrwMsgBox : public QDialog
{
    Q_OBJECT
public:
    mrwMsgBox(bool isStop, const QString &msg, const QString &explanation, QWidget *parent = nullptr);
    ~mrwMsgBox() override;

    bool isStopIcon = false;

    NoticeLabel *alertFld() const { return alertFld_; }
    NoticeLabel *msgTxt() const { return msgTxt_; }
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
    void fitTexts();

    NoticeLabel *alertFld_ = nullptr;
    NoticeLabel *msgTxt_ = nullptr;
    QWidget *canvas1_ = nullptr;
    OK_CancelCtr *strip_ = nullptr;
    bool opened_ = false;
};
