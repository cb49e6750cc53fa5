#include "modules/moduleloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace Modules {

QString besideLibraries(const QString &fileName)
{
    // Asked where this function's code came from, the dynamic loader names the GUI library's
    // file. (Loaded by bare name, a module would be searched along the run path of whichever
    // library asks, not necessarily ours.)
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&besideLibraries), &info) == 0 || !info.dli_fname)
        return QString();
    const QFileInfo library(QFile::decodeName(info.dli_fname));
    return QDir(library.absolutePath()).filePath(fileName);
}

QFunctionPointer resolve(const QString &path, const char *symbol)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // Never unloaded: QLibrary's destructor leaves the module loaded.
    QLibrary module(path);
    if (!module.load())
        return nullptr;
    return module.resolve(symbol);
}

} // namespace Modules
