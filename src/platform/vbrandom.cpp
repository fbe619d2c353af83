#include "platform/vbrandom.h"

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

float Random::next()
{
    return static_cast<float>(splitMix(m_state) >> 40) * twoToMinus24;
}

QString Random::fractionText(float fraction)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(fraction),
                                      std::chars_format::general, 7);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // The exponent form looks like the rest of the program's numbers: 5.960464E-08.
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text[e] = u'E';
    return text;
}

} // namespace vb
