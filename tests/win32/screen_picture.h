#pragma once

// Pixels as the screen shows them, and pictures drawn here to compare them
// with.
#include <windows.h>

#include <ostream>
#include <vector>

class Picture {
public:
    Picture() = default;
    Picture(SIZE size, std::vector<COLORREF> pixels) : size_(size), pixels_(std::move(pixels)) {}

    SIZE Size() const { return size_; }
    COLORREF At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_.cx + x)]; }
    // The part from `origin`, `size` big; it must lie inside.
    Picture Part(POINT origin, SIZE size) const;
    friend bool operator==(const Picture&, const Picture&) = default;

private:
    SIZE size_{0, 0};
    std::vector<COLORREF> pixels_;
};

// Pictures that differ are told apart by size only; the test names the place.
inline void PrintTo(const Picture& picture, std::ostream* os)
{
    *os << picture.Size().cx << " x " << picture.Size().cy << " pixels";
}

inline bool operator==(SIZE a, SIZE b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

// A memory DC to draw in, `size` big.
class Canvas {
public:
    explicit Canvas(SIZE size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    Picture Read() const;

private:
    SIZE size_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    void* bits_ = nullptr;
};

// The client area of `window` as the screen shows it, once it has stopped
// changing.
Picture ClientOnScreen(HWND window);
