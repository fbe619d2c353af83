#include "monitorrecording.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <pulse/pulseaudio.h>
#include <time.h>

namespace pulsekit {

namespace {

// 30 ms a read, as the recording stream's fragments: PipeWire's PulseAudio service runs the graph at the
// shortest period its streams ask for, and a shorter one than the player's would break the sounds up
// under load (and the recording with them).
constexpr int readFrames = 661;

} // namespace

MonitorRecording::~MonitorRecording() { stop(); }

double MonitorRecording::now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool MonitorRecording::start(QString *error)
{
    m_thread = std::thread([this] { run(); });
    // The null sink mixes in large blocks until a client asks for less: the first second may come late
    // and at once. The timeline is tied only once the samples come at the sink's pace.
    for (int waited = 0; waited < 1000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (m_state == -1)
            break;
        std::lock_guard lock(m_mutex);
        if (m_samples.size() > std::size_t(rate)) {
            m_steadyFrom = m_reports.size();
            break;
        }
    }
    if (m_state != 1 || m_steadyFrom == 0) {
        if (error)
            *error = QStringLiteral("the sink's monitor could not be recorded");
        stop();
        return false;
    }
    // A few reports at the steady pace before anyone asks where a moment lies.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

void MonitorRecording::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void MonitorRecording::run()
{
    // The recording runs on a main loop of its own, so stop() never waits for a server that hangs.
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "zorbly test recording");
    pa_stream *stream = nullptr;
    const QByteArray monitor = m_sink + ".monitor";
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        m_state = -1;
    while (!m_stop && m_state != -1) {
        // Back every 20 ms at the latest, to see whether to stop.
        if (pa_mainloop_prepare(loop, 20'000) < 0 || pa_mainloop_poll(loop) < 0
            || pa_mainloop_dispatch(loop) < 0)
            break;
        const pa_context_state_t state = pa_context_get_state(context);
        if (!PA_CONTEXT_IS_GOOD(state)) {
            m_state = -1;
            break;
        }
        if (state == PA_CONTEXT_READY && !stream) {
            const pa_sample_spec samples { PA_SAMPLE_S16LE, rate, 1 };
            pa_buffer_attr buffer {};
            buffer.maxlength = std::uint32_t(-1);
            buffer.fragsize = readFrames * 2;
            stream = pa_stream_new(context, "monitor", &samples, nullptr);
            pa_stream_set_read_callback(
                stream,
                [](pa_stream *s, std::size_t, void *self) { static_cast<MonitorRecording *>(self)->take(s); },
                this);
            const auto flags = pa_stream_flags_t(
                PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
            if (pa_stream_connect_record(stream, monitor.constData(), &buffer, flags) < 0)
                m_state = -1;
        }
        if (stream && pa_stream_get_state(stream) == PA_STREAM_READY)
            m_state = 1;
        else if (stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            m_state = -1;
    }
    if (stream) {
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
}

void MonitorRecording::take(pa_stream *stream)
{
    const void *data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        std::lock_guard lock(m_mutex);
        const auto *frames = static_cast<const std::int16_t *>(data);
        for (std::size_t i = 0; i < bytes / 2; ++i)
            m_samples.push_back(data ? float(frames[i]) / 32768.0f : 0.0f); // no data: a hole, as silence
        pa_stream_drop(stream);
    }
    // When the last frame taken was mixed, by the server's report.
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &latency, &negative) == 0) {
        const double readAt = now();
        const double mixed = readAt - (negative ? -1.0 : 1.0) * double(latency) / 1e6;
        std::lock_guard lock(m_mutex);
        m_reports.push_back({ readAt, mixed - double(m_samples.size()) / rate });
    }
}

std::vector<float> MonitorRecording::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

double MonitorRecording::positionAt(double monotonicSeconds) const
{
    constexpr double nearby = 0.5; // seconds either side
    constexpr std::size_t fewest = 25; // reports
    std::lock_guard lock(m_mutex);
    const auto steady = m_reports.begin() + long(std::min(m_steadyFrom, m_reports.size()));
    std::vector<double> origins;
    for (auto report = steady; report != m_reports.end(); ++report) {
        if (std::abs(report->readAt - monotonicSeconds) <= nearby)
            origins.push_back(report->origin);
    }
    if (origins.size() < fewest) {
        // A moment the reads do not surround (the recording stalled, or has not got there): the nearest.
        std::vector<Report> nearest(steady, m_reports.end());
        const std::size_t count = std::min(fewest, nearest.size());
        std::partial_sort(nearest.begin(), nearest.begin() + long(count), nearest.end(),
            [&](const Report &a, const Report &b) {
                return std::abs(a.readAt - monotonicSeconds) < std::abs(b.readAt - monotonicSeconds);
            });
        origins.clear();
        for (std::size_t i = 0; i < count; ++i)
            origins.push_back(nearest[i].origin);
    }
    if (origins.empty())
        return 0;
    std::nth_element(origins.begin(), origins.begin() + long(origins.size() / 2), origins.end());
    return (monotonicSeconds - origins[origins.size() / 2]) * rate;
}

std::pair<long, long> audible(const float *signal, long frames, float threshold)
{
    long first = -1, last = -1;
    for (long i = 0; i < frames; ++i) {
        if (std::fabs(signal[i]) > threshold) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return { first, last };
}

double correlation(const float *a, const float *b, long frames)
{
    double ab = 0, aa = 0, bb = 0;
    for (long i = 0; i < frames; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

Found locate(const std::vector<float> &recording, const std::vector<float> &reference, long from, long to,
    long longest)
{
    const auto [first, last] = audible(reference.data(), long(reference.size()), silence);
    Found found;
    if (first < 0)
        return found;
    from = std::max(0L, from);
    // A tenth of a second finds the place; the longest stretch that is this sound's alone then settles it
    // among the periods of a steady tone, which look alike over a tenth of a second.
    auto best = [&](long begin, long end, long probe) {
        Found within;
        end = std::min(end, long(recording.size()) - probe);
        for (long at = std::max(0L, begin); at < end; ++at) {
            const double c = correlation(recording.data() + at, reference.data() + first, probe);
            if (c > within.correlation) {
                within.correlation = c;
                within.start = at;
            }
        }
        return within;
    };
    const long coarse = std::min<long>(MonitorRecording::rate / 10, last - first + 1);
    const Found near = best(from, to, coarse);
    if (near.start < 0)
        return found;
    const long fine = std::max(coarse, std::min(last - first + 1, longest));
    const long margin = MonitorRecording::rate / 60; // frames
    const Found exact = fine > coarse ? best(near.start - margin, near.start + margin + 1, fine) : near;
    found.start = (exact.start >= 0 ? exact.start : near.start) - first;
    found.correlation = near.correlation;
    return found;
}

std::vector<float> resample(const std::vector<float> &signal, int fromRate, int toRate)
{
    if (fromRate == toRate || signal.empty())
        return signal;
    const auto frames = std::size_t(double(signal.size()) * toRate / fromRate);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = double(i) * fromRate / toRate;
        const auto before = std::min(std::size_t(at), signal.size() - 1);
        const auto after = std::min(before + 1, signal.size() - 1);
        const double part = at - double(before);
        out[i] = float(signal[before] * (1 - part) + signal[after] * part);
    }
    return out;
}

} // namespace pulsekit
