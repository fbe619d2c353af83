#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The check a sound file passes before it reaches the sound player. Qt's WAVE reader waits for ever on a
// file that promises more bytes than it holds, and the player cannot recover from that, so anything the
// reader could misjudge is refused here.
namespace wav {

/// Why a file is refused; None for a file that can be played.
enum class Fault {
    None,
    Unreadable, ///< missing, not a regular file, or not readable
    TooLarge, ///< larger than maxFileBytes
    NotWave, ///< does not start with a RIFF header of form type WAVE
    ChunkPastEnd, ///< a chunk before the samples runs past the end of the file
    OddChunk, ///< a chunk of odd size before the samples: readers disagree on the pad byte after it
    NoFormat, ///< no "fmt " chunk of at least 16 bytes before the "data" chunk
    NotPcm, ///< a format other than plain PCM (1)
    BadFormat, ///< channels, sample rate, sample size or block size out of range or inconsistent
    NoData, ///< no "data" chunk, or one holding no samples
    DataPastEnd, ///< the "data" chunk states more bytes than the file holds
    PartialFrame, ///< the "data" chunk does not hold a whole number of frames
};

/// Largest file read, in bytes: 16 MiB, over a minute and a half of CD-quality stereo. The program's
/// sounds are effects of a second or less.
inline constexpr std::int64_t maxFileBytes = 16 * 1024 * 1024;

/// What the check found. The format fields are filled once the "fmt " chunk was read.
struct Header
{
    Fault fault = Fault::None;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0; ///< frames per second
    std::uint16_t bitsPerSample = 0;
    std::int64_t dataOffset = 0; ///< bytes from the start of the file to the first sample
    std::int64_t dataBytes = 0; ///< size of the samples as the "data" chunk states it

    bool playable() const { return fault == Fault::None; }
};

/// Checks the bytes of a whole WAVE file: RIFF/WAVE, a "fmt " chunk with plain PCM of 1 to 8 channels,
/// 1 000 to 192 000 frames per second and 8, 16 or 32 bits, then a non-empty "data" chunk of whole frames
/// that lies within `bytes`. Chunks between them are skipped; the RIFF size field is not trusted.
Header check(QByteArrayView bytes);

/// check() on the file at `path`: Unreadable when it is missing, not a regular file (a folder, a pipe) or
/// cannot be read, TooLarge beyond maxFileBytes.
Header checkFile(const QString &path);

} // namespace wav
