// The real program under Wine, driven from another process: what only a
// process of its own shows. The window itself is tested in the window
// suite.
#include "program_window.h"
#include "wide.h"
#include "assistive_access.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

const std::wstring TickCaption = L"use Function";

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Attach(program, window)); }

    ProgramRun program;
    ProgramWindow window;
};

// The tick readings of seconds and of tenths once ticks have come,
// whatever their number.
const wchar_t* const SecondsRunning = L"00:00:0[1-9]";
const wchar_t* const TenthsRunning = L"00:00:0\\d:\\d";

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

BOOL CALLBACK TakeTaskbarWindow(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    bool shown = (!GetWindow(window, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW)) || (exStyle & WS_EX_APPWINDOW);
    if (owner == search.first && IsWindowVisible(window) && shown)
        search.second.push_back(window);
    return TRUE;
}

// The process's top-level windows that a taskbar gives a button.
std::vector<HWND> TaskbarWindows(DWORD process)
{
    std::pair<DWORD, std::vector<HWND>> search{process, {}};
    EnumWindows(TakeTaskbarWindow, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

TEST_F(Program, TheOneTaskbarButtonCarriesTheApplicationsTitleAndTheFormItsCaption)
{
    std::vector<HWND> shown = TaskbarWindows(program.Id());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], window.application);
    EXPECT_EQ(TextOf(window.application), L"counter");
    EXPECT_EQ(TextOf(window.form), L"Form1");
}

GUITHREADINFO ThreadState(HWND window)
{
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state);
    return state;
}

// The windows of the program that took the focus, as an assistive tool is
// told of them while it listens; they are told to the listening thread as
// it takes its messages.
std::vector<HWND> focusTold;

void CALLBACK TakeFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD)
{
    if (object == OBJID_CLIENT)
        focusTold.push_back(window);
}

class FocusListener {
public:
    explicit FocusListener(DWORD process)
        : hook_(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, TakeFocusEvent, process, 0,
                                WINEVENT_OUTOFCONTEXT))
    {
        focusTold.clear();
    }
    ~FocusListener() { UnhookWinEvent(hook_); }
    FocusListener(const FocusListener&) = delete;
    FocusListener& operator=(const FocusListener&) = delete;

    bool Listening() const { return hook_ != nullptr; }
    const std::vector<HWND>& Told() const
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        return focusTold;
    }

private:
    HWINEVENTHOOK hook_;
};

// The ways a user leaves the window and comes back to it.
struct Return {
    const char* name;
    bool minimises;
    void (*leave)(const ProgramWindow& on);
    void (*comeBack)(const ProgramWindow& on);
};

void PrintTo(const Return& way, std::ostream* os)
{
    *os << way.name;
}

void RestoreFromTheTaskbar(const ProgramWindow& on)
{
    PostMessageW(on.application, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// A window of another program, here the test's own, that takes the
// front from the form until the form is chosen again.
HWND otherWindow = nullptr;

void ActivateAnotherWindow(const ProgramWindow& on)
{
    otherWindow = CreateWindowExW(0, L"STATIC", L"another", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(otherWindow);
    EXPECT_TRUE(WaitUntil([&] { return ThreadState(on.form).hwndActive == nullptr; }, 5s));
}

void ChooseTheFormAgain(const ProgramWindow& on)
{
    EXPECT_EQ(GetForegroundWindow(), otherWindow);
    SetForegroundWindow(on.form);
    DestroyWindow(otherWindow);
    otherWindow = nullptr;
}

const Return ReturnRows[] = {
    {"MinimisedByItsBox", true, [](const ProgramWindow& on) { PostMessageW(on.form, WM_SYSCOMMAND, SC_MINIMIZE, 0); },
     RestoreFromTheTaskbar},
    {"MinimisedFromTheTaskbar", true,
     [](const ProgramWindow& on) { PostMessageW(on.application, WM_SYSCOMMAND, SC_MINIMIZE, 0); },
     RestoreFromTheTaskbar},
    {"TaskbarButtonChosen", false, [](const ProgramWindow&) {},
     [](const ProgramWindow& on) { SetForegroundWindow(on.application); }},
    {"AnotherWindowActivated", false, ActivateAnotherWindow, ChooseTheFormAgain},
};

class Returns : public Program, public ::testing::WithParamInterface<Return> {};

TEST_P(Returns, TheFormComesBackActiveWithTheFocusWhereItWas)
{
    HWND focused = window.buttons[2];
    Click(focused);
    ASSERT_EQ(ThreadState(window.form).hwndFocus, focused);
    GetParam().leave(window);
    if (GetParam().minimises) {
        EXPECT_TRUE(WaitUntil([&] { return IsIconic(window.application) && !IsWindowVisible(window.form); }, 5s));
        EXPECT_EQ(TaskbarWindows(program.Id()), std::vector<HWND>{window.application});
    }
    FocusListener listener(program.Id());
    ASSERT_TRUE(listener.Listening());
    GetParam().comeBack(window);
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Hidden, the form lost the focus: its coming back is told.
            const std::vector<HWND>& told = listener.Told();
            bool toldBack = !GetParam().minimises || (!told.empty() && told.back() == focused);
            GUITHREADINFO state = ThreadState(window.form);
            return IsWindowVisible(window.form) && state.hwndActive == window.form && state.hwndFocus == focused
                && toldBack;
        },
        5s));
    EXPECT_FALSE(IsIconic(window.application));
    // Straight back to the control: an assistive tool told of the form
    // itself first would read its caption out before the control.
    for (HWND told : listener.Told())
        EXPECT_NE(told, window.form);
}

INSTANTIATE_TEST_SUITE_P(Program, Returns, ::testing::ValuesIn(ReturnRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The ways a window is closed, as a user or the desktop asks for it: the
// form itself, or the program's button on the taskbar.
struct Closing {
    const char* name;
    void (*close)(const ProgramWindow& on);
};

void PrintTo(const Closing& closing, std::ostream* os)
{
    *os << closing.name;
}

const Closing Closings[] = {
    {"WM_CLOSE", [](const ProgramWindow& on) { PostMessageW(on.form, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE", [](const ProgramWindow& on) { PostMessageW(on.form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"AltF4", [](const ProgramWindow& on) { PressKey(on.form, VK_F4, VK_MENU); }},
    {"WM_CLOSE_ToTheButton", [](const ProgramWindow& on) { PostMessageW(on.application, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE_ToTheButton", [](const ProgramWindow& on) { PostMessageW(on.application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class Closes : public Program, public ::testing::WithParamInterface<Closing> {};

TEST_P(Closes, ClosingTheWindowWhileItTicksEndsTheProcessWithStatus0)
{
    Click(window.buttons[3]);
    GetParam().close(window);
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
    EXPECT_TRUE(Matches(firstTicked, SecondsRunning)) << Narrow(firstTicked);
    EXPECT_TRUE(Matches(secondTicked, TenthsRunning)) << Narrow(secondTicked);

    PostMessageW(window.form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    std::wstring later = NextTickReading(second, TextOf(second.tick));
    EXPECT_TRUE(Matches(later, TenthsRunning)) << Narrow(later);
    EXPECT_TRUE(IsWindowVisible(second.form));
}

}
