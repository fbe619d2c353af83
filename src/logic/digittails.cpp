#include "logic/digittails.h"

#include "logic/vbnumber.h"

#include <algorithm>
#include <array>
#include <limits>
#include <list>
#include <vector>

namespace digittails {
namespace {

constexpr std::uint64_t fractionCount = std::uint64_t(1) << 24; // k from 0 to 2^24 - 1
constexpr std::uint64_t halfStep = fractionCount / 2;

// Seven significant digits: N from 10^6 to 10^7 - 1.
constexpr std::uint64_t firstN = 1'000'000;
constexpr std::uint64_t endN = 10'000'000;
constexpr std::uint64_t halfN = 5'000'000; // 0.5: rounds to 0, so no division card has it

// The longest text of a fraction, 0.00000005960464; a longer tail reads the whole text as this one does.
constexpr int longestLength = 17;

// The largest numbers a card can have: a top number of 32767, a bottom number of 12.
constexpr int largestTop = 32767;
constexpr int largestBottom = 12;

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers {};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

int clampedLength(int length) { return std::clamp(length, 0, longestLength); }

// The first fraction of 0.1 or more, the first written without leading zeros after the point (z = 0):
// 2^24 / 10 is not whole.
constexpr std::uint64_t firstKFromATenth = fractionCount / 10 + 1;

// The first k whose fraction, written without leading zeros after the point (z = 0), has digits N or
// more: from (N - 1/2) x 2^24 / 10^7 on, and exactly there only when N is even (halves go to even). For
// N = 10^6 that is a fraction below 0.1, which has a leading zero: those of 10^6 start at a tenth.
std::uint64_t firstK(std::uint64_t n)
{
    const std::uint64_t scaled = (2 * n - 1) * halfStep;
    const std::uint64_t below = scaled / endN;
    if (scaled % endN != 0)
        return below + 1;
    return n % 2 == 0 ? below : below + 1;
}

// How many fractions are written with the digits N (z = 0): one or two, as 10^7 / 2^24 is below 1.
std::uint64_t countOf(std::uint64_t n) { return firstK(n + 1) - firstK(n); }

// The digits without their trailing zeros, and how many are left.
struct Digits
{
    std::uint64_t value = 0;
    int length = 0;
};

Digits stripped(std::uint64_t n)
{
    Digits digits { n, 7 };
    while (digits.value % 10 == 0) {
        digits.value /= 10;
        --digits.length;
    }
    return digits;
}

std::vector<std::uint32_t> countIntegerTails(int length)
{
    std::vector<std::uint32_t> counts(std::size_t(largestTop) + 1, 0);
    if (length <= 0)
        return counts;
    const std::uint64_t modulus = powersOfTen[std::size_t(length)];
    // `reduced`: the digits are already taken mod 10^length.
    const auto add = [&](Digits digits, int zeros, std::uint64_t howMany, bool reduced) {
        if (zeros + digits.length < length)
            return; // the tail holds the point
        const std::uint64_t value = reduced ? digits.value : digits.value % modulus;
        if (value <= std::uint64_t(largestTop))
            counts[std::size_t(value)] += std::uint32_t(howMany);
    };

    // From 0.1 up every N is written, by one or two fractions. Seven digits give no integer tail longer
    // than seven characters. The walk keeps (2N + 1) x 2^23 / 10^7 (where the fractions of N + 1 begin)
    // and N mod 10^length as running sums, as N goes up one by one.
    if (length <= 7) {
        const std::uint64_t step = 2 * halfStep; // (2N + 1) x 2^23 grows by 2^24 = 10^7 + 6777216
        std::uint64_t first = firstKFromATenth;
        std::uint64_t quotient = (2 * firstN + 1) * halfStep / endN;
        std::uint64_t remainder = (2 * firstN + 1) * halfStep % endN;
        std::uint64_t residue = firstN % modulus;
        for (std::uint64_t n = firstN; n < endN; ++n) {
            // The first fraction of N + 1, halves going to the even one.
            const std::uint64_t next = remainder != 0 || (n + 1) % 2 == 1 ? quotient + 1 : quotient;
            if (residue % 10 != 0)
                add(Digits { residue, 7 }, 0, next - first, true);
            else
                add(stripped(n), 0, next - first, false);
            first = next;
            quotient += step / endN;
            remainder += step % endN;
            if (remainder >= endN) {
                remainder -= endN;
                ++quotient;
            }
            residue = residue + 1 == modulus ? 0 : residue + 1;
        }
    }
    // Below 0.1 one by one: fewer than a tenth of the fractions.
    for (std::uint64_t k = 1; k < firstKFromATenth; ++k) {
        const Written w = written(std::uint32_t(k));
        add(stripped(w.n), w.zeros, 1, false);
    }
    return counts;
}

// The fractions above 0.5 whose tail of a length is the whole fraction (its digits fewer than the
// length): every N when the length is 8 or more, the N with at least 8 - length trailing zeros below
// that, none for a length of 1.
struct Grid
{
    std::uint64_t step = 0; // 0: none

    bool empty() const { return step == 0; }

    std::uint64_t first() const { return (halfN / step + 1) * step; }

    std::uint64_t points() const { return empty() ? 0 : (endN - 1 - first()) / step + 1; }
};

Grid gridOf(int length)
{
    length = clampedLength(length);
    if (length <= 1)
        return {};
    return { length >= 8 ? 1 : powersOfTen[std::size_t(8 - length)] };
}

// The first fraction above 0.5 as written.
std::uint64_t firstAboveHalf() { return firstK(halfN + 1); }

std::uint64_t fractionsIn(Grid grid)
{
    if (grid.empty())
        return 0;
    if (grid.step == 1)
        return fractionCount - firstAboveHalf();
    std::uint64_t total = 0;
    for (std::uint64_t n = grid.first(); n < endN; n += grid.step)
        total += countOf(n);
    return total;
}

// Pairs of fractions (top from `top`, bottom from `bottom`) with the bottom at most the top.
std::uint64_t orderedPairsIn(Grid top, Grid bottom)
{
    if (top.empty() || bottom.empty())
        return 0;
    const std::uint64_t start = firstAboveHalf();
    if (top.step == 1 && bottom.step == 1) {
        // Every top fraction pairs with the bottom ones up to its own N: one per fraction up to itself,
        // plus its twin where two fractions share an N.
        const std::uint64_t fractions = fractionCount - start;
        const std::uint64_t twins = fractions - (endN - 1 - halfN);
        return fractions * (fractions + 1) / 2 + twins;
    }
    std::uint64_t total = 0;
    if (bottom.step == 1) {
        for (std::uint64_t n = top.first(); n < endN; n += top.step)
            total += countOf(n) * (firstK(n + 1) - start);
        return total;
    }
    if (top.step == 1) {
        for (std::uint64_t n = bottom.first(); n < endN; n += bottom.step)
            total += countOf(n) * (fractionCount - firstK(n));
        return total;
    }
    // Both sparse: from the top down, the top fractions at or above each bottom N.
    const std::uint64_t step = std::min(top.step, bottom.step);
    std::uint64_t topsAbove = 0;
    for (std::uint64_t n = (endN - 1) / step * step; n > halfN; n -= step) {
        const std::uint64_t count = countOf(n);
        if (n % top.step == 0)
            topsAbove += count;
        if (n % bottom.step == 0)
            total += count * topsAbove;
    }
    return total;
}

// One N of the grid, each as likely as the fractions written with it.
std::uint64_t drawFraction(Grid grid, vb::Random &random)
{
    if (grid.step == 1) {
        const std::uint64_t start = firstAboveHalf();
        return written(std::uint32_t(start + uniformBelow(fractionCount - start, random))).n;
    }
    for (;;) {
        const std::uint64_t n = grid.first() + uniformBelow(grid.points(), random) * grid.step;
        // One or two fractions write N: taken at once when two do, half the time when one does.
        if (countOf(n) == 2 || uniformBelow(2, random) == 0)
            return n;
    }
}

// The value of the fraction written with the digits N, as its text reads.
double fractionValue(std::uint64_t n)
{
    const float fraction = float(firstK(n)) / float(fractionCount);
    return vb::readLenient(vb::Random::fractionText(fraction));
}

// The bottom numbers that divide `top`, by their counts.
std::uint64_t divisorWeight(int top, const std::vector<std::uint32_t> &bottoms, int largest)
{
    std::uint64_t weight = 0;
    for (int b = 1; b <= std::min(largest, top); ++b) {
        if (top % b == 0)
            weight += bottoms[std::size_t(b)];
    }
    return weight;
}

// The counts of the lengths used last, a few at most (128 KiB each): a program open all day meets many
// lengths, and counting one again takes a few hundredths of a second. A draw reads two of them at once,
// so they stay in place (a list) while a third is counted. Kept for the whole program, which draws its
// cards on one thread.
const std::vector<std::uint32_t> &integerTailCounts(int length)
{
    constexpr std::size_t lengthsKept = 4;
    static std::list<std::pair<int, std::vector<std::uint32_t>>> kept; // the last used first
    length = clampedLength(length);
    const auto found = std::find_if(
        kept.begin(), kept.end(), [length](const auto &entry) { return entry.first == length; });
    if (found != kept.end()) {
        kept.splice(kept.begin(), kept, found);
    } else {
        if (kept.size() == lengthsKept)
            kept.pop_back();
        kept.emplace_front(length, countIntegerTails(length));
    }
    return kept.front().second;
}

// The ranges a division card is drawn for, as the draws take them: tail lengths of at most the longest
// text, top numbers of at most 32767 and bottom numbers of at most 12.
struct DivisionRanges
{
    int topLength = 0;
    int topMost = 0;
    int bottomLength = 0;
    int bottomMost = 0;

    DivisionRanges(int topTail, double topLimit, int bottomTail, double bottomLimit)
        : topLength(clampedLength(topTail))
        , topMost(int(std::min<double>(topLimit, largestTop)))
        , bottomLength(clampedLength(bottomTail))
        , bottomMost(int(std::min<double>(bottomLimit, largestBottom)))
    { }

    bool operator==(const DivisionRanges &) const = default;
};

// Three kinds of division card: whole top and bottom numbers; a whole top number over a fraction above
// 0.5, which rounds to 1; and two such fractions, the bottom not above the top. Top numbers 1 and 2 never
// come; fractions up to 0.5 round to 0 and divide nothing. The weights count the pairs of fractions that
// make each kind.
struct DivisionWeights
{
    std::uint64_t wholeTops = 0; // fractions whose top tail reads a whole number from 3 up
    std::uint64_t wholePairs = 0;
    std::uint64_t overFraction = 0;
    std::uint64_t fractionPairs = 0;
};

// The weights of the ranges of the last card, kept: a child draws many cards from the same ranges. One
// set is kept for the whole program, which draws its cards on one thread; the counts of tails behind it
// are kept the same way.
const DivisionWeights &divisionWeights(const DivisionRanges &ranges)
{
    static std::optional<DivisionRanges> keptFor;
    static DivisionWeights kept;
    if (keptFor == ranges)
        return kept;
    const std::vector<std::uint32_t> &tops = integerTailCounts(ranges.topLength);
    const std::vector<std::uint32_t> &bottoms = integerTailCounts(ranges.bottomLength);
    kept = {};
    for (int t = 3; t <= ranges.topMost; ++t) {
        kept.wholeTops += tops[std::size_t(t)];
        kept.wholePairs += tops[std::size_t(t)] * divisorWeight(t, bottoms, ranges.bottomMost);
    }
    kept.overFraction = kept.wholeTops * fractionsIn(gridOf(ranges.bottomLength));
    kept.fractionPairs = orderedPairsIn(gridOf(ranges.topLength), gridOf(ranges.bottomLength));
    keptFor = ranges;
    return kept;
}

// The whole pair that `pick`, below the weight of whole pairs, falls on: tops by their counts, then
// the bottoms that divide the top by theirs.
Pair drawWholePair(const DivisionRanges &ranges, std::uint64_t pick)
{
    const std::vector<std::uint32_t> &tops = integerTailCounts(ranges.topLength);
    const std::vector<std::uint32_t> &bottoms = integerTailCounts(ranges.bottomLength);
    for (int t = 3;; ++t) {
        const std::uint64_t weight = divisorWeight(t, bottoms, ranges.bottomMost);
        if (pick >= tops[std::size_t(t)] * weight) {
            pick -= tops[std::size_t(t)] * weight;
            continue;
        }
        std::uint64_t bottomPick = pick % weight;
        for (int b = 1;; ++b) {
            if (t % b != 0)
                continue;
            if (bottomPick < bottoms[std::size_t(b)])
                return Pair { double(t), double(b) };
            bottomPick -= bottoms[std::size_t(b)];
        }
    }
}

// A whole top number, by its count, over a fraction above 0.5.
Pair drawOverFraction(const DivisionRanges &ranges, const DivisionWeights &weights, vb::Random &random)
{
    const std::vector<std::uint32_t> &tops = integerTailCounts(ranges.topLength);
    std::uint64_t topPick = uniformBelow(weights.wholeTops, random);
    int t = 3;
    while (topPick >= tops[std::size_t(t)]) {
        topPick -= tops[std::size_t(t)];
        ++t;
    }
    return Pair { double(t), fractionValue(drawFraction(gridOf(ranges.bottomLength), random)) };
}

// Two fractions above 0.5, the bottom at most the top, each such pair as likely.
Pair drawFractionPair(const DivisionRanges &ranges, vb::Random &random)
{
    for (;;) {
        const std::uint64_t top = drawFraction(gridOf(ranges.topLength), random);
        const std::uint64_t bottom = drawFraction(gridOf(ranges.bottomLength), random);
        if (bottom <= top)
            return Pair { fractionValue(top), fractionValue(bottom) };
    }
}

} // namespace

Written written(std::uint32_t k)
{
    // The leading zeros of the fraction itself, as its text counts them before rounding to seven digits
    // (0.0999999642 is written 0.09999996, not 0.1); halves of the last digit to even, and a rounding
    // that carries to an eighth digit gives one zero fewer.
    int zeros = 0;
    while (std::uint64_t(k) * powersOfTen[std::size_t(7 + zeros)] < firstN * fractionCount)
        ++zeros;
    const std::uint64_t scaled = std::uint64_t(k) * powersOfTen[std::size_t(7 + zeros)];
    std::uint64_t n = (scaled + halfStep) / fractionCount;
    if (scaled % fractionCount == halfStep && n % 2 == 1)
        --n;
    if (n == endN) {
        n = firstN;
        --zeros;
    }
    return { std::uint32_t(n), zeros };
}

std::uint64_t uniformBelow(std::uint64_t n, vb::Random &random)
{
    if (n <= 1)
        return 0;
    const auto bits = [&random] { return std::uint64_t(random.next() * float(fractionCount)); };
    // 2^64 mod n: the draws from 2^64 - excess up would favour the smallest numbers.
    constexpr std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t excess = (all % n + 1) % n;
    for (;;) {
        const std::uint64_t draw = bits() << 40 | bits() << 16 | bits() >> 8;
        if (draw <= all - excess)
            return draw % n;
    }
}

std::uint32_t integerTails(int length, int value)
{
    if (value < 1 || value > largestTop)
        return 0;
    return integerTailCounts(length)[std::size_t(value)];
}

std::uint64_t fractionsAboveHalf(int length) { return fractionsIn(gridOf(length)); }

std::uint64_t orderedFractionPairs(int topLength, int bottomLength)
{
    return orderedPairsIn(gridOf(topLength), gridOf(bottomLength));
}

std::optional<Pair> drawDivisionPair(
    int topLength, double topLimit, int bottomLength, double bottomLimit, vb::Random &random)
{
    const DivisionRanges ranges { topLength, topLimit, bottomLength, bottomLimit };
    const DivisionWeights &weights = divisionWeights(ranges);
    const std::uint64_t total = weights.wholePairs + weights.overFraction + weights.fractionPairs;
    if (total == 0)
        return std::nullopt;

    // Each kind of card with the share of the pairs of fractions that make it.
    const std::uint64_t pick = uniformBelow(total, random);
    if (pick < weights.wholePairs)
        return drawWholePair(ranges, pick);
    if (pick < weights.wholePairs + weights.overFraction)
        return drawOverFraction(ranges, weights, random);
    return drawFractionPair(ranges, random);
}

} // namespace digittails
