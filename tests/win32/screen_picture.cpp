#include "screen_picture.h"

#include <chrono>
#include <thread>

Picture Picture::Part(POINT origin, SIZE size) const
{
    std::vector<COLORREF> pixels;
    for (int y = origin.y; y < origin.y + size.cy; ++y)
        for (int x = origin.x; x < origin.x + size.cx; ++x)
            pixels.push_back(At(x, y));
    return Picture(size, std::move(pixels));
}

Canvas::Canvas(SIZE size) : size_(size), dc_(CreateCompatibleDC(nullptr))
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
}

Canvas::~Canvas()
{
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

Picture Canvas::Read() const
{
    GdiFlush();
    const auto* bits = static_cast<const DWORD*>(bits_);
    std::vector<COLORREF> pixels(static_cast<std::size_t>(size_.cx * size_.cy));
    for (std::size_t i = 0; bits && i < pixels.size(); ++i) {
        DWORD pixel = bits[i];  // 0x00RRGGBB
        pixels[i] = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    return Picture(size_, std::move(pixels));
}

namespace {

Picture ClientNow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Canvas canvas({client.right, client.bottom});
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Read();
}

}

// The program paints and Wine hands its picture to the X server in their
// own time: the same picture twice, some time apart, is what stays.
Picture ClientOnScreen(HWND window)
{
    Picture last = ClientNow(window);
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Picture now = ClientNow(window);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}
