/*
 * Checks a WAVE file's bytes before the sound player gets them. checkFile reads one regular file
 * of bounded size whole and hands its bytes to check. check walks the chunks that follow the
 * 12-byte RIFF header, takes the PCM fields from the first "fmt " chunk, and stops at the "data"
 * chunk. Every refusal returns the Header filled so far, with its Fault set.
 */
#include "platform/wavfile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace wav {
namespace {

constexpr std::int64_t riffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr std::int64_t chunkHeaderBytes = 8; // four-letter id, little-endian size
// The last field read, bitsPerSample, ends at body + 16, so a chunk of this size covers every read
// below.
constexpr std::int64_t pcmFormatBytes = 16; // the fields every "fmt " chunk holds
constexpr std::uint16_t pcmFormatTag = 1;
constexpr std::uint16_t maxChannels = 8;
constexpr std::uint32_t minSampleRate = 1000; // frames per second
constexpr std::uint32_t maxSampleRate = 192000; // frames per second

bool idAt(QByteArrayView bytes, std::int64_t at, const char (&id)[5])
{
    return bytes.sliced(at, 4) == QByteArrayView(id, 4);
}

std::uint16_t le16(QByteArrayView bytes, std::int64_t at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.data() + at);
}

std::uint32_t le32(QByteArrayView bytes, std::int64_t at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

// The block size must match the other fields, for example 2 channels of 16 bits give 2 * 2 = 4
// bytes per frame.
bool saneFormat(const Header &header, std::uint16_t blockAlign)
{
    const bool knownSize
        = header.bitsPerSample == 8 || header.bitsPerSample == 16 || header.bitsPerSample == 32;
    return header.channels >= 1 && header.channels <= maxChannels && header.sampleRate >= minSampleRate
        && header.sampleRate <= maxSampleRate && knownSize
        && blockAlign == header.channels * (header.bitsPerSample / 8);
}

Header refused(Header header, Fault fault)
{
    header.fault = fault;
    return header;
}

} // namespace

Header check(QByteArrayView bytes)
{
    Header header;
    if (bytes.size() < riffHeaderBytes || !idAt(bytes, 0, "RIFF") || !idAt(bytes, 8, "WAVE"))
        return refused(header, Fault::NotWave);

    const std::int64_t end = bytes.size();
    std::uint16_t blockAlign = 0; // bytes per frame; 0 until the "fmt " chunk is read
    // At least 8 bytes must remain for a chunk header, so idAt and le32 never read past `end`.
    for (std::int64_t at = riffHeaderBytes; end - at >= chunkHeaderBytes;) {
        const std::int64_t body = at + chunkHeaderBytes;
        // The unsigned 32-bit size widens to 64 bits, so `body + size` cannot overflow.
        const std::int64_t size = le32(bytes, at + 4);

        if (idAt(bytes, at, "data")) {
            // A nonzero blockAlign stands for "fmt accepted": saneFormat allows no fewer than 1
            // channel of 8 bits.
            if (blockAlign == 0)
                return refused(header, Fault::NoFormat);
            header.dataOffset = body;
            header.dataBytes = size;
            if (size == 0)
                return refused(header, Fault::NoData);
            if (size > end - body)
                return refused(header, Fault::DataPastEnd);
            // For example, a block size of 4 and a size of 10 leave half a frame, so the file is
            // refused.
            if (size % blockAlign != 0)
                return refused(header, Fault::PartialFrame);
            return header;
        }

        if (size > end - body)
            return refused(header, Fault::ChunkPastEnd);
        // Refusing odd sizes means the next chunk's position never depends on a pad byte.
        if (size % 2 != 0)
            return refused(header, Fault::OddChunk);

        // Only the first "fmt " chunk is read; any later one is skipped like any other chunk.
        if (blockAlign == 0 && idAt(bytes, at, "fmt ")) {
            if (size < pcmFormatBytes)
                return refused(header, Fault::NoFormat);
            const std::uint16_t formatTag = le16(bytes, body);
            header.channels = le16(bytes, body + 2);
            header.sampleRate = le32(bytes, body + 4);
            // body + 8 holds the byte rate, which follows from the other fields and is not needed
            const std::uint16_t statedBlockAlign = le16(bytes, body + 12);
            header.bitsPerSample = le16(bytes, body + 14);
            if (formatTag != pcmFormatTag)
                return refused(header, Fault::NotPcm);
            if (!saneFormat(header, statedBlockAlign))
                return refused(header, Fault::BadFormat);
            blockAlign = statedBlockAlign;
        }
        at = body + size;
    }
    // The chunks ran out before any "data" chunk.
    return refused(header, blockAlign == 0 ? Fault::NoFormat : Fault::NoData);
}

Header checkFile(const QString &path)
{
    // Only a regular file: reading a pipe or a device could wait for ever.
    const QFileInfo info(path);
    if (!info.isFile())
        return refused({}, Fault::Unreadable);
    // This size is checked before the read, so an oversized file is never loaded into memory.
    if (info.size() > maxFileBytes)
        return refused({}, Fault::TooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused({}, Fault::Unreadable);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refused({}, Fault::Unreadable);
    if (bytes.size() > maxFileBytes) // grown since it was measured
        return refused({}, Fault::TooLarge);
    return check(bytes);
}

} // namespace wav
