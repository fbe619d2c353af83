#pragma once

#include "sound/wavfile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>

struct stat;

namespace sound {

/// A sound as the server takes it: its format and its samples.
struct Sound
{
    wav::Header format;
    QByteArray samples;
};

/// Reads sound files, each when it is asked for, and keeps what it read while the file stays as it was.
class SoundFiles
{
public:
    /// The sound in the file at `path`, or nullptr when it cannot be played. A file with the same size,
    /// modification time, device and inode as when it was last read is not read again: the sound read
    /// then is returned. Any other file has its header checked and its samples read.
    std::shared_ptr<const Sound> load(const QString &path);

    /// The sound compiled into the program, played in place of a file that cannot be played.
    static std::shared_ptr<const Sound> defaultSound();

    /// Sounds kept at most; the one used longest ago goes first.
    static constexpr std::size_t kept = 8;

private:
    struct Identity
    {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedNs = 0;
        bool operator==(const Identity &) const = default;
    };

    static Identity identityOf(const struct stat &info);

    struct Entry
    {
        QString path;
        Identity identity;
        std::shared_ptr<const Sound> sound;
    };

    std::list<Entry> m_entries; // most recently used first
};

} // namespace sound
