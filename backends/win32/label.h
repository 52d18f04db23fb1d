#pragma once

#include "backends/win32/control.h"

#include <string>

namespace fw::win32 {

// A STATIC control whose window text is the caption, so that whatever
// reads windows (WM_GETTEXT, accessibility clients) reads the readings.
// It fills its rectangle with its own colour and draws its text in its
// own font and colour.
class Label final : public WindowedControl, public LabelWidget {
public:
    explicit Label(FormWindow& form);

    void SetBounds(const TRect& bounds) override { TakeBounds(bounds); }
    TSize SetText(const AnsiString& text) override;
    TSize SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetAutoSize(bool autoSize) override;
    bool DigitsShareWidth() override;
    void SetTextOfSameExtent(const AnsiString& text, TextChange change) override;
    void Rescale() override;
    RECT ContentRect() const override;
    std::optional<HBRUSH> ColorStatic(HDC dc) const override;

private:
    // Chooses the face for the text and measures it.
    void Lay();
    TSize Extent() const;
    // The extent the framework is told, which it gives back as the bounds
    // of an auto-sized label.
    TSize Tell();

    TFont font_;
    TColor face_ = clBtnFace;
    SIZE textPixels_{0, 0};
    bool autoSize_ = false;
};

}
