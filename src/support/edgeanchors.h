#pragma once
// Keeps controls at their distance to the window edges they are anchored to when the window
// is resized: anchored left and right, a control grows with the window's width; anchored to
// the right only, it moves with the right edge; anchored to neither, it keeps its place.
//
//     anchors.add(list, EdgeAnchors::Left | EdgeAnchors::Top | EdgeAnchors::Right | EdgeAnchors::Bottom);
//     ... void resizeEvent(QResizeEvent *) override { anchors.apply(size()); }

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class EdgeAnchors
{
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // `container`: the window's size for which the controls' current places hold.
    explicit EdgeAnchors(const QSize &container) : container_(container) {}

    // Takes the control's current place as its place for the container size given last.
    void add(QWidget *control, int edges)
    {
        entries_.append({control, edges, control->geometry()});
    }

    // The control was moved by code while the window has `container` size: its new place
    // is the one to keep.
    void replace(QWidget *control, const QSize &container)
    {
        for (Entry &e : entries_)
            if (e.control == control)
                e.place = placeFor(e, container, control->geometry());
    }

    void apply(const QSize &size) const
    {
        for (const Entry &e : entries_) {
            if (!e.control)
                continue;
            const int dw = size.width() - container_.width();
            const int dh = size.height() - container_.height();
            QRect r = e.place;
            if ((e.edges & Left) && (e.edges & Right))
                r.setWidth(r.width() + dw);
            else if (e.edges & Right)
                r.moveLeft(r.left() + dw);
            if ((e.edges & Top) && (e.edges & Bottom))
                r.setHeight(r.height() + dh);
            else if (e.edges & Bottom)
                r.moveTop(r.top() + dh);
            e.control->setGeometry(r);
        }
    }

private:
    struct Entry {
        QPointer<QWidget> control;
        int edges;
        QRect place;   // for container_
    };

    // The place for container_ that apply() turns into `now` at `container`.
    QRect placeFor(const Entry &e, const QSize &container, QRect now) const
    {
        const int dw = container.width() - container_.width();
        const int dh = container.height() - container_.height();
        if ((e.edges & Left) && (e.edges & Right))
            now.setWidth(now.width() - dw);
        else if (e.edges & Right)
            now.moveLeft(now.left() - dw);
        if ((e.edges & Top) && (e.edges & Bottom))
            now.setHeight(now.height() - dh);
        else if (e.edges & Bottom)
            now.moveTop(now.top() - dh);
        return now;
    }

    QSize container_;
    QList<Entry> entries_;
};
