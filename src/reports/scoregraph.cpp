/*
 * Turns a golfer's gross totals into plain drawing data, with no painting. step spaces the dots,
 * yOf maps a total to a height, points combines the two into dot centres, and drawingData lists
 * every operation in paint order.
 */
#include "reports/scoregraph.h"

#include <QtGlobal>

namespace ScoreGraph {

namespace {
constexpr int kMaxStep = 80;
constexpr int kDot = 8;
// Far enough outside any field to be cut off, near enough to stay clear of integer overflow.
constexpr qint64 kFar = 1000000;
} // namespace

int step(int count, int width)
{
    // Zero or one total needs no spacing, which also avoids dividing by zero.
    if (count <= 1)
        return width;
    // E.g. 5 totals on 800 pixels: 800/4 = 200, capped to 80; 21 totals give 40.
    return qMin(width / (count - 1), kMaxStep);
}

int yOf(qint64 total, int height)
{
    // E.g. on a field 120 high: 62 → 120 (the bottom edge), 72 → 100, 90 → 64.
    const qint64 y = qint64(height) - (total - 62) * 2;
    return int(qBound(-kFar, y, kFar));
}

QList<QPoint> points(const QList<int> &totals, const QSize &size)
{
    QList<QPoint> out;
    const int n = int(totals.size());
    const int dx = step(n, size.width());
    for (int i = 0; i < n; ++i)
        out << QPoint(i == 0 ? kDot / 2 : i * dx, yOf(totals.at(i), size.height()));
    return out;
}

QList<DrawOp> drawingData(const QList<int> &totals, const QSize &size)
{
    const int W = size.width();
    const int H = size.height();
    QList<DrawOp> ops;
    // The order is the paint order: background, frame, the red 72 line, then each connecting line
    // followed by its dot, so each dot covers the line ends.
    ops << DrawOp{DrawOp::Fill, QColor(0xDD, 0xDD, 0xDD), QRect(0, 0, W, H), {}};
    ops << DrawOp{DrawOp::Frame, QColor(0, 0, 0), QRect(0, 0, W, H), {}};
    ops << DrawOp{DrawOp::Line, QColor(0xFF, 0, 0), {}, QLine(0, yOf(72, H), W, yOf(72, H))};
    const QColor blue(0, 0, 0xFF);
    const QList<QPoint> centres = points(totals, size);
    for (int i = 0; i < centres.size(); ++i) {
        const QPoint c = centres.at(i);
        if (i > 0)
            ops << DrawOp{DrawOp::Line, blue, {}, QLine(centres.at(i - 1), c)};
        ops << DrawOp{DrawOp::Dot, blue, QRect(c.x() - kDot / 2, c.y() - kDot / 2, kDot, kDot), {}};
    }
    return ops;
}

} // namespace ScoreGraph
