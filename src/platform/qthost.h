#pragma once

#include "platform/host.h"

#include <memory>

namespace sound {
class SoundPlayer;
}

namespace platform {

class KeyTracker;

/// The host of the real program: Qt's desktop services, the sound player and the arrow-key tracker.
/// Create it after the QApplication and install it with setHost().
class QtHost : public Host
{
public:
    QtHost();
    ~QtHost() override;

    QString programFolder() const override;
    std::uint64_t clockSeed() override;
    void playSound(const QString &path) override;
    void openUrl(const QUrl &url) override;
    bool keyPressed(ArrowKey key) override;
    void forgetKeyPresses() override;
    void endProgram() override;

private:
    std::unique_ptr<KeyTracker> m_keys;
    std::unique_ptr<sound::SoundPlayer> m_sounds;
};

} // namespace platform
