// The floor: the least any toolkit can cost for this window. Plain Xlib and
// Xft draw the same texts, and two of them are rewritten every 10 ms.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

long long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

struct Text {
    int x, y;
    XftFont* font;
    std::string text;
};

}

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "floor_window: cannot open the display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    Colormap colormap = DefaultColormap(display, screen);
    unsigned long face = 0xEFEFEF;
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 250, 110, 259, 211, 0, 0, face);
    XStoreName(display, window, "Floor");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);

    XftDraw* draw = XftDrawCreate(display, window, visual, colormap);
    XftColor black;
    XftColorAllocName(display, visual, colormap, "black", &black);
    XftFont* big = XftFontOpenName(display, screen, "Liberation Sans,WenQuanYi Micro Hei:pixelsize=19");
    XftFont* small = XftFontOpenName(display, screen, "Liberation Sans,WenQuanYi Micro Hei:pixelsize=11");
    XftFont* title = XftFontOpenName(display, screen, "Liberation Sans:pixelsize=16:bold");

    Text texts[] = {
        {24, 66, big, "use TDateTime"}, {24, 122, big, "use Function"}, {24, 178, big, "綜合上兩優點方法"},
        {16, 31, title, "Counter"},     {200, 56, small, "分"},         {200, 80, small, "秒"},
        {190, 104, small, "1/10秒"},    {186, 128, small, "1/100秒"},
    };
    auto paint = [&](const Text& t) {
        XClearArea(display, window, t.x, t.y - t.font->ascent, 200, t.font->height, False);
        XftDrawStringUtf8(draw, &black, t.font, t.x, t.y, reinterpret_cast<const FcChar8*>(t.text.data()),
                          static_cast<int>(t.text.size()));
    };

    long long start = nowMs();
    long long next = start + 10;
    int count = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (true) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose && event.xexpose.count == 0)
                for (const Text& t : texts)
                    paint(t);
        }
        long long wait = next - nowMs();
        if (wait > 0 && poll(&connection, 1, static_cast<int>(wait)) > 0)
            continue;
        if (nowMs() < next)
            continue;
        next += 10;
        ++count;
        long long ms = nowMs() - start;
        char line[32];
        std::snprintf(line, sizeof line, "%02d:%02d:%02d:%2d", count / 360000, count / 6000 % 60, count / 100 % 60,
                      count % 100);
        texts[1].text = line;
        std::snprintf(line, sizeof line, "%02lld:%02lld:%02lld:%d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                      count % 100);
        texts[2].text = line;
        paint(texts[1]);
        paint(texts[2]);
        XFlush(display);
    }
}
