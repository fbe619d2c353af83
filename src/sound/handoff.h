#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <optional>

namespace sound {

/// All that the caller's thread and the player's thread share: the file to play next, whether the player
/// ends, and whether it is connected to a server. Each request is a copy under one lock and a write to an
/// event counter, the one thing the player's thread waits on: by reading it until its PulseAudio main
/// loop exists, then as an event of that loop. Neither write ever waits for the player's thread.
class Handoff
{
public:
    Handoff();
    ~Handoff();

    Handoff(const Handoff &) = delete;
    Handoff &operator=(const Handoff &) = delete;

    // The caller's thread (any thread).

    /// Asks for `path` to be played; replaces a path asked for earlier and not yet taken.
    void play(const QString &path);
    /// Wakes the player's thread with nothing to play: the first wake loads the library and connects.
    void wake();
    /// Asks the player's thread to end.
    void end();

    bool connected() const { return m_connected; }

    // The player's thread.

    /// What was asked since the thread last took its requests.
    struct Requests
    {
        std::optional<QString> path; // the newest file asked for, if any
        bool end = false;
    };

    /// The event counter every request writes to; the player's thread takes the requests when it can be
    /// read. -1 when none could be made: the player's thread then ends at once and the program is silent.
    int eventFd() const { return m_eventFd; }

    /// Sleeps until a request has come since the last take (at once when the main loop has seen the
    /// counter set), clears the counter and returns the requests; an end when the counter cannot be read.
    Requests take();

    void setConnected(bool connected) { m_connected = connected; }

private:
    void signal();

    const int m_eventFd;
    std::mutex m_mutex;
    std::optional<QString> m_nextPath; // guarded by m_mutex
    bool m_ending = false; // guarded by m_mutex
    std::atomic<bool> m_connected { false };
};

} // namespace sound
