#include "backends/qt/display.h"

#include "platforms/posix/display_sockets.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace fw::qt {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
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
    if (std::optional<std::string> socket = posix::LocalX11Socket(display))
        return posix::Listening(*socket) || posix::Listening(*socket, true);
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
    bool compositor = !wantsX11 && posix::WaylandListening();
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
