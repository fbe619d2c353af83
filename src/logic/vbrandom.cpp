#include "logic/vbrandom.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vb {
namespace {

// SplitMix64: one 64-bit step that scrambles every bit of the state into the output.
std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr float twoToMinus24 = 1.0f / 16777216.0f;

} // namespace

void Random::reseed(std::uint64_t seed)
{
    std::uint64_t mixer = seed;
    m_state = splitMix(mixer);
}

float Random::next() { return static_cast<float>(splitMix(m_state) >> 40) * twoToMinus24; }

QString Random::fractionText(float fraction)
{
    if (fraction == 0)
        return QStringLiteral("0");
    // Seven significant digits, rounded, as d.dddddde-x; then written out in full, so that even the
    // smallest fractions end in their digits: 5.960464e-08 becomes 0.00000005960464. Built in place: the
    // division draw writes thousands of these for one card.
    std::array<char, 32> scientific {};
    const auto result = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
        static_cast<double>(fraction), std::chars_format::scientific, 6);
    const char *const e = std::find(scientific.data(), result.ptr, 'e');
    const char *exponentText = e + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, result.ptr, exponent);
    if (exponent >= 0) // rounded up to 1
        return QStringLiteral("1");

    std::array<char, 32> text {};
    std::size_t length = 0;
    text[length++] = '0';
    text[length++] = '.';
    for (int zero = 1; zero < -exponent; ++zero)
        text[length++] = '0';
    text[length++] = scientific[0];
    for (const char *digit = scientific.data() + 2; digit < e; ++digit)
        text[length++] = *digit;
    while (text[length - 1] == '0')
        --length; // trailing zeros dropped; the first digit is never 0
    return QString::fromLatin1(text.data(), qsizetype(length));
}

} // namespace vb
