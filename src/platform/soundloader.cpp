#include "platform/soundloader.h"

#include "platform/soundmodule.h"

namespace platform {

SoundLoader::SoundLoader(const QString &programFolder)
    : m_module(programFolder + u'/' + QLatin1String(soundModuleName))
{
    // Qt Multimedia keeps threads and callbacks of its own: never unload it.
    m_module.setLoadHints(QLibrary::PreventUnloadHint);
}

void SoundLoader::preload()
{
    if (m_tried)
        return;
    m_tried = true;
    m_play = reinterpret_cast<void (*)(const QString &)>(m_module.resolve("zorbly_play_sound"));
    m_ready = reinterpret_cast<bool (*)()>(m_module.resolve("zorbly_sound_ready"));
}

void SoundLoader::play(const QString &path)
{
    preload();
    if (m_play)
        m_play(path);
}

} // namespace platform
