// A stand-in for a desktop's sound server, for the no-writes check: it listens where a PulseAudio or
// PipeWire server of the session listens, $XDG_RUNTIME_DIR/pulse/native, accepts every client and hangs
// up at once. A client library that reaches it takes the path of a running server (it loads its
// authentication cookie and sends its greeting) and then fails quickly, so the program goes on silent.
//
//   nowrites_soundserver <socket path>
//
// Prints "ready" once clients can connect; runs until it is killed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <socket path>\n", argv[0]);
        return 2;
    }
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "socket path too long: %s\n", argv[1]);
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);

    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || listen(listener, 16) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client >= 0)
            close(client);
        else if (errno != EINTR)
            return 1;
    }
}
