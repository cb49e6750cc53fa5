#pragma once
// Makes a folder that nothing can be written into, or a file that cannot be written, also for
// root (who ignores permission bits): first the permission bits, then, where they are not enough,
// the file system's immutable flag. Tests skip what needs it when neither works on the machine.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace TestSupport {

// For a folder: whether a new file can be made in it; for a file: whether it opens for writing
// (nothing is written).
inline bool canWriteInto(const QString &path)
{
    if (QFileInfo(path).isFile())
        return QFile(path).open(QIODevice::WriteOnly | QIODevice::Append);
    QFile probe(path + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

inline void makeWritable(const QString &path)
{
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (QFileInfo(path).isDir())
        p |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(path, p);
}

// True when `path` (a folder or a file) could be made unwritable; undo with makeWritable().
inline bool makeUnwritable(const QString &path)
{
    QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (QFileInfo(path).isDir())
        p |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(path, p);
    if (!canWriteInto(path))
        return true;
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
    chattr.waitForFinished();
    if (!canWriteInto(path))
        return true;
    makeWritable(path);
    return false;
}

// Undoes makeUnwritable() when it goes out of scope.
class Unwritable
{
public:
    explicit Unwritable(const QString &path) : path_(path), done_(makeUnwritable(path)) {}
    ~Unwritable() { makeWritable(path_); }
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;
    bool ok() const { return done_; }

private:
    QString path_;
    bool done_;
};

} // namespace TestSupport
