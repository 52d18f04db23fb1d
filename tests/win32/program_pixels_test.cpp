// The real program's window as the screen shows it under Wine.
#include "form_places.h"
#include "program_run.h"
#include "screen_picture.h"
#include "assistive_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

class Pixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        form = program.WaitForForm();
        ASSERT_NE(form, nullptr);
        SetForegroundWindow(form);
        shot = ClientOnScreen(form);
        ASSERT_EQ(shot.Size(), ClientSize);
    }

    ProgramRun program;
    HWND form = nullptr;
    Picture shot;
};

// A text drawn here the way a label draws its caption: from its top left
// corner, on the face colour.
Picture Drawn(std::wstring_view text, const wchar_t* face, int height, int weight, COLORREF color)
{
    HFONT font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);

    Canvas canvas(extent);
    previous = SelectObject(canvas.Dc(), font);
    SetTextColor(canvas.Dc(), color);
    SetBkColor(canvas.Dc(), GetSysColor(COLOR_BTNFACE));
    SetBkMode(canvas.Dc(), OPAQUE);
    RECT all{0, 0, extent.cx, extent.cy};
    ExtTextOutW(canvas.Dc(), 0, 0, ETO_OPAQUE, &all, text.data(), static_cast<UINT>(text.size()), nullptr);
    SelectObject(canvas.Dc(), previous);
    DeleteObject(font);
    return canvas.Read();
}

// The columns of `picture` that hold anything but the face, in runs: the
// bounds of each run's drawing.
std::vector<RECT> InkRuns(const Picture& picture, COLORREF face)
{
    std::vector<RECT> runs;
    bool inRun = false;
    for (int x = 0; x < picture.Size().cx; ++x) {
        int top = picture.Size().cy, bottom = 0;
        for (int y = 0; y < picture.Size().cy; ++y)
            if (picture.At(x, y) != face) {
                top = std::min(top, y);
                bottom = y + 1;
            }
        if (bottom == 0) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.push_back({x, top, x + 1, bottom});
        RECT& run = runs.back();
        run = {run.left, std::min<LONG>(run.top, top), x + 1, std::max<LONG>(run.bottom, bottom)};
        inRun = true;
    }
    return runs;
}

// The picture of a character that the face lacks: an outline with
// nothing inside.
bool IsBox(const Picture& picture, COLORREF face, const RECT& r)
{
    int inside = 0, inkInside = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            bool ink = picture.At(x, y) != face;
            bool edge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
            if (edge && !ink)
                return false;
            inside += !edge;
            inkInside += !edge && ink;
        }
    return r.right - r.left > 2 && r.bottom - r.top > 2 && inkInside * 5 < inside;
}

TEST_F(Pixels, TheClientAreaHasItsDesignedSizeAndTheWindowItsPlace)
{
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    ReleaseDC(nullptr, screen);
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, ClientSize.cx);
    EXPECT_EQ(client.bottom, ClientSize.cy);
    RECT outer{};
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, 250);
    EXPECT_EQ(outer.top, 110);
}

TEST_F(Pixels, TheTitleIsCounterInNavyBold)
{
    COLORREF navy = RGB(0, 0, 0x80);
    Picture bold = Drawn(L"Counter", L"MS Sans Serif", -16, FW_BOLD, navy);
    Picture plain = Drawn(L"Counter", L"MS Sans Serif", -16, FW_NORMAL, navy);
    Picture title = shot.Part(TitlePlace, bold.Size());
    EXPECT_EQ(title, bold);
    EXPECT_NE(title, plain);
    int navyPixels = 0;
    for (int y = 0; y < bold.Size().cy; ++y)
        for (int x = 0; x < bold.Size().cx; ++x)
            navyPixels += title.At(x, y) == navy;
    EXPECT_GT(navyPixels, 40);
}

// Wine's faces lack the Chinese characters, so a caption drawn in the
// form's own face would show boxes.
TEST_F(Pixels, ChineseCaptionsAreDrawnAsGlyphsNotBoxes)
{
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    Picture missing = Drawn(L"秒", L"MS Sans Serif", -11, FW_NORMAL, GetSysColor(COLOR_BTNTEXT));
    std::vector<RECT> boxes = InkRuns(missing, face);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(IsBox(missing, face, boxes[0])) << "the face has the character: nothing to tell apart";

    // Inside the buttons' borders and their focus frames.
    struct Area {
        const char* name;
        POINT origin;
        SIZE size;
        std::size_t leastRuns;
    };
    const int inset = 5;
    const SIZE buttonInside{ButtonSize.cx - 2 * inset, ButtonSize.cy - 2 * inset};
    for (const Area& area :
         {Area{"分", {ButtonPlaces[0].x + inset, ButtonPlaces[0].y + inset}, buttonInside, 1},
          Area{"秒", {ButtonPlaces[1].x + inset, ButtonPlaces[1].y + inset}, buttonInside, 1},
          Area{"Label4", MixedReadingPlace, {BevelRects[2].right - 1 - MixedReadingPlace.x, 24}, 8}}) {
        SCOPED_TRACE(area.name);
        Picture caption = shot.Part(area.origin, area.size);
        std::vector<RECT> runs = InkRuns(caption, face);
        EXPECT_GE(runs.size(), area.leastRuns);
        for (const RECT& run : runs)
            EXPECT_FALSE(IsBox(caption, face, run)) << "a box at " << run.left << "," << run.top;
    }
}

}
