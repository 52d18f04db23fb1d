#pragma once

#include "backends/win32/dpi.h"
#include "backends/win32/win32_api.h"
#include "kit/toolkit.h"

#include <optional>
#include <string>

namespace fw::win32 {

class Fonts;
class FormWindow;

// What the components of one form share; the form keeps it up to date as
// it moves between monitors and scrolls.
struct FormSurface {
    HWND window = nullptr;
    int dpi = DesignDpi;
    POINT scroll{0, 0};
    Fonts& fonts;
    // Until the form is first shown its components keep their windows,
    // placements and repaints to themselves: each window is made once, as
    // the form first shows, at its place and with its text and font.
    bool holding = true;
};

// A component in a form's client area: the native side of the widget the
// framework knows it by, which each kind derives from as well. It is one
// of the form's components from its making until it goes. Its bounds are
// the framework's, in pixels at the design resolution; what it covers on
// the screen follows from them and the surface.
class Control {
public:
    explicit Control(FormWindow& form);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual HWND Hwnd() const { return nullptr; }
    // False when the system gave no window to a control that needs one.
    virtual bool Made() const { return true; }
    // Its window, where it has one, made with the state it holds; one made
    // later lies below the earlier ones.
    virtual void MakeWindow() {}
    // Told its whole state: a component of a form already shown has its
    // window made now. False when the system refused it.
    bool MakeWindowOnceShown();
    // In the client area's pixels, as if it were not scrolled.
    virtual RECT ContentRect() const;
    RECT ClientRect() const;

    // The surface's resolution or scroll position changed.
    virtual void Rescale() { Place(); }
    virtual void Place() = 0;

    // The form paints what has no window of its own.
    virtual void Paint(HDC) const {}
    // The brush of a STATIC control's face, its colours set in the DC.
    virtual std::optional<HBRUSH> ColorStatic(HDC) const { return std::nullopt; }
    virtual void Clicked() {}
    virtual bool TabStop() const { return false; }

protected:
    const FormSurface& Surface() const { return surface_; }
    // Its number among the form's components, which a window takes as its id.
    int Id() const { return id_; }
    // The framework's bounds, kept, and the control placed at them.
    void TakeBounds(const TRect& bounds);
    const TRect& Bounds() const { return bounds_; }
    // Out of the form's components, which nothing then finds it among;
    // again later does nothing.
    void Leave();

private:
    FormWindow& form_;
    const FormSurface& surface_;
    int id_;
    TRect bounds_;
};

// A component that is a child window of a class of Windows, made when
// its form is first shown.
class WindowedControl : public Control {
public:
    WindowedControl(FormWindow& form, const wchar_t* className, DWORD style);
    ~WindowedControl() override;

    HWND Hwnd() const override { return hwnd_; }
    bool Made() const override { return !refused_; }
    void MakeWindow() override;
    void Place() override;

protected:
    // Sent only when it is another than the one in use.
    void UseFont(HFONT font);
    HFONT FontInUse() const { return font_; }
    // The window text: kept, then sent where the window is made, so that
    // the font for it can be chosen in between.
    void KeepText(std::wstring text) { text_ = std::move(text); }
    void SendText() const;
    const std::wstring& Text() const { return text_; }

private:
    const wchar_t* className_;
    DWORD style_;
    HWND hwnd_ = nullptr;
    bool refused_ = false;
    std::optional<RECT> placed_;
    HFONT font_ = nullptr;
    std::wstring text_;
};

}
