#pragma once
// The user's settings, kept in the binary settings file "VextPrefs.prefs".

#include <QString>
#include <array>

class Prefs
{
public:
    Prefs();   // loads the settings file, or writes one with the defaults
    void writePrefs();

    QString prBackupLoc;
    QString prHTMLLoc;
    std::array<QString, 3> UDFLabel;
    std::array<QString, 3> UDFVals;
    qint64 prMinScores = 0;
    bool prShowNotice = false;
    QString prLastDB;
    bool prefsDirty = false;
    QString prStablefordScale;
    qint64 prSkippedVersion = 0;

private:
    void readPrefs();
    void initPrefs();
};
