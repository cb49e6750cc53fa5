#pragma once
// PictureButton: a picture, scaled to the control, that acts on the release of a press it took
// (wherever the mouse is then released), on Space while it has the focus, and on the press
// action of assistive technology. `name` says what it does ("Score card of group 3").

#include "ui/pressable.h"

#include <functional>

class QPixmap;

class PictureButton : public Pressable
{
public:
    PictureButton(std::function<const QPixmap *()> picture, std::function<void()> released,
                  std::function<QString()> name, QWidget *parent);

    QString caption() const override { return name_ ? name_() : QString(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyUp() override;

private:
    std::function<const QPixmap *()> picture_;
    std::function<void()> released_;
    std::function<QString()> name_;
};
