#include "platform/vbrandom.h"

#include <array>
#include <charconv>
#include <string>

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
    if (fraction == 0)
        return QStringLiteral("0");
    // Seven significant digits, rounded, as d.dddddde-x; then written out in full, so that even the
    // smallest fractions end in their digits: 5.960464e-08 becomes 0.00000005960464.
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(fraction),
                                      std::chars_format::scientific, 6);
    const std::string scientific(buffer.data(), result.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (exponent >= 0) // rounded up to 1
        return QStringLiteral("1");
    const std::string text = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace vb
