#pragma once

#include "backends/win32/control.h"
#include "backends/win32/window.h"

#include <memory>
#include <vector>

namespace fw::win32 {

// A form: a sizeable top-level window holding its components. It paints
// its face and the components without a window of their own, gives the
// keyboard to its buttons like a dialog, scrolls when made smaller than
// its components, and rescales them when it moves to a monitor of another
// resolution.
class FormWindow : public Window {
public:
    static constexpr const wchar_t* ClassName = L"FwForm";
    static constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The dialog manager's keyboard handling steps into its children.
    static constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;
    // Controls are numbered in the order they are made, from here on.
    static constexpr int FirstControlId = 101;

    // The class takes the program's icon group resource "MAINICON".
    static bool RegisterFormClass(const ClassLook& look);
    // Made() tells whether Windows gave it a window, made at its place
    // with its title and face; `owner` stands for the program on the
    // taskbar.
    FormWindow(Fonts& fonts, WidgetEvents& events, HWND owner, const WidgetState& state);
    bool Made() const { return surface_.window != nullptr; }
    ~FormWindow() override;

    Control* AddControl(WidgetKind kind, WidgetEvents& events);
    void RemoveControl(Control* control);
    // What the frame adds to the client area at the window's resolution,
    // in pixels at the design resolution.
    TSize FrameExtent() const;
    // That of a form about to be made, at the system's resolution.
    static TSize NewFrameExtent();
    // The outer top left on the screen as it stands and the client area's
    // size at the design resolution; the frame is Windows' at the window's
    // resolution.
    void Place(const TRect& bounds);
    // The components' extent at the design resolution.
    void SetContentExtent(const TSize& extent);
    void SetTitle(const AnsiString& title);
    void SetFace(TColor color);
    // The tab stops in order, the first focused at the first activation.
    void SetTabOrder(std::vector<Control*> stops);
    // The components' windows, made once before the first showing; false
    // when one was refused, and the form is not to be shown.
    bool MakeControlWindows();
    void Show();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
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
    WidgetEvents& events_;
    std::vector<std::unique_ptr<Control>> controls_;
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
