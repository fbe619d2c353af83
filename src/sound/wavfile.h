#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

class QFile;
struct stat;

// The check a sound file passes before it is played: its RIFF/WAVE header, read without the samples.
// Every uncompressed layout the sound server plays natively passes; what it cannot play is refused.
namespace wav {

/// Why a file is refused; None for a file that can be played.
enum class Fault {
    None,
    Unreadable, ///< missing, not a regular file, not readable, or changed while it was read
    NotWave, ///< does not start with a RIFF header of form type WAVE
    ChunkPastEnd, ///< a chunk before the samples runs past the end of the file
    NoFormat, ///< no "fmt " chunk of at least 16 bytes before the "data" chunk
    UnknownEncoding, ///< compressed, 64-bit float or another encoding the player cannot play
    BadFormat, ///< channels, sample rate, sample size or block size out of range or inconsistent
    NoData, ///< no "data" chunk, or one without a whole frame
    DataPastEnd, ///< the "data" chunk states more bytes than the file holds: a cut-off file
    TooLarge, ///< more samples than maxDataBytes
};

/// How the samples are stored, each as the server takes it (little-endian, interleaved).
enum class Encoding {
    Unsigned8,
    Signed16,
    Signed24, ///< packed in three bytes
    Signed32,
    Float32,
};

/// Most channels and highest rate the sound server plays.
inline constexpr std::uint16_t maxChannels = 32;
inline constexpr std::uint32_t maxSampleRate = 384000; // frames per second

/// Most sample bytes loaded: 256 MiB, over 25 minutes of CD-quality stereo. The program's own sounds are
/// effects of a second or less.
inline constexpr std::int64_t maxDataBytes = 256 * 1024 * 1024;

/// What the check found. The format fields are filled once the "fmt " chunk was read.
struct Header
{
    Fault fault = Fault::None;
    Encoding encoding = Encoding::Signed16;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0; ///< frames per second
    std::uint16_t bitsPerSample = 0; ///< bits each sample takes in the file (the container size)
    std::int64_t dataOffset = 0; ///< bytes from the start of the file to the first sample
    std::int64_t dataBytes = 0; ///< bytes of whole frames; a part-frame at the end is left out

    bool playable() const { return fault == Fault::None; }

    int bytesPerFrame() const { return channels * (bitsPerSample / 8); }
};

/// Checks a WAVE file of `fileSize` bytes whose bytes from `offset` on `read(offset, count)` returns
/// (fewer at the end of the file). Reads the RIFF header and the chunk headers, the "fmt " chunk's body
/// and nothing of the samples. Accepted: integer PCM of 8 (unsigned), 16, 24 and 32 bits, 32-bit float,
/// each also in a WAVE_FORMAT_EXTENSIBLE header; 1 to maxChannels channels; 1 to maxSampleRate frames
/// per second. Chunks before "data" are skipped, an odd-sized one with its pad byte; the RIFF size field
/// is not trusted.
using Reader = std::function<QByteArray(std::int64_t offset, std::int64_t count)>;
Header check(std::int64_t fileSize, const Reader &read);

/// check() on the whole file held in `bytes`.
Header check(QByteArrayView bytes);

/// check() on the file at `path`, read through its chunk headers only: Unreadable when it is missing, not
/// a regular file (a folder, a pipe) or cannot be read.
Header checkFile(const QString &path);

/// Opens the file at `path` into `file` for reading, and fills `info` from the open file: false, with
/// `file` closed, when it cannot be opened or is not a regular file. The opening never waits, so a pipe or
/// a device put where a sound file was, even between a look at the path and the opening, cannot hold up
/// the reader.
bool openRegularFile(const QString &path, QFile &file, struct stat &info);

} // namespace wav
