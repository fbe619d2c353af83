#include "sound/soundplayer.h"

#include "sound/pulselibrary.h"
#include "sound/soundfile.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

// The stream's target queue, which sets the server's latency while a sound plays. PulseAudio mixes
// about a quarter of it ahead. PipeWire's PulseAudio service runs the whole graph at about a third of it,
// rounded down to a power of two: 100 ms gives PipeWire's own default period (1024 frames at 48 kHz,
// 21 ms); 40 ms would have the graph wake every 5 ms, which a busy machine misses again and again, and
// the sound breaks up.
constexpr pa_usec_t targetLatencyUs = 40'000;
constexpr pa_usec_t pipeWireTargetLatencyUs = 100'000;
// Written beyond what the server asks for, so that a long sound never waits for this thread on a busy
// machine: a second (the whole of a short sound at once), at most 256 KiB, so that a long file asked for
// at every game tick does not keep the processors copying.
constexpr pa_usec_t aheadUs = 1'000'000;
constexpr std::size_t mostAheadBytes = 256 * 1024;
// A server that has not answered by then is given up; the next sound tries again.
constexpr auto connectPatience = std::chrono::seconds(3);
// A sound still waiting for the server after this long is left out: it would come too late to belong to
// what the child just did.
constexpr auto soundPatience = std::chrono::milliseconds(500);

pa_sample_format_t serverFormat(wav::Encoding encoding)
{
    switch (encoding) {
    case wav::Encoding::Unsigned8:
        return PA_SAMPLE_U8;
    case wav::Encoding::Signed16:
        return PA_SAMPLE_S16LE;
    case wav::Encoding::Signed24:
        return PA_SAMPLE_S24LE;
    case wav::Encoding::Signed32:
        return PA_SAMPLE_S32LE;
    case wav::Encoding::Float32:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

} // namespace

class SoundPlayer::Worker
{
public:
    Worker()
        : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
        , m_thread([this] { run(); })
    { }

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        wake();
        m_thread.join();
        if (m_wakeFd >= 0)
            close(m_wakeFd);
    }

    // The window's thread: a lock held for a copy, and a write to an event counter that never blocks.
    void ask(const QString &path)
    {
        {
            std::lock_guard lock(m_mutex);
            m_asked = path;
        }
        wake();
    }

    void wake()
    {
        {
            std::lock_guard lock(m_mutex);
            m_asking = true;
        }
        m_woken.notify_one();
        eventfd_write(m_wakeFd, 1);
    }

    std::atomic<bool> connected { false };

private:
    // Everything below runs on the player's thread.

    void run()
    {
        if (m_wakeFd < 0 || !waitForFirstRequest())
            return;
        m_pa = PulseLibrary::load();
        if (!m_pa) {
            // No client library: every sound is left out.
            while (waitForFirstRequest()) {
                std::lock_guard lock(m_mutex);
                m_asked.reset();
            }
            return;
        }
        m_loop = m_pa->pa_mainloop_new();
        if (!m_loop)
            return;
        m_api = m_pa->pa_mainloop_get_api(m_loop);
        pa_io_event *wakeEvent = m_api->io_new(
            m_api, m_wakeFd, PA_IO_EVENT_INPUT,
            [](pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *self) {
                static_cast<Worker *>(self)->takeRequest();
            },
            this);
        connect();
        takeRequest(); // the one that woke the thread
        while (m_pa->pa_mainloop_iterate(m_loop, 1, nullptr) >= 0) { }

        stopStream();
        dropContext();
        m_api->io_free(wakeEvent);
        m_pa->pa_mainloop_free(m_loop);
    }

    // Sleeps until the window's thread asks for something; false when it asks the thread to end.
    bool waitForFirstRequest()
    {
        std::unique_lock lock(m_mutex);
        m_woken.wait(lock, [this] { return m_asking; });
        m_asking = false;
        return !m_quit;
    }

    void takeRequest()
    {
        eventfd_t count = 0;
        eventfd_read(m_wakeFd, &count);
        std::optional<QString> path;
        {
            std::lock_guard lock(m_mutex);
            if (m_quit) {
                m_pa->pa_mainloop_quit(m_loop, 0);
                return;
            }
            path.swap(m_asked);
        }
        if (!path)
            return;
        std::shared_ptr<const Sound> sound = m_files.load(*path);
        if (!sound)
            sound = SoundFiles::defaultSound();
        if (!sound)
            return;
        m_wanted = std::move(sound);
        m_wantedAt = Clock::now();
        pump();
    }

    // Plays the wanted sound as soon as the server and the stream before it allow.
    void pump()
    {
        if (!m_wanted)
            return;
        const auto now = Clock::now();
        if (!m_context) {
            connect();
            return;
        }
        if (!connected) {
            if (now - m_connectStartedAt > connectPatience)
                connect(); // a server that stopped answering: try afresh
            return; // the server's answer comes back here once it is ready
        }
        if (now - m_wantedAt > soundPatience) {
            m_wanted.reset();
            return;
        }
        // At most one stream waits for the server: the one being made comes back here once it is.
        if (m_stream && m_pa->pa_stream_get_state(m_stream) == PA_STREAM_CREATING)
            return;
        stopStream();
        m_streamAskedAt = m_wantedAt;
        startStream(std::exchange(m_wanted, nullptr));
    }

    void connect()
    {
        dropContext();
        pa_proplist *properties = m_pa->pa_proplist_new();
        m_pa->pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorbly Math Flashcards");
        m_pa->pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "zorbly-flashcards");
        m_pa->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zorbly-flashcards");
        m_pa->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        m_context = m_pa->pa_context_new_with_proplist(m_api, "Zorbly Math Flashcards", properties);
        m_pa->pa_proplist_free(properties);
        if (!m_context)
            return;
        m_connectStartedAt = Clock::now();
        m_pa->pa_context_set_state_callback(
            m_context, [](pa_context *context, void *self) { static_cast<Worker *>(self)->contextChanged(context); },
            this);
        // No server is started on our behalf: without one, the program is silent.
        if (m_pa->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            dropContext();
    }

    void contextChanged(pa_context *context)
    {
        if (context != m_context)
            return;
        switch (m_pa->pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            // Which server it is decides the stream's target queue: the answer comes before any sound.
            pa_operation *asking = m_pa->pa_context_get_server_info(
                context,
                [](pa_context *answered, const pa_server_info *info, void *self) {
                    static_cast<Worker *>(self)->serverKnown(answered, info);
                },
                this);
            if (asking)
                m_pa->pa_operation_unref(asking);
            else
                serverKnown(context, nullptr);
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // No server, or it went away: silence until a later sound finds one.
            stopStream();
            dropContext();
            m_wanted.reset();
            break;
        default:
            break;
        }
    }

    void serverKnown(pa_context *context, const pa_server_info *info)
    {
        if (context != m_context || connected)
            return;
        const bool pipeWire = info && info->server_name && std::strstr(info->server_name, "PipeWire");
        m_targetLatencyUs = pipeWire ? pipeWireTargetLatencyUs : targetLatencyUs;
        connected = true;
        pump();
    }

    void dropContext()
    {
        connected = false;
        if (!m_context)
            return;
        stopStream();
        m_pa->pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_pa->pa_context_disconnect(m_context);
        m_pa->pa_context_unref(m_context);
        m_context = nullptr;
    }

    void startStream(std::shared_ptr<const Sound> sound)
    {
        const wav::Header &format = sound->format;
        const pa_sample_spec samples { serverFormat(format.encoding), format.sampleRate,
            static_cast<std::uint8_t>(format.channels) };
        pa_channel_map channels;
        m_pa->pa_channel_map_init_extend(&channels, samples.channels, PA_CHANNEL_MAP_WAVEEX);
        m_stream = m_pa->pa_stream_new(m_context, "Sound effect", &samples, &channels);
        if (!m_stream)
            return;
        m_playing = std::move(sound);
        m_written = 0;
        m_pa->pa_stream_set_state_callback(
            m_stream, [](pa_stream *stream, void *self) { static_cast<Worker *>(self)->streamChanged(stream); },
            this);
        m_pa->pa_stream_set_write_callback(
            m_stream, [](pa_stream *stream, std::size_t, void *self) { static_cast<Worker *>(self)->feed(stream); },
            this);

        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(m_pa->pa_usec_to_bytes(m_targetLatencyUs, &samples));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        m_aheadBytes = std::min(m_pa->pa_usec_to_bytes(aheadUs, &samples), mostAheadBytes);
        if (m_pa->pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            stopStream();
    }

    void streamChanged(pa_stream *stream)
    {
        if (stream != m_stream)
            return;
        switch (m_pa->pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (m_wanted)
                pump(); // a newer sound came while this stream was made: it goes unheard
            else if (Clock::now() - m_streamAskedAt > soundPatience)
                stopStream(); // made by a server that hung meanwhile: too late to be heard now
            else
                feed(stream);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            stopStream();
            pump();
            break;
        default:
            break;
        }
    }

    // Writes what the server asks for and a good part more, so the sound never runs dry while this
    // thread waits for a busy processor; once all is written, lets the server play it out.
    void feed(pa_stream *stream)
    {
        if (stream != m_stream || !m_playing || m_pa->pa_stream_get_state(stream) != PA_STREAM_READY)
            return;
        const auto total = static_cast<std::size_t>(m_playing->samples.size());
        if (m_written >= total)
            return;
        const std::size_t asked = m_pa->pa_stream_writable_size(stream);
        if (asked == 0 || asked == static_cast<std::size_t>(-1))
            return;
        const std::size_t count = std::min(total - m_written, asked + m_aheadBytes);
        if (m_pa->pa_stream_write(stream, m_playing->samples.constData() + m_written, count, nullptr, 0, PA_SEEK_RELATIVE)
            < 0)
            return;
        m_written += count;
        if (m_written == total) {
            pa_operation *drain = m_pa->pa_stream_drain(
                stream,
                [](pa_stream *drained, int, void *self) {
                    auto *worker = static_cast<Worker *>(self);
                    if (drained == worker->m_stream)
                        worker->stopStream(); // played out: nothing is cut
                },
                this);
            if (drain)
                m_pa->pa_operation_unref(drain);
        }
    }

    // Ends the stream at once, whatever it still holds.
    void stopStream()
    {
        if (!m_stream)
            return;
        m_pa->pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        m_pa->pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        m_pa->pa_stream_disconnect(m_stream);
        m_pa->pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_playing.reset();
    }

    std::mutex m_mutex;
    std::optional<QString> m_asked; // guarded by m_mutex
    bool m_quit = false; // guarded by m_mutex
    bool m_asking = false; // guarded by m_mutex: asked for something since the thread last looked
    std::condition_variable m_woken;
    const int m_wakeFd;

    // The player's thread only.
    const PulseLibrary *m_pa = nullptr;
    pa_mainloop *m_loop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    Clock::time_point m_connectStartedAt;
    pa_usec_t m_targetLatencyUs = targetLatencyUs; // for the server connected to
    pa_stream *m_stream = nullptr;
    std::shared_ptr<const Sound> m_playing; // what m_stream plays
    Clock::time_point m_streamAskedAt; // when it was asked for
    std::size_t m_written = 0; // bytes of it written
    std::size_t m_aheadBytes = 0;
    std::shared_ptr<const Sound> m_wanted; // asked for, not yet started
    Clock::time_point m_wantedAt;
    SoundFiles m_files;

    std::thread m_thread; // last: starts once everything above is in place
};

SoundPlayer::SoundPlayer()
    : m_worker(std::make_unique<Worker>())
{ }

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString &path)
{
    m_worker->ask(path);
}

void SoundPlayer::prepare()
{
    m_worker->wake();
}

bool SoundPlayer::connected() const
{
    return m_worker->connected;
}

} // namespace sound
