#pragma once
// The backup window is not built yet. This stand-in has the window's name, title and size and
// copies nothing.

#include "mainwindow/pendingactivity.h"

class backUpDlog : public PendingDialog
{
    Q_OBJECT
public:
    static backUpDlog *instance();   // the open window, or a new one
    explicit backUpDlog(QWidget *parent = nullptr);
};
