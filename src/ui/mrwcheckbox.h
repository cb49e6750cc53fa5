#pragma once
// mrwCheckBox: the program's own check box, a picture (ticked or empty box) at 1,1 and the text
// myText from x 42. A click toggles `value` on release (wherever the button is released) and
// then raises MouseUp. Boxes listed in myGroup (the first groupTotal of them) form an
// exclusive group with this box: clicking an unchecked member checks it and unchecks the
// others; a checked member of a group ignores clicks.
//
//     auto *box = new mrwCheckBox(this);
//     box->setObjectName("noCheckBox");
//     box->setGeometry(40, 280, 300, 24);
//     box->myText = "Do not check for missing scores";
//     ... later: if (box->value) ...
//
// Space on the focused box (and the check box's toggle action of assistive technology) is a
// click: the same acceptance, toggle and MouseUp.

#include "ui/pressable.h"

#include <QList>
#include <QPointer>

class QPixmap;

class mrwCheckBox : public Pressable
{
    Q_OBJECT
public:
    explicit mrwCheckBox(QWidget *parent = nullptr);

    // The other members of this box's group; a member destroyed since drops out by itself.
    QList<QPointer<mrwCheckBox>> myGroup;
    qint64 groupTotal = 0;          // entries of myGroup taking part; 0 or less: no group
    QString myText;
    bool value = false;             // checked; a plain assignment, repainted by the next paint

    void Event_Open();

    QString caption() const override { return myText; }
    bool isChecked() const override { return value; }

signals:
    void Open();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyDown() override;
    void keyUp() override;

private:
    bool Event_MouseDown();
    void Event_MouseUp();

    const QPixmap *myValuePict = nullptr;
    const QPixmap *myUnselPict = nullptr;
    bool opened_ = false;
    bool pressAccepted_ = false;
    bool keyAccepted_ = false;
};
