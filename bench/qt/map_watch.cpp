// map_watch COMMAND [ARG...]: starts COMMAND and prints its process id, the
// milliseconds from exec to its first top-level window being mapped, and
// to the first frame with drawn content in a mapped window of it; then
// leaves it running. The X server must have no window manager, so that
// every top-level window is the program's.
//
// A frame is seen through the DAMAGE extension and then read back: the
// server's own background fill is one colour, drawn content has at least
// three (face, text, antialiased edges).
#include "watch_session.h"

#include <cstdio>
#include <set>

namespace {

bool hasContent(xcb_connection_t* connection, xcb_window_t window)
{
    std::optional<WindowPicture> picture = PictureOf(connection, window);
    if (!picture || picture->geometry->width < 16 || picture->geometry->height < 16 || picture->geometry->depth < 24)
        return false;
    xcb_get_image_reply_t* image = picture->image.get();
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    int count = xcb_get_image_data_length(image) / 4;
    std::set<uint32_t> colours;
    for (int i = 0; i < count && colours.size() < 3; ++i)
        colours.insert(pixels[i] & 0xFFFFFF);
    return colours.size() >= 3;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watch COMMAND [ARG...]\n");
        return 2;
    }
    std::optional<WatchSession> session = StartWatched("map_watch", argv + 1);
    if (!session)
        return 1;
    xcb_connection_t* connection = session->connection;
    double mappedMs = -1;
    std::set<xcb_window_t> mapped;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
        uint8_t type = event->response_type & 0x7F;
        xcb_window_t drawn = XCB_NONE;
        if (type == XCB_CREATE_NOTIFY) {
            session->WatchDrawing(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mappedMs < 0)
                mappedMs = session->SinceStart();
            mapped.insert(map->window);
            // It may have been drawn between the map and this event.
            drawn = map->window;
        } else if (type == session->damageNotify) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
            drawn = notify->drawable;
        }
        if (drawn != XCB_NONE && mapped.contains(drawn) && hasContent(connection, drawn)) {
            std::printf("%d %.1f %.1f\n", static_cast<int>(session->child), mappedMs, session->SinceStart());
            break;
        }
    }
    xcb_disconnect(connection);
    return 0;
}
