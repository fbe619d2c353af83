#pragma once

#include <QString>

#include <memory>

namespace sound {

/// Plays the program's WAVE sounds through the session's sound server (PulseAudio, or PipeWire's
/// PulseAudio service) without ever making its caller wait; at most one sound plays at a time.
///
/// play() only hands the path to the player's own thread. That thread checks and reads the file (or
/// reuses what it read while the file is unchanged), talks to the server and plays the sound on a
/// stream of its own, written whole and drained, so its end is never cut; a new sound stops it at once.
/// Without a server the sounds are left out; once a server answers again, the next sound plays.
class SoundPlayer
{
public:
    /// Starts the player's thread, which waits for the first sound or prepare().
    SoundPlayer();
    /// Stops the sound playing and the thread.
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    /// Plays the WAVE file at `path`, read as it is when the player's thread takes it up, or the default
    /// sound where that file cannot be played; stops the sound playing. Returns at once from any thread.
    /// Of several calls that come while the thread is busy, only the last plays.
    void play(const QString &path);

    /// Loads the sound server's client library and connects to the server now, on the player's thread,
    /// rather than at the first sound. Returns at once.
    void prepare();

    /// Whether the player is connected to a sound server that answered.
    bool connected() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace sound
