#pragma once

#include "platform/host.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <array>

/// A host for tests: installs itself while it lives, records sounds, addresses and the end of the
/// program, hands out seeds 1, 2, 3, ... and reports the arrow keys a test sets.
class FakeHost : public platform::Host
{
public:
    FakeHost();
    ~FakeHost() override;

    QString folder = QStringLiteral("/opt/zorbly");
    std::uint64_t nextSeed = 1;
    std::array<bool, 3> keys {}; // Left, Up, Right
    QStringList sounds; // paths, in the order played
    QList<QUrl> urls; // addresses opened
    int programEnds = 0;

    void setKey(platform::ArrowKey key, bool down) { keys[std::size_t(key)] = down; }

    QString programFolder() const override { return folder; }

    std::uint64_t clockSeed() override { return nextSeed++; }

    void playSound(const QString &path) override { sounds << path; }

    void openUrl(const QUrl &url) override { urls << url; }

    bool keyPressed(platform::ArrowKey key) override { return keys[std::size_t(key)]; }

    /// Closes every window as the real host does, without ending the test's event loop.
    void endProgram() override;
};
