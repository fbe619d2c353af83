#pragma once

#include <QString>

#include <cstdint>

namespace vb {

/// The program's pseudo-random generator: single-precision fractions in [0, 1) with 24 random bits,
/// so every fraction is exact in a float. The same seed gives the same sequence.
class Random
{
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    /// Starts a new sequence. Nearby seeds (two clock readings a tick apart) give unrelated sequences.
    void reseed(std::uint64_t seed);

    /// The next fraction, 0 <= r < 1.
    float next();

    /// A fraction as text with at most seven significant digits, trailing zeros dropped and a 0 before
    /// the point: 0.7055475, 0.5, 0, and in full below 0.0001 too: 0.00000005960464.
    static QString fractionText(float fraction);

private:
    std::uint64_t m_state = 0;
};

} // namespace vb
