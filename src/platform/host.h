#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>

// Everything the program needs from the desktop around it goes through one Host: the real one is installed
// by main(), the tests install one that records what the program asked for.
namespace platform {

enum class ArrowKey { Left, Up, Right };

class Host
{
public:
    virtual ~Host() = default;

    /// The folder that holds the program's executable; no trailing slash except for the root "/".
    virtual QString programFolder() const = 0;

    /// A seed for the random generator taken from the clock. Two calls never give the same seed, however
    /// close together they come.
    virtual std::uint64_t clockSeed() = 0;

    /// Starts playing the WAVE file at `path` and returns at once. A new sound stops the one playing;
    /// a file that is missing or cannot be played gives the default sound. Nothing is reported.
    virtual void playSound(const QString &path) = 0;

    /// Opens `url` in the user's default browser without waiting. A failure is ignored.
    virtual void openUrl(const QUrl &url) = 0;

    /// True while `key` is held down, and once after a press that was released since the last query.
    virtual bool keyPressed(ArrowKey key) = 0;

    /// Forgets the presses made and released since the last query, so that the next query sees only the
    /// keys held from then on. A host that keeps no presses has nothing to forget.
    virtual void forgetKeyPresses() { }

    /// Ends the program at once: every window closes and the event loop ends.
    virtual void endProgram() = 0;
};

/// The installed host. Installing one is the first thing main() and every window test does.
Host &host();

/// Installs `host` (not owned); nullptr removes it.
void setHost(Host *host);

} // namespace platform
