#pragma once
// The score histogram of the course comparison: one blue bar per gross total 60..129 over a
// grey grid, with a red line at the course's par. Ten pixels per stroke across, six pixels per
// round up.

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class ScoreHistogram : public QWidget
{
    Q_OBJECT
public:
    // One drawing step, in canvas pixels.
    struct DrawOp {
        enum Kind { Fill, Frame, Line } kind = Line;
        QColor color;
        QRect rect;          // Fill, Frame
        QLine line;          // Line: from its first point to its second
        int penWidth = 1;    // Line
        int penHeight = 1;
    };

    explicit ScoreHistogram(QWidget *parent = nullptr);

    // Where the counts (70 slots, slot = total - 60) and the par come from at every paint.
    void setSource(std::function<QList<qint64>()> counts, std::function<qint64()> par);

    // Everything one paint draws, in order.
    static QList<DrawOp> drawingData(const QList<qint64> &counts, qint64 par, const QSize &size);
    QList<DrawOp> drawingData() const;

protected:
    void paintEvent(QPaintEvent *event) override; // graphCnv_Paint

private:
    std::function<QList<qint64>()> counts_;
    std::function<qint64()> par_;
};
