/*
 * Exports the factory that the program finds by name: a QSoundEffect for `source`, owned by
 * `parent`.
 */
#include "modules/soundmodule.h"

#include <QSoundEffect>
#include <QUrl>

// Named as SoundModule::makeSoundSymbol says.
extern "C" Q_DECL_EXPORT QObject *tolvane_make_sound(const QUrl &source, QObject *parent)
{
    auto *sound = new QSoundEffect(parent);
    sound->setSource(source);
    return sound;
}
