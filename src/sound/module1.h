#pragma once

#include <cstdint>

// State both windows share, and the program's four sounds.
namespace Module1 {

/// The values of an on/off option flag: this one and the drill window's.
inline constexpr std::int16_t optionOn = 1;
inline constexpr std::int16_t optionOff = 2;

/// The values of GameSpeedOption.
inline constexpr std::int16_t speedSlow = 1;
inline constexpr std::int16_t speedFast = 2;
inline constexpr std::int16_t speedMedium = 3;

/// Sounds of the reward game: optionOn or optionOff.
inline std::int16_t GameSoundOption = 0;
/// Pace of the reward game: speedSlow, speedFast or speedMedium.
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
