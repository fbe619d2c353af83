#pragma once

#include "logic/optionflags.h"

#include <cstdint>

// State both windows share, and the program's four sounds.
namespace Module1 {

/// Sounds of the reward game: optionflags::on or optionflags::off.
inline std::int16_t GameSoundOption = 0;
/// Pace of the reward game: optionflags::slow, fast or medium.
inline std::int16_t GameSpeedOption = 0;
/// Right answers in the current timed game.
inline std::int16_t RightCount = 0;

// Each plays its file from the program's folder and returns at once; a new sound stops the one playing,
// and a file that cannot be played gives the default sound. The callers decide whether to call.
void PlayTadaSound();
void PlayUhOhSound();
void PlayFireSound();
void PlayExplosionSound();

} // namespace Module1
