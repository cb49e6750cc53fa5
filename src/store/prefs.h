#pragma once
// The user's settings, kept in the binary settings file "VextPrefs.prefs" in the user's
// configuration folder. One instance for the whole run, in Globals2::gPrefs.
//
// File layout (little-endian, no header; "long text" = int32 byte count + UTF-8 bytes,
// "short text" = uint8 byte count + UTF-8 bytes, at most 255 bytes):
//    1 prBackupLoc (long)      2 prHTMLLoc (long)
//    3 UDFLabel[0] (short)     4 UDFVals[0] (long)
//    5 UDFLabel[1] (short)     6 UDFVals[1] (long)
//    7 UDFLabel[2] (short)     8 UDFVals[2] (long)
//    9 prMinScores (int16, low 16 bits)   10 prShowNotice (1 byte, 1/0)
//   11 prLastDB (short)       12 prStablefordScale (short)
//   13 prSkippedVersion (int64; a file that ends after field 12 is complete)

#include <QByteArray>
#include <QString>
#include <array>

class Prefs
{
public:
    Prefs();   // loads the settings file, or writes one with the defaults
    // Writes the settings file and clears prefsDirty; false when it could not be written (the
    // caller tells the user: "There was an error writing the preferences."), and the settings are
    // then marked changed, so the quit tries again.
    bool writePrefs();
    // Sets one setting of this object; the settings are marked changed (prefsDirty) only when the
    // value differs from the one held.
    template <class T>
    void setValue(T &setting, const T &value)
    {
        if (setting == value)
            return;
        setting = value;
        prefsDirty = true;
    }
    // The settings file could not be read (its defaults are in use; the caller tells the user:
    // "There was an error reading the preferences."), or the first file could not be written.
    // A damaged file (read, but not as settings) marks the settings changed, so that the next
    // write repairs it, keeping its bytes as damagedCopyPath(); a file that could not be opened
    // at all is left alone.
    bool readFailed() const { return readFailed_; }
    bool firstWriteFailed() const { return firstWriteFailed_; }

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

    // The settings file's path ("" when the configuration folder cannot be had).
    static QString prefsFilePath();
    // The file's bytes for the current settings.
    QByteArray toBytes() const;
    // Reads the file's bytes into the settings, field by field; false when the bytes end early, a
    // length does not fit, a text is not valid UTF-8 or bytes follow the last field (the fields
    // read before the damage keep their new values).
    bool fromBytes(const QByteArray &bytes);

    // Where a settings file that could not be read is kept before the first write replaces it.
    static QString damagedCopyPath();
    // The file a write fills before it takes the settings file's place; one left by a write that
    // was cut off is removed when the settings are read at start.
    static QString savingPath();

private:
    bool keepDamagedFile_ = false;
    bool readFailed_ = false;
    bool firstWriteFailed_ = false;   // the file on disk could not be read: copy it aside before writing

    void readPrefs();
    void initPrefs();
};
