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
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        // Offscreen on a full-HD screen, where every window of the program fits at its own size
        // (tests of smaller screens hand their screen area to the fitting themselves).
        const QString config = root + QStringLiteral("/screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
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
