#include "watch_session.h"

#include <cstdio>
#include <unistd.h>

void WatchSession::WatchDrawing(xcb_window_t window) const
{
    // Reported once the window is drawn to while it shows.
    xcb_damage_create(connection, xcb_generate_id(connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection);
}

std::optional<WindowPicture> PictureOf(xcb_connection_t* connection, xcb_window_t window)
{
    WindowPicture picture;
    picture.geometry.reset(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!picture.geometry)
        return std::nullopt;
    picture.image.reset(xcb_get_image_reply(connection,
                                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                          picture.geometry->width, picture.geometry->height, ~0u),
                                            nullptr));
    if (!picture.image)
        return std::nullopt;
    return picture;
}

std::optional<WatchSession> StartWatched(const char* watcher, char** argv)
{
    WatchSession session;
    session.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(session.connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", watcher);
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(session.connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", watcher);
        return std::nullopt;
    }
    session.damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(session.connection, xcb_damage_query_version(session.connection, 1, 1),
                                        nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(session.connection)).data;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(session.connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(session.connection);

    session.start = std::chrono::steady_clock::now();
    session.child = fork();
    if (session.child == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return session;
}
