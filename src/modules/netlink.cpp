#include "modules/netlink.h"

#include "modules/moduleloader.h"

namespace NetLink {

const NetModule::Functions *functionsAt(const QString &path)
{
    const auto entry = reinterpret_cast<NetModule::EntryPoint>(Modules::resolve(path, NetModule::entryPointSymbol));
    return entry ? entry() : nullptr;
}

const NetModule::Functions *functions()
{
    static const NetModule::Functions *const module =
        functionsAt(Modules::besideLibraries(QStringLiteral(TOLVANE_NET_MODULE)));
    return module;
}

QObject *makeManager(QObject *parent, const QString &name)
{
    const NetModule::Functions *net = functions();
    return net ? net->makeManager(parent, name) : nullptr;
}

} // namespace NetLink
