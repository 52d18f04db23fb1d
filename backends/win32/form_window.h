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
    static bool RegisterFormClass();
    // Made() tells whether Windows gave it a window.
    FormWindow(Fonts& fonts, WidgetEvents& events);
    bool Made() const { return surface_.window != nullptr; }
    ~FormWindow() override;

    Control* AddControl(WidgetKind kind, WidgetEvents& events);
    void RemoveControl(Control* control);
    // Its components' extent may have changed.
    void ContentChanged();
    // The outer rectangle at the design resolution, placed on the screen
    // as it stands.
    void SetOuterBounds(const TRect& bounds);
    void SetTitle(const AnsiString& title);
    void SetFace(TColor color);
    void SetTabOrder(Control& control, int order);
    void Show();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Control* ControlOf(HWND hwnd) const;
    std::vector<Control*> TabStops() const;
    void ArrangeTabOrder();
    void RestoreFocus();
    LRESULT FocusedButtonAsDefault() const;
    void Paint();
    void ChangeDpi(int dpi, const RECT* suggested);
    SIZE OuterSizeAt(int dpi) const;
    void SysColorChange();

    // form_scrolling.cpp
    SIZE ContentExtent() const;
    void UpdateScrollBars();
    void Scroll(int bar, int request);
    void Wheel(int delta);
    void MoveBar(int bar, int position);
    void ScrollTo(POINT position);

    FormSurface surface_;
    WidgetEvents& events_;
    std::vector<std::unique_ptr<Control>> controls_;
    int created_ = 0;
    TColor face_ = clBtnFace;
    HWND focus_ = nullptr;
    bool shown_ = false;
    bool placed_ = false;
    bool updatingScrollBars_ = false;
    // The extent the bars were last set for.
    SIZE content_{0, 0};
};

}
