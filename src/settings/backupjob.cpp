/*
 * Carries out one backup and manages the threads that run it. Each BackupJob gets a numbered tag
 * for its database connections, passes the two items through FileUtilities and records one or more
 * lines per item. Beforehand, checkLocation and isInside decide whether a stored location can take
 * the copies. Each copyThread sits in a mutex-guarded list from construction to destruction, and
 * waitForAll, hooked once to application shutdown, waits on every thread in that list.
 */
#include "settings/backupjob.h"

#include "settings/fileutilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <stdexcept>

namespace {

// Counts jobs so each gets its own tag (VextBackup0, VextBackup1, ...); the atomic keeps two jobs
// from drawing the same number.
std::atomic<int> g_runCount{0};

// Function-local statics are created on first use, so the lock and the list exist whenever a
// thread is built, whatever order static setup runs in.
QMutex &threadsLock()
{
    static QMutex m;
    return m;
}

QList<copyThread *> &runningThreads()
{
    static QList<copyThread *> list;
    return list;
}

// The path with every part that exists resolved (links followed), the rest appended as written.
QString resolved(const QString &path)
{
    // Example: for "/home/u/new/Vext_Backups" where only "/home/u" exists, the loop strips
    // "Vext_Backups" and then "new", resolves "/home/u", and appends "new/Vext_Backups".
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString head = cleaned;
    QStringList tail;
    while (true) {
        const QFileInfo fi(head);
        if (fi.exists()) {
            const QString canon = fi.canonicalFilePath();
            return tail.isEmpty() ? canon : QDir::cleanPath(canon + u'/' + tail.join(u'/'));
        }
        const int slash = head.lastIndexOf(u'/');
        // Reached when only the first part is left, with no slash or only the root's slash;
        // nothing along the path existed, so the cleaned path comes back unresolved.
        if (slash <= 0)
            return cleaned;
        tail.prepend(head.mid(slash + 1));
        head = head.left(slash);
    }
}

} // namespace

BackupJob::BackupJob(const QString &dataFolder, const QString &destFolder)
    : dataFolder_(dataFolder), myDestF(destFolder),
      tag_(QStringLiteral("VextBackup%1").arg(g_runCount.fetch_add(1)))
{
}

QString BackupJob::dataFolderPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    return QDir::cleanPath(base + QStringLiteral("/MRW/Vext"));
}

void BackupJob::run()
{
    try {
        // An empty folder path becomes the catch-all line in the handler below rather than a line
        // of its own.
        if (dataFolder_.isEmpty())
            throw std::runtime_error("no application-data folder");
        const QDir data(dataFolder_);
        // This does not stop the run; the copies below then report each item as not available.
        if (!QFileInfo(dataFolder_).isDir())
            add(QStringLiteral("The data folder was not available"));

        const QString leagues = data.filePath(QStringLiteral("DBFiles"));
        const QString courses = data.filePath(QStringLiteral("VextCourses.sqlite"));

        // A backup folder that takes no new items is said once, in words; the copies there stay.
        const QString denied = FileUtilities::writeProblem(myDestF);
        if (!denied.isEmpty()) {
            add(denied);
            for (const QString &item : {leagues, courses}) {
                const QString name = QFileInfo(item).fileName();
                // Only previous copies that actually exist are reported as kept; nothing is
                // tidied, because the folder cannot be written.
                if (QFileInfo::exists(myDestF + u'/' + name))
                    add(QStringLiteral("The previous backup of %1 was kept.").arg(name));
            }
        } else {
            // What a backup that was cut off left is put right first.
            FileUtilities::tidyLeftovers(myDestF, QStringLiteral("DBFiles"));
            FileUtilities files(tag_);
            const auto copy = [&](const QString &item, const QString &missing) {
                if (!QFileInfo::exists(item)) {
                    add(missing);
                    return;
                }
                // copyFileOrFolder clears its notes at the start of each call, so the notes added
                // next belong to this item alone.
                add(files.copyFileOrFolder(item, myDestF));
                for (const QString &note : files.failureNotes())
                    add(note);
            };
            copy(leagues, QStringLiteral("The Data Folder was not available at the correct location."));
            copy(courses, QStringLiteral("The Course Database was not available at the correct location."));
        }
    } catch (...) {
        // Any exception, including the one for a missing data folder, ends the copying here but
        // still reaches the completion flag below, so the window still sees the job finish.
        add(QStringLiteral("An unknown error occurred."));
    }
    // Last: everything above is visible to whoever sees the flag set.
    mCopyComplete.store(true, std::memory_order_release);
}

BackupJob::Location BackupJob::checkLocation(const QString &backupLoc, const QString &dataFolder,
                                             QString *backupsFolder)
{
    const QString loc = QDir::fromNativeSeparators(backupLoc);
    // A relative path is refused just like an empty one; e.g. "Backups" gives NotDesignated.
    if (loc.isEmpty() || !QDir::isAbsolutePath(loc))
        return Location::NotDesignated;
    const QFileInfo fi(loc);
    // A missing location passes this test; only something that exists and is not a folder is
    // rejected.
    if (fi.exists() && !fi.isDir())
        return Location::CannotForm;
    const QString backups = QDir::cleanPath(loc + u'/' + QLatin1String(kBackupsFolderName));
    // The Vext_Backups folder is tested, not the location itself, so a location equal to the data
    // folder is caught as well.
    if (!dataFolder.isEmpty() && isInside(backups, dataFolder))
        return Location::InsideDataFolder;
    if (backupsFolder)
        *backupsFolder = backups;
    return Location::Usable;
}

bool BackupJob::makeBackupsFolder(const QString &backupsFolder)
{
    const QFileInfo fi(backupsFolder);
    // mkdir creates only the last part, so a missing parent leaves the folder uncreated and the
    // answer false.
    if (!fi.exists())
        QDir().mkdir(backupsFolder);
    return QFileInfo(backupsFolder).isDir();
}

bool BackupJob::isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = resolved(path);
    const QString f = resolved(folder);
    // The added slash keeps "/data/Vext2" from counting as inside "/data/Vext".
    return p == f || p.startsWith(f.endsWith(u'/') ? f : f + u'/');
}

QString BackupJob::resultsText(const QStringList &lines)
{
    QString text = QStringLiteral("Results: \n");
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

// ------------------------------------------------------------------------------------------------

copyThread::copyThread(std::shared_ptr<BackupJob> job, QObject *parent) : QThread(parent), job_(std::move(job))
{
    setObjectName(QStringLiteral("buThread"));
    // The hooks are set once per process, by the first thread made, and aboutToQuit is connected
    // only if an application object already exists at that point.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The program's quit waits for a copy that is still running.
        qAddPostRoutine(&copyThread::waitForAll);
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, &copyThread::waitForAll);
    }
    QMutexLocker lock(&threadsLock());
    // The thread joins the list as it is built, so waitForAll also sees a thread between
    // construction and start().
    runningThreads().append(this);
}

copyThread::~copyThread()
{
    {
        QMutexLocker lock(&threadsLock());
        // The thread leaves the list first; wait() then blocks until run() returns, so the object
        // is not destroyed while its thread still runs.
        runningThreads().removeAll(this);
    }
    wait();
}

void copyThread::run()
{
    if (job_)
        job_->run();
}

void copyThread::waitForAll()
{
    QList<copyThread *> threads;
    {
        QMutexLocker lock(&threadsLock());
        // The list is copied under the lock and waited on outside it, so the lock is free while
        // the threads finish.
        threads = runningThreads();
    }
    for (copyThread *t : threads)
        t->wait();
}
