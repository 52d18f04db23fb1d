// map_watch COMMAND [ARG...]: starts COMMAND and prints its process id, the
// milliseconds from exec to its first top-level window being mapped, and
// to the first frame with drawn content in a mapped window of it; then
// leaves it running. The X server must have no window manager, so that
// every top-level window is the program's.
//
// A frame is seen through the DAMAGE extension and then read back: the
// server's own background fill is one colour, drawn content has at least
// three (face, text, antialiased edges).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&free)>;

bool hasContent(xcb_connection_t* connection, xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
    if (!geometry || geometry->width < 16 || geometry->height < 16)
        return false;
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                          geometry->height, ~0u),
                            nullptr),
        &free);
    if (!image || geometry->depth < 24)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    int count = xcb_get_image_data_length(image.get()) / 4;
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
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "map_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    auto start = std::chrono::steady_clock::now();
    auto sinceStart = [start] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double mappedMs = -1;
    std::set<xcb_window_t> mapped;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
        uint8_t type = event->response_type & 0x7F;
        xcb_window_t drawn = XCB_NONE;
        if (type == XCB_CREATE_NOTIFY) {
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // Reported once the window is drawn to while it shows.
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mappedMs < 0)
                mappedMs = sinceStart();
            mapped.insert(map->window);
            // It may have been drawn between the map and this event.
            drawn = map->window;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
            drawn = notify->drawable;
        }
        if (drawn != XCB_NONE && mapped.contains(drawn) && hasContent(connection, drawn)) {
            std::printf("%d %.1f %.1f\n", static_cast<int>(child), mappedMs, sinceStart());
            break;
        }
    }
    xcb_disconnect(connection);
    return 0;
}
