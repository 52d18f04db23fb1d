#include "backends/win32/form_window.h"

#include "backends/win32/colors.h"
#include "platforms/windows/wide_text.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace fw::win32 {

using windows::Widen;

bool FormWindow::RegisterFormClass(const ClassLook& look)
{
    return RegisterWindowClass(ClassName, look);
}

bool FormWindow::IsForm(HWND window)
{
    wchar_t name[16];
    return GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 && std::wcscmp(name, ClassName) == 0;
}

FormWindow::FormWindow(Fonts& fonts, AppWindow& app, WidgetEvents& events, const WidgetState& state)
    : surface_{nullptr, DesignDpi, {0, 0}, fonts}, app_(app), events_(events), face_(state.color.value_or(clBtnFace))
{
    int sizedAt = SystemDpi();
    const TRect& bounds = state.bounds;
    SIZE size = OuterSize(bounds, sizedAt);
    RECT outer{bounds.Left, bounds.Top, bounds.Left + size.cx, bounds.Top + size.cy};
    surface_.window = Create(ClassName, Style, ExStyle, app_.Hwnd(), outer, Widen(state.text).c_str());
    if (!surface_.window)
        return;
    surface_.dpi = sizedAt;
    placed_ = true;
    FitToDpi(bounds, sizedAt);
    app_.FormMade(Hwnd());
}

// Its components have gone before it, as the framework frees them first;
// the window goes next, answering nothing by then.
FormWindow::~FormWindow()
{
    if (Made())
        app_.FormGone(Hwnd());
}

int FormWindow::Join(Control& control)
{
    controls_.push_back(&control);
    return FirstControlId + created_++;
}

void FormWindow::Leave(Control& control)
{
    std::erase(controls_, &control);
    std::erase(tabStops_, &control);
    if (focus_ && focus_ == control.Hwnd())
        focus_ = nullptr;
}

Control* FormWindow::ControlOf(HWND hwnd) const
{
    if (!hwnd)
        return nullptr;
    for (Control* control : controls_)
        if (control->Hwnd() == hwnd)
            return control;
    return nullptr;
}

TSize FormWindow::SetText(const AnsiString& title)
{
    SetWindowTextW(Hwnd(), Widen(title).c_str());
    return {};
}

void FormWindow::SetColor(TColor color)
{
    face_ = color;
    if (!surface_.holding)
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

SIZE FormWindow::OuterSizeAt(int dpi) const
{
    RECT outer{};
    GetWindowRect(Hwnd(), &outer);
    SIZE now = FrameSize(Style, ExStyle, surface_.dpi);
    SIZE then = FrameSize(Style, ExStyle, dpi);
    return {MulDiv(outer.right - outer.left - now.cx, dpi, surface_.dpi) + then.cx,
            MulDiv(outer.bottom - outer.top - now.cy, dpi, surface_.dpi) + then.cy};
}

namespace {

TSize FrameExtentAt(DWORD style, DWORD exStyle, int dpi)
{
    SIZE frame = FrameSize(style, exStyle, dpi);
    return {MulDiv(frame.cx, DesignDpi, dpi), MulDiv(frame.cy, DesignDpi, dpi)};
}

}

TSize FormWindow::FrameExtent()
{
    return FrameExtentAt(Style, ExStyle, surface_.dpi);
}

TSize FormWindow::NewFrameExtent()
{
    return FrameExtentAt(Style, ExStyle, SystemDpi());
}

SIZE FormWindow::OuterSize(const TRect& bounds, int dpi)
{
    SIZE frame = FrameSize(Style, ExStyle, dpi);
    return {Scale(std::max(0, bounds.Width), dpi) + frame.cx, Scale(std::max(0, bounds.Height), dpi) + frame.cy};
}

// The client area scales; the frame is what Windows draws at the
// resolution, which is not the design's frame scaled. Sized at the
// resolution it has, the window is placed in one move, and sized again
// only where its new place lies on a monitor of another resolution.
void FormWindow::SetBounds(const TRect& bounds)
{
    placed_ = true;
    int sizedAt = surface_.dpi;
    SIZE size = OuterSize(bounds, sizedAt);
    SetWindowPos(Hwnd(), nullptr, bounds.Left, bounds.Top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    FitToDpi(bounds, sizedAt);
}

void FormWindow::FitToDpi(const TRect& bounds, int sizedAt)
{
    HWND window = Hwnd();
    int dpi = WindowDpi(window);
    if (dpi != surface_.dpi)
        ChangeDpi(dpi, nullptr);
    if (dpi != sizedAt) {
        SIZE size = OuterSize(bounds, dpi);
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    UpdateScrollBars();
}

void FormWindow::ChangeDpi(int dpi, const RECT* suggested)
{
    int previous = surface_.dpi;
    surface_.dpi = dpi;
    surface_.scroll = {MulDiv(surface_.scroll.x, dpi, previous), MulDiv(surface_.scroll.y, dpi, previous)};
    for (Control* control : controls_)
        control->Rescale();
    if (suggested)
        SetWindowPos(Hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

// The dialog manager walks the children in z-order, so the z-order is the
// tab order; the buttons lie above the labels.
void FormWindow::ArrangeTabOrder()
{
    if (surface_.holding)
        return;
    HWND after = HWND_TOP;
    for (Control* stop : tabStops_) {
        if (!stop->Hwnd())
            continue;
        SetWindowPos(stop->Hwnd(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = stop->Hwnd();
    }
}

// Every component of a form is a Control as well as the widget of its kind.
void FormWindow::SetTabOrder(const std::vector<Widget*>& stops)
{
    tabStops_.clear();
    for (Widget* stop : stops)
        tabStops_.push_back(&dynamic_cast<Control&>(*stop));
    ArrangeTabOrder();
}

// Each window made below the ones before it: the tab stops first, in tab
// order, which is the z-order the tab order needs, then the rest in the
// order they were added.
bool FormWindow::MakeControlWindows()
{
    if (surface_.holding) {
        surface_.holding = false;
        for (Control* stop : tabStops_)
            stop->MakeWindow();
        for (Control* control : controls_)
            control->MakeWindow();
    }
    return std::all_of(controls_.begin(), controls_.end(), [](const Control* control) { return control->Made(); });
}

bool FormWindow::Show()
{
    if (!MakeControlWindows())
        return false;
    app_.FormShown(Hwnd());
    // The first showing follows how the program was started.
    ::ShowWindow(Hwnd(), shown_ ? SW_SHOW : SW_SHOWDEFAULT);
    shown_ = true;
    UpdateWindow(Hwnd());
    return true;
}

// As in a dialog: the control that had the focus when the form was left
// gets it back, and at the first activation the first tab stop gets it.
void FormWindow::RestoreFocus()
{
    HWND target = focus_ && IsChild(Hwnd(), focus_) ? focus_ : nullptr;
    if (!target && !tabStops_.empty())
        target = tabStops_.front()->Hwnd();
    if (target)
        SetFocus(target);
}

// Asked by the dialog manager when Enter is pressed: the focused button is
// the default one, so Enter presses it. Without a focused button it sends
// IDOK, which is no control's id and does nothing, as Escape's IDCANCEL.
LRESULT FormWindow::FocusedButtonAsDefault() const
{
    HWND focus = GetFocus();
    Control* control = ControlOf(focus);
    if (!control || !control->TabStop())
        return 0;
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

void FormWindow::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    if (dc) {
        SetDCBrushColor(dc, ToColorRef(face_));
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        for (Control* control : controls_)
            control->Paint(dc);
    }
    EndPaint(Hwnd(), &paint);
}

void FormWindow::SysColorChange()
{
    for (Control* control : controls_)
        if (HWND child = control->Hwnd())
            SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Hwnd(), focus))
                focus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
        }
        return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam)))
                control->Clicked();
        return 0;
    case DM_GETDEFID: return FocusedButtonAsDefault();
    case WM_CTLCOLORSTATIC:
        if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam)))
            if (std::optional<HBRUSH> brush = control->ColorStatic(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(*brush);
        return Default(message, wParam, lParam);
    case WM_CLOSE:
        // The framework decides; closing a main form ends the loop, and
        // the window goes when the form is freed.
        events_.BackendCloseRequested();
        return 0;
    case WM_SYSCOMMAND:
        // The owner stands for the program on the taskbar: it minimises
        // as one, and a form minimised alone would lie on the desktop.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            if (HWND owner = GetWindow(Hwnd(), GW_OWNER)) {
                SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
                return 0;
            }
        return Default(message, wParam, lParam);
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_SIZE:
        // A minimised form keeps its bars as they were.
        if (wParam != SIZE_MINIMIZED)
            UpdateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (!lParam)
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: Wheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_SYSCOLORCHANGE: SysColorChange(); return 0;
    case DpiChangedMessage: ChangeDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
    case GetDpiScaledSizeMessage: *reinterpret_cast<SIZE*>(lParam) = OuterSizeAt(static_cast<int>(wParam)); return TRUE;
    default: return Default(message, wParam, lParam);
    }
}

}
