/*
 * Keeps the one installed Host in a file-level pointer, which setHost() replaces and host()
 * dereferences.
 */
#include "platform/host.h"

#include <QtGlobal>

namespace platform {
namespace {
Host *installed = nullptr;
} // namespace

Host &host()
{
    Q_ASSERT_X(installed, "platform::host", "no host installed");
    return *installed;
}

void setHost(Host *newHost) { installed = newHost; }

} // namespace platform
