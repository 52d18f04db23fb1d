#include "backends/win32/label.h"

#include "backends/win32/colors.h"
#include "backends/win32/fonts.h"
#include "platforms/windows/wide_text.h"

namespace fw::win32 {

using windows::Widen;

Label::Label(FormWindow& form) : WindowedControl(form, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}

void Label::Lay()
{
    HFONT font = Surface().fonts.ForText(font_, Surface().dpi, Text());
    UseFont(font);
    textPixels_ = Surface().fonts.Measure(font, Text());
}

// In the framework's units, rounded up so that the text never loses a
// pixel when they are scaled back.
TSize Label::Extent() const
{
    int dpi = Surface().dpi;
    return {UnscaleUp(textPixels_.cx, dpi), UnscaleUp(textPixels_.cy, dpi)};
}

// The framework sizes an auto-sized label to the extent it was told; at a
// resolution other than the design's, the window takes the text's own
// pixels instead, also after a move to a monitor of another resolution.
RECT Label::ContentRect() const
{
    RECT rect = Control::ContentRect();
    if (autoSize_) {
        rect.right = rect.left + textPixels_.cx;
        rect.bottom = rect.top + textPixels_.cy;
    }
    return rect;
}

// The control repaints itself with the new text; where the framework then
// makes it smaller, moving its edge repaints the form behind the rest of
// the old text.
TSize Label::SetText(const AnsiString& text)
{
    KeepText(Widen(text));
    Lay();
    SendText();
    return Tell();
}

// Asked of the face chosen for the text shown, which a text of the same
// extent keeps.
bool Label::DigitsShareWidth()
{
    HFONT font = FontInUse();
    return font && Surface().fonts.DigitsShareWidth(font);
}

// The face and the measure stay, and so do the bounds. The span is of no
// use here: a STATIC control paints all of itself anew whenever its text is
// set; only a label that painted its own text could show the changed
// digits alone.
void Label::SetTextOfSameExtent(const AnsiString& text, TextChange)
{
    KeepText(Widen(text));
    SendText();
}

TSize Label::SetFont(const TFont& font)
{
    font_ = font;
    Lay();
    return Tell();
}

// Text of the same extent in the framework's units may still differ by a
// pixel at another resolution, and then the framework leaves the bounds.
TSize Label::Tell()
{
    if (autoSize_)
        Place();
    return Extent();
}

void Label::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Place();
}

void Label::SetColor(TColor color)
{
    face_ = color;
    if (Hwnd() && !Surface().holding)
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Label::Rescale()
{
    Lay();
    Place();
}

std::optional<HBRUSH> Label::ColorStatic(HDC dc) const
{
    COLORREF face = ToColorRef(face_);
    SetTextColor(dc, ToColorRef(font_.Color));
    SetBkColor(dc, face);
    SetDCBrushColor(dc, face);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}
