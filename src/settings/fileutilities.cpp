#include "settings/fileutilities.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QString nameOf(const fs::path &p) { return QString::fromStdString(p.filename().string()); }

fs::path toPath(const QString &s) { return fs::path(s.toStdString()); }

QString systemText(const std::error_code &ec) { return QString::fromStdString(ec.message()); }

// The code SQLite gave for an error (1, SQLITE_ERROR, when it gave none).
int sqliteCode(const QSqlError &e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok && code != 0 ? code : 1;
}

// Puts a finished copy (a file, or a folder's list of names) on the disk before it takes the
// place of the previous one.
void syncPath(const fs::path &p)
{
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr char kJournalSuffix[] = "-journal";
const QString kStopped = QStringLiteral("The copy was stopped.");

std::atomic<FileUtilities::Step> g_stopAfter{FileUtilities::Step::None};
std::atomic<bool> g_refuseExchange{false};

bool stoppedAfter(FileUtilities::Step step) { return g_stopAfter.load() == step; }

bool makeEmptyFile(const fs::path &p, std::error_code &ec)
{
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    ::close(fd);
    return true;
}

// Swaps the names of two items in one step (Linux: renameat2 with RENAME_EXCHANGE).
bool exchange([[maybe_unused]] const fs::path &a, [[maybe_unused]] const fs::path &b, std::error_code &ec)
{
#ifdef RENAME_EXCHANGE
    if (!g_refuseExchange.load()) {
        if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
            return true;
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
#endif
    ec = std::make_error_code(std::errc::function_not_supported);
    return false;
}

// The errors of a file system (or a system) that cannot swap two names.
bool isExchangeUnsupported(const std::error_code &ec)
{
    return ec == std::errc::invalid_argument || ec == std::errc::function_not_supported
           || ec == std::errc::operation_not_supported;
}

// "tmp_" and five digits: the name of an item the copy makes and renames or deletes again.
bool isTmpName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^tmp_[0-9]{5}$"));
    return pattern.match(name).hasMatch();
}

// SQLite's working files beside a database: a journal, a write-ahead log and its index.
bool isWorkingFileOf(const QString &name, const QSet<QString> &siblings)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QLatin1String s(suffix);
        if (name.endsWith(s) && siblings.contains(name.chopped(s.size())))
            return true;
    }
    return false;
}

std::atomic<int> g_copierCount{0};

} // namespace

FileUtilities::FileUtilities(const QString &connectionTag)
    : tag_(connectionTag.isEmpty() ? QStringLiteral("FileCopy%1").arg(g_copierCount.fetch_add(1)) : connectionTag)
{
}

QString FileUtilities::connectionName()
{
    return tag_ + QStringLiteral("_db%1").arg(++connections_);
}

QString FileUtilities::tmpName()
{
    const int n = int(QRandomGenerator::global()->bounded(100, 10001));
    return QStringLiteral("tmp_%1").arg(n, 5, 10, QLatin1Char('0'));
}

QString FileUtilities::freshTmpName(const QString &folder)
{
    const fs::path dir = toPath(folder);
    for (int tries = 0; tries < 200; ++tries) {
        const QString name = tmpName();
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(dir / name.toStdString(), ec);
        if (st.type() == fs::file_type::not_found)
            return name;
    }
    return QString();
}

bool FileUtilities::isSQLiteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString FileUtilities::fail(const QString &line, const QString &note)
{
    if (!note.isEmpty())
        notes_.prepend(note);
    return line;
}

// Runs `work` on a connection of its own to the database at `path`, opened with `options` and
// removed again afterwards. `work` answers 0 or an SQLite code and may set `message`.
int FileUtilities::onConnection(const QString &path, const QString &options,
                                const std::function<int(QSqlDatabase &, QString &)> &work, QString &message)
{
    int code = 0;
    const QString name = connectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        if (!db.open()) {
            code = sqliteCode(db.lastError());
            message = db.lastError().text();
        } else {
            code = work(db, message);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return code;
}

int FileUtilities::copyDatabase(const QString &src, const QString &dest, QString *why)
{
    QString message;
    // Opened for writing (SQLite falls back to reading where it may not write) so that the journal
    // a crash left behind is rolled back first, as any connection of the program would; the copy
    // itself only reads, in one read transaction: the database as it stood at one moment.
    int code = onConnection(src, QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"), [&](QSqlDatabase &db, QString &msg) {
        QSqlQuery q(db);
        if (q.prepare(QStringLiteral("VACUUM INTO ?"))) {
            q.addBindValue(dest);
            if (q.exec())
                return 0;
        }
        msg = q.lastError().text();
        return sqliteCode(q.lastError());
    }, message);

    if (code == 0) {
        syncPath(toPath(dest));
        code = onConnection(dest, QStringLiteral("QSQLITE_OPEN_READONLY"), [](QSqlDatabase &db, QString &msg) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()) {
                msg = q.lastError().text();
                return sqliteCode(q.lastError());
            }
            if (q.value(0).toString() != QLatin1String("ok")) {
                msg = q.value(0).toString();
                return 11;   // SQLITE_CORRUPT
            }
            return 0;
        }, message);
    }
    if (code != 0) {
        std::error_code ec;
        fs::remove(toPath(dest), ec);
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            fs::remove(toPath(dest + QLatin1String(suffix)), ec);
    }
    if (why)
        *why = message;
    return code;
}

int FileUtilities::copyOneFile(const fs::path &src, const fs::path &dest, QString *why)
{
    const QString srcText = QString::fromStdString(src.string());
    if (isSQLiteFile(srcText))
        return copyDatabase(srcText, QString::fromStdString(dest.string()), why);
    std::error_code ec;
    fs::copy_file(src, dest, fs::copy_options::none, ec);
    if (ec) {
        const int code = ec.value() != 0 ? ec.value() : EIO;
        if (why)
            *why = systemText(ec);
        fs::remove(dest, ec);   // whatever the failed copy left
        return code;
    }
    syncPath(dest);
    return 0;
}

QString FileUtilities::fillFolder(const fs::path &src, const fs::path &into, const QString &shownPath)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    if (ec)
        return fail(QStringLiteral("There was an error when copying an item."),
                    shownPath + QStringLiteral(": ") + systemText(ec));
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry &a, const fs::directory_entry &b) { return a.path() < b.path(); });
    QSet<QString> names;
    for (const fs::directory_entry &e : entries)
        names.insert(nameOf(e.path()));

    for (const fs::directory_entry &e : entries) {
        const QString name = nameOf(e.path());
        if (isWorkingFileOf(name, names))
            continue;
        const QString shown = shownPath + u'/' + name;
        const fs::file_status st = fs::symlink_status(e.path(), ec);
        if (st.type() == fs::file_type::not_found)
            continue;   // gone since the folder was listed (a journal at the end of a write)
        if (ec)
            return fail(QStringLiteral("There was an error when copying an item."),
                        shown + QStringLiteral(": ") + systemText(ec));
        const fs::path target = into / e.path().filename();
        if (fs::is_symlink(st)) {
            fs::copy_symlink(e.path(), target, ec);
            if (ec)
                return fail(QStringLiteral("There was a copy error of type: %1").arg(ec.value()),
                            shown + QStringLiteral(": ") + systemText(ec));
        } else if (fs::is_directory(st)) {
            if (!fs::create_directory(target, ec) || ec)
                return fail(QStringLiteral("Unable to create a folder at the copy destination."),
                            shown + (ec ? QStringLiteral(": ") + systemText(ec) : QString()));
            const QString line = fillFolder(e.path(), target, shown);
            if (!line.isEmpty())
                return line;
        } else if (fs::is_regular_file(st)) {
            QString why;
            const int code = copyOneFile(e.path(), target, &why);
            if (code != 0)
                return fail(QStringLiteral("There was a copy error of type: %1").arg(code),
                            shown + QStringLiteral(": ") + why);
        }
        // fifos, sockets and devices hold nothing to keep
    }
    syncPath(into);
    return QString();
}

QString FileUtilities::copyFileOrFolder(const QString &src, const QString &destFolder)
{
    notes_.clear();
    const fs::path s = toPath(src);
    const fs::path d = toPath(destFolder);
    const QString name = nameOf(s);
    const fs::path finalPath = d / s.filename();
    std::error_code ec;
    const bool isFolder = fs::is_directory(fs::status(s, ec));

    const QString tmp = freshTmpName(destFolder);
    if (tmp.isEmpty())
        return isFolder ? fail(QStringLiteral("Unable to create a folder at the copy destination."), QString())
                        : fail(QStringLiteral("There was a copy error of type: %1").arg(EEXIST), QString());
    const fs::path tmpPath = d / tmp.toStdString();
    const bool hadPrevious = fs::symlink_status(finalPath, ec).type() != fs::file_type::not_found;
    const QString kept = hadPrevious ? QStringLiteral("The previous backup of %1 was kept.").arg(name) : QString();

    if (!isFolder) {
        QString why;
        const int code = copyOneFile(s, tmpPath, &why);
        if (code != 0) {
            fs::remove(tmpPath, ec);
            notes_ << name + QStringLiteral(": ") + why;
            if (!kept.isEmpty())
                notes_ << kept;
            return QStringLiteral("There was a copy error of type: %1").arg(code);
        }
        // A file takes the place of its previous copy in one step.
        fs::rename(tmpPath, finalPath, ec);
        if (ec) {
            const int code = ec.value();
            notes_ << name + QStringLiteral(": ") + systemText(ec);
            fs::remove(tmpPath, ec);
            if (!kept.isEmpty())
                notes_ << kept;
            return QStringLiteral("There was an error replacing %1 of type: %2").arg(name).arg(code);
        }
        return QStringLiteral("Backup of %1 was successful").arg(name);
    }

    // The folder is built under the temporary name with a "-journal" file beside it, which goes
    // only once the copy is complete: a temporary folder found with its journal is unfinished.
    const fs::path journal = d / (tmp + QLatin1String(kJournalSuffix)).toStdString();
    if (!makeEmptyFile(journal, ec) || !fs::create_directory(tmpPath, ec) || ec) {
        if (ec)
            notes_ << destFolder + QStringLiteral(": ") + systemText(ec);
        if (!kept.isEmpty())
            notes_ << kept;
        fs::remove(journal, ec);
        return QStringLiteral("Unable to create a folder at the copy destination.");
    }
    const QString line = fillFolder(s, tmpPath, name);
    if (!line.isEmpty()) {
        DeleteEntireFolder(QString::fromStdString(tmpPath.string()), true);
        fs::remove(journal, ec);
        if (!kept.isEmpty())
            notes_ << kept;
        return line;
    }
    syncPath(tmpPath);
    fs::remove(journal, ec);
    syncPath(d);
    if (stoppedAfter(Step::Built))
        return kStopped;

    if (!hadPrevious) {
        fs::rename(tmpPath, finalPath, ec);
        if (ec) {
            const int code = ec.value();
            notes_ << name + QStringLiteral(": ") + systemText(ec);
            DeleteEntireFolder(QString::fromStdString(tmpPath.string()), true);
            return QStringLiteral("There was an error replacing %1 of type: %2").arg(name).arg(code);
        }
        syncPath(d);
        return QStringLiteral("Backup of %1 was successful").arg(name);
    }

    // The new copy and the previous one swap names in one step, so that the folder's name always
    // holds a complete copy; then the previous one, now under the temporary name, is deleted.
    // Where the file system cannot swap, the previous copy moves aside first and is put back when
    // the new one cannot take its name.
    fs::path old = tmpPath;
    if (!exchange(tmpPath, finalPath, ec)) {
        if (!isExchangeUnsupported(ec)) {
            const int code = ec.value();
            notes_ << name + QStringLiteral(": ") + systemText(ec) << kept;
            DeleteEntireFolder(QString::fromStdString(tmpPath.string()), true);
            return QStringLiteral("There was an error replacing %1 of type: %2").arg(name).arg(code);
        }
        const QString asideName = freshTmpName(destFolder);
        if (asideName.isEmpty())
            ec = std::make_error_code(std::errc::file_exists);
        else
            fs::rename(finalPath, d / asideName.toStdString(), ec);
        if (ec) {
            const int code = ec.value();
            notes_ << name + QStringLiteral(": ") + systemText(ec) << kept;
            DeleteEntireFolder(QString::fromStdString(tmpPath.string()), true);
            return QStringLiteral("There was an error deleting %1 of type: %2").arg(name).arg(code);
        }
        old = d / asideName.toStdString();
        if (stoppedAfter(Step::MovedAside))
            return kStopped;
        fs::rename(tmpPath, finalPath, ec);
        if (ec) {
            const int code = ec.value();
            notes_ << name + QStringLiteral(": ") + systemText(ec);
            fs::rename(old, finalPath, ec);
            if (!ec)
                notes_ << kept;
            else
                notes_ << QStringLiteral("The previous backup of %1 is kept as %2.").arg(name, nameOf(old));
            DeleteEntireFolder(QString::fromStdString(tmpPath.string()), true);
            return QStringLiteral("There was an error replacing %1 of type: %2").arg(name).arg(code);
        }
    }
    syncPath(d);
    if (stoppedAfter(Step::Exchanged))
        return kStopped;
    const int code = DeleteEntireFolder(QString::fromStdString(old.string()), false);
    if (code != 0) {
        notes_ << QStringLiteral("The new backup of %1 is in place; what is left of the previous one is in %2.")
                      .arg(name, nameOf(old));
        return QStringLiteral("There was an error deleting %1 of type: %2").arg(name).arg(code);
    }
    return QStringLiteral("Backup of %1 was successful").arg(name);
}

void FileUtilities::stopAfter(Step step) { g_stopAfter.store(step); }
void FileUtilities::refuseExchange(bool refuse) { g_refuseExchange.store(refuse); }

QString FileUtilities::writeProblem(const QString &folder)
{
    const QFileInfo fi(folder);
    // A missing folder could not be made: what keeps it out is then its parent's matter.
    QString at = fi.isDir() ? folder : fi.absolutePath();
    int code = ::access(QFile::encodeName(at).constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (code == 0 && !fi.isDir()) {
        code = fi.exists() ? ENOTDIR : ENOENT;
        at = folder;
    }
    if (code == 0)
        return QString();
    return systemText(std::error_code(code, std::generic_category())) + QStringLiteral(": ")
           + QDir::toNativeSeparators(at);
}

void FileUtilities::tidyLeftovers(const QString &destFolder, const QString &folderName)
{
    const fs::path d = toPath(destFolder);
    std::error_code ec;
    QStringList copies;      // finished temporary copies of a folder
    QStringList leftovers;   // everything else of the program's own
    QSet<QString> unfinished;
    for (fs::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec)) {
        QString name = nameOf(it->path());
        for (const char *suffix : {kJournalSuffix, "-wal", "-shm"}) {
            const QLatin1String s(suffix);
            if (name.endsWith(s) && isTmpName(name.chopped(s.size()))) {
                leftovers << name;
                if (s == QLatin1String(kJournalSuffix))
                    unfinished.insert(name.chopped(s.size()));
            }
        }
        if (!isTmpName(name))
            continue;
        std::error_code sec;
        if (fs::is_directory(it->symlink_status(sec)))
            copies << name;
        else
            leftovers << name;
    }
    if (ec)
        return;

    const fs::path finalPath = d / folderName.toStdString();
    if (fs::symlink_status(finalPath, ec).type() == fs::file_type::not_found) {
        // The backup was cut off while the previous copy stood aside: the newest finished copy
        // takes the name.
        fs::path newest;
        fs::file_time_type newestTime;
        for (const QString &name : std::as_const(copies)) {
            const fs::path p = d / name.toStdString();
            const fs::file_time_type t = fs::last_write_time(p, ec);
            if (!ec && !unfinished.contains(name) && (newest.empty() || t > newestTime)) {
                newest = p;
                newestTime = t;
            }
        }
        if (!newest.empty()) {
            fs::rename(newest, finalPath, ec);
            if (!ec) {
                copies.removeAll(nameOf(newest));
                syncPath(d);
            }
        }
    }
    for (const QString &name : std::as_const(copies))
        DeleteEntireFolder(QString::fromStdString((d / name.toStdString()).string()), true);
    for (const QString &name : std::as_const(leftovers))
        fs::remove(d / name.toStdString(), ec);
}

int FileUtilities::DeleteEntireFolder(const QString &folder, bool continueIfErrors)
{
    if (folder.isEmpty())
        return 0;
    const fs::path p = toPath(folder);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (st.type() == fs::file_type::not_found)
        return 0;
    if (!fs::is_directory(st)) {
        // A file or a link given for a folder goes as an item of its own.
        fs::remove(p, ec);
        return ec ? ec.value() : 0;
    }

    // The folder's items are listed once, before anything is deleted, and taken in name order.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        const fs::file_status est = it->symlink_status(sec);
        if (sec)
            continue;
        (fs::is_directory(est) ? folders : files).push_back(it->path());
    }
    if (ec)
        return ec.value();
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());

    int firstError = 0;
    const auto note = [&](int code) {
        if (code != 0 && firstError == 0)
            firstError = code;
        return code != 0 && !continueIfErrors;
    };
    for (const fs::path &f : files) {
        fs::remove(f, ec);
        if (note(ec ? ec.value() : 0))
            return firstError;
    }
    for (const fs::path &sub : folders)
        if (note(DeleteEntireFolder(QString::fromStdString(sub.string()), continueIfErrors)))
            return firstError;
    if (firstError != 0)
        return firstError;
    fs::remove(p, ec);
    return ec ? ec.value() : 0;
}
