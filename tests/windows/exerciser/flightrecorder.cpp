#include "flightrecorder.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZORBLY_EXERCISER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBLY_EXERCISER_ASAN 1
#endif
#endif

#ifdef ZORBLY_EXERCISER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace flight {
namespace {

// Everything the report reads lives in fixed storage: a signal handler or the watchdog thread prints it
// while the main thread is stuck or dying, so nothing here allocates after begin().
struct Entry
{
    std::uint64_t index = 0;
    std::array<char, 480> text {};
};

std::array<Entry, ringSize> ring;
std::atomic<std::uint64_t> started { 0 }; // actions started so far
std::atomic<std::int64_t> actionStartNs { 0 }; // 0 while no action runs
std::atomic<std::int64_t> actionStartCpuNs { 0 }; // the main thread's processor time then
std::atomic<bool> reported { false };
std::atomic<bool> finished { false };
std::atomic<bool> sanitizerDied { false };
std::array<char, 1024> replayLine {};
pthread_t mainThread;
clockid_t mainThreadCpu = CLOCK_THREAD_CPUTIME_ID;

std::atomic<bool> watchdogStop { false };
std::thread watchdog;

std::int64_t readClock(clockid_t clock)
{
    timespec ts {};
    clock_gettime(clock, &ts); // async-signal-safe, unlike the std::chrono clocks
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t nowNs() { return readClock(CLOCK_MONOTONIC); }

// The processor time the main thread has used, read from any thread.
std::int64_t mainCpuNs() { return readClock(mainThreadCpu); }

void writeAll(const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= std::size_t(n);
    }
}

void copyInto(std::array<char, 480> &to, std::size_t at, const QByteArray &from)
{
    if (at >= to.size() - 1)
        return;
    const std::size_t room = to.size() - 1 - at;
    const std::size_t n = std::min(room, std::size_t(from.size()));
    std::memcpy(to.data() + at, from.constData(), n);
    to[at + n] = '\0';
}

void printStack()
{
#ifdef ZORBLY_EXERCISER_ASAN
    __sanitizer_print_stack_trace();
#else
    void *frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
#endif
}

void onFatalSignal(int signal)
{
    // abort() after a sanitizer report: that report and ours are out already.
    if (!sanitizerDied.load()) {
        char fault[160];
        std::snprintf(fault, sizeof fault, "fatal signal %d (%s); a sanitizer report above, if any, says why",
            signal, strsignal(signal));
        report(fault);
        writeAll("Stack of the thread that received the signal:\n");
        printStack();
    }
    // An exit rather than death by the signal: the report is out, and the test runner reads a failure.
    _exit(128 + signal);
}

#ifdef ZORBLY_EXERCISER_ASAN
void onSanitizerDeath()
{
    sanitizerDied = true;
    report(finished.load() ? "sanitizer report after the run, at exit (see above)"
                           : "sanitizer report (see above)");
}
#endif

void onTerminate()
{
    QByteArray what = "unhandled exception";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            what += QByteArray(": ") + e.what();
        } catch (...) {
            what += " of a type not derived from std::exception";
        }
    }
    report(what.constData());
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

void begin(const char *program, std::uint64_t seed, const QString &replayOptions)
{
    mainThread = pthread_self();
    pthread_getcpuclockid(mainThread, &mainThreadCpu);
    std::snprintf(replayLine.data(), replayLine.size(), "%s --seed %llu%s", program,
        static_cast<unsigned long long>(seed), replayOptions.toUtf8().constData());
}

void startAction(std::uint64_t index, const QString &what)
{
    Entry &entry = ring[index % ringSize];
    entry.index = index;
    entry.text[0] = '\0';
    copyInto(entry.text, 0, what.toUtf8());
    started = index + 1;
    actionStartCpuNs = mainCpuNs();
    actionStartNs = nowNs();
}

void note(const QString &what)
{
    const std::uint64_t count = started.load();
    if (count == 0)
        return;
    Entry &entry = ring[(count - 1) % ringSize];
    copyInto(entry.text, std::strlen(entry.text.data()), " | " + what.toUtf8());
}

Took endAction()
{
    const Took took { nowNs() - actionStartNs.load(), mainCpuNs() - actionStartCpuNs.load() };
    actionStartNs = 0;
    return took;
}

void finish() { finished = true; }

void report(const char *fault)
{
    if (reported.exchange(true))
        return;
    const std::uint64_t count = started.load();
    const std::int64_t since = actionStartNs.load();
    char line[1400];
    writeAll("\n==== Zorbly exerciser: FAULT ====\n");
    std::snprintf(line, sizeof line, "fault: %s\n", fault);
    writeAll(line);
    if (finished.load()) {
        std::snprintf(line, sizeof line, "after all %llu actions\n", static_cast<unsigned long long>(count));
    } else if (count > 0 && since > 0) {
        // Processor time beside wall time: a busy machine stretches the one, not the other.
        const long long ms = (nowNs() - since) / 1'000'000;
        const long long cpuMs = (mainCpuNs() - actionStartCpuNs.load()) / 1'000'000;
        std::snprintf(line, sizeof line,
            "at action %llu (counting from 0), under way for %lld ms (%lld ms of the main thread's processor "
            "time)\n",
            static_cast<unsigned long long>(count - 1), ms, cpuMs);
    } else if (count > 0) {
        std::snprintf(line, sizeof line, "after action %llu (counting from 0)\n",
            static_cast<unsigned long long>(count - 1));
    } else {
        std::snprintf(line, sizeof line, "before the first action\n");
    }
    writeAll(line);
    std::snprintf(line, sizeof line, "replay: %s --actions %llu\n", replayLine.data(),
        static_cast<unsigned long long>(count));
    writeAll(line);
    const std::uint64_t first = count > std::uint64_t(ringSize) ? count - ringSize : 0;
    std::snprintf(line, sizeof line, "last %llu actions, oldest first:\n",
        static_cast<unsigned long long>(count - first));
    writeAll(line);
    for (std::uint64_t i = first; i < count; ++i) {
        const Entry &entry = ring[i % ringSize];
        std::snprintf(line, sizeof line, "  #%llu %s\n", static_cast<unsigned long long>(entry.index),
            entry.text.data());
        writeAll(line);
    }
    writeAll("====\n");
}

void fail(const QString &fault)
{
    report(fault.toUtf8().constData());
    // Straight out: the windows and the event loop are in the state that showed the fault.
    std::_Exit(1);
}

bool sanitized()
{
#ifdef ZORBLY_EXERCISER_ASAN
    return true;
#else
    return false;
#endif
}

void installCrashHooks()
{
    std::set_terminate(onTerminate);
    std::signal(SIGABRT, onFatalSignal);
#ifdef ZORBLY_EXERCISER_ASAN
    // AddressSanitizer catches bad memory accesses itself and calls this before the process ends; so does
    // UndefinedBehaviorSanitizer, which halts on its first report in the sanitizer builds.
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    for (int signal : { SIGSEGV, SIGBUS, SIGFPE, SIGILL })
        std::signal(signal, onFatalSignal);
#endif
}

void startWatchdog(std::int64_t limitMs, std::int64_t waitMs)
{
    watchdogStop = false;
    watchdog = std::thread([limitMs, waitMs] {
        const std::int64_t limitNs = limitMs * 1'000'000;
        const std::int64_t waitNs = waitMs * 1'000'000;
        while (!watchdogStop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::int64_t since = actionStartNs.load();
            if (since == 0)
                continue;
            // Processor time measures the handler's work whatever else the machine is doing; wall time, with
            // room for a busy machine, catches an action that waits for something that never comes.
            const std::int64_t cpu = mainCpuNs() - actionStartCpuNs.load();
            const std::int64_t wall = nowNs() - since;
            char fault[200];
            if (cpu > limitNs) {
                std::snprintf(fault, sizeof fault,
                    "hang: one action has used more than %lld ms of processor time",
                    static_cast<long long>(limitMs));
            } else if (wall > waitNs) {
                std::snprintf(fault, sizeof fault, "hang: one action has waited for more than %lld ms",
                    static_cast<long long>(waitMs));
            } else {
                continue;
            }
            report(fault);
            // Abort in the stuck thread, so that its stack is printed: that is where the time goes.
            pthread_kill(mainThread, SIGABRT);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::_Exit(3);
        }
    });
}

void stopWatchdog()
{
    watchdogStop = true;
    if (watchdog.joinable())
        watchdog.join();
}

} // namespace flight

#ifdef ZORBLY_EXERCISER_ASAN
// UndefinedBehaviorSanitizer keeps a death callback of its own that the one above does not reach: it aborts
// after its report instead, and the SIGABRT hook prints ours.
extern "C" const char *__ubsan_default_options() { return "abort_on_error=1"; }
#endif
