#pragma once

// What the X watchers share: a connection to a server without a window
// manager that hears of every top-level window and, through the DAMAGE
// extension, of every drawing into it; and the watched command, started
// once the connection listens so that none of its windows goes unseen.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/types.h>

template <class T>
using Reply = std::unique_ptr<T, decltype(&free)>;

struct WatchSession {
    xcb_connection_t* connection = nullptr;
    // The event code of DAMAGE's notification.
    uint8_t damageNotify = 0;
    std::chrono::steady_clock::time_point start;
    pid_t child = -1;

    // Milliseconds since the command was started.
    double SinceStart() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Reports drawing into a window that has just been created.
    void WatchDrawing(xcb_window_t window) const;
};

// A window's picture as the server holds it, with its geometry; nothing
// where either cannot be read.
struct WindowPicture {
    Reply<xcb_get_geometry_reply_t> geometry{nullptr, &free};
    Reply<xcb_get_image_reply_t> image{nullptr, &free};
};
std::optional<WindowPicture> PictureOf(xcb_connection_t* connection, xcb_window_t window);

// Connects, listens and starts the command (argv, ending in null); on an
// error, says so under the watcher's name and gives nothing.
std::optional<WatchSession> StartWatched(const char* watcher, char** argv);
