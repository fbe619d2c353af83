#include "pulseserver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace pulsekit {
namespace {

bool takesClients(const QString &socketPath)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return connected;
}

} // namespace

PrivateServer::PrivateServer()
    : m_dir(QDir::tempPath() + QStringLiteral("/zorbly-pulse-XXXXXX"))
{
    for (const char *folder : { "run", "home", "state" })
        QDir(m_dir.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(m_dir.filePath(QStringLiteral("client.conf")));
    if (config.open(QIODevice::WriteOnly))
        config.write("autospawn = no\n");

    // The client library of this process, the recorder's and the player's alike, finds this server only.
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(m_dir.filePath(QStringLiteral("client.conf"))));
    qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(QStringLiteral("cookie"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("run"))));
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus"))));
}

PrivateServer::~PrivateServer()
{
    stop();
}

bool PrivateServer::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
}

bool PrivateServer::start(QString *error)
{
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QFile::remove(socket);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("run/pulse")));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // -n: no configuration script, so nothing looks for sound cards, Bluetooth, X11 or the network.
    m_process.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--high-priority=no"), QStringLiteral("--realtime=no"),
            QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("server.log")),
            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=zorbly_null rate=44100 channels=2"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket });
    if (!m_process.waitForStarted(10'000)) {
        if (error)
            *error = QStringLiteral("pulseaudio did not start: ") + m_process.errorString();
        return false;
    }
    m_lastPid = m_process.processId();
    // The socket comes last, after the sink: once it takes clients, the server is ready.
    for (int tries = 0; tries < 200; ++tries) {
        if (takesClients(socket))
            return true;
        if (m_process.waitForFinished(50))
            break;
    }
    if (error) {
        QFile log(m_dir.filePath(QStringLiteral("server.log")));
        *error = QStringLiteral("pulseaudio did not take clients: ")
            + (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
    }
    stop();
    return false;
}

bool PrivateServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        resume(); // a stopped process ends on SIGKILL too, but continuing it first keeps this simple
        m_process.kill();
        m_process.waitForFinished(10'000);
    }
    // Reaped, and no process left under its id.
    const bool gone = m_lastPid == 0 || (::kill(pid_t(m_lastPid), 0) != 0 && errno == ESRCH);
    return m_process.state() == QProcess::NotRunning && gone;
}

void PrivateServer::pause()
{
    if (running())
        ::kill(pid_t(pid()), SIGSTOP);
}

void PrivateServer::resume()
{
    if (running())
        ::kill(pid_t(pid()), SIGCONT);
}

} // namespace pulsekit
