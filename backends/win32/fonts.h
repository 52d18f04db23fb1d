#pragma once

#include "backends/win32/win32_api.h"
#include "kit/graphics.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw::win32 {

// The fonts of the components, made once per face, size and style and
// kept for the life of the toolkit; a DC of its own to measure text in.
class Fonts {
public:
    Fonts();

    // The named face where it has a glyph for every character of `text`,
    // otherwise the first face of a list of CJK faces that has: a face
    // named in a description of Western origin lacks the Chinese captions'
    // characters on systems that are not Chinese.
    HFONT ForText(const TFont& font, int dpi, std::wstring_view text);
    // On one line; the height is the font's line height, even for no text.
    SIZE Measure(HFONT font, std::wstring_view text);
    // Whether the ten digits have one advance width, so that a text that
    // changes only in its digits keeps its extent; asked of the font once.
    bool DigitsShareWidth(HFONT font);

private:
    struct DeleteFont {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    struct DeleteDc {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };
    // A font is known by what it is made from.
    struct Entry {
        LOGFONTW key;
        HFONT font;
        // Null for the stock font that stands in for one not made.
        std::unique_ptr<HFONT__, DeleteFont> owned;
    };

    static LOGFONTW KeyFor(const TFont& font, int dpi, std::wstring_view face, BYTE charset);
    HFONT Get(const LOGFONTW& key);
    bool Covers(HFONT font, std::wstring_view text);

    std::unique_ptr<HDC__, DeleteDc> dc_;
    std::vector<Entry> fonts_;
    std::vector<std::pair<HFONT, bool>> digitWidths_;
};

}
