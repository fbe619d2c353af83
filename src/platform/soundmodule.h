#pragma once

#include <QString>

/// The entry point of the sound module: plays `path` through the module's one SoundPlayer.
extern "C" void zorbly_play_sound(const QString &path);

namespace platform {

/// The module's file name without prefix and suffix, as QLibrary takes it, in the program's folder.
inline constexpr const char *soundModuleName = "zorbly-sound";

} // namespace platform
