/*
 * Draws a ring of twelve spokes and moves the darkest one on by one step each time an 80 ms timer
 * fires, repainting on every tick. The timer runs only between show and hide, so a hidden wheel
 * costs nothing.
 */
#include "settings/progresswheel.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int kSpokes = 12;
}

ProgressWheel::ProgressWheel(QWidget *parent) : QWidget(parent)
{
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    timer_.start();
}

void ProgressWheel::hideEvent(QHideEvent *event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    QPen pen;
    pen.setWidthF(qMax<qreal>(1.5, side / 9.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the current step is darkest; the ones behind it fade out.
        const int age = (step_ - i + kSpokes) % kSpokes;
        // Alpha falls by 190/12 per step of age, in integer arithmetic: age 0 gives 255 and age 11
        // gives 255 - 2090/12 = 255 - 174 = 81, so no spoke fades out completely.
        pen.setColor(QColor(60, 60, 60, 255 - age * 190 / kSpokes));
        p.setPen(pen);
        // Subtracting a quarter turn puts spoke 0 at the top. Because Qt's y axis points down,
        // rising i runs clockwise. Each spoke spans 22% to 44% of the shorter side.
        const qreal a = i * 2 * M_PI / kSpokes - M_PI / 2;
        p.drawLine(QPointF(qCos(a), qSin(a)) * side * 0.22, QPointF(qCos(a), qSin(a)) * side * 0.44);
    }
}
