#pragma once

// WAVE files made in the tests, byte by byte: good ones of every layout and every kind of broken one.
#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wavbuilder {

inline QByteArray le16(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// A chunk: id, size, body. `statedSize` overrides the size field; no pad byte is added.
inline QByteArray chunk(const char *id, const QByteArray &body, qint64 statedSize = -1)
{
    const auto size = static_cast<std::uint32_t>(statedSize < 0 ? body.size() : statedSize);
    return QByteArray(id, 4) + le32(size) + body;
}

/// The 16 bytes of a "fmt " chunk; `blockAlign` -1 means the consistent value.
inline QByteArray format(
    std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int blockAlign = -1)
{
    const auto align = static_cast<std::uint16_t>(blockAlign < 0 ? channels * bits / 8 : blockAlign);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

/// The 40 bytes of an extensible "fmt " chunk whose sub-format is `tag` (1 integer PCM, 3 float).
inline QByteArray extensible(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
    std::uint16_t bits, std::uint16_t validBits,
    const QByteArray &guidTail = QByteArray::fromHex("000000001000800000aa00389b71"))
{
    return format(0xFFFE, channels, rate, bits) + le16(22) + le16(validBits) + le32(0x3) + le16(tag)
        + guidTail;
}

inline QByteArray riff(const QByteArray &chunks, const char *form = "WAVE")
{
    const QByteArray body = QByteArray(form, 4) + chunks;
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

/// How a test signal is stored.
enum class Sample { Unsigned8, Signed16, Signed24, Signed32, Float32, Float64 };

inline int bytesOf(Sample sample)
{
    switch (sample) {
    case Sample::Unsigned8:
        return 1;
    case Sample::Signed16:
        return 2;
    case Sample::Signed24:
        return 3;
    case Sample::Signed32:
    case Sample::Float32:
        return 4;
    case Sample::Float64:
        return 8;
    }
    return 0;
}

/// `signal` (values in [-1, 1]) stored as `sample`, the same in each of `channels` channels.
inline QByteArray encode(const std::vector<float> &signal, Sample sample, int channels)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(signal.size()) * channels * bytesOf(sample));
    for (float value : signal) {
        QByteArray one;
        const double scaled = std::clamp(double(value), -1.0, 1.0);
        switch (sample) {
        case Sample::Unsigned8:
            one = QByteArray(1, char(std::lround(128 + scaled * 127)));
            break;
        case Sample::Signed16:
            one = le16(std::uint16_t(std::int16_t(std::lround(scaled * 32767))));
            break;
        case Sample::Signed24:
            one = le32(std::uint32_t(std::int32_t(std::lround(scaled * 8388607)))).left(3);
            break;
        case Sample::Signed32:
            one = le32(std::uint32_t(std::int32_t(std::lround(scaled * 2147483647.0))));
            break;
        case Sample::Float32: {
            const float f = float(scaled);
            one = le32(std::bit_cast<std::uint32_t>(f));
            break;
        }
        case Sample::Float64: {
            const auto bits = std::bit_cast<std::uint64_t>(scaled);
            one = le32(std::uint32_t(bits)) + le32(std::uint32_t(bits >> 32));
            break;
        }
        }
        for (int channel = 0; channel < channels; ++channel)
            bytes += one;
    }
    return bytes;
}

/// A plain (format 1 or 3) WAVE file of `signal` at `rate`.
inline QByteArray wave(const std::vector<float> &signal, Sample sample, int channels, std::uint32_t rate)
{
    const bool isFloat = sample == Sample::Float32 || sample == Sample::Float64;
    const auto bits = std::uint16_t(8 * bytesOf(sample));
    return riff(chunk("fmt ", format(isFloat ? 3 : 1, std::uint16_t(channels), rate, bits))
        + chunk("data", encode(signal, sample, channels)));
}

/// A tone gliding from `fromHz` to `toHz` over `seconds`, at half the full scale, faded in and out over
/// 10 ms: low enough for every rate and layout to carry it, and unlike anything else the tests play.
inline std::vector<float> glide(int rate, double seconds, double fromHz, double toHz)
{
    const auto frames = std::size_t(seconds * rate);
    std::vector<float> signal(frames);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        phase += 2 * M_PI * (fromHz + (toHz - fromHz) * t / seconds) / rate;
        const double fade = std::min({ 1.0, t / 0.01, (seconds - t) / 0.01 });
        signal[i] = float(0.5 * fade * std::sin(phase));
    }
    return signal;
}

} // namespace wavbuilder
