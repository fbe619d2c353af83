/*
 * Reads WAVE sounds for the player and keeps them. load() opens a path only as a regular file,
 * identifies it by device, inode, size and modification time, and returns the kept sound when that
 * identity matches; otherwise wav::check validates the header and the samples are read. Entries
 * stay most recently used first, at most kept of them.
 */
#include "sound/soundfile.h"

#include <QFile>

#include <sys/stat.h>

namespace sound {
namespace {

/// The sound in an open file, or nullptr.
std::shared_ptr<const Sound> read(QFile &file, std::int64_t size)
{
    const wav::Header header = wav::check(size, [&file](std::int64_t offset, std::int64_t count) {
        return file.seek(offset) ? file.read(count) : QByteArray();
    });
    if (!header.playable() || !file.seek(header.dataOffset))
        return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->format = header;
    sound->samples = file.read(header.dataBytes);
    if (sound->samples.size() != header.dataBytes) // cut short since it was measured
        return nullptr;
    return sound;
}

} // namespace

SoundFiles::Identity SoundFiles::identityOf(const struct stat &info)
{
    // Seconds and nanoseconds folded into one count: 2 s and 5 ns give 2000000005, so two changes
    // within one second still differ.
    return { std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::int64_t(info.st_size),
        std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec };
}

std::shared_ptr<const Sound> SoundFiles::load(const QString &path)
{
    QFile file;

    struct stat info
    {
    };

    if (!wav::openRegularFile(path, file, info))
        return nullptr;
    const Identity identity = identityOf(info);

    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->path != path)
            continue;
        if (entry->identity == identity) {
            // Moves the hit to the front in place, so pop_back always drops the entry used longest
            // ago.
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return entry->sound;
        }
        // A changed file loses its old entry; each path has at most one, so the search ends.
        m_entries.erase(entry);
        break;
    }

    std::shared_ptr<const Sound> sound = read(file, identity.size);
    if (!sound)
        return nullptr; // checked again next time: the file may be put right
    m_entries.push_front({ path, identity, sound });
    if (m_entries.size() > kept)
        m_entries.pop_back();
    return sound;
}

std::shared_ptr<const Sound> SoundFiles::defaultSound()
{
    static const std::shared_ptr<const Sound> sound = [] {
        QFile file(QStringLiteral(":/sounds/default.wav"));
        return file.open(QIODevice::ReadOnly) ? read(file, file.size()) : nullptr;
    }();
    return sound;
}

} // namespace sound
