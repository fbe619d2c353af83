// The sound player as a module of its own, loaded by SoundLoader the first time it is needed: Qt
// Multimedia and the libraries under it then cost the program's start nothing.
#include "platform/soundmodule.h"
#include "platform/soundplayer.h"

#include <QCoreApplication>

#include <QSoundEffect>

namespace {

platform::SoundPlayer &player()
{
    // Lives as long as the application; its effects go with it.
    static platform::SoundPlayer *one = new platform::SoundPlayer(QCoreApplication::instance());
    return *one;
}

} // namespace

extern "C" Q_DECL_EXPORT void zorbly_play_sound(const QString &path)
{
    player().play(path);
}

extern "C" Q_DECL_EXPORT bool zorbly_sound_ready()
{
    const QSoundEffect *effect = player().lastEffect();
    return effect && effect->status() == QSoundEffect::Ready;
}
