/*
 * Loads the network module on first use and forwards calls to its function table. Without the
 * module, makeManager gives nullptr, and get builds a single-shot timer that reports a Broken
 * result, so callers always hold a transfer object.
 */
#include "modules/netlink.h"

#include "modules/moduleloader.h"

#include <QTimer>

namespace NetLink {

const NetModule::Functions *functionsAt(const QString &path)
{
    const auto entry = reinterpret_cast<NetModule::EntryPoint>(Modules::resolve(path, NetModule::entryPointSymbol));
    return entry ? entry() : nullptr;
}

const NetModule::Functions *functions()
{
    // A function-local static is resolved only once per run, even when loading fails, so a missing
    // module is not looked for again.
    static const NetModule::Functions *const module =
        functionsAt(Modules::besideLibraries(QStringLiteral(TOLVANE_NET_MODULE)));
    return module;
}

QObject *makeManager(QObject *parent, const QString &name)
{
    const NetModule::Functions *net = functions();
    return net ? net->makeManager(parent, name) : nullptr;
}

QObject *get(QObject *manager, const QUrl &url, const NetModule::Limits &limits,
             NetModule::RedirectCheck mayRedirect, std::function<void(const NetModule::Result &)> done)
{
    const NetModule::Functions *net = functions();
    if (net && manager)
        return net->get(manager, url, limits, std::move(mayRedirect), std::move(done));
    // Ends as the module's transfers end: deleted before it fires, it calls nobody.
    auto *failing = new QTimer;
    failing->setSingleShot(true);
    QObject::connect(failing, &QTimer::timeout, failing, [failing, url, done = std::move(done)] {
        NetModule::Result r;
        r.failure = NetModule::Failure::Broken;
        r.url = url;
        r.errorText = QStringLiteral("The program's network support could not be loaded.");
        if (done)
            done(r);
        failing->deleteLater();
    });
    // A zero delay still fires from the event loop, so `done` never runs before get has returned.
    failing->start(0);
    return failing;
}

} // namespace NetLink
