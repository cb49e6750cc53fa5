#pragma once
// The program's side of the network module (modules/netmodule.h): the module is loaded at the
// first transfer, from beside the program's libraries. Without it (missing or broken) no
// manager is made and every transfer fails as broken; nothing else is affected.

#include "modules/netmodule.h"

namespace NetLink {

// The functions of the module beside the program's libraries, loaded at the first call (tried
// once per run); nullptr when it cannot be used.
const NetModule::Functions *functions();
// The same for the module at `path` (loaded when it is not yet).
const NetModule::Functions *functionsAt(const QString &path);

// A manager made by the module (see NetModule::Functions::makeManager), or nullptr without it.
QObject *makeManager(QObject *parent, const QString &name);

// A capped GET made by the module (see NetModule::Functions::get). Without the module or without
// a manager it is a transfer all the same: `done` follows once from the event loop, as Broken,
// with the words "The program's network support could not be loaded.".
QObject *get(QObject *manager, const QUrl &url, const NetModule::Limits &limits,
             NetModule::RedirectCheck mayRedirect, std::function<void(const NetModule::Result &)> done);

} // namespace NetLink
