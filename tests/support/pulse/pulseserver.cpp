/*
 * Runs a private PulseAudio or PipeWire sound server for tests, cut off from the caller's session.
 * The constructor makes a temporary folder, writes the client and server configuration into it and
 * points this process's client library at the server's socket there. start() then launches the
 * daemons through launch(), which gives each one an environment inside that folder and a log file,
 * and waits in waitUntilReady() until the socket takes clients and sinkName is the default sink.
 * stop() ends the daemons in reverse launch order, and pause() and resume() freeze and continue
 * the sound servers while leaving the bus alone.
 */
#include "pulseserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <pulse/pulseaudio.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pulsekit {

/// One process of a private server, ended by its id.
class Daemon
{
public:
    Daemon(bool isSoundServer, const QString &log)
        : soundServer(isSoundServer)
        , logPath(log)
    { }

    // The destructor kills and reaps the process as end() does, and ignores its result.
    ~Daemon() { end(); }

    /// Kills it (continued first, should it be stopped) and reaps it; true once no process is left under
    /// its id.
    bool end()
    {
        if (process.state() != QProcess::NotRunning) {
            // SIGCONT goes first, as pause() may have left the process stopped with SIGSTOP.
            signal(SIGCONT);
            process.kill();
            // Waits up to ten seconds for the exit, so the process is reaped before its id is
            // tested.
            process.waitForFinished(10'000);
        }
        // kill with signal 0 sends nothing and only tests the id: ESRCH means no process has it
        // any more. A pid of 0 means the process never started, so nothing can be left.
        const bool gone = pid == 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        return process.state() == QProcess::NotRunning && gone;
    }

    // Sends only while QProcess still sees the process running, so an id that has already been
    // reaped gets no signal.
    void signal(int number)
    {
        if (process.state() != QProcess::NotRunning)
            ::kill(pid_t(pid), number);
    }

    // pause(), resume(), pids() and running() act only on daemons where this is true.
    const bool soundServer; // false for the bus
    const QString logPath;
    QProcess process;
    // Stays 0 when the process did not start within launch()'s wait; callers take 0 as failure.
    qint64 pid = 0;
};

namespace {

// Bounds both the wait for each socket in startPipeWire and the wait for the default sink in
// waitUntilReady.
constexpr int readyPatienceMs = 30'000; // a loaded machine starts four daemons slowly

// Tells whether something accepts connections on a Unix socket path by connecting and closing at
// once; a missing file, a refused connection or a path too long for sun_path all give false.
bool takesClients(const QString &socketPath)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // sun_path needs room for the terminating zero, which the zeroed address supplies, so a path
    // of its full size or longer is refused.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected
        = probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return connected;
}

/// The default sink of the server this process's client library finds, as the server reports it;
/// empty when it does not answer within `patienceMs`.
QString defaultSink(int patienceMs)
{
    // Filled by the callback on this function's main loop: given ends the loop even when the
    // server names no default sink, which leaves sink empty.
    struct Answer
    {
        QString sink;
        bool given = false;
    } answer;

    // A main loop of its own, run here until an answer comes, the context fails, a loop step fails
    // or patienceMs passes.
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "zorbly test probe");
    pa_operation *asking = nullptr;
    QElapsedTimer waited;
    waited.start();
    // With PA_CONTEXT_NOAUTOSPAWN the connection fails when nothing listens, instead of starting a
    // server.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        while (!answer.given && waited.elapsed() < patienceMs) {
            // Each pass blocks for at most 20 ms, so the patience check runs often even while the
            // server says nothing.
            if (pa_mainloop_prepare(loop, 20'000) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            // The request is sent once, on the first pass that finds the context ready; asking
            // keeps later passes from sending it again.
            if (state == PA_CONTEXT_READY && !asking) {
                asking = pa_context_get_server_info(
                    context,
                    [](pa_context *, const pa_server_info *info, void *to) {
                        auto *given = static_cast<Answer *>(to);
                        given->given = true;
                        if (info && info->default_sink_name)
                            given->sink = QString::fromUtf8(info->default_sink_name);
                    },
                    &answer);
            }
        }
    }
    // A request still pending is cancelled, so its callback cannot write to answer, which lives on
    // this stack, after the return.
    if (asking) {
        pa_operation_cancel(asking);
        pa_operation_unref(asking);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    // Empty when the connection failed, the time ran out or the server reported no default sink.
    return answer.sink;
}

// Creates the parent folders, then replaces the file; a file that cannot be opened is left
// unwritten without any report.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

} // namespace

// Unset or empty means PulseAudio; any name but the two known ones gives nullopt.
std::optional<ServerKind> serverKindFromEnvironment()
{
    const QByteArray name = qgetenv("ZORBLY_SOUND_SERVER");
    if (name.isEmpty() || name == "pulseaudio")
        return ServerKind::PulseAudio;
    if (name == "pipewire")
        return ServerKind::PipeWire;
    return std::nullopt;
}

QString nameOf(ServerKind kind)
{
    return kind == ServerKind::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
}

// Every file and socket the servers use lives under m_dir.
PrivateServer::PrivateServer(ServerKind kind)
    : m_kind(kind)
    , m_dir(QDir::tempPath() + QStringLiteral("/zorbly-sound-XXXXXX"))
{
    // launch() hands these folders to the daemons: run as XDG_RUNTIME_DIR, home as HOME, state as
    // XDG_STATE_HOME and PULSE_STATE_PATH.
    for (const char *folder : { "run", "home", "state" })
        QDir(m_dir.path()).mkpath(QLatin1String(folder));
    // run becomes owner-only, as the XDG base directory rules ask of a runtime folder.
    QFile::setPermissions(
        m_dir.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // autospawn = no keeps a client of this process from starting a server of its own when this
    // one is not up.
    writeFile(m_dir.filePath(QStringLiteral("client.conf")), "autospawn = no\n");

    if (kind == ServerKind::PipeWire) {
        // Added to Debian's configuration: the null sinks, as a sound card's would be (the first preferred
        // as the default), and WirePlumber kept away from the machine's sound cards, cameras and Bluetooth.
        auto nullSink = [](const char *name, const char *description, int priority) {
            return QByteArray("    { factory = adapter\n"
                              "        args = {\n"
                              "            factory.name     = support.null-audio-sink\n"
                              "            node.name        = ")
                + name + "\n            node.description = \"" + description
                + "\"\n"
                  "            media.class      = Audio/Sink\n"
                  "            audio.position   = [ FL FR ]\n"
                  "            monitor.channel-volumes = true\n"
                  "            priority.session = "
                + QByteArray::number(priority)
                + "\n"
                  "        }\n"
                  "    }\n";
        };
        // Written under config, which launch() gives as XDG_CONFIG_HOME. sinkName gets priority
        // 2000 over secondSinkName's 1000, so it is the one chosen as default, which
        // waitUntilReady waits to see.
        writeFile(m_dir.filePath(QStringLiteral("config/pipewire/pipewire.conf.d/zorbly-null-sink.conf")),
            "context.objects = [\n" + nullSink(sinkName, "Zorbly test sink", 2000)
                + nullSink(secondSinkName, "Zorbly second test sink", 1000) + "]\n");
        writeFile(m_dir.filePath(QStringLiteral("config/wireplumber/main.lua.d/51-zorbly-no-devices.lua")),
            "alsa_monitor.enabled = false\n"
            "v4l2_monitor.enabled = false\n"
            "libcamera_monitor.enabled = false\n");
        writeFile(
            m_dir.filePath(QStringLiteral("config/wireplumber/bluetooth.lua.d/51-zorbly-no-devices.lua")),
            "bluez_monitor.enabled = false\n");
        // WirePlumber 0.5 (Debian 13) reads no Lua settings: its monitors are features of its profile.
        writeFile(
            m_dir.filePath(QStringLiteral("config/wireplumber/wireplumber.conf.d/51-zorbly-no-devices.conf")),
            "wireplumber.profiles = {\n"
            "    main = {\n"
            "        monitor.alsa = disabled\n"
            "        monitor.alsa-midi = disabled\n"
            "        monitor.bluez = disabled\n"
            "        monitor.bluez-midi = disabled\n"
            "        monitor.v4l2 = disabled\n"
            "        monitor.libcamera = disabled\n"
            "    }\n"
            "}\n");
        // A session bus that starts no services on demand: nothing runs but what this object starts.
        writeFile(m_dir.filePath(QStringLiteral("bus.conf")),
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:path="
                + QFile::encodeName(m_dir.filePath(QStringLiteral("bus")))
                + "</listen>\n"
                  "  <auth>EXTERNAL</auth>\n"
                  "  <policy context=\"default\">\n"
                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                  "    <allow eavesdrop=\"true\"/>\n"
                  "    <allow own=\"*\"/>\n"
                  "  </policy>\n"
                  "</busconfig>\n");
    }

    // The client library of this process, the recorder's and the player's alike, finds this server only.
    const QString socket = kind == ServerKind::PipeWire ? m_dir.filePath(QStringLiteral("run/pulse/native"))
                                                        : m_dir.filePath(QStringLiteral("native"));
    // Set in this process's own environment, so every client library connection it makes from now
    // on, such as defaultSink's, reaches this socket.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(m_dir.filePath(QStringLiteral("client.conf"))));
    qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(QStringLiteral("cookie"))));
    // These variables stay changed after the object is gone; the destructor only stops the
    // daemons.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("run"))));
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    // Names a socket that nothing here creates, so clients in this process find no session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
        QFile::encodeName(QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus"))));
}

PrivateServer::~PrivateServer() { stop(); }

// Looks each program up on PATH: PulseAudio needs one, PipeWire four, the bus daemon among them.
// Returns the names not found, empty when all are there.
QStringList PrivateServer::missingPrograms(ServerKind kind)
{
    QStringList programs { QStringLiteral("pulseaudio") };
    if (kind == ServerKind::PipeWire) {
        programs = { QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"),
            QStringLiteral("wireplumber"), QStringLiteral("dbus-daemon") };
    }
    QStringList missing;
    for (const QString &program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    }
    return missing;
}

// Stops and drops the daemons of any earlier start, so the same object can start again; on failure
// the partly started daemons are ended but kept in m_daemons, so their logs can still be read.
bool PrivateServer::start(QString *error)
{
    stop();
    m_daemons.clear();
    const bool started = m_kind == ServerKind::PipeWire ? startPipeWire(error) : startPulseAudio(error);
    if (!started)
        stop();
    return started;
}

// Starts one program with its output in a log under m_dir and keeps it in m_daemons in launch
// order, which stop() reverses. The returned reference stays valid as m_daemons grows, since each
// Daemon lives behind a unique_ptr.
Daemon &PrivateServer::launch(const QString &program, const QStringList &arguments, const QString &logName)
{
    // Every program but dbus-daemon counts as a sound server.
    const bool soundServer = program != QLatin1String("dbus-daemon");
    auto daemon = std::make_unique<Daemon>(soundServer, m_dir.filePath(logName));
    QProcess &process = daemon->process;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the caller's own session: no PipeWire settings, no display to ring a bell on.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("PIPEWIRE_")) || name.startsWith(QLatin1String("SPA_"))
            || name.startsWith(QLatin1String("WIREPLUMBER_")))
            environment.remove(name);
    }
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("home/cache")));
    // The PipeWire daemons get the private bus that startPipeWire launches; PulseAudio gets a path
    // where nothing listens.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        m_kind == ServerKind::PipeWire
            ? QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus"))
            : QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
    // Not the machine's system bus either (real-time scheduling, Bluetooth, logins).
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-system-bus")));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    // run/pulse is also the folder whose native socket startPipeWire waits on.
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("run/pulse")));
    process.setProcessEnvironment(environment);
    // Standard output starts the log afresh and errors are appended to the same file: one log per
    // daemon for logs().
    process.setStandardOutputFile(daemon->logPath);
    process.setStandardErrorFile(daemon->logPath, QIODevice::Append);
    // Should this process die without ending it (a crash, a timeout's kill), the kernel ends it.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    // A program that does not start within ten seconds keeps pid 0, which the callers check; its
    // Daemon is kept anyway, so its log and error stay reachable.
    if (process.waitForStarted(10'000))
        daemon->pid = process.processId();
    m_daemons.push_back(std::move(daemon));
    return *m_daemons.back();
}

bool PrivateServer::startPulseAudio(QString *error)
{
    // Clients reach this socket through the native protocol module loaded below, which takes them
    // without a cookie (auth-anonymous=1).
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    // A socket file from an earlier run is removed before the server makes its own there.
    QFile::remove(socket);
    // -n: no configuration script, so nothing looks for sound cards, Bluetooth, X11 or the network.
    const Daemon &daemon = launch(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--high-priority=no"), QStringLiteral("--realtime=no"),
            QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2")
                .arg(QLatin1String(sinkName)),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2")
                .arg(QLatin1String(secondSinkName)),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket },
        QStringLiteral("pulseaudio.log"));
    // A pid of 0: QProcess could not start the program, and errorString gives its reason.
    if (daemon.pid == 0) {
        if (error)
            *error = QStringLiteral("pulseaudio did not start: ") + daemon.process.errorString();
        return false;
    }
    // Started is not ready: the socket must take clients and sinkName must be the default sink.
    return waitUntilReady(socket, error);
}

bool PrivateServer::startPipeWire(QString *error)
{
    const QString bus = m_dir.filePath(QStringLiteral("bus"));
    const QString pipewireSocket = m_dir.filePath(QStringLiteral("run/pipewire-0"));
    // Leftover sockets are removed, so takesClients can only succeed on ones the new daemons
    // create.
    for (const QString &socket : { bus, pipewireSocket, m_dir.filePath(QStringLiteral("run/pulse/native")) })
        QFile::remove(socket);

    // Puts into error the program, the step that failed, QProcess's reason and the tail of every
    // log; the result is always false, for the caller to return.
    auto failed = [&](const Daemon &daemon, const QString &what) {
        if (error)
            *error = daemon.process.program() + what + daemon.process.errorString() + u'\n' + logs();
        return false;
    };
    // Each waits for the one it talks to: the bus, then the PipeWire server.
    auto waitForSocket = [&](const Daemon &daemon, const QString &socket) {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to readyPatienceMs and gives up early once the daemon has
        // exited.
        while (waited.elapsed() < readyPatienceMs) {
            if (takesClients(socket))
                return true;
            if (daemon.process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return false;
    };
    const Daemon &busDaemon = launch(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("bus.conf")),
            QStringLiteral("--nofork"), QStringLiteral("--nopidfile") },
        QStringLiteral("dbus.log"));
    if (busDaemon.pid == 0 || !waitForSocket(busDaemon, bus))
        return failed(busDaemon, QStringLiteral(" did not take clients: "));
    const Daemon &pipewire = launch(QStringLiteral("pipewire"), {}, QStringLiteral("pipewire.log"));
    if (pipewire.pid == 0 || !waitForSocket(pipewire, pipewireSocket))
        return failed(pipewire, QStringLiteral(" did not take clients: "));
    // These two are only checked for starting; waitUntilReady then needs the pulse socket, which
    // pipewire-pulse serves, and sinkName as the default sink.
    for (const char *program : { "wireplumber", "pipewire-pulse" }) {
        const Daemon &daemon
            = launch(QLatin1String(program), {}, QLatin1String(program) + QStringLiteral(".log"));
        if (daemon.pid == 0)
            return failed(daemon, QStringLiteral(" did not start: "));
    }
    return waitUntilReady(m_dir.filePath(QStringLiteral("run/pulse/native")), error);
}

// Polls every 50 ms for up to readyPatienceMs; defaultSink is given two seconds on each try, so a
// single try can take up most of that time.
bool PrivateServer::waitUntilReady(const QString &socket, QString *error)
{
    // Ready once clients are taken and the null sink is the default: with PipeWire, WirePlumber has
    // then found it, and links new streams to it.
    QElapsedTimer waited;
    waited.start();
    QString sink;
    while (waited.elapsed() < readyPatienceMs) {
        // Every daemon, the bus too, must still be running: one that ended fails the start at
        // once, with the logs.
        for (const auto &daemon : m_daemons) {
            if (daemon->process.state() == QProcess::NotRunning) {
                if (error)
                    *error = daemon->process.program() + QStringLiteral(" ended: ") + logs();
                return false;
            }
        }
        if (takesClients(socket)) {
            sink = defaultSink(2000);
            // Only sinkName counts; a server whose default is secondSinkName, or none, keeps being
            // asked until the time runs out.
            if (sink == QLatin1String(sinkName))
                return true;
        }
        QThread::msleep(50);
    }
    // The last sink reported goes into the message, empty when none was reported.
    if (error)
        *error = QStringLiteral("%1 did not make %2 its default sink (it reports \"%3\"): ")
                     .arg(nameOf(m_kind), QLatin1String(sinkName), sink)
            + logs();
    return false;
}

// Each daemon's log in launch order, cut to its last 4000 bytes and headed by its file name; logs
// that cannot be opened are left out.
QString PrivateServer::logs() const
{
    QString text;
    for (const auto &daemon : m_daemons) {
        QFile log(daemon->logPath);
        if (log.open(QIODevice::ReadOnly))
            text += QStringLiteral("\n--- %1:\n").arg(QFileInfo(daemon->logPath).fileName())
                + QString::fromLocal8Bit(log.readAll().right(4000));
    }
    return text;
}

bool PrivateServer::stop()
{
    // With no daemons, nothing is left and the result is true.
    bool gone = true;
    // The clients' server first, the bus last.
    for (auto daemon = m_daemons.rbegin(); daemon != m_daemons.rend(); ++daemon)
        gone = (*daemon)->end() && gone;
    return gone;
}

// SIGSTOP freezes the sound servers but not the bus; end() continues them before it kills them.
void PrivateServer::pause()
{
    for (const auto &daemon : m_daemons) {
        if (daemon->soundServer)
            daemon->signal(SIGSTOP);
    }
}

void PrivateServer::resume()
{
    for (const auto &daemon : m_daemons) {
        if (daemon->soundServer)
            daemon->signal(SIGCONT);
    }
}

// Ids of the sound servers only, in launch order, with 0 for one that did not start.
QList<qint64> PrivateServer::pids() const
{
    QList<qint64> ids;
    for (const auto &daemon : m_daemons) {
        if (daemon->soundServer)
            ids << daemon->pid;
    }
    return ids;
}

// True while any sound server runs; the bus alone does not count, and an empty list gives false.
bool PrivateServer::running() const
{
    for (const auto &daemon : m_daemons) {
        if (daemon->soundServer && daemon->process.state() != QProcess::NotRunning)
            return true;
    }
    return false;
}

} // namespace pulsekit
