// The sound player as a module of its own, loaded by SoundLoader the first time it is needed: Qt
// Multimedia and the libraries under it then cost the program's start nothing.
#include "platform/soundmodule.h"
#include "platform/soundplayer.h"

#include <QCoreApplication>

extern "C" Q_DECL_EXPORT void zorbly_play_sound(const QString &path)
{
    // Lives as long as the application; its effects go with it.
    static platform::SoundPlayer *player = new platform::SoundPlayer(QCoreApplication::instance());
    player->play(path);
}
