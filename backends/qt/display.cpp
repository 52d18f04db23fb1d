#include "backends/qt/display.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace fw::qt {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a server listens on the local socket; `abstract` names it in
// Linux's abstract namespace instead of the file system.
bool listening(const std::string& path, bool abstract = false)
{
    sockaddr_un address{};
    std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path + offset, path.size());
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    auto length = static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + offset + path.size() : sizeof address);
    bool usable = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return usable;
}

// A socket file is left behind by a compositor that died; only a
// connection tells whether one listens.
bool waylandUsable()
{
    std::string display = env("WAYLAND_DISPLAY");
    if (display.empty())
        return false;
    return listening(display.front() == '/' ? display : env("XDG_RUNTIME_DIR") + "/" + display);
}

bool waylandPluginPresent()
{
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder : folders)
        if (!QDir(folder + QLatin1String("/platforms")).entryList({QStringLiteral("libqwayland-*.so")}).isEmpty())
            return true;
    return false;
}

// A local display (":0", "unix:0.1") is asked only whether its server
// listens, which costs no handshake; a server that listens and then refuses
// the toolkit is reported through the toolkit's own message. A display on
// another host gets a full connection.
bool x11Usable()
{
    std::string display = env("DISPLAY");
    if (display.empty())
        return false;
    std::string_view name = display;
    if (name.starts_with("unix:"))
        name.remove_prefix(4);
    if (name.starts_with(':')) {
        // The screen after a '.' is no part of the socket's name.
        std::string socket = "/tmp/.X11-unix/X" + std::string(name.substr(1, name.find('.') - 1));
        return listening(socket) || listening(socket, true);
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool usable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return usable;
}

}

std::string DisplayProblem()
{
    std::string platform = env("QT_QPA_PLATFORM");
    if (platform.starts_with("offscreen") || platform.starts_with("minimal") || platform.starts_with("vnc"))
        return {};
    bool named = !platform.empty();
    bool wantsWayland = platform.starts_with("wayland");
    bool wantsX11 = platform.starts_with("xcb");
    bool compositor = !wantsX11 && waylandUsable();
    if (compositor) {
        if (wantsWayland)
            return {};
        if (waylandPluginPresent()) {
            if (!named)
                qputenv("QT_QPA_PLATFORM", "wayland");
            return {};
        }
    }
    if (!wantsWayland && x11Usable()) {
        // Without this the toolkit would try Wayland first and complain
        // that its plugin is missing.
        if (!named)
            qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    if (env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (compositor && env("DISPLAY").empty())
        return "cannot use the Wayland display (" + env("WAYLAND_DISPLAY")
            + "): the Qt Wayland plugin (package qt6-wayland) is not installed, and DISPLAY is not set";
    return CannotOpenDisplay();
}

std::string CannotOpenDisplay()
{
    return "cannot open the display named by " + std::string(env("DISPLAY").empty() ? "WAYLAND_DISPLAY" : "DISPLAY")
        + " (" + (env("DISPLAY").empty() ? env("WAYLAND_DISPLAY") : env("DISPLAY")) + ")";
}

}
