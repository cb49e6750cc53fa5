#pragma once
// Makes a folder that nothing can be written into, also for root (who ignores permission bits):
// first the permission bits, then, where they are not enough, the file system's immutable flag.
// Tests skip what needs it when neither works on the machine.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace TestSupport {

inline bool canWriteInto(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

inline void makeWritable(const QString &folder)
{
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// True when `folder` could be made unwritable; undo with makeWritable().
inline bool makeUnwritable(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::ExeOther);
    if (!canWriteInto(folder))
        return true;
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    chattr.waitForFinished();
    if (!canWriteInto(folder))
        return true;
    makeWritable(folder);
    return false;
}

// Undoes makeUnwritable() when it goes out of scope.
class Unwritable
{
public:
    explicit Unwritable(const QString &folder) : folder_(folder), done_(makeUnwritable(folder)) {}
    ~Unwritable() { makeWritable(folder_); }
    bool ok() const { return done_; }

private:
    QString folder_;
    bool done_;
};

} // namespace TestSupport
