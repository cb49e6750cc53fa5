#include "store/prefs.h"

#include <QDir>
#include <QStandardPaths>

// Stand-in until the settings file is read and written: defaults only.
Prefs::Prefs() { readPrefs(); }

void Prefs::readPrefs() { initPrefs(); }

void Prefs::initPrefs()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QDir(docs).exists())
        docs = QDir::homePath();
    prBackupLoc = QDir::toNativeSeparators(docs);
    prHTMLLoc = QDir::toNativeSeparators(docs);
    UDFLabel[0] = QStringLiteral("Undefined");
    UDFLabel[1] = QStringLiteral("Undefined");
    UDFVals[0] = QStringLiteral("Default");
    prMinScores = 5;
    prShowNotice = true;
    prStablefordScale = QStringLiteral("8,5,3,2,1,0");
    prSkippedVersion = 0;
}

void Prefs::writePrefs() { prefsDirty = false; }
