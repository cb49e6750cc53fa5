#pragma once
// The program's own push button: a face picture stretched to the button, and the caption
// centred on it in two passes (light grey, then black one pixel up and left).
//
// The button has no click signal. Its owner connects to `MouseUp`, which arrives for every
// press the button accepted, wherever the pointer is released; the owner's handler calls
// `hndlMouseUp()` first (the button is drawn released again) and then does its work:
//
//     connect(saveBtn, &newMRWBtn::MouseUp, this, [this] { saveBtn->hndlMouseUp(); save(); });
//
// From the keyboard (Tab, then Space; Return while it is the default) and from assistive
// technology the button is pressed the same way: MouseDown, then MouseUp at its centre.

#include "ui/pressable.h"

class newMRWBtn : public Pressable
{
    Q_OBJECT
public:
    explicit newMRWBtn(QWidget *parent = nullptr);
    ~newMRWBtn() override;

    bool isDepressed = false;   // drawn pressed; set by a press, cleared by hndlMouseUp
    QString myCaption;          // drawn on one line
    bool isDefault = false;     // the released button shows the default face

    // Stores caption and face; both show at the next paint (no repaint is asked for).
    void setCaption(const QString &caption, bool isDefault);
    // Draws the button released again. Every MouseUp handler calls it before its own work.
    void hndlMouseUp();

    // Caption text size for a button of that width: 12 below 101, 14 up to 158, else 18.
    static int getSize(int width);
    // Caption baseline for a button of that height and a font of that ascent.
    static int getHgt(int height, int ascent);

    // Where the caption's grey pass goes for the button's current size and caption
    // (the black pass is one pixel up and left).
    QPoint captionPosition() const;
    QFont captionFont() const;

    QString caption() const override { return myCaption; }
    bool isDefaultButton() const override { return isDefault; }

signals:
    void meClicked();               // declared for owners' layouts; never raised
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);     // the release of a press the button accepted

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyDown() override;
    void keyUp() override;
    void keyCancelled() override;

private:
    bool pressAccepted_ = false;
};
