#pragma once
// The activity column at the right of the main window: a title picture over seven picture buttons
// ("Events" ... "Preferences"). A press on a button is reported with btnPressed(index) when the
// mouse is released, wherever it is released. The host paints the column's background (Paint).

#include "ui/newmrwbtn.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QLabel;

class ActivityCtr : public QWidget
{
    Q_OBJECT
public:
    // One member of the button set: a picture button that knows its index.
    class activityBtn : public newMRWBtn
    {
    public:
        activityBtn(int index, QWidget *parent);
        int Index = 0;
    };

    explicit ActivityCtr(QWidget *parent = nullptr);

    static constexpr QSize kSize{160, 440};
    static constexpr QSize kButtonSize{132, 30};

    activityBtn *activityBtnAt(int index) const { return buttons_.value(index); }
    QWidget *titleCnv() const { return titleCnv_; }

    static const QStringList &captions();   // "Events" ... "Preferences", by index

signals:
    void btnPressed(int index);
    // The column's paint: the host draws its background into `g` (the whole column each time).
    void Paint(QPainter *g, const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void activityBtn_MouseUp(activityBtn *btn);
    void addButton(int index);

    QList<activityBtn *> buttons_;
    QWidget *titleCnv_ = nullptr;
};
