#pragma once

#include <QLibrary>
#include <QString>

namespace platform {

/// Plays sounds through the sound module in the program's folder, loading it on first use (or earlier
/// through preload()). Without the module, sounds are silently left out.
class SoundLoader
{
public:
    explicit SoundLoader(const QString &programFolder);

    /// Loads the module now, if it is not loaded yet.
    void preload();

    /// Plays `path` as SoundPlayer::play does.
    void play(const QString &path);

    /// Whether the module is loaded.
    bool loaded() const { return m_play != nullptr; }

    /// Whether the sound last asked for has loaded and can be heard.
    bool ready() const { return m_ready && m_ready(); }

private:
    QLibrary m_module;
    bool m_tried = false;
    void (*m_play)(const QString &) = nullptr;
    bool (*m_ready)() = nullptr;
};

} // namespace platform
