#pragma once
// newPlus_MinusCtr: the add/remove strip under a list, a plus half and a minus half of 22 x 22
// points each (44 x 22 in all). A press on a half ends in that half's event when the button is
// released, wherever it is released; the owner connects plusPressed / minusPressed.

#include <QWidget>

class newPlus_MinusCtr : public QWidget
{
    Q_OBJECT
public:
    explicit newPlus_MinusCtr(QWidget *parent = nullptr);

    QWidget *plusCnv() const { return plusCnv_; }
    QWidget *minusCnv() const { return minusCnv_; }
    // A half is being held down.
    bool isDepressed() const { return isDepr; }

signals:
    void plusPressed();
    void minusPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void plusCnv_Paint(QPainter &g);
    bool plusCnv_MouseDown();
    void plusCnv_MouseUp();
    void minusCnv_Paint(QPainter &g);
    bool minusCnv_MouseDown();
    void minusCnv_MouseUp();

    QWidget *plusCnv_ = nullptr;
    QWidget *minusCnv_ = nullptr;
    bool isDepr = false;
    QWidget *pressedHalf_ = nullptr;   // the half whose press was accepted
};
