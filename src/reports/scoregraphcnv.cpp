/*
 * Paints the gross-score graph. At every paint it asks its source for totals, gets the operations
 * from ScoreGraph, and draws them in order.
 */
#include "reports/scoregraphcnv.h"

#include <QPainter>

ScoreGraphCnv::ScoreGraphCnv(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreGraphCnv"));
    setFocusPolicy(Qt::NoFocus);
}

void ScoreGraphCnv::setSource(std::function<QList<int>()> totals)
{
    totals_ = std::move(totals);
    // Repaints at once with the new source.
    update();
}

QList<ScoreGraph::DrawOp> ScoreGraphCnv::drawingData() const
{
    // Without a source the list is empty, so only the background, frame and red line are drawn.
    return ScoreGraph::drawingData(totals_ ? totals_() : QList<int>(), size());
}

void ScoreGraphCnv::paintEvent(QPaintEvent *)
{
    using Op = ScoreGraph::DrawOp;
    QPainter g(this);
    for (const Op &op : drawingData()) {
        switch (op.kind) {
        case Op::Fill:
            g.fillRect(op.rect, op.color);
            break;
        case Op::Frame:
            g.setPen(QPen(op.color, 1));
            g.setBrush(Qt::NoBrush);
            // Shrinking by one keeps the right and bottom edges of the 1-pixel frame inside the
            // widget.
            g.drawRect(op.rect.adjusted(0, 0, -1, -1));
            break;
        case Op::Line:
            // Antialiasing is set per operation, off for crisp lines and on for round dots, so the
            // result does not depend on which operation came before.
            g.setRenderHint(QPainter::Antialiasing, false);
            g.setPen(QPen(op.color, 1));
            g.drawLine(op.line);
            break;
        case Op::Dot:
            g.setRenderHint(QPainter::Antialiasing, true);
            g.setPen(Qt::NoPen);
            g.setBrush(op.color);
            g.drawEllipse(op.rect);
            g.setBrush(Qt::NoBrush);
            break;
        }
    }
}
