// The reward game on a real event loop (QT_QPA_PLATFORM defaults to offscreen):
//
//   bench_game [seconds]     (default 10)
//
// 1. With the game running for `seconds`: Timer1's ticks per second and the median and 99th percentile
//    of the interval between its ticks (the game is sized for a tick every 10 ms), and the CPU use of
//    the process, in percent of one core.
// 2. The CPU use with the game closed and no window open, for half as long.
// 3. The resident size before and after opening and closing the game window 1000 times.
//
// The player steers the ship out of the beam's reach at the start and fires ten missiles spread over
// the run, so the missile's timer runs too and the game never ends by itself. Sounds are off: the
// benchmark measures the game, not the sound player.
#include "game/form1.h"
#include "measure.h"
#include "module1/module1.h"
#include "platform/host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::ArrowKey;

/// A player at the keyboard: Left held for the first 100 ticks (the ship then stands at left -600,
/// beyond the beam's reach), then Up pressed once every 80 ticks until ten missiles have gone.
class BenchHost : public platform::Host
{
public:
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }

    std::uint64_t clockSeed() override { return 1; }

    void playSound(const QString &) override { }

    void openUrl(const QUrl &) override { }

    void endProgram() override { }

    bool keyPressed(ArrowKey key) override
    {
        switch (key) {
        case ArrowKey::Right:
            return false;
        case ArrowKey::Left:
            return m_ticks < 100;
        case ArrowKey::Up: // read once a tick, last
            ++m_ticks;
            if (m_ticks % 80 == 0 && m_shots < 10) {
                ++m_shots;
                return true;
            }
            return false;
        }
        return false;
    }

    /// Starts a new game's player.
    void reset() { m_ticks = m_shots = 0; }

private:
    int m_ticks = 0;
    int m_shots = 0;
};

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void unloadGame()
{
    if (Form1 *form = Form1::current())
        form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double percentOfOneCore(double cpuMs, double wallMs) { return wallMs > 0 ? 100.0 * cpuMs / wallMs : 0; }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    BenchHost host;
    platform::setHost(&host);
    Module1::GameSoundOption = 2;
    Module1::GameSpeedOption = 3;

    // 1. The game running.
    QPointer<Form1> form = Form1::open();
    std::vector<qint64> tickNs;
    tickNs.reserve(std::size_t(seconds) * 200);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(form->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout,
        [&] { tickNs.push_back(clock.nsecsElapsed()); });
    const double cpu0 = measure::cpuMilliseconds();
    const auto wall0 = measure::Clock::now();
    runEventLoop(seconds * 1000);
    const double gameWallMs = measure::millisecondsSince(wall0);
    const double gameCpuMs = measure::cpuMilliseconds() - cpu0;
    const bool stillOpen = !form.isNull();

    std::vector<double> intervals;
    for (std::size_t i = 1; i < tickNs.size(); ++i)
        intervals.push_back(double(tickNs[i] - tickNs[i - 1]) / 1e6);
    const double tickSpanS = tickNs.size() > 1 ? double(tickNs.back() - tickNs.front()) / 1e9 : 0;
    std::printf("game running %d s (%s)\n", seconds, stillOpen ? "still open at the end" : "ENDED EARLY");
    std::printf("  Timer1 ticks: %zu, %.1f per second\n", tickNs.size(),
        tickSpanS > 0 ? double(tickNs.size() - 1) / tickSpanS : 0.0);
    std::printf("  interval between ticks: median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
        measure::percentile(intervals, 0.5), measure::percentile(intervals, 0.99),
        measure::percentile(intervals, 1.0));
    std::printf("  CPU: %.0f ms in %.0f ms, %.2f%% of one core\n", gameCpuMs, gameWallMs,
        percentOfOneCore(gameCpuMs, gameWallMs));

    // 2. Nothing open.
    unloadGame();
    runEventLoop(200); // let the closing settle before measuring
    const double cpu1 = measure::cpuMilliseconds();
    const auto wall1 = measure::Clock::now();
    runEventLoop(seconds * 500);
    const double idleWallMs = measure::millisecondsSince(wall1);
    const double idleCpuMs = measure::cpuMilliseconds() - cpu1;
    std::printf("game closed, no window open\n");
    std::printf("  CPU: %.0f ms in %.0f ms, %.2f%% of one core\n", idleCpuMs, idleWallMs,
        percentOfOneCore(idleCpuMs, idleWallMs));

    // 3. Opening and closing the window 1000 times; each opening shows and paints a fresh game.
    const long before = measure::residentKiB();
    long afterHundred = 0;
    const auto wall2 = measure::Clock::now();
    for (int i = 1; i <= 1000; ++i) {
        host.reset();
        Form1::open();
        QCoreApplication::processEvents();
        unloadGame();
        QCoreApplication::processEvents();
        if (i == 100)
            afterHundred = measure::residentKiB();
    }
    const double cycleMs = measure::millisecondsSince(wall2) / 1000.0;
    const long after = measure::residentKiB();
    std::printf("open and close 1000 times (%.2f ms a cycle)\n", cycleMs);
    std::printf(
        "  resident: before %ld KiB, after 100 %ld KiB, after 1000 %ld KiB (%+ld KiB over the last 900)\n",
        before, afterHundred, after, after - afterHundred);

    platform::setHost(nullptr);
    return stillOpen ? 0 : 1;
}
