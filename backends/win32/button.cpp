#include "backends/win32/button.h"

#include "backends/win32/fonts.h"
#include "platforms/windows/wide_text.h"

namespace fw::win32 {

using windows::Widen;

Button::Button(FormWindow& form, WidgetEvents& events)
    : WindowedControl(form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP), events_(events)
{
}

void Button::ChooseFont()
{
    UseFont(Surface().fonts.ForText(font_, Surface().dpi, Text()));
}

TSize Button::SetText(const AnsiString& text)
{
    KeepText(Widen(text));
    ChooseFont();
    SendText();
    return {};
}

TSize Button::SetFont(const TFont& font)
{
    font_ = font;
    ChooseFont();
    return {};
}

void Button::Rescale()
{
    ChooseFont();
    Place();
}

}
