/*
 * Draws the score histogram by first building an ordered list of drawing steps from the counts,
 * the par and the widget size, then replaying that list in paintEvent. The counts and the par come
 * from the callbacks set by setSource and are fetched again at every paint. The static drawingData
 * can therefore be checked without a widget. The steps run in this order: background fill, frame,
 * vertical grid, par line, horizontal grid, then one bar per nonzero count.
 */
#include "courses/scorehistogram.h"

#include <QPainter>

ScoreHistogram::ScoreHistogram(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("graphCnv"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ScoreHistogram::setSource(std::function<QList<qint64>()> counts, std::function<qint64()> par)
{
    counts_ = std::move(counts);
    par_ = std::move(par);
    // update() asks for a repaint, so the new sources take effect at once.
    update();
}

QList<ScoreHistogram::DrawOp> ScoreHistogram::drawingData(const QList<qint64> &counts, qint64 par,
                                                          const QSize &size)
{
    const int W = size.width();
    const int H = size.height();
    QList<DrawOp> ops;
    auto line = [&](const QColor &c, int x1, int y1, int x2, int y2, int pw = 1, int ph = 1) {
        DrawOp op;
        op.kind = DrawOp::Line;
        op.color = c;
        op.line = QLine(x1, y1, x2, y2);
        op.penWidth = pw;
        op.penHeight = ph;
        ops << op;
    };
    DrawOp fill;
    fill.kind = DrawOp::Fill;
    fill.color = QColor(0xDD, 0xDD, 0xDD);
    fill.rect = QRect(0, 0, W, H);
    ops << fill;
    DrawOp frame;
    frame.kind = DrawOp::Frame;
    frame.color = QColor(0, 0, 0);
    frame.rect = QRect(0, 0, W, H);
    ops << frame;

    const QColor grid(0xBB, 0xBB, 0xBB);
    // There is one vertical line per ten strokes from 60 to 130, at x = 0, 100, ... 700.
    for (int total = 60; total <= 130; total += 10)
        line(grid, 10 * (total - 60), 0, 10 * (total - 60), H);
    // Par 72 lands at x = 120. The range check keeps the int conversion from overflowing, so a par
    // that is far off draws no red line.
    const qint64 px = 10 * (par - 60);
    if (px >= INT_MIN / 2 && px <= INT_MAX / 2)
        line(QColor(0xFF, 0, 0), int(px), 0, int(px), H);
    // The horizontal lines mark 5, 10 and 15 rounds, at y = H-30, H-60 and H-90.
    for (int count = 5; count <= 15; count += 5)
        line(grid, 0, H - 6 * count, W, H - 6 * count);
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const qint64 c = counts.at(i);
        if (c > 0) {
            // With H = 200 and a count of 10, the bar's top is 140. The clamp keeps huge counts
            // from overflowing int.
            const qint64 top = qMax<qint64>(H - 6 * c, INT_MIN / 2);
            // The bar for slot i stands at x = 10*i. Pen width 4 makes paintEvent fill a bar 4
            // pixels wide.
            line(QColor(0, 0, 0xFF), int(10 * i), H, int(10 * i), int(top), 4, 2);
        }
    }
    return ops;
}

QList<ScoreHistogram::DrawOp> ScoreHistogram::drawingData() const
{
    // Without sources the histogram has no bars, and the par line sits at 72.
    return drawingData(counts_ ? counts_() : QList<qint64>(), par_ ? par_() : 72, size());
}

void ScoreHistogram::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    for (const DrawOp &op : drawingData()) {
        switch (op.kind) {
        case DrawOp::Fill:
            g.fillRect(op.rect, op.color);
            break;
        case DrawOp::Frame:
            g.setPen(QPen(op.color, 1));
            g.setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the 1-pixel frame inside the widget on its right and
            // bottom edges.
            g.drawRect(op.rect.adjusted(0, 0, -1, -1));
            break;
        case DrawOp::Line:
            // Only lines with a pen wider or taller than 1 are filled as bars; grid and par lines
            // draw as plain lines.
            if (op.penWidth <= 1 && op.penHeight <= 1) {
                g.setPen(QPen(op.color, 1));
                g.drawLine(op.line);
            } else {
                // A vertical bar: the pen's width spreads to the right of the line.
                const int top = qMin(op.line.y1(), op.line.y2());
                const int bottom = qMax(op.line.y1(), op.line.y2());
                g.fillRect(QRect(op.line.x1(), top, op.penWidth, bottom - top), op.color);
            }
            break;
        }
    }
}
