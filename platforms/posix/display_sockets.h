#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw::posix {

// Whether a server listens on the local socket; `abstract` names it in
// Linux's abstract namespace instead of the file system.
bool Listening(const std::string& path, bool abstract = false);

// Whether a compositor listens where WAYLAND_DISPLAY says. A socket file is
// left behind by a compositor that died; only a connection tells whether
// one listens.
bool WaylandListening();

// The socket of a local X display (":0", "unix:0.1"); none for a display
// on another host.
std::optional<std::string> LocalX11Socket(std::string_view display);

}
