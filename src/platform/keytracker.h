#pragma once

#include "platform/host.h"

#include <QObject>

#include <array>

namespace platform {

/// Follows the arrow keys through the program's own key events, whichever of its windows is active.
/// It reads nothing while another program is active: a release it cannot see then counts as a release.
class KeyTracker : public QObject
{
public:
    /// Starts watching the key events of the whole application.
    explicit KeyTracker(QObject *parent = nullptr);
    ~KeyTracker() override;

    /// True while `key` is held, and once after a press made and released since the last query of `key`.
    bool query(ArrowKey key);

    /// Forgets every press made and released since its key's last query; keys held stay held.
    void forgetPresses();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<bool, 3> m_held {};
    std::array<bool, 3> m_pressedSinceQuery {};
};

} // namespace platform
