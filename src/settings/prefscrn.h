#pragma once
// The Preferences window is not built yet. This stand-in has the window's name, title and size
// and closes again; the settings object keeps the values it holds.

#include "mainwindow/pendingactivity.h"

class PrefScrn : public PendingDialog
{
    Q_OBJECT
public:
    static PrefScrn *instance();   // the open window, or a new one
    explicit PrefScrn(QWidget *parent = nullptr);

    // Shows the window modally and returns when it has closed; the window is gone afterwards.
    void ShowModal();
};
