// The real program under Wine, driven from another process.
#include "form_places.h"
#include "mode_table.h"
#include "program_window.h"
#include "wide.h"
#include "window_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const std::wstring TickCaption = L"use Function";
const std::wstring ClockCaption = L"use TDateTime";
const std::wstring MixedCaption = L"綜合上兩優點方法             ";

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Attach(program, window)); }

    ProgramRun program;
    ProgramWindow window;
};

TEST_F(Program, ShowsTheDesignCaptionsAndNothingMovesUntilAButtonIsPressed)
{
    const wchar_t* captions[] = {L"分", L"秒", L"1/10秒", L"1/100秒"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(window.buttons[i]), captions[i]);
        EXPECT_EQ(ClassOf(window.buttons[i]), L"Button");
    }
    Sleep(1500);
    EXPECT_EQ(TextOf(window.tick), TickCaption);
    EXPECT_EQ(TextOf(window.clock), ClockCaption);
    EXPECT_EQ(TextOf(window.mixed), MixedCaption);
}

// What the readings show once ticks have come, whatever their number:
// the clock may also be a second ahead of the tick count.
struct RunningPatterns {
    const wchar_t* tick;
    const wchar_t* mixed;
};
const RunningPatterns Running[] = {
    // No test waits for the first minute tick.
    {L"00:00", L"00:00"},
    {L"00:00:0[1-9]", L"00:00:0[1-9]"},
    {L"00:00:0\\d:\\d", L"00:00:0\\d:\\d"},
    // The tick count pads the hundredths with a blank, the combined
    // reading does not pad them.
    {L"00:00:0\\d:[ \\d]\\d", L"00:00:0\\d:\\d{1,2}"},
};

class Modes : public Program, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(Modes, PressingTheButtonResetsTheReadingsAndTicksAdvanceThem)
{
    const ModeRow& row = GetParam();
    const RunningPatterns& running = Running[row.button];
    Click(window.buttons[row.button]);
    std::wstring reset = Wide(row.reset);
    // At the finer resolutions a tick may come between two reads; it can
    // only be one of the first second.
    auto justReset = [&](const std::wstring& text, const wchar_t* pattern) {
        return text == reset || (row.interval < 1000 && text.starts_with(L"00:00:00:") && Matches(text, pattern));
    };
    std::wstring tick = TextOf(window.tick);
    EXPECT_EQ(TextOf(window.clock), Wide(row.start));
    std::wstring mixed = TextOf(window.mixed);
    EXPECT_TRUE(justReset(tick, running.tick)) << Narrow(tick);
    EXPECT_TRUE(justReset(mixed, running.mixed)) << Narrow(mixed);

    if (row.interval == 60000) {
        Sleep(1500);
        EXPECT_EQ(TextOf(window.tick), reset);
        return;
    }
    // Two readings in a row: the timer goes on after its first tick.
    std::wstring first = NextTickReading(window, reset);
    std::wstring second = NextTickReading(window, first);
    EXPECT_TRUE(Matches(first, running.tick)) << Narrow(first);
    EXPECT_TRUE(Matches(second, running.tick)) << Narrow(second);
    mixed = TextOf(window.mixed);
    EXPECT_TRUE(Matches(mixed, running.mixed)) << Narrow(mixed);
    std::wstring clock = TextOf(window.clock);
    if (row.start == NotShown)
        EXPECT_EQ(clock, Wide(NotShown));
    else
        EXPECT_TRUE(Matches(clock, L"00:00:0[1-9]")) << Narrow(clock);
    // Sized to their new texts, the readings keep their left edges and tops.
    EXPECT_EQ(ChildAt(window.form, TickReadingPlace), window.tick);
    EXPECT_EQ(ChildAt(window.form, ClockReadingPlace), window.clock);
    EXPECT_EQ(ChildAt(window.form, MixedReadingPlace), window.mixed);
}

INSTANTIATE_TEST_SUITE_P(Program, Modes, ::testing::ValuesIn(ModeRows));

TEST_F(Program, FocusStartsOnTheMinutesButtonAndTabGoesRoundTheButtonsInOrder)
{
    EXPECT_TRUE(WaitUntil([&] { return FocusOn(window.form) == window.buttons[0]; }, 5s))
        << "focus on " << Narrow(TextOf(FocusOn(window.form)));
    for (int step = 1; step <= 4; ++step) {
        HWND next = window.buttons[step % 4];
        PressKey(window.form, VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOn(window.form) == next; }, 5s))
            << "step " << step << ": focus on " << Narrow(TextOf(FocusOn(window.form)));
    }
}

TEST_F(Program, SpaceAndEnterPressTheFocusedButton)
{
    PressKey(window.form, VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOn(window.form) == window.buttons[1]; }, 5s));
    PressKey(window.form, VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(window.clock) == L"00:00:00"; }, 5s)) << Narrow(TextOf(window.clock));

    PressKey(window.form, VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOn(window.form) == window.buttons[2]; }, 5s));
    PressKey(window.form, VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(window.clock) == Wide(NotShown); }, 5s)) << Narrow(TextOf(window.clock));
}

// The Tab after it shows that Escape has been handled: keys come in order.
TEST_F(Program, EscapePressesNoButton)
{
    ASSERT_TRUE(WaitUntil([&] { return FocusOn(window.form) == window.buttons[0]; }, 5s));
    PressKey(window.form, VK_ESCAPE);
    PressKey(window.form, VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOn(window.form) == window.buttons[1]; }, 5s));
    EXPECT_EQ(TextOf(window.tick), TickCaption);
    EXPECT_EQ(TextOf(window.clock), ClockCaption);
    EXPECT_EQ(TextOf(window.mixed), MixedCaption);
    EXPECT_TRUE(IsWindow(window.form));
}

TEST_F(Program, TheWindowIsSizeableAndScrollsOnlyWhileSmallerThanItsComponents)
{
    LONG style = GetWindowLongW(window.form, GWL_STYLE);
    for (LONG part : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & part, part) << std::hex << part;
    auto bars = [&] { return GetWindowLongW(window.form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
    EXPECT_EQ(bars(), 0);

    RECT designed{};
    GetWindowRect(window.form, &designed);
    auto resize = [&](int smaller) {
        SetWindowPos(window.form, nullptr, 0, 0, designed.right - designed.left - smaller,
                     designed.bottom - designed.top - smaller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(100);
    EXPECT_TRUE(WaitUntil([&] { return bars() == (WS_HSCROLL | WS_VSCROLL); }, 5s));
    resize(0);
    EXPECT_TRUE(WaitUntil([&] { return bars() == 0; }, 5s));
}

// The ways a window is closed, as a user or the desktop asks for it.
struct Closing {
    const char* name;
    void (*close)(HWND form);
};

void PrintTo(const Closing& closing, std::ostream* os)
{
    *os << closing.name;
}

const Closing Closings[] = {
    {"WM_CLOSE", [](HWND form) { PostMessageW(form, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE", [](HWND form) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"AltF4", [](HWND form) { PressKey(form, VK_F4, VK_MENU); }},
};

class Closes : public Program, public ::testing::WithParamInterface<Closing> {};

TEST_P(Closes, ClosingTheWindowWhileItTicksEndsTheProcessWithStatus0)
{
    Click(window.buttons[3]);
    GetParam().close(window.form);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Program, Closes, ::testing::ValuesIn(Closings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Program, AgreesAtOnceToTheEndOfTheSession)
{
    DWORD_PTR agreed = 0;
    ASSERT_TRUE(SendMessageTimeoutW(window.form, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &agreed));
    EXPECT_EQ(agreed, TRUE);
}

TEST_F(Program, TwoInstancesRunIndependently)
{
    ProgramRun secondRun;
    ProgramWindow second;
    ASSERT_NO_FATAL_FAILURE(Attach(secondRun, second));
    ASSERT_NE(second.form, window.form);

    Click(window.buttons[1]);
    EXPECT_EQ(TextOf(second.tick), TickCaption);
    Click(second.buttons[2]);
    EXPECT_EQ(TextOf(window.clock), L"00:00:00");
    std::wstring firstTicked = NextTickReading(window, L"00:00:00");
    std::wstring secondTicked = NextTickReading(second, L"00:00:00:0");
    EXPECT_TRUE(Matches(firstTicked, Running[1].tick)) << Narrow(firstTicked);
    EXPECT_TRUE(Matches(secondTicked, Running[2].tick)) << Narrow(secondTicked);

    PostMessageW(window.form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    std::wstring later = NextTickReading(second, TextOf(second.tick));
    EXPECT_TRUE(Matches(later, Running[2].tick)) << Narrow(later);
    EXPECT_TRUE(IsWindowVisible(second.form));
}

}
