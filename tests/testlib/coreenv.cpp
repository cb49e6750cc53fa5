#include "testlib/coreenv.h"

#include "app/globals2.h"
#include "store/prefs.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

IsolatedEnv::IsolatedEnv()
{
    const QString root = dir_.path();
    QDir(root).mkpath(QStringLiteral("home/Documents"));
    QDir(root).mkpath(QStringLiteral("data"));
    QDir(root).mkpath(QStringLiteral("config"));
    QDir(root).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (root + QStringLiteral("/home/Documents")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString IsolatedEnv::dataHome() const { return dir_.path() + QStringLiteral("/data"); }
QString IsolatedEnv::configHome() const { return dir_.path() + QStringLiteral("/config"); }

IsolatedEnv &env()
{
    static IsolatedEnv e;
    return e;
}

void startCore()
{
    if (Globals2::gColorList.isEmpty())
        Globals2::setColors_Desc();
    if (!Globals2::gPrefs)
        Globals2::gPrefs = new Prefs();
}

} // namespace TestSupport
