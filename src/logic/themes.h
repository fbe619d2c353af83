#pragma once

#include "logic/cards.h"

#include <QLatin1StringView>

#include <cstdint>
#include <iterator>

// The colours and operator each operation gives the drill window when one of its cards is drawn.
namespace themes {

/// A colour as red, green and blue parts, 0 to 255.
struct Rgb
{
    std::uint8_t red, green, blue;
};

struct Theme
{
    Rgb background; // window, maker label, counters, version line, captions and option buttons
    Rgb makerText; // maker label text and its underline
    Rgb wrongText; // wrong counter text
    Rgb rightText; // right counter text
    QLatin1StringView op; // written into the operator box
};

/// One theme for each operation, in the order of cards::Operation.
inline constexpr Theme table[] = {
    { Rgb { 0, 0, 255 }, Rgb { 255, 255, 255 }, Rgb { 255, 0, 0 }, Rgb { 0, 255, 0 },
        QLatin1StringView("+") },
    { Rgb { 255, 0, 0 }, Rgb { 0, 0, 255 }, Rgb { 0, 0, 255 }, Rgb { 0, 255, 0 }, QLatin1StringView("-") },
    { Rgb { 255, 255, 0 }, Rgb { 0, 0, 255 }, Rgb { 255, 0, 0 }, Rgb { 0, 255, 0 }, QLatin1StringView("x") },
    { Rgb { 255, 0, 255 }, Rgb { 0, 0, 255 }, Rgb { 255, 0, 0 }, Rgb { 0, 255, 0 }, QLatin1StringView("/") },
};
static_assert(std::size(table) == cards::operationCount, "one theme for each operation");

inline const Theme &of(cards::Operation op) { return table[static_cast<std::size_t>(op)]; }

} // namespace themes
