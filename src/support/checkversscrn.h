#pragma once
// The new-version window is not built yet. This stand-in shows the lines of the version file
// that announced the newer version; a new window is made for each announcement.

#include "mainwindow/pendingactivity.h"

#include <QStringList>

class checkVersScrn : public PendingDialog
{
    Q_OBJECT
public:
    explicit checkVersScrn(const QStringList &versionLines, QWidget *parent = nullptr);
    QStringList lines;
};
