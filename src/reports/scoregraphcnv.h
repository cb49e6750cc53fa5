#pragma once
// The canvas of the gross-score graph: paints the drawing data of ScoreGraph for the totals its
// source gives at every paint (the window's scoresArray), over its whole area.

#include "reports/scoregraph.h"

#include <QWidget>
#include <functional>

class ScoreGraphCnv : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreGraphCnv(QWidget *parent = nullptr);

    void setSource(std::function<QList<int>()> totals);
    // What the next paint draws.
    QList<ScoreGraph::DrawOp> drawingData() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QList<int>()> totals_;
};
