#pragma once

#include "sound/pulselibrary.h"
#include "sound/soundfile.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace sound {

/// Plays one sound at a time through a PulseAudio server (or PipeWire's PulseAudio service), on a
/// PulseAudio main loop run by its owner. Each sound plays on a stream of its own, written whole and
/// drained, so its end is never cut; a new sound ends the one playing at once. Without a server the sounds
/// are left out; the next sound asked for connects afresh.
///
/// Everything in it runs on the thread that runs the main loop.
class PulsePlayback
{
public:
    using Clock = std::chrono::steady_clock;

    /// `connectedChanged` is told whether a server answered, each time that changes.
    PulsePlayback(const PulseLibrary &pa, pa_mainloop_api *api, std::function<void(bool)> connectedChanged);
    /// Ends the stream and the connection at once, whatever they still hold.
    ~PulsePlayback();

    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    /// Connects to the server now, rather than at the first sound.
    void connect();

    /// Plays `sound`, asked for at `askedAt`, as soon as the server and the stream before it allow; a
    /// sound that still waits for the server after half a second is left out.
    void play(std::shared_ptr<const Sound> sound, Clock::time_point askedAt);

private:
    void pump();
    void contextChanged(pa_context *context);
    void serverKnown(pa_context *context, const pa_server_info *info);
    void setConnected(bool connected);
    void dropContext();
    void startStream(std::shared_ptr<const Sound> sound);
    void streamChanged(pa_stream *stream);
    void feed(pa_stream *stream);
    void stopStream();

    const PulseLibrary *const m_pa;
    pa_mainloop_api *const m_api;
    const std::function<void(bool)> m_connectedChanged;

    pa_context *m_context = nullptr;
    bool m_connected = false; // the server answered on m_context
    Clock::time_point m_connectStartedAt;
    pa_usec_t m_targetLatencyUs; // for the server connected to

    pa_stream *m_stream = nullptr;
    std::shared_ptr<const Sound> m_playing; // what m_stream plays
    Clock::time_point m_playingAskedAt; // when it was asked for
    std::size_t m_written = 0; // bytes of it written
    std::size_t m_aheadBytes = 0;

    std::shared_ptr<const Sound> m_next; // asked for, not yet started
    Clock::time_point m_nextAskedAt;
};

} // namespace sound
