#pragma once
// Stand-in for an activity window whose real content does not exist yet. It carries the window's
// name, title and size, says that the activity is not available in this version, and behaves like
// every activity window on the way back: closing it shows the main window again.

#include "mainwindow/activityscrn.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class PendingActivityScrn : public ActivityScrn
{
    Q_OBJECT
public:
    PendingActivityScrn(const QString &name, const QString &title, const QSize &size,
                        QWidget *parent = nullptr);
};

// A modal or floating window that is not built yet: title, size and a Close button.
class PendingDialog : public QDialog
{
    Q_OBJECT
public:
    PendingDialog(const QString &name, const QString &title, const QSize &size,
                  QWidget *parent = nullptr);
};

// The single instance of window class W, made on first use; a closed (deleted) window is made anew.
template <class W>
W *singleInstanceOf(QPointer<W> &slot)
{
    if (!slot)
        slot = new W;
    return slot.data();
}
