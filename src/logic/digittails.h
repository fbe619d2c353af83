#pragma once

#include "logic/vbrandom.h"

#include <cstdint>
#include <optional>

// What digit-tail draws can give, counted over every fraction the generator gives, and division cards
// drawn straight from the pairs of fractions that make one.
//
// The generator's fractions are k / 2^24 for k = 0 to 2^24 - 1, each as likely. Written with seven
// significant digits, a fraction is "0." followed by z zeros and the digits D (at most seven, the last not
// 0): 0.0705547 is z = 1, D = 705547. Its tail of length L is the number D mod 10^L when L is at most
// z plus the length of D; a longer tail holds the point, and reads as the fraction as written.
namespace digittails {

/// The fraction k / 2^24 written with seven significant digits, as N x 10^-(7 + z) with N from 10^6 to
/// 10^7 - 1 (halves to even, as the text of a fraction rounds them). k from 1 to 2^24 - 1.
struct Written
{
    std::uint32_t n = 0;
    int zeros = 0; // z
};

Written written(std::uint32_t k);

/// A division card's top and bottom numbers as their digit tails read.
struct Pair
{
    double top = 0;
    double bottom = 0;
};

/// A top tail of length `topLength` at most `topLimit` and a bottom tail of length `bottomLength` at most
/// `bottomLimit` that make a division card: the top never 1 or 2, the bottom not above the top, both
/// rounded to whole numbers the bottom divides the top, and it rounds to at most 12. Drawn directly from
/// every pair of fractions that gives one, each pair with the chance that redrawing until one comes
/// gives it; `random` supplies the choice. Empty when no pair of fractions gives a card. The limits are
/// those the range boxes allow: a top limit of 3 to 32767, a bottom limit of 1 to 32767. Keeps the counts
/// it works from between calls, for one thread: the program draws its cards on its window's thread.
std::optional<Pair> drawDivisionPair(
    int topLength, double topLimit, int bottomLength, double bottomLimit, vb::Random &random);

/// A whole number from 0 to `n` - 1, each as likely, from the generator's fractions. `n` at least 1.
std::uint64_t uniformBelow(std::uint64_t n, vb::Random &random);

/// How many of the 2^24 fractions have a tail of `length` that reads as the whole number `value`, for
/// `value` from 1 to 32767 (0 for any other value). The counts of the last few lengths used are kept.
std::uint32_t integerTails(int length, int value);

/// How many fractions above 0.5 are read whole by a tail of `length`: their text is shorter than it, so
/// they round to 1 as a top or bottom number.
std::uint64_t fractionsAboveHalf(int length);

/// How many pairs of such fractions, a top one read by a tail of `topLength` and a bottom one by a tail
/// of `bottomLength`, have the bottom at most the top.
std::uint64_t orderedFractionPairs(int topLength, int bottomLength);

} // namespace digittails
