#include "backends/win32/win32_toolkit.h"

#include "backends/win32/bevel.h"
#include "backends/win32/button.h"
#include "backends/win32/error_box.h"
#include "backends/win32/form_window.h"
#include "backends/win32/label.h"
#include "kit/application_title.h"
#include "kit/exception.h"
#include "platforms/windows/windows_platform.h"

#include <memory>
#include <utility>

namespace fw::win32 {

// The taskbar window is made with the title the framework gives the
// application from the executable's name, as it tells it next; a title it
// tells otherwise is set then.
Win32Toolkit::Win32Toolkit() : look_(LoadClassLook()), app_(look_, ApplicationTitle(windows::ExecutableFileName()))
{
    if (!FormWindow::RegisterFormClass(look_))
        throw Exception("The desktop cannot be reached");
}

Win32Toolkit::~Win32Toolkit() = default;

namespace {

// The form a component is made in is one this toolkit made.
FormWindow& WindowOf(FormWidget& form)
{
    return static_cast<FormWindow&>(form);
}

// With its whole state told: kept unless the form, already shown, could
// get it no window.
template <class Kind, class Component>
Made<Kind> Kept(std::unique_ptr<Component> component, TSize textExtent)
{
    if (!component->MakeWindowOnceShown())
        return {};
    return {std::move(component), textExtent};
}

// The form whose dialog manager takes the keys of a window: its top-level
// window, where that is a form.
HWND DialogOf(HWND window)
{
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return root && FormWindow::IsForm(root) ? root : nullptr;
}

}

TSize Win32Toolkit::NewFormFrameExtent()
{
    return FormWindow::NewFrameExtent();
}

Made<FormWidget> Win32Toolkit::CreateForm(const WidgetState& state, WidgetEvents& events)
{
    auto form = std::make_unique<FormWindow>(fonts_, app_, events, state);
    if (!form->Made())
        return {};
    return {std::move(form), {}};
}

Made<LabelWidget> Win32Toolkit::CreateLabel(FormWidget& form, const WidgetState& state)
{
    auto label = std::make_unique<Label>(WindowOf(form));
    TSize extent = TellMadeState(*label, state);
    return Kept<LabelWidget>(std::move(label), extent);
}

Made<ButtonWidget> Win32Toolkit::CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events)
{
    auto button = std::make_unique<Button>(WindowOf(form), events);
    TSize extent = TellMadeState(*button, state);
    return Kept<ButtonWidget>(std::move(button), extent);
}

Made<BevelWidget> Win32Toolkit::CreateBevel(FormWidget& form, const WidgetState& state)
{
    auto bevel = std::make_unique<Bevel>(WindowOf(form));
    TellMadeState(*bevel, state);
    return Kept<BevelWidget>(std::move(bevel), {});
}

// The dialog manager takes the forms' keyboard input: Tab and the arrows
// move between the buttons, Space and Enter press the focused one. It
// serves the keys only; the ticks and the rest go straight on.
void Win32Toolkit::RunLoop(std::function<void()> ended)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        HWND form = key ? DialogOf(message.hwnd) : nullptr;
        if (form && IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    ended();
}

void Win32Toolkit::QuitLoop()
{
    PostQuitMessage(0);
}

void Win32Toolkit::ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                            std::function<void()> closed)
{
    ShowErrorBox(text, caption, style);
    closed();
}

void Win32Toolkit::ReleaseMouseCapture()
{
    ReleaseCapture();
}

}

std::unique_ptr<fw::Toolkit> fw::NewToolkit()
{
    return std::make_unique<win32::Win32Toolkit>();
}
