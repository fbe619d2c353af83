// zorbly-exerciser: plays the program from a seed, as a restless child would, and fails on a crash, a
// sanitizer report, an exception, an action that hangs, a message box that cannot be closed or a broken
// invariant. A test tool: see README.md beside it for its options and how to replay a run.
#include "exerciser.h"
#include "fakehost.h"
#include "flightrecorder.h"

#include <QApplication>
#include <QMap>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

// The most processor time one action may use (five times that in wall time: see flightrecorder.h). One
// second is generous for these handlers: over 100,000 actions of an optimised build the slowest used 60 ms
// (keys into the help text once it holds tens of thousands of characters). The sanitizer builds run Qt's
// text shaping, the heaviest work here, about seven times slower, as every allocation goes through
// AddressSanitizer, and our own code two to three times slower; they get three seconds, which a handler
// of an optimised build would still need several hundred milliseconds to reach.
int defaultHangMs() { return flight::sanitized() ? 3000 : 1000; }

QtMessageHandler qtHandler = nullptr;
QMap<QString, int> qtMessages;

// Qt's own warnings are kept for the summary. Not news: QTest's note that a widget left an event alone, and
// the offscreen platform's notes on what it cannot do.
void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        qtHandler(type, context, text); // aborts, and the crash hook prints the report
        return;
    }
    if (text.contains(QLatin1String("not accepted by receiving widget"))
        || text.startsWith(QLatin1String("This plugin does not support")))
        return;
    ++qtMessages[text.left(300)];
}

void usage(const char *program)
{
    std::fprintf(stderr,
        "usage: %s [--seed N|clock] [--actions N] [--hang-ms N] [--wait-ms N] [--no-real-time]\n"
        "          [--progress N]\n"
        "  --seed N        seed of the run (default: taken from the clock and printed)\n"
        "  --actions N     number of actions (default 20000)\n"
        "  --hang-ms N     most processor time one action may use before the run fails, five times that in\n"
        "                  wall time (default %d)\n"
        "  --wait-ms N     most wall time one action may take before the run fails (default five times\n"
        "                  --hang-ms)\n"
        "  --no-real-time  hold the windows' timers even while the event loop runs, so that a seed replays\n"
        "                  exactly\n"
        "  --progress N    print a line every N actions\n"
        "  --inject KIND@N put a fault in place of action N, to see it reported: hang, block, crash,\n"
        "                  exception, box-without-ok or box-stays-open; or put back a fault of the\n"
        "                  program and meet it there:%s\n"
        "  --scenario KIND@N  meet one of those program faults at action N without putting it back\n",
        program, defaultHangMs(),
        qPrintable(Exerciser::faultScenarios().isEmpty()
                ? QStringLiteral(" none in this build (no test points)")
                : QStringLiteral("\n                  ")
                    + Exerciser::faultScenarios().join(QStringLiteral(", "))));
}

bool readNumber(const char *text, std::uint64_t &value)
{
    char *end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

} // namespace

int main(int argc, char *argv[])
{
    Exerciser::Options options;
    bool seedGiven = false;
    std::uint64_t hangMs = std::uint64_t(defaultHangMs());
    std::uint64_t waitMs = 0; // five times hangMs unless given
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        if (!std::strcmp(arg, "--seed") && value) {
            seedGiven = std::strcmp(value, "clock") != 0;
            ok = !seedGiven || readNumber(value, options.seed);
            ++i;
        } else if (!std::strcmp(arg, "--actions") && value) {
            ok = readNumber(value, options.actions);
            ++i;
        } else if (!std::strcmp(arg, "--hang-ms") && value) {
            ok = readNumber(value, hangMs) && hangMs > 0 && hangMs < 3'600'000;
            ++i;
        } else if (!std::strcmp(arg, "--wait-ms") && value) {
            ok = readNumber(value, waitMs) && waitMs > 0 && waitMs < 36'000'000;
            ++i;
        } else if (!std::strcmp(arg, "--progress") && value) {
            ok = readNumber(value, options.progressEvery);
            ++i;
        } else if ((!std::strcmp(arg, "--inject") || !std::strcmp(arg, "--scenario")) && value) {
            // KIND@N: the fault KIND in place of action N, or its scenario alone.
            const bool scenario = !std::strcmp(arg, "--scenario");
            const QStringList parts = QString::fromLocal8Bit(value).split(QLatin1Char('@'));
            ok = parts.size() == 2
                && (scenario ? Exerciser::faultScenarios().contains(parts[0])
                             : Exerciser::canInject(parts[0]))
                && readNumber(
                    parts[1].toLocal8Bit().constData(), scenario ? options.scenarioAt : options.injectAt);
            if (ok)
                (scenario ? options.scenario : options.inject) = parts[0];
            ++i;
        } else if (!std::strcmp(arg, "--no-real-time")) {
            options.realTime = false;
        } else {
            ok = false;
        }
        if (!ok) {
            usage(argv[0]);
            return 2;
        }
    }
    if (!seedGiven) {
        std::random_device device;
        options.seed = ((std::uint64_t(device()) << 32) ^ device()) % 1'000'000'000;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The exerciser starts the program again itself when every window has closed.
    QApplication::setQuitOnLastWindowClosed(false);
    qtHandler = qInstallMessageHandler(onQtMessage);

    QString replayOptions;
    if (hangMs != std::uint64_t(defaultHangMs()))
        replayOptions += QStringLiteral(" --hang-ms %1").arg(hangMs);
    if (waitMs != 0)
        replayOptions += QStringLiteral(" --wait-ms %1").arg(waitMs);
    else
        waitMs = hangMs * std::uint64_t(flight::blockedFactor);
    if (!options.realTime)
        replayOptions += QStringLiteral(" --no-real-time");
    if (!options.inject.isEmpty())
        replayOptions += QStringLiteral(" --inject %1@%2").arg(options.inject).arg(options.injectAt);
    if (!options.scenario.isEmpty())
        replayOptions += QStringLiteral(" --scenario %1@%2").arg(options.scenario).arg(options.scenarioAt);
    flight::begin(argv[0], options.seed, replayOptions);
    flight::installCrashHooks();
    std::printf("exerciser: seed %llu, %llu actions, hang limit %llu ms%s\n",
        static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.actions),
        static_cast<unsigned long long>(hangMs), options.realTime ? "" : ", no real time");
    std::fflush(stdout);

    FakeHost host;
    {
        Exerciser exerciser(host, options);
        flight::startWatchdog(std::int64_t(hangMs), std::int64_t(waitMs));
        exerciser.run();
        flight::stopWatchdog();
        exerciser.printSummary();
    }
    flight::finish();

    if (!qtMessages.isEmpty()) {
        std::printf("  Qt messages:\n");
        for (auto it = qtMessages.cbegin(); it != qtMessages.cend(); ++it)
            std::printf("    %dx %s\n", it.value(), qPrintable(it.key()));
    }
    std::printf("exerciser: no fault\n");
    return 0;
}
