#pragma once

#include "pulseserver.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

struct pa_stream;

namespace pulsekit {

/// Records the monitor of a PrivateServer's null sink (the default one, or the one named), 22 050 frames
/// a second, mono, from start() to stop(), and ties the recording's own timeline to the monotonic clock: the
/// server's latency report at each read says when the last sample read was mixed. The tie is made afresh
/// around each moment asked about, as the recording's pace may drift from the clock's (PipeWire's PulseAudio
/// service adapts its rate to the graph's) and skip a little now and then.
class MonitorRecording
{
public:
    static constexpr int rate = 22050; // frames per second

    explicit MonitorRecording(const char *sink = sinkName)
        : m_sink(sink)
    { }

    ~MonitorRecording();

    /// Connects and waits until the samples flow at the sink's pace; false with a reason otherwise.
    bool start(QString *error);
    void stop();

    /// The samples recorded so far, in [-1, 1].
    std::vector<float> samples() const;

    /// The position in the recording, in frames, that was mixed at `monotonicSeconds`.
    double positionAt(double monotonicSeconds) const;

    /// The monotonic clock in seconds, as positionAt() takes it.
    static double now();

private:
    void run();
    void take(pa_stream *stream);

    const QByteArray m_sink;
    mutable std::mutex m_mutex;
    std::vector<float> m_samples; // guarded

    struct Report
    {
        double readAt; // monotonic seconds
        double origin; // when frame 0 was mixed, by the report at that read
    };

    std::vector<Report> m_reports; // guarded: one for each read
    std::size_t m_steadyFrom = 0; // guarded: reports from before the samples flowed steadily are left out
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_state { 0 }; // 0 connecting, 1 recording, -1 failed
    std::thread m_thread;
};

/// Where a sound lies in a recording.
struct Found
{
    long start = -1; ///< frame of the recording at which the reference's first frame lies; -1 when not found
    double correlation = 0; ///< of the reference's audible start with the recording there
};

/// The first and last frame of `signal` whose magnitude exceeds `threshold`; {-1, -1} when none does.
std::pair<long, long> audible(const float *signal, long frames, float threshold);

/// Looks for `reference` (at the recording's rate) beginning within [from, to) of `recording`: found by
/// the correlation of its first audible tenth of a second, placed exactly by that of its first `longest`
/// audible frames (the stretch that can be heard before anything else starts).
Found locate(const std::vector<float> &recording, const std::vector<float> &reference, long from, long to,
    long longest);

/// The normalised correlation of two runs of `frames` samples.
double correlation(const float *a, const float *b, long frames);

/// `signal` at `toRate` frames a second, by linear interpolation (fine for the tests' low tones).
std::vector<float> resample(const std::vector<float> &signal, int fromRate, int toRate);

/// Threshold under which a sample counts as silence: -40 dBFS.
inline constexpr float silence = 0.01f;

} // namespace pulsekit
