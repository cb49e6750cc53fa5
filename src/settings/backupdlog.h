#pragma once
// backUpDlog: the floating window "Backing Up" that backs the data up. Creating it starts a
// backup at once: the backup folder is read from the settings (prBackupLoc), "Vext_Backups" is
// made inside it, and a BackupJob runs on its own worker thread (copyThread). The window shows a
// picture, a turning wheel and "Backing up your data...", polls the job's completion flag once a
// second, then shows one result line per item and closes itself after a six-second countdown.
//
// A location that is not usable (none, not a folder, inside the data folder) is reported and the
// window closes without copying; such a window is never shown. Closing the window while the copy
// runs neither stops nor waits for it: the thread keeps its job alive until it is done.
//
//     backUpDlog *dlg = backUpDlog::instance();   // the open window, or a new one (which starts a backup)
//     dlg->show(); dlg->raise();

#include <QPointer>
#include <QWidget>
#include <memory>

class BackupJob;
class copyThread;
class ProgressWheel;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

class backUpDlog : public QWidget
{
    Q_OBJECT
public:
    // The open window, or a new one. `owner`: the window a new one belongs to while that is open
    // (a modal window that starts a backup owns it, so the backup window takes input).
    static backUpDlog *instance(QWidget *owner = nullptr);
    explicit backUpDlog(QWidget *owner = nullptr);
    ~backUpDlog() override;

    int closeCt = 6;   // seconds left in the closing countdown

    QWidget *displayCnv() const { return displayCnv_; }
    QTextEdit *resultFld() const { return resultFld_; }
    QLabel *Label1() const { return Label1_; }
    QLabel *Label2() const { return Label2_; }
    ProgressWheel *ProgressWheel1() const { return wheel_; }
    QPushButton *CloseBtn() const { return CloseBtn_; }
    QTimer *copyTimer() const { return copyTimer_; }
    QTimer *closeTimer() const { return closeTimer_; }
    copyThread *buThread() const;
    std::shared_ptr<BackupJob> job() const { return job_; }
    // The opening found no usable location: nothing is copied and the window is not shown.
    bool isRefused() const { return refused_; }

    void copyTimer_Action();
    void closeTimer_Action();
    void CloseBtn_Action();

    void setVisible(bool visible) override;

private:
    void startBackUp();
    void refuse(const QString &msg, const QString &explanation);
    void cleanUpThread();

    QWidget *displayCnv_ = nullptr;
    QTextEdit *resultFld_ = nullptr;
    QLabel *Label1_ = nullptr;
    QLabel *Label2_ = nullptr;
    ProgressWheel *wheel_ = nullptr;
    QPushButton *CloseBtn_ = nullptr;
    QTimer *copyTimer_ = nullptr;
    QTimer *closeTimer_ = nullptr;
    QPointer<copyThread> buThread_;
    std::shared_ptr<BackupJob> job_;
    bool refused_ = false;
};
