#pragma once

#include <QString>

#include <cstdint>

// What the exerciser did last, kept where a dying process can still print it: the seed, the action under
// way and the last actions in a ring. Whatever ends the run early (a fault the exerciser sees, a sanitizer
// report, a fatal signal, an exception nobody caught, an action that runs too long) prints one report
// from which the run can be replayed.
namespace flight {

/// How many actions the report lists, the last one first under way.
constexpr int ringSize = 50;

/// Records what the replay line needs: the program's path, the seed and the options to repeat.
void begin(const char *program, std::uint64_t seed, const QString &replayOptions);

/// Starts action `index`, described by `what`; the watchdog times it from now.
void startAction(std::uint64_t index, const QString &what);

/// Adds a detail to the action under way: a message box it showed, ticks delivered meanwhile.
void note(const QString &what);

/// How long an action took: on the clock, and in the main thread's processor time.
struct Took
{
    std::int64_t wallNs = 0, cpuNs = 0;
};

/// Ends the action under way and says how long it took; the watchdog rests until the next one.
Took endAction();

/// Marks the run as over: a report from now on (leaks found at exit, say) says so.
void finish();

/// Prints the report of `fault` to stderr once, whichever thread or signal handler asks first.
void report(const char *fault);

/// Prints the report of `fault` and ends the process with exit status 1.
[[noreturn]] void fail(const QString &fault);

/// Whether this is a sanitizer build.
bool sanitized();

/// Hooks the report to the ways the process can die: sanitizer reports, fatal signals, std::terminate.
void installCrashHooks();

/// How many times the hang limit an action may take in wall time by default, waiting or crowded out by
/// other programs.
constexpr std::int64_t blockedFactor = 5;

/// Starts a thread that aborts the process, with the report, when one action uses more than `limitMs` of
/// the main thread's processor time, or takes more than `waitMs` in wall time.
void startWatchdog(std::int64_t limitMs, std::int64_t waitMs);

/// Stops the watchdog thread.
void stopWatchdog();

} // namespace flight
