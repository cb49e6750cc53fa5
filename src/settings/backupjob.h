#pragma once
// BackupJob: the work of one backup, run on the backup's worker thread (copyThread) or, in
// tests, directly. It copies the league database folder "DBFiles" and the course database
// "VextCourses.sqlite" out of the data folder into the backup folder "Vext_Backups" with
// FileUtilities::copyFileOrFolder, one result line per item (and, after a failure, the lines that
// say which item failed and that the previous backup was kept). First it puts right what a backup
// that was cut off left there (FileUtilities::tidyLeftovers). A backup folder that cannot be
// written gives one line that says why in words, naming the folder ("Permission denied: <folder>"),
// and a line per previous copy that was kept.
//
// Hand-off between the threads: the destination is fixed before the run starts; the run appends
// the result lines and sets the completion flag as its very last action (release order); the
// window reads the flag first (acquire order) and the lines only after it has seen the flag set.
// The window and the thread share the job through a shared pointer, so it lives until both are
// done with it, also when the window closes while the copy runs.
//
//     auto job = std::make_shared<BackupJob>(BackupJob::dataFolderPath(), backupsFolder);
//     (new copyThread(job))->start();     ... later, on a timer:  if (job->isComplete()) show(job->lines());

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>

class BackupJob
{
public:
    static constexpr char kBackupsFolderName[] = "Vext_Backups";

    // `dataFolder`: the program's data folder (dataFolderPath()); `destFolder`: the Vext_Backups
    // folder the copies go into.
    BackupJob(const QString &dataFolder, const QString &destFolder);

    void run();

    bool isComplete() const { return mCopyComplete.load(std::memory_order_acquire); }
    // The result lines; read them only once isComplete() is true.
    const QStringList &lines() const { return myErrStr; }
    QString destFolder() const { return myDestF; }

    // The data folder: "MRW/Vext" inside the user's application-data folder. Only looked up,
    // never created ("" when there is no application-data folder).
    static QString dataFolderPath();

    // What the stored backup location gives.
    enum class Location {
        Usable,            // backupsFolder holds the Vext_Backups folder to copy into
        NotDesignated,     // empty or not a full path
        CannotForm,        // the location is not a folder
        InsideDataFolder   // the copies would land inside the folder being copied
    };
    static Location checkLocation(const QString &backupLoc, const QString &dataFolder,
                                  QString *backupsFolder = nullptr);
    // Makes the Vext_Backups folder when it is missing; false when it is not a folder afterwards.
    static bool makeBackupsFolder(const QString &backupsFolder);

    // Whether `path` is `folder` or lies inside it, links resolved (for paths that do not exist
    // yet, as far as they exist).
    static bool isInside(const QString &path, const QString &folder);

    // "Results: " and a line end, then every line followed by a line end.
    static QString resultsText(const QStringList &lines);

private:
    void add(const QString &line) { myErrStr << line; }

    const QString dataFolder_;
    const QString myDestF;
    const QString tag_;
    QStringList myErrStr;
    std::atomic<bool> mCopyComplete{false};
};

// The backup's worker thread. It keeps its job alive until the run has ended; a running copy is
// waited for when the program quits, so it is never cut off halfway.
class copyThread : public QThread
{
    Q_OBJECT
public:
    explicit copyThread(std::shared_ptr<BackupJob> job, QObject *parent = nullptr);
    ~copyThread() override;

    std::shared_ptr<BackupJob> job() const { return job_; }

    // Waits until every copy thread has finished.
    static void waitForAll();

protected:
    void run() override;

private:
    std::shared_ptr<BackupJob> job_;
};
