#include "sound/pulseplayback.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sound {
namespace {

using Clock = PulsePlayback::Clock;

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

PulsePlayback::PulsePlayback(
    const PulseLibrary &pa, pa_mainloop_api *api, std::function<void(bool)> connectedChanged)
    : m_pa(&pa)
    , m_api(api)
    , m_connectedChanged(std::move(connectedChanged))
    , m_targetLatencyUs(targetLatencyUs)
{ }

PulsePlayback::~PulsePlayback() { dropContext(); }

void PulsePlayback::play(std::shared_ptr<const Sound> sound, Clock::time_point askedAt)
{
    m_next = std::move(sound);
    m_nextAskedAt = askedAt;
    pump();
}

// Starts the next sound as soon as the server and the stream before it allow.
void PulsePlayback::pump()
{
    if (!m_next)
        return;
    const auto now = Clock::now();
    if (!m_context) {
        connect();
        return;
    }
    if (!m_connected) {
        if (now - m_connectStartedAt > connectPatience)
            connect(); // a server that stopped answering: try afresh
        return; // the server's answer comes back here once it is ready
    }
    if (now - m_nextAskedAt > soundPatience) {
        m_next.reset();
        return;
    }
    // At most one stream waits for the server: the one being made comes back here once it is.
    if (m_stream && m_pa->pa_stream_get_state(m_stream) == PA_STREAM_CREATING)
        return;
    stopStream();
    m_playingAskedAt = m_nextAskedAt;
    startStream(std::exchange(m_next, nullptr));
}

void PulsePlayback::connect()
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
        m_context,
        [](pa_context *context, void *self) { static_cast<PulsePlayback *>(self)->contextChanged(context); },
        this);
    // No server is started on our behalf: without one, the program is silent.
    if (m_pa->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        dropContext();
}

void PulsePlayback::contextChanged(pa_context *context)
{
    if (context != m_context)
        return;
    switch (m_pa->pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        // Which server it is decides the stream's target queue: the answer comes before any sound.
        pa_operation *asking = m_pa->pa_context_get_server_info(
            context,
            [](pa_context *answered, const pa_server_info *info, void *self) {
                static_cast<PulsePlayback *>(self)->serverKnown(answered, info);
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
        m_next.reset();
        break;
    default:
        break;
    }
}

void PulsePlayback::serverKnown(pa_context *context, const pa_server_info *info)
{
    if (context != m_context || m_connected)
        return;
    const bool pipeWire = info && info->server_name && std::strstr(info->server_name, "PipeWire");
    m_targetLatencyUs = pipeWire ? pipeWireTargetLatencyUs : targetLatencyUs;
    setConnected(true);
    pump();
}

void PulsePlayback::dropContext()
{
    setConnected(false);
    if (!m_context)
        return;
    stopStream();
    m_pa->pa_context_set_state_callback(m_context, nullptr, nullptr);
    m_pa->pa_context_disconnect(m_context);
    m_pa->pa_context_unref(m_context);
    m_context = nullptr;
}

void PulsePlayback::startStream(std::shared_ptr<const Sound> sound)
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
        m_stream,
        [](pa_stream *stream, void *self) { static_cast<PulsePlayback *>(self)->streamChanged(stream); },
        this);
    m_pa->pa_stream_set_write_callback(
        m_stream,
        [](pa_stream *stream, std::size_t, void *self) { static_cast<PulsePlayback *>(self)->feed(stream); },
        this);

    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(m_pa->pa_usec_to_bytes(m_targetLatencyUs, &samples));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    m_aheadBytes = std::min(m_pa->pa_usec_to_bytes(aheadUs, &samples), mostAheadBytes);
    if (m_pa->pa_stream_connect_playback(
            m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
        < 0)
        stopStream();
}

void PulsePlayback::streamChanged(pa_stream *stream)
{
    if (stream != m_stream)
        return;
    switch (m_pa->pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (m_next)
            pump(); // a newer sound came while this stream was made: it goes unheard
        else if (Clock::now() - m_playingAskedAt > soundPatience)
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
void PulsePlayback::feed(pa_stream *stream)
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
    if (m_pa->pa_stream_write(
            stream, m_playing->samples.constData() + m_written, count, nullptr, 0, PA_SEEK_RELATIVE)
        < 0)
        return;
    m_written += count;
    if (m_written == total) {
        pa_operation *drain = m_pa->pa_stream_drain(
            stream,
            [](pa_stream *drained, int, void *self) {
                auto *playback = static_cast<PulsePlayback *>(self);
                if (drained == playback->m_stream)
                    playback->stopStream(); // played out: nothing is cut
            },
            this);
        if (drain)
            m_pa->pa_operation_unref(drain);
    }
}

// Ends the stream at once, whatever it still holds.
void PulsePlayback::stopStream()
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

void PulsePlayback::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    m_connectedChanged(connected);
}

} // namespace sound
