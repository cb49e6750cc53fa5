#pragma once
// SandBackdrop: a window's content area with the sand picture behind every control, drawn at
// least 1000 points wide (a plain sand colour when the picture is missing).

#include <QWidget>

class SandBackdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
