#pragma once

#include <cstdint>

// The values an option flag holds. Every flag is 1 for on and 2 for off, never 0; the game's speed is 1
// for slow, 2 for fast and 3 for medium (medium is 3, not 2).
namespace optionflags {

inline constexpr std::int16_t on = 1;
inline constexpr std::int16_t off = 2;

inline constexpr std::int16_t slow = 1;
inline constexpr std::int16_t fast = 2;
inline constexpr std::int16_t medium = 3;

} // namespace optionflags
