#include "platform/soundplayer.h"

#include "platform/wavfile.h"

#include <QFileInfo>
#include <QSoundEffect>

namespace platform {

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{ }

// The effects go with their parent. None was given a file that failed the check, so none waits for bytes
// that never come, and releasing them returns.
SoundPlayer::~SoundPlayer() = default;

QUrl SoundPlayer::defaultSource() { return QUrl(QStringLiteral("qrc:/sounds/default.wav")); }

void SoundPlayer::play(const QString &path)
{
    // Checked at every call: the file may have gone or changed since it last played.
    const QUrl source = wav::checkFile(path).playable()
        ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
        : defaultSource();

    // One effect's play() does not stop another's, so the one playing is stopped here.
    if (m_current)
        m_current->stop();
    m_current = effectFor(source);
    m_current->play(); // returns at once; the effect loads and plays in the background
}

QUrl SoundPlayer::lastSource() const { return m_current ? m_current->source() : QUrl(); }

QSoundEffect *SoundPlayer::effectFor(const QUrl &source)
{
    QSoundEffect *&effect = m_effects[source];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(source);
    }
    return effect;
}

} // namespace platform
