// The sound path against a private sound server whose null sink is recorded: PulseAudio, then PipeWire
// with its PulseAudio service; each figure for both.
//
//   bench_sound [presses]     (default 30; needs pulseaudio, pipewire, pipewire-pulse and wireplumber,
//                              as tools/setup test installs them; a server not installed is left out)
//
// - Key to sound: Enter in the drill window's answer box, with the program's own host and player, to
//   the first frame of the answer's sound in the recording of the sink (read on the recording's own
//   timeline, which the server's latency reports tie to the clock within a few milliseconds). Idle, and
//   with both cores kept busy by two other processes.
// - The cost of a sound call on the window's thread: a shipped file and a 15 MiB one, with the server
//   running, stopped (SIGSTOP) and gone.
// - Call to sound for the 15 MiB file: the first call reads it, later ones reuse what was read.
#include "drill/form4.h"
#include "measure.h"
#include "monitorrecording.h"
#include "platform/qthost.h"
#include "pulseserver.h"
#include "sound/soundfile.h"
#include "sound/soundplayer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using pulsekit::MonitorRecording;

namespace {

constexpr int rate = MonitorRecording::rate;

std::vector<float> referenceOf(const QString &path)
{
    sound::SoundFiles files;
    const auto sound = files.load(path);
    std::vector<float> signal;
    if (!sound)
        return signal;
    const auto *samples = reinterpret_cast<const std::int16_t *>(sound->samples.constData());
    const int channels = sound->format.channels;
    for (qsizetype i = 0; i + channels <= sound->samples.size() / 2; i += channels)
        signal.push_back(float(qFromLittleEndian(samples[i])) / 32768.0f);
    return pulsekit::resample(signal, int(sound->format.sampleRate), rate);
}

/// Milliseconds from each call to the first frame of its sound, for the sounds found.
std::vector<double> lateness(const MonitorRecording &recording, const std::vector<double> &calls,
    const std::vector<std::vector<const std::vector<float> *>> &candidates)
{
    const auto heard = recording.samples();
    std::vector<double> late;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double at = recording.positionAt(calls[i]);
        pulsekit::Found best;
        for (const auto *reference : candidates[i]) {
            const auto found = pulsekit::locate(
                heard, *reference, long(at - rate / 50.0), long(at + rate / 2.0), rate / 2);
            if (found.correlation > best.correlation)
                best = found;
        }
        if (best.start >= 0 && best.correlation > 0.8)
            late.push_back((double(best.start) - at) * 1000.0 / rate);
    }
    return late;
}

void printLateness(
    const char *what, const std::vector<double> &late, std::size_t asked, const char *seen = "heard")
{
    std::printf("  %-44s median %6.1f ms  p95 %6.1f ms  worst %6.1f ms  (%zu of %zu %s)\n", what,
        measure::percentile(late, 0.5), measure::percentile(late, 0.95), measure::percentile(late, 1.0),
        late.size(), asked, seen);
}

/// Two processes that keep both cores busy while they live.
struct BusyCores
{
    std::vector<std::unique_ptr<QProcess>> processes;

    BusyCores()
    {
        for (int i = 0; i < 2; ++i) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(
                QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("while :; do :; done") });
            processes.back()->waitForStarted();
        }
    }

    ~BusyCores()
    {
        for (auto &process : processes) {
            process->kill();
            process->waitForFinished();
        }
    }
};

/// The operation and range boxes a key-to-sound run answers cards from. With `drawnAs`, each card is drawn
/// by Start under that operation and answered under `operation`, whose next card then comes.
struct Drill
{
    const char *operation = "rbtnAddition";
    QString top = QStringLiteral("10");
    QString bottom = QStringLiteral("10");
    const char *drawnAs = nullptr;
};

/// The program's own host, which also notes when the window asks it for a sound.
class TimedHost : public platform::Host
{
public:
    platform::QtHost host;
    std::optional<measure::Clock::time_point> asked;

    QString programFolder() const override { return host.programFolder(); }

    std::uint64_t clockSeed() override { return host.clockSeed(); }

    void playSound(const QString &path) override
    {
        asked = measure::Clock::now();
        host.playSound(path);
    }

    void openUrl(const QUrl &url) override { host.openUrl(url); }

    bool keyPressed(platform::ArrowKey key) override { return host.keyPressed(key); }

    void forgetKeyPresses() override { host.forgetKeyPresses(); }

    void endProgram() override { host.endProgram(); }
};

/// Milliseconds from each Enter to the sound of its verdict in the sink; `toCall` gets those from each
/// Enter to the window's call for the sound, which the window's own work alone delays.
std::vector<double> keyToSound(int presses, const std::vector<float> &tada, const std::vector<float> &uhoh,
    const Drill &drill = {}, std::vector<double> *toCall = nullptr)
{
    MonitorRecording recording;
    QString error;
    if (!recording.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return {};
    }
    TimedHost host;
    platform::setHost(&host);
    std::vector<double> calls;
    {
        Form4 window;
        window.show();
        auto *answer = window.findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
        const auto select = [&](const char *operation) {
            window.findChild<QRadioButton *>(QLatin1String(operation))->setChecked(true);
        };
        select(drill.operation);
        window.findChild<QLineEdit *>(QStringLiteral("txtNumber1"))->setText(drill.top);
        window.findChild<QLineEdit *>(QStringLiteral("txtNumber2"))->setText(drill.bottom);
        window.findChild<QLineEdit *>(QStringLiteral("txtCountDown"))->setText(QStringLiteral("0"));
        QTest::qWait(2300); // the host has its player connect a little after start
        for (int i = 0; i < presses; ++i) {
            if (drill.drawnAs) {
                select(drill.drawnAs);
                QTest::mouseClick(
                    window.findChild<QPushButton *>(QStringLiteral("btnStart")), Qt::LeftButton);
                select(drill.operation);
            }
            calls.push_back(MonitorRecording::now());
            const auto pressed = measure::Clock::now();
            host.asked.reset();
            QTest::keyClick(answer, Qt::Key_Return);
            if (toCall && host.asked)
                toCall->push_back(std::chrono::duration<double, std::milli>(*host.asked - pressed).count());
            QThread::msleep(900);
        }
    }
    platform::setHost(nullptr);
    std::vector<std::vector<const std::vector<float> *>> candidates(calls.size(), { &tada, &uhoh });
    return lateness(recording, calls, candidates);
}

struct CallCost
{
    double median = 0, worst = 0; // wall clock
    double cpuWorst = 0; // this thread's processor time: the call's own work, without waiting for a core
};

CallCost callCost(sound::SoundPlayer &player, const QString &path, int calls)
{
    std::vector<double> costs, cpu;
    for (int i = 0; i < calls; ++i) {
        const auto start = measure::Clock::now();
        const double cpuStart = measure::threadCpuMs();
        player.play(path);
        cpu.push_back(measure::threadCpuMs() - cpuStart);
        costs.push_back(measure::millisecondsSince(start));
        QThread::usleep(10'000);
    }
    return { measure::percentile(costs, 0.5), measure::percentile(costs, 1.0),
        measure::percentile(cpu, 1.0) };
}

/// A 15 MiB file in `dir`: 89 s of 16-bit stereo at 44.1 kHz, the shipped tada over and over.
QString writeLargeFile(const QTemporaryDir &dir, const QString &folder)
{
    const QString big = dir.filePath(QStringLiteral("fire.wav"));
    QFile source(folder + QStringLiteral("/tada.wav"));
    source.open(QIODevice::ReadOnly);
    const auto header = source.read(44);
    const QByteArray mono = source.readAll(); // 16-bit frames at 22.05 kHz
    const qsizetype monoFrames = mono.size() / 2;
    const qsizetype frames = 15 * 1024 * 1024 / 4;
    QByteArray samples(frames * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < frames; ++i) {
        // 44.1 kHz stereo: each frame of the file twice, in both channels; tada over and over.
        const char *frame = mono.constData() + ((i / 2) % monoFrames) * 2;
        std::memcpy(samples.data() + i * 4, frame, 2);
        std::memcpy(samples.data() + i * 4 + 2, frame, 2);
    }
    QByteArray file = header;
    qToLittleEndian<quint16>(2, file.data() + 22);
    qToLittleEndian<quint32>(44100, file.data() + 24);
    qToLittleEndian<quint32>(44100 * 4, file.data() + 28);
    qToLittleEndian<quint16>(4, file.data() + 32);
    qToLittleEndian<quint32>(quint32(samples.size()), file.data() + 40);
    qToLittleEndian<quint32>(quint32(36 + samples.size()), file.data() + 4);
    QFile out(big);
    out.open(QIODevice::WriteOnly);
    out.write(file + samples);
    return big;
}

/// Every figure against one private server of `kind`; false when it is installed but failed.
bool measureServer(pulsekit::ServerKind kind, int presses, const QString &big)
{
    const QString name = pulsekit::nameOf(kind);
    const QStringList missing = pulsekit::PrivateServer::missingPrograms(kind);
    if (!missing.isEmpty()) {
        std::printf("%s: not measured, %s not installed (tools/setup test installs it)\n", qPrintable(name),
            qPrintable(missing.join(u' ')));
        return true;
    }
    pulsekit::PrivateServer server(kind); // sets this process's sound environment: before anything connects
    QString error;
    if (!server.start(&error)) {
        std::printf("%s: not measured, the server did not start: %s\n", qPrintable(name), qPrintable(error));
        return false;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const auto tada = referenceOf(folder + QStringLiteral("/tada.wav"));
    const auto uhoh = referenceOf(folder + QStringLiteral("/uhoh.wav"));

    std::printf("%s\n", qPrintable(name));
    std::printf(
        "Key to sound: Enter in the drill window to the first frame in the sink, %d presses\n", presses);
    const auto idle = keyToSound(presses, tada, uhoh);
    printLateness("idle machine", idle, std::size_t(presses));
    std::vector<double> loaded;
    {
        BusyCores busy;
        loaded = keyToSound(presses, tada, uhoh);
    }
    printLateness("both cores busy", loaded, std::size_t(presses));
    // A card answered with Division chosen, whose next card comes from division ranges that give few
    // cards: 5,000 digit-tail draws before one is drawn directly, the longest a card takes to draw. The
    // cards of these ranges are fractions, whose boxes never read as the numbers drawn: each card answered
    // is drawn as an addition card first.
    const Drill fewCards { "rbtnDivision", QStringLiteral("      9"), QStringLiteral("1.0"), "rbtnAddition" };
    std::vector<double> toCall;
    printLateness("next card from \"      9\" and \"1.0\", Division",
        keyToSound(presses, tada, uhoh, fewCards, &toCall), std::size_t(presses));
    printLateness("  the same, Enter to the window's sound call", toCall, std::size_t(presses), "called");

    std::printf("\nCall to sound, %.1f MiB file (16-bit stereo, 44.1 kHz)\n",
        double(QFileInfo(big).size()) / 1048576.0);
    {
        MonitorRecording recording;
        if (!recording.start(&error))
            return false;
        sound::SoundPlayer player;
        player.prepare();
        QThread::msleep(300);
        std::vector<double> calls;
        for (int i = 0; i < 6; ++i) {
            calls.push_back(MonitorRecording::now());
            player.play(big);
            QThread::msleep(900);
        }
        std::vector<std::vector<const std::vector<float> *>> candidates(calls.size(), { &tada });
        const auto late = lateness(recording, calls, candidates);
        if (late.size() == calls.size()) {
            std::printf("  first call (the file is read)                 %6.1f ms\n", late.front());
            printLateness("later calls (what was read is reused)",
                std::vector<double>(late.begin() + 1, late.end()), calls.size() - 1);
        } else {
            printLateness("calls", late, calls.size());
        }
    }

    std::printf("\nCost of a sound call on the window's thread, 500 calls 10 ms apart (a game tick each)\n");
    {
        sound::SoundPlayer player;
        player.prepare();
        QThread::msleep(300);
        const QString shipped = folder + QStringLiteral("/fire.wav");
        auto report = [&](const char *what) {
            const CallCost small = callCost(player, shipped, 500);
            const CallCost large = callCost(player, big, 500);
            std::printf("  %-25s shipped file: median %.4f ms, worst %.3f ms (processor %.3f ms)\n", what,
                small.median, small.worst, small.cpuWorst);
            std::printf("  %-25s 15 MiB file:  median %.4f ms, worst %.3f ms (processor %.3f ms)\n", "",
                large.median, large.worst, large.cpuWorst);
        };
        report("server running");
        server.pause();
        report("server stopped (SIGSTOP)");
        server.resume();
        server.stop();
        report("no server");
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir dir;
    const QString big = writeLargeFile(dir, QCoreApplication::applicationDirPath());
    bool measured = true;
    for (const auto kind : { pulsekit::ServerKind::PulseAudio, pulsekit::ServerKind::PipeWire }) {
        if (kind != pulsekit::ServerKind::PulseAudio)
            std::printf("\n");
        measured = measureServer(kind, presses, big) && measured;
    }
    return measured ? 0 : 1;
}
