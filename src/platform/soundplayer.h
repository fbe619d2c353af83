#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QSoundEffect;

namespace platform {

/// Plays the program's short WAVE sounds without waiting; at most one plays at a time.
///
/// Each file gets one QSoundEffect that it keeps for the whole run. A file is checked at every call, and
/// only a file that passes reaches Qt: Qt's loader never finishes a truncated or non-WAVE file, and from
/// then on releasing any sound blocks the thread for good. Qt also keeps what it loaded, so a file
/// deleted later would still play from memory without the check.
class SoundPlayer : public QObject
{
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    /// Stops the sound playing, if any, and starts `path`; the default sound where `path` cannot be played.
    void play(const QString &path);

    /// The sound compiled into the program, played in place of a file that cannot be played.
    static QUrl defaultSource();

    /// What the last play() started: the file's absolute location, or defaultSource(). Empty before the
    /// first call.
    QUrl lastSource() const;

    /// The effect the last play() started; nullptr before the first call.
    const QSoundEffect *lastEffect() const { return m_current; }

private:
    QSoundEffect *effectFor(const QUrl &source);

    QHash<QUrl, QSoundEffect *> m_effects; // one per source, children of this player
    QSoundEffect *m_current = nullptr;
};

} // namespace platform
