// The real player against a real sound server with null sinks, whose monitors are recorded: a private
// PulseAudio daemon, or a private PipeWire session with its PulseAudio service (ZORBLY_SOUND_SERVER
// "pulseaudio" or "pipewire"; ctest runs both). Every sound is looked for in the recording and compared with
// its file: heard, whole (neither cut short nor stretched), like its file, not late, one at a time, and back
// after the server restarts. Lateness is read on the recording's own timeline, with a bound generous enough
// for a loaded machine (counted from the moment the call returned: the test itself may wait for a processor
// between taking the time and calling); the benchmark (bench_sound) gives the real figures.
//
// A machine loaded beyond the test's own busy processes can starve the server itself, and then no client
// is heard whole. So every sound is also asked, at the same moment and through the same server, of the
// server's own player, paplay, on the server's second sink, recorded apart and judged alike. The program's
// sound may fail only where paplay's fails too: the program must never do worse than the server's own
// player. On a quiet machine paplay plays everything, and so must the program. A sequence in which the
// program fails a sound that paplay played whole is played again, three times at most: the server may miss
// one stream's turn for a moment and not the other's, while a fault of the program's own shows every time.
#include "drill/form4.h"
#include "monitorrecording.h"
#include "platform/qthost.h"
#include "pulseserver.h"
#include "sound/soundfile.h"
#include "sound/soundplayer.h"
#include "sound/wavfile.h"
#include "wavbuilder.h"
#include "windowtest.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <sys/stat.h>

using pulsekit::MonitorRecording;
using pulsekit::resample;
using namespace wavbuilder;

namespace {

constexpr int rate = MonitorRecording::rate;
constexpr double lateBound = 0.5; // seconds from the call to the sound's first frame, on a loaded machine
// Seconds by which the recording's timeline may misplace a moment on a loaded machine: its tie to the clock
// comes from the server's latency reports, which arrive late and in bursts there (a sound played 50 ms
// after its call was seen 40 ms before it).
constexpr double tieError = 0.15;
constexpr double lengthTolerance = 0.02; // seconds
constexpr double likeness = 0.9; // correlation of a heard sound with its file

/// A sound asked for, and what it should sound like at the recording's rate.
struct Call
{
    double at = 0; // monotonic seconds, just before the call
    std::vector<float> reference;
    double returned = 0; // just after it; 0 when taken as `at`. A busy machine may hold the test between.
};

/// What the recording holds of one call.
struct Heard
{
    QString problem; // empty when the sound was heard whole, like its file and on time
    double lateMs = 0;
    double lengthMs = 0;
    double correlation = 0;
};

/// The shipped (or compiled-in) 16-bit mono sound at `path` as samples in [-1, 1].
std::vector<float> referenceOf(const std::shared_ptr<const sound::Sound> &sound)
{
    std::vector<float> signal;
    if (!sound || sound->format.encoding != wav::Encoding::Signed16 || sound->format.channels != 1)
        return signal;
    const auto *samples = reinterpret_cast<const std::int16_t *>(sound->samples.constData());
    for (qsizetype i = 0; i < sound->samples.size() / 2; ++i)
        signal.push_back(float(qFromLittleEndian(samples[i])) / 32768.0f);
    return resample(signal, int(sound->format.sampleRate), rate);
}

std::vector<float> referenceOf(const QString &path)
{
    sound::SoundFiles files;
    return referenceOf(files.load(path));
}

/// Judges each call against the recording: where its sound starts, and that it is heard whole until
/// it ends or the next sound starts.
QList<Heard> judge(const MonitorRecording &recording, const std::vector<Call> &calls)
{
    auto returned = [](const Call &call) { return call.returned > 0 ? call.returned : call.at; };
    // The recording holds the last sound whole however late a busy machine lets it come: it runs until
    // what was mixed by the latest the sound may start, plus its length. One that stalls for good shows
    // below, as a sound cut short.
    const double lastEnds = returned(calls.back()) + lateBound + double(calls.back().reference.size()) / rate;
    static_cast<void>(QTest::qWaitFor(
        [&] { return double(recording.samples().size()) >= recording.positionAt(lastEnds); }, 60'000));
    const std::vector<float> heard = recording.samples();
    std::vector<pulsekit::Found> found;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double at = recording.positionAt(calls[i].at);
        // Alone until the next call, less a little for the next sound's own start.
        const double alone = i + 1 < calls.size() ? (calls[i + 1].at - calls[i].at) * 0.9 : 10.0;
        found.push_back(pulsekit::locate(heard, calls[i].reference, long(at - tieError * rate),
            long(recording.positionAt(returned(calls[i])) + lateBound * rate), long(alone * rate)));
    }
    QList<Heard> results;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Heard result;
        const auto &reference = calls[i].reference;
        const auto [first, last]
            = pulsekit::audible(reference.data(), long(reference.size()), pulsekit::silence);
        if (found[i].start < 0 || found[i].correlation < 0.8) {
            result.problem = QStringLiteral("sound %1 not heard").arg(i);
            results << result;
            continue;
        }
        result.lateMs = (double(found[i].start) - recording.positionAt(returned(calls[i]))) * 1000.0 / rate;
        // Heard until the next sound starts, or to the end of the recording.
        long end = long(heard.size());
        if (i + 1 < calls.size() && found[i + 1].start >= 0)
            end = std::min(end, found[i + 1].start);
        const long begin = found[i].start + first;
        const auto [from, to]
            = pulsekit::audible(heard.data() + begin, std::max(0L, end - begin), pulsekit::silence);
        const long length = from < 0 ? 0 : to + 1;
        // A sound the next one cuts may stop as soon as the next is asked for, a little before the next
        // is heard; it may not stop before.
        long expected = last - first + 1;
        if (end - begin < expected && i + 1 < calls.size()) {
            const long asked = long(recording.positionAt(calls[i + 1].at)) - begin;
            expected = std::clamp(length, std::min(asked, end - begin), end - begin);
        }
        result.lengthMs = length * 1000.0 / rate;
        result.correlation = pulsekit::correlation(
            heard.data() + begin, reference.data() + first, std::min(length, last - first + 1));
        if (result.lateMs > lateBound * 1000)
            result.problem = QStringLiteral("sound %1 late: %2 ms").arg(i).arg(result.lateMs);
        else if (std::abs(length - expected) > lengthTolerance * rate)
            result.problem = QStringLiteral("sound %1 lasts %2 ms, not %3 ms")
                                 .arg(i)
                                 .arg(result.lengthMs)
                                 .arg(expected * 1000.0 / rate);
        else if (result.correlation < likeness)
            result.problem
                = QStringLiteral("sound %1 unlike its file: correlation %2").arg(i).arg(result.correlation);
        results << result;
    }
    return results;
}

QString summary(const QList<Heard> &heard)
{
    QStringList parts;
    for (const Heard &h : heard)
        parts << QStringLiteral("%1 ms late, %2 ms, r %3")
                     .arg(h.lateMs, 0, 'f', 1)
                     .arg(h.lengthMs, 0, 'f', 0)
                     .arg(h.correlation, 0, 'f', 3);
    return parts.join(QStringLiteral("; "));
}

/// Processes that keep both cores busy while they live, ended by their ids.
class BusyCores
{
public:
    explicit BusyCores(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto process = std::make_unique<QProcess>();
            process->start(
                QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("while :; do :; done") });
            if (process->waitForStarted())
                m_processes.push_back(std::move(process));
        }
    }

    ~BusyCores() { end(); }

    int running() const { return int(m_processes.size()); }

    /// Ends them; true when none is left.
    bool end()
    {
        bool gone = true;
        for (auto &process : m_processes) {
            const qint64 pid = process->processId();
            process->kill();
            process->waitForFinished(5000);
            gone = gone && process->state() == QProcess::NotRunning && ::kill(pid_t(pid), 0) != 0;
        }
        m_processes.clear();
        return gone;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

/// The sound server's own player, paplay, on the server's second sink: one process a sound, started as the
/// program's player is asked, the one before killed as a new sound stops the program's. Each plays a copy
/// of its file taken when asked for, as the program reads its file then. Ended by their ids.
class ServerPlayer
{
public:
    explicit ServerPlayer(const QString &folder)
        : m_folder(folder)
    { }

    ~ServerPlayer() { end(); }

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty(); }

    void play(const QString &path)
    {
        if (!m_processes.empty())
            m_processes.back()->kill();
        const QString copy = QStringLiteral("%1/paplay-%2.wav").arg(m_folder).arg(++m_copies);
        QFile::copy(path, copy);
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral("paplay"),
            { QStringLiteral("--device=") + QLatin1String(pulsekit::secondSinkName), copy });
        m_processes.push_back(std::move(process));
    }

    /// Ends them all; what went wrong with paplay itself (it could not start, or ended with an error on
    /// its own): empty when nothing did. Without it, its lost sounds would say nothing about the machine.
    QString end()
    {
        QString failures;
        for (auto &process : m_processes) {
            // One that ended by itself is told apart from one killed here, to cut it or now.
            if (process->state() != QProcess::NotRunning)
                process->waitForFinished(0);
            const bool killed = process->state() == QProcess::NotRunning
                ? process->exitStatus() == QProcess::CrashExit
                : (process->kill(), true);
            if (process->state() != QProcess::NotRunning)
                process->waitForFinished(5000);
            if (process->error() == QProcess::FailedToStart)
                failures += QStringLiteral("paplay did not start: %1\n").arg(process->errorString());
            else if (!killed && process->exitCode() != 0)
                failures += QStringLiteral("paplay ended with status %1: %2\n")
                                .arg(process->exitCode())
                                .arg(QString::fromLocal8Bit(process->readAll()).trimmed());
        }
        m_processes.clear();
        return failures;
    }

private:
    const QString m_folder;
    int m_copies = 0;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

/// The same sounds asked of the program and of paplay, each at the recording of its own sink.
struct Calls
{
    std::vector<Call> program, paplay;
};

/// What both recordings hold.
struct Judged
{
    QList<Heard> program, paplay;
    QString paplayFailed; // what went wrong with paplay itself; empty when nothing did
};

/// The program's faults: each sound it did not play whole, like its file and on time where paplay, asked at
/// the same moment through the same server, did. Sounds both failed are put down to the machine and
/// reported; an empty text when there is no fault.
QString faultsOf(const Judged &heard)
{
    QStringList faults;
    if (!heard.paplayFailed.isEmpty())
        faults << QStringLiteral("nothing to judge the program against: ") + heard.paplayFailed;
    for (qsizetype i = 0; i < heard.program.size(); ++i) {
        const QString &ours = heard.program[i].problem;
        const QString &theirs = heard.paplay[i].problem;
        if (ours.isEmpty())
            continue;
        if (theirs.isEmpty())
            faults << ours + QStringLiteral(", while paplay played it whole");
        else
            qInfo("both failed, the machine is too busy: program: %s; paplay: %s", qPrintable(ours),
                qPrintable(theirs));
    }
    return faults.join(QStringLiteral("; "));
}

/// Plays and judges a sequence with `attempt` until the program shows no fault in it, three times at most;
/// the faults of the last attempt, or nothing once one had none. On a loaded machine the server can miss a
/// stream's turn for a moment, the program's and not paplay's, a few times in a hundred sounds; a fault of
/// the program's own (a sound cut, stretched, late or lost) shows in every attempt. `last` gets the last
/// attempt's judgement.
QString faultsInEveryAttempt(const std::function<Judged()> &attempt, Judged *last = nullptr)
{
    constexpr int attempts = 3;
    QString faults;
    for (int i = 1; i <= attempts; ++i) {
        const Judged heard = attempt();
        faults = faultsOf(heard);
        if (last)
            *last = heard;
        if (faults.isEmpty())
            break;
        if (i < attempts)
            qInfo("attempt %d of %d: %s; once more", i, attempts, qPrintable(faults));
    }
    return faults;
}

/// Whether every process is stopped (state T in /proc).
bool stopped(const QList<qint64> &pids)
{
    for (const qint64 pid : pids) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly) || !status.readAll().contains("State:\tT"))
            return false;
    }
    return !pids.isEmpty();
}

} // namespace

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everySoundWholeAndOnTime_data();
    void everySoundWholeAndOnTime();
    void newSoundStopsThePlayingOne();
    void layouts_data();
    void layouts();
    void pipeInPlaceOfAFileGivesTheDefaultSound();
    void replacedFilePlaysItsNewContent_data();
    void replacedFilePlaysItsNewContent();
    void stoppedServerHoldsNothingUp();
    void soundComesBackAfterServerRestart();
    void keyToSoundInTheDrillWindow();

private:
    bool record();

    QString shipped(const char *name) const
    {
        return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name);
    }

    /// Asks the program's player for `path` and paplay for `paplayPath` (the same file unless given).
    void play(Calls &calls, const QString &path, const std::vector<float> &reference,
        const QString &paplayPath = {});
    /// Judges both recordings, once paplay has played out.
    Judged judgeBoth(const Calls &calls);
    /// Plays `paths` in turn, `spacing` seconds apart, and judges the recordings.
    Judged playAndJudge(
        const QStringList &paths, const std::vector<std::vector<float>> &references, double spacing);

    std::unique_ptr<pulsekit::PrivateServer> m_server;
    std::unique_ptr<MonitorRecording> m_recording; // the default sink: the program
    std::unique_ptr<MonitorRecording> m_paplayRecording; // the second sink: paplay
    std::unique_ptr<sound::SoundPlayer> m_player;
    std::unique_ptr<ServerPlayer> m_paplay;
    QTemporaryDir m_dir;
};

void TestSoundPlayer::initTestCase()
{
    const auto kind = pulsekit::serverKindFromEnvironment();
    QVERIFY2(kind, "ZORBLY_SOUND_SERVER is neither pulseaudio nor pipewire");
    QStringList missing = pulsekit::PrivateServer::missingPrograms(*kind);
    if (!ServerPlayer::installed())
        missing << QStringLiteral("paplay");
    if (!missing.isEmpty())
        QSKIP(
            qPrintable(missing.join(u' ') + QStringLiteral(" not installed (tools/setup test installs it)")));
    qInfo("Sound server: %s", qPrintable(pulsekit::nameOf(*kind)));
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<pulsekit::PrivateServer>(*kind);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QVERIFY(record());
    m_paplay = std::make_unique<ServerPlayer>(m_dir.path());
    m_player = std::make_unique<sound::SoundPlayer>();
    QVERIFY(!m_player->connected()); // nothing loaded or connected before it is needed
    m_player->prepare();
    QTRY_VERIFY(m_player->connected());
}

void TestSoundPlayer::cleanupTestCase()
{
    m_player.reset();
    m_paplay.reset();
    m_paplayRecording.reset();
    m_recording.reset();
    if (m_server) {
        QStringList pids;
        for (const qint64 pid : m_server->pids())
            pids << QString::number(pid);
        QVERIFY2(
            m_server->stop(), qPrintable(QStringLiteral("a server process still runs: ") + pids.join(u' ')));
    }
}

bool TestSoundPlayer::record()
{
    m_recording.reset();
    m_paplayRecording.reset();
    m_recording = std::make_unique<MonitorRecording>();
    m_paplayRecording = std::make_unique<MonitorRecording>(pulsekit::secondSinkName);
    QString error;
    if (!m_recording->start(&error) || !m_paplayRecording->start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

void TestSoundPlayer::play(
    Calls &calls, const QString &path, const std::vector<float> &reference, const QString &paplayPath)
{
    calls.program.push_back({ MonitorRecording::now(), reference });
    m_player->play(path);
    calls.program.back().returned = MonitorRecording::now();
    calls.paplay.push_back({ MonitorRecording::now(), reference });
    m_paplay->play(paplayPath.isEmpty() ? path : paplayPath);
    calls.paplay.back().returned = MonitorRecording::now();
}

Judged TestSoundPlayer::judgeBoth(const Calls &calls)
{
    Judged heard { judge(*m_recording, calls.program), judge(*m_paplayRecording, calls.paplay),
        m_paplay->end() };
    qInfo("program: %s", qPrintable(summary(heard.program)));
    qInfo("paplay:  %s", qPrintable(summary(heard.paplay)));
    return heard;
}

Judged TestSoundPlayer::playAndJudge(
    const QStringList &paths, const std::vector<std::vector<float>> &references, double spacing)
{
    Calls calls;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        play(calls, paths[i], references[std::size_t(i)]);
        QThread::usleep((unsigned long)(spacing * 1e6));
    }
    QThread::msleep(300); // the end of the last sound
    return judgeBoth(calls);
}

void TestSoundPlayer::everySoundWholeAndOnTime_data()
{
    QTest::addColumn<int>("busyProcesses");
    QTest::addRow("idle machine") << 0;
    QTest::addRow("both cores busy") << 2;
}

void TestSoundPlayer::everySoundWholeAndOnTime()
{
    QFETCH(int, busyProcesses);
    QStringList paths;
    std::vector<std::vector<float>> references;
    for (int round = 0; round < 3; ++round) {
        for (const char *name : { "tada.wav", "uhoh.wav", "fire.wav", "explosion.wav" }) {
            paths << shipped(name);
            references.push_back(referenceOf(shipped(name)));
            QVERIFY(!references.back().empty());
        }
    }
    BusyCores busy(busyProcesses);
    QCOMPARE(busy.running(), busyProcesses);
    // Each sound ends before the next is asked for: a sound heard into the next one was stretched.
    const QString faults = faultsInEveryAttempt([&] { return playAndJudge(paths, references, 0.9); });
    QVERIFY(busy.end());
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestSoundPlayer::newSoundStopsThePlayingOne()
{
    // The explosion (0.8 s) is cut by the firing sound after 0.2 s; tada (0.7 s) by uh-oh after 0.3 s.
    const QStringList paths { shipped("explosion.wav"), shipped("fire.wav"), shipped("tada.wav"),
        shipped("uhoh.wav") };
    const double gaps[] = { 0.2, 0.9, 0.3, 0.9 };
    // A cut sound is heard only until the next starts (judge() bounds it there), and the next is heard
    // alone: the old one going on beneath it would spoil its likeness to its file. The explosion and tada
    // must end well before their whole length, for the program and for paplay alike.
    auto cut = [](QList<Heard> &heard) {
        for (const auto &[index, longest] : { std::pair { 0, 400.0 }, std::pair { 2, 500.0 } }) {
            Heard &h = heard[index];
            if (h.problem.isEmpty() && h.lengthMs >= longest)
                h.problem = QStringLiteral("sound %1 not cut: %2 ms").arg(index).arg(h.lengthMs);
        }
    };
    const QString faults = faultsInEveryAttempt([&] {
        Calls calls;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            play(calls, paths[i], referenceOf(paths[i]));
            QThread::usleep((unsigned long)(gaps[i] * 1e6));
        }
        Judged heard = judgeBoth(calls);
        cut(heard.program);
        cut(heard.paplay);
        return heard;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

enum class Expect { File, DefaultSound };

void TestSoundPlayer::layouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fileRate");
    QTest::addColumn<wav::Fault>("fault");
    QTest::addColumn<Expect>("expect");

    auto signal = [](int r) { return glide(r, 0.35, 300, 700); };
    auto plain = [&](Sample sample, int channels, int r) {
        return wave(signal(r), sample, channels, std::uint32_t(r));
    };
    auto extensibleWave = [&](std::uint16_t tag, Sample sample, int channels, int r,
                              std::uint16_t validBits) {
        const auto bits = std::uint16_t(8 * bytesOf(sample));
        return riff(chunk("fmt ", extensible(tag, std::uint16_t(channels), std::uint32_t(r), bits, validBits))
            + chunk("data", encode(signal(r), sample, channels)));
    };
    using wav::Fault;
    QTest::addRow("8-bit mono, 11025 Hz")
        << plain(Sample::Unsigned8, 1, 11025) << 11025 << Fault::None << Expect::File;
    QTest::addRow("16-bit stereo, 44100 Hz")
        << plain(Sample::Signed16, 2, 44100) << 44100 << Fault::None << Expect::File;
    QTest::addRow("24-bit mono, 48000 Hz")
        << plain(Sample::Signed24, 1, 48000) << 48000 << Fault::None << Expect::File;
    QTest::addRow("32-bit integer stereo, 32000 Hz")
        << plain(Sample::Signed32, 2, 32000) << 32000 << Fault::None << Expect::File;
    QTest::addRow("32-bit float mono, 22050 Hz")
        << plain(Sample::Float32, 1, 22050) << 22050 << Fault::None << Expect::File;
    QTest::addRow("extensible 16-bit, 6 channels, 48000 Hz")
        << extensibleWave(1, Sample::Signed16, 6, 48000, 16) << 48000 << Fault::None << Expect::File;
    QTest::addRow("extensible 24 bits in 32, stereo, 96000 Hz")
        << extensibleWave(1, Sample::Signed32, 2, 96000, 24) << 96000 << Fault::None << Expect::File;
    QTest::addRow("extensible float, mono, 44100 Hz")
        << extensibleWave(3, Sample::Float32, 1, 44100, 32) << 44100 << Fault::None << Expect::File;
    QTest::addRow("odd-sized LIST chunk, padded, before the samples")
        << riff(chunk("fmt ", format(1, 1, 22050, 16)) + chunk("LIST", "INFOISFT\x05\0\0\0abcd\0") + '\0'
               + chunk("data", encode(signal(22050), Sample::Signed16, 1)))
        << 22050 << Fault::None << Expect::File;
    QTest::addRow("cut off inside the samples") << plain(Sample::Signed16, 1, 22050).chopped(1000) << 22050
                                                << Fault::DataPastEnd << Expect::DefaultSound;
    QTest::addRow("64-bit float") << plain(Sample::Float64, 1, 22050) << 22050 << Fault::BadFormat
                                  << Expect::DefaultSound;
    QTest::addRow("A-law") << riff(
        chunk("fmt ", format(6, 1, 8000, 8)) + chunk("data", QByteArray(4000, 'U')))
                           << 8000 << Fault::UnknownEncoding << Expect::DefaultSound;
    QTest::addRow("not a WAVE file") << QByteArray("ID3\x04 an MP3, say") << 0 << Fault::NotWave
                                     << Expect::DefaultSound;
    QTest::addRow("0 bytes") << QByteArray() << 0 << Fault::NotWave << Expect::DefaultSound;
}

void TestSoundPlayer::layouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fileRate);
    QFETCH(wav::Fault, fault);
    QFETCH(Expect, expect);

    const QString path = m_dir.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + QStringLiteral(".wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(wav::checkFile(path).fault, fault);

    const auto reference = expect == Expect::File ? resample(glide(fileRate, 0.35, 300, 700), fileRate, rate)
                                                  : referenceOf(sound::SoundFiles::defaultSound());
    // paplay gets what the program should play, the same sound in the plainest layout (it does not read
    // every layout the program does), or the program's default sound.
    QString paplayPath = QStringLiteral(":/sounds/default.wav");
    if (expect == Expect::File) {
        paplayPath = path + QStringLiteral(".plain.wav");
        QFile plainFile(paplayPath);
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        const QByteArray plain
            = wave(glide(fileRate, 0.35, 300, 700), Sample::Signed16, 1, std::uint32_t(fileRate));
        QCOMPARE(plainFile.write(plain), plain.size());
    }
    const QString faults = faultsInEveryAttempt([&] {
        Calls calls;
        play(calls, path, reference, paplayPath);
        QThread::msleep(900);
        return judgeBoth(calls);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestSoundPlayer::pipeInPlaceOfAFileGivesTheDefaultSound()
{
    // A pipe with no writer where a sound file was: opening it as a file would wait for ever, holding up
    // the player's thread, every sound after it, and the program's exit.
    const QString path = m_dir.filePath(QStringLiteral("pipe.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(wav::checkFile(path).fault, wav::Fault::Unreadable);

    const QString faults = faultsInEveryAttempt([&] {
        Calls calls;
        play(calls, path, referenceOf(sound::SoundFiles::defaultSound()),
            QStringLiteral(":/sounds/default.wav"));
        QThread::msleep(900);
        return judgeBoth(calls);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // A player of its own, ended while it takes up the pipe, ends: the generous bound only tells a hang
    // from a slow machine.
    auto ended = std::async(std::launch::async, [&path] {
        sound::SoundPlayer player;
        player.play(path);
        QThread::msleep(100);
    });
    QCOMPARE(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

void TestSoundPlayer::replacedFilePlaysItsNewContent_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addRow("another file renamed over it") << false;
    QTest::addRow("rewritten in place") << true;
}

void TestSoundPlayer::replacedFilePlaysItsNewContent()
{
    QFETCH(bool, inPlace);
    const QString path = m_dir.filePath(QStringLiteral("replaced.wav"));
    auto put = [&](const std::vector<float> &signal) {
        const QString target = inPlace ? path : path + QStringLiteral(".new");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = wave(signal, Sample::Signed16, 1, rate);
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (!inPlace)
            QVERIFY(
                ::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0);
    };
    const auto rising = glide(rate, 0.3, 300, 900);
    const auto falling = glide(rate, 0.3, 900, 300); // the same length: only the content tells them apart
    const QString faults = faultsInEveryAttempt([&] {
        put(rising);
        Calls calls;
        play(calls, path, rising);
        QThread::msleep(500);
        put(falling);
        play(calls, path, falling);
        QThread::msleep(500);
        return judgeBoth(calls);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults + QStringLiteral(" (sound 1: the old content played?)")));
}

void TestSoundPlayer::stoppedServerHoldsNothingUp()
{
    m_server->pause();
    QTRY_VERIFY(stopped(m_server->pids())); // a busy machine takes a moment to deliver the signal
    for (int call = 0; call < 40; ++call)
        m_player->play(shipped(call % 2 ? "fire.wav" : "explosion.wav"));
    // Every call returned while the server could answer none of them.
    QVERIFY(stopped(m_server->pids()));
    QThread::msleep(700);
    m_server->resume();

    // The recording stalled with the server: a new one keeps a whole timeline.
    QVERIFY(record());
    const double quietFrom = MonitorRecording::now();
    QThread::msleep(200);
    const auto heard = playAndJudge({ shipped("tada.wav"), shipped("uhoh.wav") },
        { referenceOf(shipped("tada.wav")), referenceOf(shipped("uhoh.wav")) }, 0.9);
    const QString faults = faultsOf(heard);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Nothing asked for while the server was stopped comes out late.
    const auto samples = m_recording->samples();
    const long from = std::max(0L, long(m_recording->positionAt(quietFrom)));
    const long to = long(m_recording->positionAt(quietFrom + 0.15));
    QVERIFY(to > from && to <= long(samples.size()));
    QCOMPARE(pulsekit::audible(samples.data() + from, to - from, pulsekit::silence).first, -1L);
}

void TestSoundPlayer::soundComesBackAfterServerRestart()
{
    m_recording.reset();
    m_paplayRecording.reset();
    QVERIFY(m_server->stop());
    QTRY_VERIFY(!m_player->connected());
    for (int call = 0; call < 20; ++call) // silent, and no call waits
        m_player->play(shipped("fire.wav"));

    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QVERIFY(record());
    // The first sound after the restart finds the new server; it and every later one are heard.
    const QStringList paths { shipped("uhoh.wav"), shipped("tada.wav"), shipped("fire.wav") };
    std::vector<std::vector<float>> references;
    for (const QString &path : paths)
        references.push_back(referenceOf(path));
    const QString faults = faultsOf(playAndJudge(paths, references, 0.9));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestSoundPlayer::keyToSoundInTheDrillWindow()
{
    // The program as a child meets it: its own host and player, the drill window, the Enter key. Before
    // the first card both numbers are 0 and the empty answer reads 0: a right answer, tada.
    platform::QtHost host;
    platform::setHost(&host);
    auto window = std::make_unique<Form4>();
    window->show();
    auto *answer = windowtest::child<QLineEdit>(window.get(), "txtAnswer");
    QVERIFY(answer);
    // The first answer comes before the host has the player connect a little after start: the
    // client library loads and the server is found on the way to that first sound.
    Calls calls;
    calls.program.push_back({ MonitorRecording::now(), referenceOf(shipped("tada.wav")) });
    QTest::keyClick(answer, Qt::Key_Return);
    calls.program.back().returned = MonitorRecording::now();
    calls.paplay.push_back({ MonitorRecording::now(), calls.program.back().reference });
    m_paplay->play(shipped("tada.wav"));
    calls.paplay.back().returned = MonitorRecording::now();
    QThread::msleep(1000);
    const auto heard = judgeBoth(calls);
    window.reset();
    platform::setHost(nullptr);
    const QString faults = faultsOf(heard);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

ZORBLY_WINDOW_TEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
