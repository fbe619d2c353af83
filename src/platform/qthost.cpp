#include "platform/qthost.h"

#include "platform/keytracker.h"
#include "platform/program.h"
#include "sound/soundplayer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>

#include <atomic>
#include <chrono>

namespace platform {

namespace {

// The sound player loads the server's client library and connects a little after start, when the window
// is up and before the first answer wants a sound; a sound asked for earlier does it at once.
constexpr int soundPrepareDelayMs = 2000;

} // namespace

QtHost::QtHost()
    : m_keys(std::make_unique<KeyTracker>())
    , m_sounds(std::make_unique<sound::SoundPlayer>())
{
    // The key tracker is the timer's context object only because it is a QObject that lives exactly as
    // long as the host: the call is dropped with the host, never made on a player already gone.
    QTimer::singleShot(soundPrepareDelayMs, m_keys.get(), [this] { m_sounds->prepare(); });
}

QtHost::~QtHost() = default;

QString QtHost::programFolder() const { return QCoreApplication::applicationDirPath(); }

std::uint64_t QtHost::clockSeed()
{
    // The clock alone repeats within one tick of its resolution; a count of calls keeps seeds apart.
    static std::atomic<std::uint64_t> calls { 0 };
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) + 0x9E3779B97F4A7C15ULL * ++calls;
}

void QtHost::playSound(const QString &path) { m_sounds->play(path); }

void QtHost::openUrl(const QUrl &url) { QDesktopServices::openUrl(url); }

bool QtHost::keyPressed(ArrowKey key) { return m_keys->query(key); }

void QtHost::forgetKeyPresses() { m_keys->forgetPresses(); }

void QtHost::endProgram()
{
    // Windows that delete themselves on close go now; the event loop then ends without further handlers.
    closeEveryWindow();
    QCoreApplication::quit();
}

} // namespace platform
