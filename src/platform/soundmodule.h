#pragma once

#include <QString>

// The entry points of the sound module.

/// Plays `path` through the module's one SoundPlayer.
extern "C" void zorbly_play_sound(const QString &path);

/// Whether the sound last asked for has loaded and can be heard.
extern "C" bool zorbly_sound_ready();

namespace platform {

/// The module's file name without prefix and suffix, as QLibrary takes it, in the program's folder.
inline constexpr const char *soundModuleName = "zorbly-sound";

} // namespace platform
