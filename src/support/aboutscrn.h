#pragma once
// The About window is not built yet. This stand-in has the window's name, title and size.

#include "mainwindow/pendingactivity.h"

class AboutScrn : public PendingDialog
{
    Q_OBJECT
public:
    static AboutScrn *instance();   // the open window, or a new one
    explicit AboutScrn(QWidget *parent = nullptr);
};
