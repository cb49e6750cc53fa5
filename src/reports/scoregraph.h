#pragma once
// The gross-score graph of the "Individual Stats" window, as drawing data: one blue dot per round
// (gross total, in list order) joined by blue lines, over a grey field with a black frame and a
// red line at a total of 72. Two pixels per stroke up, a total of 62 on the bottom edge; the
// dots stand `step` pixels apart (at most 80), the first one centred 4 pixels from the left.
// Nothing is clamped: totals beyond the field are cut off at its edges when painted.

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ScoreGraph {

struct DrawOp {
    enum Kind { Fill, Frame, Line, Dot } kind = Line;
    QColor color;
    QRect rect;   // Fill, Frame; Dot: the 8 x 8 square the filled circle fills
    QLine line;   // Line
};

// Pixels between two dots for `count` totals on a field `width` wide: width / (count - 1), whole
// pixels, at most 80; the whole width for a single total.
int step(int count, int width);

// The height at which a total lies on a field `height` high.
int yOf(qint64 total, int height);

// The centres of the dots, in order.
QList<QPoint> points(const QList<int> &totals, const QSize &size);

// Everything one paint draws, in order.
QList<DrawOp> drawingData(const QList<int> &totals, const QSize &size);

} // namespace ScoreGraph
