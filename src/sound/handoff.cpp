#include "sound/handoff.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace sound {

Handoff::Handoff()
    : m_eventFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{ }

Handoff::~Handoff()
{
    if (m_eventFd >= 0)
        close(m_eventFd);
}

void Handoff::play(const QString &path)
{
    {
        std::lock_guard lock(m_mutex);
        m_nextPath = path;
    }
    signal();
}

void Handoff::wake() { signal(); }

void Handoff::end()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    signal();
}

void Handoff::signal()
{
    // Non-blocking, and the counter never fills: a write never waits.
    eventfd_write(m_eventFd, 1);
}

Handoff::Requests Handoff::take()
{
    // The counter is cleared before the requests are read: one made after this read sets it again.
    eventfd_t count = 0;
    eventfd_read(m_eventFd, &count);
    std::lock_guard lock(m_mutex);
    return { std::exchange(m_nextPath, std::nullopt), m_ending };
}

Handoff::Requests Handoff::waitAndTake()
{
    // Without a counter there is nothing to wait on: poll() would skip it and sleep for ever.
    if (m_eventFd < 0)
        return { std::nullopt, true };
    pollfd counter { m_eventFd, POLLIN, 0 };
    while (poll(&counter, 1, -1) < 0) {
        if (errno != EINTR)
            return { std::nullopt, true };
    }
    return take();
}

} // namespace sound
