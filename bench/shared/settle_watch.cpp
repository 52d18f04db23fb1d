// settle_watch TITLE SETTLE_MS COMMAND [ARG...]: starts COMMAND and prints
// its process id, the milliseconds from exec to its top-level window named
// TITLE being mapped, and to the first frame of that window that shows the
// picture it settles on; then the number of frames it showed before that
// one, and leaves it running. Settled means no frame for SETTLE_MS. The X
// server must have no window manager, so that the window is the program's
// own X window and nothing else draws into it.
//
// A program under Wine draws into an image of its own and copies it to the
// X window when it goes idle or now and then while busy, so its first frame
// may hold only part of the window; the settled picture is the whole of it.
#include "watch_session.h"

#include <cstdio>
#include <functional>
#include <poll.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string WindowName(xcb_connection_t* connection, xcb_window_t window)
{
    Reply<xcb_get_property_reply_t> name(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr),
        &free);
    if (!name)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            static_cast<size_t>(xcb_get_property_value_length(name.get()))};
}

// The window's pixels as one hash; nothing when it cannot be read.
std::optional<size_t> PictureHash(xcb_connection_t* connection, xcb_window_t window)
{
    std::optional<WindowPicture> picture = PictureOf(connection, window);
    if (!picture)
        return std::nullopt;
    xcb_get_image_reply_t* image = picture->image.get();
    std::string_view pixels(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                            static_cast<size_t>(xcb_get_image_data_length(image)));
    return std::hash<std::string_view>{}(pixels);
}

struct Frame {
    double ms;
    size_t hash;
};

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: settle_watch TITLE SETTLE_MS COMMAND [ARG...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    constexpr double giveUpMs = 60000;
    std::optional<WatchSession> session = StartWatched("settle_watch", argv + 3);
    if (!session)
        return 1;
    xcb_connection_t* connection = session->connection;
    auto sinceStart = [&session] { return session->SinceStart(); };

    double mappedMs = -1;
    xcb_window_t watched = XCB_NONE;
    std::vector<Frame> frames;
    auto look = [&] {
        if (std::optional<size_t> hash = PictureHash(connection, watched))
            frames.push_back({sinceStart(), *hash});
    };
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (sinceStart() < giveUpMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            double quietUntil = frames.empty() ? giveUpMs : frames.back().ms + settleMs;
            int wait = static_cast<int>(quietUntil - sinceStart()) + 1;
            if (wait <= 0 || poll(&events, 1, wait) == 0) {
                if (!frames.empty())
                    break;
            }
            continue;
        }
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
        uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            session->WatchDrawing(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (watched == XCB_NONE && WindowName(connection, map->window) == title) {
                mappedMs = sinceStart();
                watched = map->window;
                // It may have been drawn between the map and this event.
                look();
            }
        } else if (type == session->damageNotify) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
            if (notify->drawable == watched)
                look();
        }
    }
    xcb_disconnect(connection);
    if (frames.empty()) {
        std::fprintf(stderr, "settle_watch: no window \"%s\" was drawn\n", title.c_str());
        return 1;
    }
    size_t first = 0;
    while (frames[first].hash != frames.back().hash)
        ++first;
    std::printf("%d %.1f %.1f %zu\n", static_cast<int>(session->child), mappedMs, frames[first].ms, first);
    return 0;
}
