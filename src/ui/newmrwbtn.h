#pragma once
// placeholder: the picture push button's interface, until its own implementation lands.

#include <QWidget>

class newMRWBtn : public QWidget
{
    Q_OBJECT
public:
    explicit newMRWBtn(QWidget *parent = nullptr);
    ~newMRWBtn() override;

    bool isDepressed = false;
    QString myCaption;
    bool isDefault = false;

    void setCaption(const QString &caption, bool isDefault);
    void hndlMouseUp();

signals:
    void meClicked();
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressAccepted_ = false;
};
