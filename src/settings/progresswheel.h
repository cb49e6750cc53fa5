#pragma once
// ProgressWheel: the small turning wheel that says work is going on. Twelve spokes, one of them
// dark, the dark one moving on every 80 ms while the wheel is shown.

#include <QTimer>
#include <QWidget>

class ProgressWheel : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget *parent = nullptr);

    int step() const { return step_; }
    bool isTurning() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer timer_;
    int step_ = 0;
};
