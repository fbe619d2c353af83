#include "platform/vbtimer.h"

#include <QTimerEvent>

#include <algorithm>
#include <limits>

namespace vb {
namespace {

// What the QTimer really waits for an asked interval. A timer asking for 0 is kept running with the
// longest period Qt allows and its ticks are dropped, so it is on without ever ticking or spinning.
int effectiveInterval(int asked)
{
    return asked <= 0 ? std::numeric_limits<int>::max() : std::max(asked, Timer::floorMs);
}

} // namespace

Timer::Timer(QObject *parent, const char *name, int intervalMs, bool on)
    : QTimer(parent)
{
    setObjectName(QLatin1String(name));
    setTimerType(Qt::PreciseTimer);
    setAskedInterval(intervalMs);
    setOn(on);
}

void Timer::setOn(bool on)
{
    if (on && !isActive())
        start();
    else if (!on && isActive())
        stop();
}

void Timer::setAskedInterval(int ms)
{
    m_asked = ms;
    setInterval(effectiveInterval(ms));
}

void Timer::timerEvent(QTimerEvent *event)
{
    if (m_asked <= 0 && event->timerId() == timerId())
        return;
    QTimer::timerEvent(event);
}

} // namespace vb
