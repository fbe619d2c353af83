#pragma once

#include <QString>

#include <memory>
#include <thread>

namespace sound {

class Handoff;

/// Plays the program's WAVE sounds through the session's sound server (PulseAudio, or PipeWire's
/// PulseAudio service) without ever making its caller wait; at most one sound plays at a time.
///
/// play() only hands the path to the player's own thread (handoff.h). That thread checks and reads the
/// file (or reuses what it read while the file is unchanged), talks to the server and plays the sound on
/// a stream of its own, written whole and drained, so its end is never cut; a new sound stops it at once
/// (pulseplayback.h). Without a server the sounds are left out; once a server answers again, the next
/// sound plays.
///
/// Shutdown: the destructor returns once the player's thread has ended, and the thread ends as soon as it
/// is told to. It waits on nothing but the handoff's event counter and the PulseAudio main loop, which
/// wakes on that counter too; it talks to the server without ever waiting for an answer, and opens sound
/// files without waiting (a pipe or a device put in their place is refused). A sound playing is cut, and
/// the connection closed, without a word from the server.
class SoundPlayer
{
public:
    /// Starts the player's thread, which waits for the first sound or prepare().
    SoundPlayer();
    /// Stops the sound playing and ends the thread.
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
    std::unique_ptr<Handoff> m_handoff; // all the two threads share
    std::thread m_thread; // last: starts once the handoff is in place
};

} // namespace sound
