#pragma once
// The help window is not built yet. This stand-in has the window's name, title and size; a new
// window is made for each use.

#include "mainwindow/pendingactivity.h"

class helpScrn2 : public PendingDialog
{
    Q_OBJECT
public:
    // topic <= 0: the topic index is shown and no page is loaded; above 0: that topic's page.
    explicit helpScrn2(int topic, QWidget *parent = nullptr);
    int topic() const { return topic_; }
    bool indexVisible = true;

private:
    int topic_ = 0;
};
