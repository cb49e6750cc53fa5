#pragma once
// The program's modules: shared libraries beside the program's own, loaded only when a feature
// first needs them (so the libraries they link are not loaded at every start). A module is
// reached through plain functions it exports; a missing or broken module gives none of them,
// and the feature does without.
//
//     const auto make = reinterpret_cast<SoundModule::MakeSound>(
//         Modules::resolve(Modules::besideLibraries(QStringLiteral("libtolvane_sound.so")),
//                          SoundModule::makeSoundSymbol));
//     if (make) ...

#include <QString>

namespace Modules {

// The path of `fileName` in the folder the program's GUI library was loaded from (the modules
// are installed beside it); "" when that folder cannot be told.
QString besideLibraries(const QString &fileName);

// The function `symbol` of the module at `path`, loading the module at the first call; it then
// stays loaded to the end of the process (objects it made may live that long). nullptr when the
// module is missing, cannot be loaded or has no such function.
QFunctionPointer resolve(const QString &path, const char *symbol);

} // namespace Modules
