#pragma once
// The individual results table: the activity window is not built yet. This stand-in keeps the main window's navigation
// working end to end: it opens in place of the main window and brings it back when closed.

#include "mainwindow/pendingactivity.h"

class IndivReportScrn : public PendingActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one.
    static IndivReportScrn *instance();
    explicit IndivReportScrn(QWidget *parent = nullptr);
};
