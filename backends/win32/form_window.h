#pragma once

#include "backends/win32/app_window.h"
#include "backends/win32/control.h"
#include "backends/win32/window.h"

#include <vector>

namespace fw::win32 {

// A form: a sizeable top-level window holding its components. It paints
// its face and the components without a window of their own, gives the
// keyboard to its buttons like a dialog, scrolls when made smaller than
// its components, and rescales them when it moves to a monitor of another
// resolution. Its components are made and destroyed by the framework
// while it stands; each joins it as it is made and leaves as it goes.
class FormWindow final : public Window, public FormWidget {
public:
    static constexpr const wchar_t* ClassName = L"FwForm";
    static constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The dialog manager's keyboard handling steps into its children.
    static constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;
    // Controls are numbered in the order they are made, from here on.
    static constexpr int FirstControlId = 101;

    // The class takes the program's icon group resource "MAINICON".
    static bool RegisterFormClass(const ClassLook& look);
    // Whether the window is a form of this class.
    static bool IsForm(HWND window);
    // Made() tells whether Windows gave it a window, made at its place
    // with its title and face; `app` owns it, and stands for the program
    // on the taskbar.
    FormWindow(Fonts& fonts, AppWindow& app, WidgetEvents& events, const WidgetState& state);
    bool Made() const { return surface_.window != nullptr; }
    ~FormWindow() override;

    const FormSurface& Surface() const { return surface_; }
    // A component joins as it is made, and is answered its id.
    int Join(Control& control);
    void Leave(Control& control);

    // The outer top left on the screen as it stands and the client area's
    // size at the design resolution; the frame is Windows' at the window's
    // resolution.
    void SetBounds(const TRect& bounds) override;
    // The title; its extent is of no use.
    TSize SetText(const AnsiString& title) override;
    // A form's font reaches its components through the framework.
    TSize SetFont(const TFont&) override { return {}; }
    // The face.
    void SetColor(TColor color) override;
    // What the frame adds to the client area at the window's resolution,
    // in pixels at the design resolution.
    TSize FrameExtent() override;
    // That of a form about to be made, at the system's resolution.
    static TSize NewFrameExtent();
    // The components' extent at the design resolution.
    void SetContentExtent(const TSize& extent) override;
    // The tab stops in order, the first focused at the first activation;
    // each is one of its components.
    void SetTabOrder(const std::vector<Widget*>& stops) override;
    // The components' windows are made before the first showing; false
    // when one was refused, and the form is not shown.
    bool Show() override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool MakeControlWindows();
    Control* ControlOf(HWND hwnd) const;
    void ArrangeTabOrder();
    // The outer size for the bounds' client area at `dpi`.
    static SIZE OuterSize(const TRect& bounds, int dpi);
    // Sized at `sizedAt`, the window is sized again where it lies on a
    // monitor of another resolution.
    void FitToDpi(const TRect& bounds, int sizedAt);
    void RestoreFocus();
    LRESULT FocusedButtonAsDefault() const;
    void Paint();
    void ChangeDpi(int dpi, const RECT* suggested);
    SIZE OuterSizeAt(int dpi) const;
    void SysColorChange();

    // form_scrolling.cpp
    void UpdateScrollBars();
    void Scroll(int bar, int request);
    void Wheel(int delta);
    void MoveBar(int bar, int position);
    void ScrollTo(POINT position);

    FormSurface surface_;
    AppWindow& app_;
    WidgetEvents& events_;
    // In the order they were made.
    std::vector<Control*> controls_;
    std::vector<Control*> tabStops_;
    int created_ = 0;
    TColor face_ = clBtnFace;
    HWND focus_ = nullptr;
    bool shown_ = false;
    bool placed_ = false;
    bool updatingScrollBars_ = false;
    TSize content_;
};

}
