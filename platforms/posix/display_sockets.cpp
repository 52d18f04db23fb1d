#include "platforms/posix/display_sockets.h"

#include <cstddef>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fw::posix {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}

bool Listening(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    // A path takes its terminator, an abstract name its leading NUL:
    // either way one byte of sun_path is not the name's.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::size_t offset = abstract ? 1 : 0;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path + offset, path.size());
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    auto length =
        static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + offset + path.size() : sizeof address);
    bool usable = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return usable;
}

bool WaylandListening()
{
    std::string display = env("WAYLAND_DISPLAY");
    if (display.empty())
        return false;
    return Listening(display.front() == '/' ? display : env("XDG_RUNTIME_DIR") + "/" + display);
}

std::optional<std::string> LocalX11Socket(std::string_view display)
{
    if (display.starts_with("unix:"))
        display.remove_prefix(4);
    if (!display.starts_with(':'))
        return std::nullopt;
    // The screen after a '.' is no part of the socket's name.
    return "/tmp/.X11-unix/X" + std::string(display.substr(1, display.find('.') - 1));
}

}
