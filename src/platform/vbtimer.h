#pragma once

#include <QTimer>

namespace vb {

/// A timer with the rules the windows are written for: it ticks no faster than every 10 ms, an interval
/// of 0 never ticks, and switching it on while it is on leaves its period running. `isActive()` is the
/// on flag. It is a QTimer, found under its name with `findChild<QTimer *>()`.
class Timer : public QTimer
{
public:
    /// A precise timer called `name`, asking for `intervalMs`, on or off.
    Timer(QObject *parent, const char *name, int intervalMs, bool on);

    /// Switches the timer on or off. On while already on does not restart the period.
    void setOn(bool on);

    /// Sets the interval asked for. A timer that is on starts a new period.
    void setAskedInterval(int ms);

    /// The interval as asked for; `interval()` is what the timer really waits.
    int askedInterval() const { return m_asked; }

    /// The shortest period a timer waits between ticks.
    static constexpr int floorMs = 10;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int m_asked = 0;
};

/// Switches a window's timer on or off by the rules above.
inline void setEnabled(Timer *timer, bool on) { timer->setOn(on); }

} // namespace vb
