#pragma once
// The entry point of the notice sound's module (libtolvane_sound, linked to Qt Multimedia): a
// player of the sound at `source`, made a child of `parent`. The player is a QSoundEffect seen
// as a plain QObject: its "source" and "status" properties and its play() slot. The program
// reaches the module only through this function, so it does not link Qt Multimedia itself.

class QObject;
class QUrl;

namespace SoundModule {
using MakeSound = QObject *(*)(const QUrl &source, QObject *parent);
inline constexpr char makeSoundSymbol[] = "tolvane_make_sound";
} // namespace SoundModule
