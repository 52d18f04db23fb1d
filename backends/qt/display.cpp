#include "backends/qt/display.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace fw::qt {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool waylandUsable()
{
    std::string display = env("WAYLAND_DISPLAY");
    if (display.empty())
        return false;
    std::string path = display.front() == '/' ? display : env("XDG_RUNTIME_DIR") + "/" + display;
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool x11Usable()
{
    if (env("DISPLAY").empty())
        return false;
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
    bool wantsWayland = platform.starts_with("wayland");
    bool wantsX11 = platform.starts_with("xcb");
    if (!wantsX11 && waylandUsable())
        return {};
    if (!wantsWayland && x11Usable())
        return {};
    if (env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "cannot open the display named by " + std::string(env("DISPLAY").empty() ? "WAYLAND_DISPLAY" : "DISPLAY")
        + " (" + (env("DISPLAY").empty() ? env("WAYLAND_DISPLAY") : env("DISPLAY")) + ")";
}

}
