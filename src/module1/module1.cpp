#include "module1/module1.h"

#include "platform/host.h"

#include <QString>

namespace Module1 {
namespace {

// The file name is appended to the program's folder as it stands, separator included.
void playFromProgramFolder(QLatin1StringView fileName)
{
    auto &host = platform::host();
    host.playSound(host.programFolder() + fileName);
}

} // namespace

void PlayTadaSound() { playFromProgramFolder(QLatin1StringView("/tada.wav")); }

void PlayUhOhSound() { playFromProgramFolder(QLatin1StringView("/uhoh.wav")); }

void PlayFireSound() { playFromProgramFolder(QLatin1StringView("/fire.wav")); }

void PlayExplosionSound() { playFromProgramFolder(QLatin1StringView("/explosion.wav")); }

} // namespace Module1
