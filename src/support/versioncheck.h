#pragma once
// The update check's reading of the version file, and the address the file is fetched from.
//
// The version file is plain text, one item a line (lines end at LF; a CR before the LF is
// dropped):
//   line 0        the newest version, dotted: "5.2.1" (one to three numbers; the second and
//                 third below 1000)
//   lines 1 .. k  the improvements of that version, shown as they stand
//   "&&"          the end of the improvements
//   next line     the download address of the new version, without its ".dmg" ending
//   after that    ignored
//
// Versions are compared number by number (5.10.0 is newer than 5.9.9). A version the organiser
// chose to skip is kept in the settings as one number, major x 1,000,000 + minor x 1,000 +
// patch (skipNumber), which tells every version of that form apart.
//
//     const VersionCheck::Result r = VersionCheck::evaluate(status, body, AppSession::version(), skipped);
//     if (r.outcome == VersionCheck::Outcome::NewVersion) ...

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>

class VersionCheck
{
public:
    enum class Outcome {
        NewVersion,   // newer than the running version and not skipped
        UpToDate,     // the same, older, or the skipped version
        Failed        // no usable answer (status not 200, damaged file)
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        QStringList lines;        // every line of the file, line 0 first
        QVersionNumber offered;   // line 0 (null when the file is damaged)
        QString message;          // Failed: the message for the organiser
    };

    // What the new-version window reads from lines 1 on.
    struct Announcement {
        QStringList improvements;   // the lines before "&&"
        QUrl download;              // the address after "&&" + ".dmg"; empty when none is usable
    };

    // Where the version file is read: the build's setting, replaced by TOLVANE_VERSION_URL
    // when that is set, both replaced by setVersionFileUrl (tests).
    static QUrl versionFileUrl();
    static void setVersionFileUrl(const QUrl &url);

    // The body split at every LF; a CR that ends a line is dropped. An empty body has no line.
    static QStringList splitLines(const QByteArray &body);
    // The version a line holds, always three numbers ("5.2" reads as 5.2.0); null when the line
    // is not a version of the form above (surrounding blanks are allowed).
    static QVersionNumber parseVersion(const QString &line);
    // major x 1,000,000 + minor x 1,000 + patch.
    static qint64 skipNumber(const QVersionNumber &version);

    // The outcome of an answer with that HTTP status and body, for the running version (dotted
    // text) and the skipped number of the settings.
    static Result evaluate(int httpStatus, const QByteArray &body, const QString &runningVersion,
                           qint64 skippedNumber);

    // Improvements and download address of a version file's lines. Only http and https
    // addresses are offered for download.
    static Announcement readAnnouncement(const QStringList &lines);
};
