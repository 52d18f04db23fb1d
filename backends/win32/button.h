#pragma once

#include "backends/win32/control.h"

#include <string>

namespace fw::win32 {

// A BUTTON push button and a tab stop. Its face and text colour are the
// desktop's, whatever the form's colour and the font's.
class Button final : public WindowedControl, public ButtonWidget {
public:
    Button(FormWindow& form, WidgetEvents& events);

    void SetBounds(const TRect& bounds) override { TakeBounds(bounds); }
    TSize SetText(const AnsiString& text) override;
    TSize SetFont(const TFont& font) override;
    void SetColor(TColor) override {}
    void Rescale() override;
    void Clicked() override { events_.BackendClicked(); }
    bool TabStop() const override { return true; }

private:
    void ChooseFont();

    WidgetEvents& events_;
    TFont font_;
};

}
