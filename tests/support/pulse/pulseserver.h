#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace pulsekit {

/// A PulseAudio daemon of the test's own, with one null sink (44.1 kHz stereo, like a sound card's)
/// whose monitor the test records. Its socket, runtime folder, home and state live in a private folder;
/// it reads no configuration script, starts no other server and reaches no session bus; clients get no
/// autospawn. start() points this process's client library at it, and nowhere else, through the
/// environment. It is ended by its process id, and stop() checks that it is gone.
class PrivateServer
{
public:
    PrivateServer();
    ~PrivateServer();

    /// Whether the daemon is installed (Debian: pulseaudio).
    static bool installed();

    /// Starts the daemon and waits until it takes clients; false with a reason in `error` otherwise.
    bool start(QString *error);
    /// Kills the daemon at once, as a crash or a session's audio restart would; true once it is gone.
    bool stop();
    /// Stops and continues the daemon (SIGSTOP, SIGCONT): a server that hangs.
    void pause();
    void resume();

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    qint64 m_lastPid = 0;
};

} // namespace pulsekit
