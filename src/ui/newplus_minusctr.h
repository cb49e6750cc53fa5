#pragma once
// newPlus_MinusCtr: the add/remove strip under a list, a plus half and a minus half of 22 x 22
// points each (44 x 22 in all). A press on a half ends in that half's event when the button is
// released, wherever it is released; the owner connects plusPressed / minusPressed.
// Each half also takes Tab and Space and is announced as a push button: "Add" and "Remove", or
// "Add golfer" and "Remove golfer" once the owner has named what the list holds.

#include <QWidget>

class newPlus_MinusCtr : public QWidget
{
    Q_OBJECT
public:
    explicit newPlus_MinusCtr(QWidget *parent = nullptr);

    QWidget *plusCnv() const;
    QWidget *minusCnv() const;
    // A half is being held down.
    bool isDepressed() const { return isDepr; }
    // What a row of the list under the strip is ("golfer"): the halves' spoken names.
    void setItemName(const QString &item);

signals:
    void plusPressed();
    void minusPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Half;
    friend class Half;

    void plusCnv_Paint(QPainter &g);
    bool plusCnv_MouseDown();
    void plusCnv_MouseUp();
    void minusCnv_Paint(QPainter &g);
    bool minusCnv_MouseDown();
    void minusCnv_MouseUp();

    Half *plusCnv_ = nullptr;
    Half *minusCnv_ = nullptr;
    bool isDepr = false;
    QWidget *pressedHalf_ = nullptr;   // the half whose press was accepted
};
