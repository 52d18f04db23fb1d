// The real program under Wine at 144 dpi: the form's client area scaled
// from the design, whatever frame Windows draws around it, and the labels
// sized to their text take the text's own pixels, where their bounds
// scaled from 96 dpi would be a pixel off.
#include "form_places.h"
#include "program_run.h"
#include "wide.h"
#include "assistive_access.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Dpi = 144;

struct Caption {
    const wchar_t* text;
    int height;  // the description's Font.Height, at 96 dpi
    int weight;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM found)
{
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
}

HWND ChildWithText(HWND form, const std::wstring& text)
{
    std::vector<HWND> children;
    EnumChildWindows(form, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children)
        if (TextOf(child) == text)
            return child;
    return nullptr;
}

// The text's extent as the program's font draws it: the face named in the
// description, at the character height scaled to the resolution.
SIZE TextPixels(const Caption& caption)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(-caption.height, Dpi, 96), 0, 0, 0, caption.weight, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{0, 0};
    std::wstring text = caption.text;
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    extent.cy = metrics.tmHeight;
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return extent;
}

// The program's windows in real pixels, not scaled for a program unaware
// of the resolution.
void SeeRealPixels()
{
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), Dpi) << "the prefix is not at " << Dpi << " dpi";
    ReleaseDC(nullptr, screen);
}

// The program started and its form shown, seen in real pixels.
class HighDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeeRealPixels());
        program.emplace();
        ASSERT_TRUE(program->Started());
        form = program->WaitForForm();
        ASSERT_NE(form, nullptr);
    }

    std::optional<ProgramRun> program;
    HWND form = nullptr;
};

// The frame drawn at this resolution is not the designer's frame scaled:
// the client area is what the designed outer size leaves of the frame as
// told at 96 dpi, scaled.
TEST_F(HighDpi, TheClientAreaIsTheDesignedOuterSizeLessTheFrameScaled)
{
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(form, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(form, GWL_EXSTYLE)));
    SIZE pixels{frame.right - frame.left, frame.bottom - frame.top};
    SIZE expected{MulDiv(DesignedOuterSize.cx - MulDiv(pixels.cx, 96, Dpi), Dpi, 96),
                  MulDiv(DesignedOuterSize.cy - MulDiv(pixels.cy, 96, Dpi), Dpi, 96)};
    // The frame's pixels taken as pixels at 96 dpi would leave another one.
    ASSERT_NE(MulDiv(DesignedOuterSize.cx - pixels.cx, Dpi, 96), expected.cx);
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, expected.cx);
    EXPECT_EQ(client.bottom, expected.cy);
    EXPECT_EQ(GetWindowLongW(form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
}

TEST_F(HighDpi, AutoSizedLabelsTakeTheirTextsOwnPixels)
{
    const Caption captions[] = {
        {L"use Function", -19, FW_NORMAL}, {L"use TDateTime", -19, FW_NORMAL}, {L"Counter", -16, FW_BOLD}};
    int offScaled = 0;
    for (const Caption& caption : captions) {
        HWND label = ChildWithText(form, caption.text);
        ASSERT_NE(label, nullptr) << Narrow(caption.text);
        RECT rect{};
        GetWindowRect(label, &rect);
        SIZE pixels = TextPixels(caption);
        EXPECT_EQ(rect.right - rect.left, pixels.cx) << Narrow(caption.text);
        EXPECT_EQ(rect.bottom - rect.top, pixels.cy) << Narrow(caption.text);
        // Scaled back from whole pixels at 96 dpi, the extent would differ.
        int unscaled = (pixels.cx * 96 + Dpi - 1) / Dpi;
        offScaled += MulDiv(unscaled, Dpi, 96) != pixels.cx;
    }
    EXPECT_GT(offScaled, 0) << "no caption tells the two sizes apart";
}

}
