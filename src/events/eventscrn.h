#pragma once
// The event window: the activity window is not built yet. This stand-in keeps the main window's navigation
// working end to end: it opens in place of the main window and brings it back when closed.

#include "mainwindow/pendingactivity.h"

class EventScrn : public PendingActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one.
    static EventScrn *instance();
    explicit EventScrn(QWidget *parent = nullptr);
};
