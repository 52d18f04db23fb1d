#include "backends/win32/win32_toolkit.h"

#include "backends/win32/error_box.h"
#include "backends/win32/form_window.h"
#include "backends/windows/windows_platform.h"
#include "framework/application.h"
#include "framework/sysutils.h"

#include <iterator>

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

const Win32Toolkit::Widget* Win32Toolkit::Find(Handle handle) const
{
    auto found = widgets_.find(handle);
    return found == widgets_.end() ? nullptr : &found->second;
}

Control* Win32Toolkit::ControlAt(Handle handle) const
{
    const Widget* widget = Find(handle);
    return widget ? widget->control : nullptr;
}

FormWindow* Win32Toolkit::FormAt(Handle handle) const
{
    const Widget* widget = Find(handle);
    return widget && !widget->control ? widget->form : nullptr;
}

// A component's window is made when its form is first shown, so until
// then its state is only kept: it takes it in parts.
MadeWidget Win32Toolkit::CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state, WidgetEvents& events)
{
    Handle handle = nextWidget_++;
    if (kind == WidgetKind::Form) {
        auto form = std::make_unique<FormWindow>(fonts_, events, app_.Hwnd(), state);
        if (!form->Made())
            return {};
        app_.FormMade(form->Hwnd());
        widgets_[handle] = {form.get(), nullptr};
        forms_[handle] = std::move(form);
        return {handle, {}};
    }
    const Widget* holder = Find(parent);
    Control* control = holder ? holder->form->AddControl(kind, events) : nullptr;
    if (!control)
        return {};
    widgets_[handle] = {holder->form, control};
    return TellMadeState(*this, handle, state);
}

// A form takes what is left of its components with it.
void Win32Toolkit::DestroyWidget(Handle handle)
{
    const Widget* widget = Find(handle);
    if (!widget)
        return;
    if (widget->control) {
        if (widget->control->Hwnd() == keyWindow_)
            keyWindow_ = keyForm_ = nullptr;
        widget->form->RemoveControl(widget->control);
        widgets_.erase(handle);
        return;
    }
    FormWindow* form = widget->form;
    app_.FormGone(form->Hwnd());
    keyWindow_ = keyForm_ = nullptr;
    std::erase_if(widgets_, [form](const auto& entry) { return entry.second.form == form; });
    forms_.erase(handle);
}

TSize Win32Toolkit::FrameExtent(Handle handle)
{
    if (!handle)
        return FormWindow::NewFrameExtent();
    FormWindow* form = FormAt(handle);
    return form ? form->FrameExtent() : TSize{};
}

void Win32Toolkit::SetBounds(Handle handle, const TRect& bounds)
{
    if (Control* control = ControlAt(handle))
        control->SetBounds(bounds);
    else if (FormWindow* form = FormAt(handle))
        form->Place(bounds);
}

void Win32Toolkit::SetContentExtent(Handle handle, const TSize& extent)
{
    if (FormWindow* form = FormAt(handle))
        form->SetContentExtent(extent);
}

TSize Win32Toolkit::SetText(Handle handle, const AnsiString& text)
{
    if (Control* control = ControlAt(handle))
        return control->SetText(text);
    if (FormWindow* form = FormAt(handle))
        form->SetTitle(text);
    return {};
}

// A form's font reaches its components through the framework.
TSize Win32Toolkit::SetFont(Handle handle, const TFont& font)
{
    Control* control = ControlAt(handle);
    return control ? control->SetFont(font) : TSize{};
}

bool Win32Toolkit::DigitsShareWidth(Handle handle)
{
    Control* control = ControlAt(handle);
    return control && control->DigitsShareWidth();
}

void Win32Toolkit::SetTextOfSameExtent(Handle handle, const AnsiString& text)
{
    if (Control* control = ControlAt(handle))
        control->SetTextOfSameExtent(text);
}

void Win32Toolkit::SetColor(Handle handle, TColor color)
{
    if (Control* control = ControlAt(handle))
        control->SetColor(color);
    else if (FormWindow* form = FormAt(handle))
        form->SetFace(color);
}

void Win32Toolkit::SetAutoSize(Handle handle, bool autoSize)
{
    if (Control* control = ControlAt(handle))
        control->SetAutoSize(autoSize);
}

void Win32Toolkit::SetTabOrder(Handle handle, const std::vector<Handle>& stops)
{
    FormWindow* form = FormAt(handle);
    if (!form)
        return;
    std::vector<Control*> controls;
    for (Handle stop : stops)
        if (const Widget* found = Find(stop); found && found->form == form && found->control)
            controls.push_back(found->control);
    form->SetTabOrder(std::move(controls));
}

bool Win32Toolkit::ShowWindow(Handle handle)
{
    FormWindow* form = FormAt(handle);
    if (!form)
        return true;
    if (!form->MakeControlWindows())
        return false;
    app_.FormShown(form->Hwnd());
    form->Show();
    return true;
}

// Keys go to one focused window after another; the form is looked up
// only when the window changes.
HWND Win32Toolkit::FormOf(HWND window)
{
    if (window == keyWindow_)
        return keyForm_;
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    keyWindow_ = window;
    keyForm_ = nullptr;
    for (const auto& [handle, form] : forms_)
        if (form->Hwnd() == root)
            keyForm_ = root;
    return keyForm_;
}

// The dialog manager takes the forms' keyboard input: Tab and the arrows
// move between the buttons, Space and Enter press the focused one. It
// serves the keys only; the ticks and the rest go straight on.
void Win32Toolkit::RunLoop(std::function<void()> ended)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        HWND form = key ? FormOf(message.hwnd) : nullptr;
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
