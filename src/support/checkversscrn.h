#pragma once
// The new-version window: the newer version the update check found, the running version, the
// list of improvements, and Skip This Version / Download / Close. The update check makes a new
// window for every announcement and hands it the lines of the version file (VersionCheck).
//
// Skip stores the offered version in the settings, so later checks keep quiet about it.
// Download asks for a folder and saves the new version's disk image there with a progress bar;
// the file is written through a temporary file, so a failed or stopped download leaves nothing
// behind. The program never opens or runs what it downloaded.

#include "modules/netmodule.h"
#include "support/edgeanchors.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSaveFile;

class checkVersScrn : public QWidget
{
    Q_OBJECT
public:
    // `versionLines`: every line of the version file, line 0 (the offered version) first.
    explicit checkVersScrn(const QStringList &versionLines, QWidget *parent = nullptr);
    ~checkVersScrn() override;

    QVersionNumber myNewVers;   // the offered version (line 0)
    QUrl DLurl;                 // the download address; empty: nothing to download

    QLabel *newVersLbl = nullptr;
    QLabel *curVersLbl = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *featuresLB = nullptr;
    QLabel *DLResultsLbl = nullptr;
    QProgressBar *DownloadProgress = nullptr;
    QPushButton *skipVersBtn = nullptr;
    QPushButton *downloadBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    // The download's network manager, made by the network module at the first download.
    QObject *Downloader = nullptr;

    void curVersLbl_Open();
    void CloseBtn_Action();
    void downloadBtn_Action();
    void skipVersBtn_Action();
    void Downloader_ReceiveProgress(qint64 received, qint64 total);
    bool Event_KeyDown(const QString &key);

    // Starts saving `url` into a folder the organiser picks; false when nothing was started
    // (the folder dialog was cancelled, or the file could not be created: DLResultsLbl says so).
    bool Download(const QUrl &url);
    // The folder for the download, or "" when the organiser cancelled.
    QString getFileLocation();
    // The file name a download of `url` is saved under.
    QString downloadFileName(const QUrl &url) const;

    bool isDownloading() const { return transfer_ != nullptr; }

signals:
    void downloadFinished(bool ok);   // after DLResultsLbl shows the outcome

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Downloader_DownloadComplete(const NetModule::DownloadEnd &end);
    void stopDownload();
    void showResult(const QString &text);

    EdgeAnchors anchors_;
    QPointer<QObject> transfer_;
    QSaveFile *target_ = nullptr;
    QString writeError_;
};
