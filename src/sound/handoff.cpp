#include "sound/handoff.h"

#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace sound {

Handoff::Handoff()
    : m_eventFd(eventfd(0, EFD_CLOEXEC))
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
    // The counter would have to reach 2^64 - 2 before a write waited: it never does.
    eventfd_write(m_eventFd, 1);
}

Handoff::Requests Handoff::take()
{
    // The counter is cleared (waiting until a request has set it) before the requests are read: one made
    // after this read sets it again.
    eventfd_t count = 0;
    while (eventfd_read(m_eventFd, &count) < 0) {
        if (errno != EINTR)
            return { std::nullopt, true }; // no counter to wait on: the player ends
    }
    std::lock_guard lock(m_mutex);
    return { std::exchange(m_nextPath, std::nullopt), m_ending };
}

} // namespace sound
