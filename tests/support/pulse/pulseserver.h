#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace pulsekit {

/// The sound servers the player meets on a desktop, both spoken to through the PulseAudio protocol.
enum class ServerKind {
    PulseAudio, ///< PulseAudio's own daemon
    PipeWire, ///< PipeWire with its session manager (WirePlumber) and its PulseAudio service
};

/// The kind ZORBLY_SOUND_SERVER names ("pulseaudio" or "pipewire"); PulseAudio when it is unset;
/// nullopt for any other value.
std::optional<ServerKind> serverKindFromEnvironment();

/// "PulseAudio" or "PipeWire".
QString nameOf(ServerKind kind);

/// The null sink every private server has, its default, and whose monitor MonitorRecording records.
inline constexpr char sinkName[] = "zorbly_null";
/// A second null sink beside it, never the default: what a client asks to play there is recorded apart
/// from what the default sink plays, through the same server at the same time.
inline constexpr char secondSinkName[] = "zorbly_second";

class Daemon;

/// A sound server of the test's own, with two null sinks: the default, whose monitor the test records, and
/// a second one that clients reach only by naming it.
/// Its sockets, runtime folder, home, configuration and state live in a private folder; it starts no
/// other server, uses no sound card and reaches no bus but a private one; clients get no autospawn.
/// The constructor points this process's client library at it, and nowhere else, through the
/// environment. Each daemon is ended by its process id, and stop() checks that every one is gone; the
/// kernel ends them too should this process die first.
///
/// PulseAudio is one daemon (44.1 kHz stereo sinks). PipeWire is four: a private D-Bus session bus (which
/// WirePlumber needs), pipewire with the sinks (PipeWire's default 48 kHz graph), WirePlumber, which links
/// streams to the default sink or the one they name, and pipewire-pulse, to which the clients talk; each
/// with Debian's configuration and the sinks added, and WirePlumber's sound card, camera and Bluetooth
/// monitors off (in the Lua settings of WirePlumber 0.4 and the profile of 0.5).
class PrivateServer
{
public:
    explicit PrivateServer(ServerKind kind = ServerKind::PulseAudio);
    ~PrivateServer();

    ServerKind kind() const { return m_kind; }

    /// The programs `kind` needs that are missing (Debian: pulseaudio; pipewire, pipewire-pulse,
    /// wireplumber and dbus-daemon); empty when all are installed.
    static QStringList missingPrograms(ServerKind kind);

    /// Starts the daemons and waits until the server takes clients and its null sink is the default;
    /// false with a reason in `error` otherwise (and nothing left running).
    bool start(QString *error);
    /// Kills every daemon at once, as a crash or a session's audio restart would; true once all are gone.
    bool stop();
    /// Stops and continues the sound server's processes (SIGSTOP, SIGCONT): a server that hangs.
    void pause();
    void resume();

    /// The ids of the sound server's processes, running or not (the bus is not one of them).
    QList<qint64> pids() const;
    /// Whether any of the sound server's processes runs.
    bool running() const;

private:
    bool startPulseAudio(QString *error);
    bool startPipeWire(QString *error);
    Daemon &launch(const QString &program, const QStringList &arguments, const QString &logName);
    bool waitUntilReady(const QString &socket, QString *error);
    QString logs() const;

    const ServerKind m_kind;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<Daemon>> m_daemons; // in the order started; the bus first, if any
};

} // namespace pulsekit
