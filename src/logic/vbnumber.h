#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The number rules every window uses when it reads a box or writes a number into one.
namespace vb {

/// Blanks are space, tab, carriage return and line feed.
bool isBlank(QChar c);

/// The value of the leading number of `text`; blanks anywhere are skipped, and a text that does not begin
/// with a number reads as 0 ("" → 0, "abc" → 0, " 5" → 5, "12ab" → 12, "1 2" → 12, "-2.5e1x" → -25).
/// A number too large for a double reads as ±infinity, one too small as 0.
double readLenient(QStringView text);

/// The value of a text that is a number as a whole, blanks around it allowed (" 30 " → 30, "2.5" → 2.5,
/// "-1e3" → -1000). Empty when the text is anything else or its value does not fit in a double.
std::optional<double> readStrict(QStringView text);

/// The shortest decimal text that reads back as exactly `value`: 30, -1, 1.5, 0.0001, 1E+15, 1E-05.
/// Whole numbers below 10^15 are written in full; a leading minus for negatives, never a leading blank.
QString numberText(double value);

/// The text of a number computed in decimal steps, such as a countdown of 2.3 less one second: its value
/// rounded to 15 significant digits, written as numberText writes that (1.2999999999999998 → 1.3).
QString decimalStepText(double value);

/// Rounds to the nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2).
/// Empty when the result lies outside the 16-bit signed range or `value` is not finite.
std::optional<std::int16_t> toInt16(double value);

/// As toInt16, for the 32-bit signed range.
std::optional<std::int32_t> toInt32(double value);

/// A 16-bit count plus one, staying at 32767 once it gets there.
std::int16_t countUp(std::int16_t count);

} // namespace vb
