// The form on the Win32 toolkit in this process, under Wine: windows found
// among the thread's own, keys posted to the focused control, pixels read
// back from the screen. Every wait runs the toolkit's own loop, so that
// the dialog manager handles the keys as in the program.
#include "window_driver.h"

#include "../runtime_environment.h"
#include "assistive_access.h"
#include "wide.h"

#include "backends/win32/win32_toolkit.h"
#include "platforms/windows/windows_platform.h"

#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

using Win32Environment = RuntimeEnvironment<fw::windows::WindowsPlatform, fw::win32::Win32Toolkit>;

[[maybe_unused]] const ::testing::Environment* const runtime =
    ::testing::AddGlobalTestEnvironment(new Win32Environment);

std::uint32_t Rgb(COLORREF color)
{
    return static_cast<std::uint32_t>(GetRValue(color)) << 16 | static_cast<std::uint32_t>(GetGValue(color)) << 8
        | GetBValue(color);
}

// A named callback: a lambda does not convert to the 32-bit system's
// stdcall callbacks.
template <class F>
BOOL CALLBACK TakeThreadWindow(HWND window, LPARAM each)
{
    (*reinterpret_cast<F*>(each))(window);
    return TRUE;
}

template <class F>
void EachThreadWindow(F each)
{
    EnumThreadWindows(GetCurrentThreadId(), TakeThreadWindow<F>, reinterpret_cast<LPARAM>(&each));
}

// A wait in progress: the toolkit's loop runs until a timer of this thread
// finds it over.
struct Waiting {
    const std::function<bool()>& condition;
    std::chrono::steady_clock::time_point deadline;
    bool held = false;
    bool over = false;
};
Waiting* waiting = nullptr;

void CALLBACK CheckWaiting(HWND, UINT, UINT_PTR, DWORD)
{
    if (!waiting || waiting->over)
        return;
    waiting->held = waiting->condition();
    if (waiting->held || std::chrono::steady_clock::now() > waiting->deadline) {
        waiting->over = true;
        Win32Environment::toolkit->QuitLoop();
    }
}

// Boxes of this thread, answered as they come up, in a loop of their own
// or the program's; a box goes only once its answer has been handled.
struct Answering {
    std::vector<BoxSeen> seen;
    std::vector<HWND> answered;
};
Answering* answering = nullptr;

// The system's icons are shared: the box shows the very one LoadIcon gives.
std::string IconName(HICON shown)
{
    if (shown == LoadIconW(nullptr, IDI_ERROR))
        return "error";
    if (shown == LoadIconW(nullptr, IDI_WARNING))
        return "warning";
    if (shown == LoadIconW(nullptr, IDI_INFORMATION))
        return "information";
    return {};
}

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD)
{
    EachThreadWindow([](HWND window) {
        if (!answering || ClassOf(window) != L"#32770" || !IsWindowVisible(window)
            || std::find(answering->answered.begin(), answering->answered.end(), window) != answering->answered.end())
            return;
        // The message box's text is the static control of id 0xFFFF.
        HWND text = GetDlgItem(window, 0xFFFF);
        BoxSeen shown{Narrow(TextOf(window)), text ? Narrow(TextOf(text)) : "<no text>", {}, {}};
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == L"Button" && IsWindowVisible(child))
                shown.buttons.push_back(Narrow(TextOf(child)));
            if (ClassOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                shown.icon = IconName(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
        }
        answering->seen.push_back(std::move(shown));
        answering->answered.push_back(window);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    });
}

class Win32Driver : public WindowDriver {
public:
    void Show(TForm& form) override
    {
        form_ = &form;
        form.Show();
        // The form is the captioned window that holds the components; the
        // application's window beside it holds none.
        EachThreadWindow([this](HWND window) {
            if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION
                && GetWindow(window, GW_CHILD))
                window_ = window;
        });
        ASSERT_NE(window_, nullptr);
        SetForegroundWindow(window_);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_ && GetFocus(); }, 5s));
    }

    void Press(std::string_view caption) override
    {
        for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (ClassOf(child) == L"Button" && Narrow(TextOf(child)) == caption) {
                SendMessageW(child, BM_CLICK, 0, 0);
                return;
            }
    }
    std::optional<std::string> Text(std::string_view component) override
    {
        HWND window = Window(component);
        return window ? std::optional(Narrow(TextOf(window))) : std::nullopt;
    }

    std::optional<TRect> Rect(std::string_view component) override
    {
        HWND window = Window(component);
        if (!window)
            return std::nullopt;
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        return TRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    void Type(Key key) override
    {
        static constexpr WORD keys[] = {VK_TAB, VK_SPACE, VK_RETURN, VK_ESCAPE};
        WORD vk = keys[static_cast<int>(key)];
        auto scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
        HWND focused = GetFocus();
        PostMessageW(focused, WM_KEYDOWN, vk, scan | 1);
        PostMessageW(focused, WM_KEYUP, vk, scan | 1 | 1 << 30 | static_cast<LPARAM>(1u << 31));
        Settle();
    }
    bool KeysModelled() const override { return false; }

    std::string Focus() override
    {
        HWND focused = GetFocus();
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (focused && Window(form_->Components(i)->Name()) == focused)
                return form_->Components(i)->Name();
        return {};
    }

    std::optional<FrameColors> Colors() override
    {
        return FrameColors{Rgb(GetSysColor(COLOR_BTNFACE)), Rgb(GetSysColor(COLOR_BTNSHADOW)),
                           Rgb(GetSysColor(COLOR_BTNHIGHLIGHT))};
    }

    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) override
    {
        Waiting wait{condition, std::chrono::steady_clock::now() + limit};
        Waiting* outer = std::exchange(waiting, &wait);
        UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CheckWaiting);
        Win32Environment::toolkit->RunLoop([] {});
        KillTimer(nullptr, timer);
        waiting = outer;
        return wait.held;
    }
    bool VirtualTime() const override { return false; }

    std::string Title() override { return Narrow(TextOf(window_)); }

    std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) override
    {
        Answering boxes;
        answering = &boxes;
        UINT_PTR timer = SetTimer(nullptr, 0, 20, AnswerBox);
        raise();
        WaitUntil([&] { return !boxes.seen.empty() && !OpenBox(); }, 1s);
        KillTimer(nullptr, timer);
        answering = nullptr;
        return boxes.seen;
    }

    fw::Platform& Platform() override { return *Win32Environment::platform; }
    fw::Toolkit& Toolkit() override { return *Win32Environment::toolkit; }

    void Close() override
    {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        Settle();
    }

private:
    // Windows gives a component's window no name: it is the child window
    // at the place the framework gave the component.
    HWND Window(std::string_view name) const
    {
        TControl* control = ComponentNamed(*form_, name);
        return control ? ChildAt(window_, POINT{control->Left(), control->Top()}) : nullptr;
    }

    // Everything posted so far has been handled, and the windows painted.
    void Settle()
    {
        WaitUntil([] { return true; }, 1s);
    }

    // What the screen shows, once what is due to be painted has been.
    std::optional<Picture> Look(const TRect& area) override
    {
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        POINT origin{area.Left, area.Top};
        ClientToScreen(window_, &origin);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, area.Width, area.Height);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, area.Width, area.Height, screen, origin.x, origin.y, SRCCOPY);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < area.Height; ++y)
            for (int x = 0; x < area.Width; ++x)
                pixels.push_back(Rgb(GetPixel(memory, x, y)));
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return Picture(area.Width, area.Height, std::move(pixels));
    }

    static bool OpenBox()
    {
        bool open = false;
        EachThreadWindow([&](HWND window) { open |= ClassOf(window) == L"#32770" && IsWindowVisible(window); });
        return open;
    }

    TForm* form_ = nullptr;
    HWND window_ = nullptr;
};

}

std::unique_ptr<WindowDriver> NewWindowDriver()
{
    return std::make_unique<Win32Driver>();
}
