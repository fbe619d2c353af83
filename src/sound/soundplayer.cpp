#include "sound/soundplayer.h"

#include "sound/handoff.h"
#include "sound/pulselibrary.h"
#include "sound/pulseplayback.h"
#include "sound/soundfile.h"

#include <thread>

namespace sound {
namespace {

// The player's thread. Nothing is loaded before the first request, so a program that plays no sound
// never loads the client library; after it, the thread runs a PulseAudio main loop that wakes on the
// handoff's event counter as on the server's sockets.
void runPlayer(Handoff &handoff)
{
    Handoff::Requests requests = handoff.take();
    if (requests.end)
        return;
    const PulseLibrary *pa = PulseLibrary::load();
    pa_mainloop *loop = pa ? pa->pa_mainloop_new() : nullptr;
    if (!loop) {
        // No client library: every sound is left out.
        while (!handoff.take().end) { }
        return;
    }
    pa_mainloop_api *api = pa->pa_mainloop_get_api(loop);
    SoundFiles files;
    {
        PulsePlayback playback(*pa, api, [&handoff](bool connected) { handoff.setConnected(connected); });
        auto take = [&](const Handoff::Requests &taken) {
            if (taken.end) {
                pa->pa_mainloop_quit(loop, 0);
                return;
            }
            if (!taken.path)
                return;
            std::shared_ptr<const Sound> sound = files.load(*taken.path);
            if (!sound)
                sound = SoundFiles::defaultSound();
            if (sound)
                playback.play(std::move(sound), PulsePlayback::Clock::now());
        };
        // The counter woke the loop: the requests made since the last take.
        auto takeNew = [&] { take(handoff.take()); };
        pa_io_event *wakeEvent = api->io_new(
            api, handoff.eventFd(), PA_IO_EVENT_INPUT,
            [](pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *takeRequests) {
                (*static_cast<decltype(takeNew) *>(takeRequests))();
            },
            &takeNew);
        playback.connect();
        take(requests); // the one that woke the thread
        while (pa->pa_mainloop_iterate(loop, 1, nullptr) >= 0) { }
        api->io_free(wakeEvent);
    } // the stream and the connection end here, before their loop
    pa->pa_mainloop_free(loop);
}

} // namespace

SoundPlayer::SoundPlayer()
    : m_handoff(std::make_unique<Handoff>())
    , m_thread([handoff = m_handoff.get()] { runPlayer(*handoff); })
{ }

SoundPlayer::~SoundPlayer()
{
    m_handoff->end();
    m_thread.join();
}

void SoundPlayer::play(const QString &path) { m_handoff->play(path); }

void SoundPlayer::prepare() { m_handoff->wake(); }

bool SoundPlayer::connected() const { return m_handoff->connected(); }

} // namespace sound
