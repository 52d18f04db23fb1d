#include "backends/win32/fonts.h"

#include "backends/win32/dpi.h"
#include "backends/windows/text_conversion.h"
#include "framework/cjk_faces.h"
#include "framework/font_rules.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace fw::win32 {

namespace {

// Printable ASCII: every text face has it, so the readings, which change
// on every tick, are never looked at glyph by glyph.
bool PlainAscii(std::wstring_view text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x20 && c < 0x7F; });
}

BYTE CharsetOf(TFontCharset charset)
{
    switch (charset) {
    case TFontCharset::Ansi: return ANSI_CHARSET;
    case TFontCharset::ChineseBig5: return CHINESEBIG5_CHARSET;
    case TFontCharset::Default: break;
    }
    return DEFAULT_CHARSET;
}

int TextLength(std::wstring_view text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

bool InRanges(const GLYPHSET& set, wchar_t c)
{
    for (DWORD i = 0; i < set.cRanges; ++i) {
        const WCRANGE& range = set.ranges[i];
        if (c >= range.wcLow && c - range.wcLow < range.cGlyphs)
            return true;
    }
    return false;
}

// Font names come from the window description as UTF-8.
std::wstring FaceName(std::string_view name)
{
    std::string_view longest = name.substr(0, LF_FACESIZE * 4);
    return windows::ToWide(CP_UTF8, longest, windows::Unmappable::Replace).value_or(std::wstring());
}

}

Fonts::Fonts() : dc_(CreateCompatibleDC(nullptr)) {}

Fonts::~Fonts()
{
    if (dc_)
        DeleteDC(dc_);
    for (const Entry& entry : fonts_)
        if (entry.owned)
            DeleteObject(entry.font);
}

Fonts::Key Fonts::KeyFor(const TFont& font, int dpi, std::wstring face, BYTE charset)
{
    if (face.size() >= LF_FACESIZE)
        face.resize(LF_FACESIZE - 1);
    // CreateFont takes a character height as a negative number.
    FontPixelHeight rule = PixelHeightOf(font.Height);
    int height = rule.characterHeight ? -Scale(rule.pixels, dpi) : Scale(rule.pixels, dpi);
    return {std::move(face), height, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, font.Underline, font.StrikeOut,
            charset};
}

HFONT Fonts::Get(const Key& key)
{
    for (const Entry& entry : fonts_)
        if (entry.key == key)
            return entry.font;
    HFONT font = CreateFontW(key.height, 0, 0, 0, key.weight, key.italic, key.underline, key.strikeOut, key.charset,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             key.face.c_str());
    bool owned = font != nullptr;
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.push_back({key, font, owned});
    return font;
}

// Asked of the face that the font mapper really chose, which for a face
// the system lacks is some other one.
bool Fonts::Covers(HFONT font, std::wstring_view text)
{
    if (!dc_ || text.empty())
        return true;
    HGDIOBJ previous = SelectObject(dc_, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    bool covers = false;
    if (metrics.tmPitchAndFamily & TMPF_TRUETYPE) {
        std::vector<WORD> glyphs(text.size());
        covers = GetGlyphIndicesW(dc_, text.data(), TextLength(text), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS)
                     != GDI_ERROR
              && std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
    } else if (DWORD size = GetFontUnicodeRanges(dc_, nullptr)) {
        // A bitmap face: its ranges are those of its character set.
        std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto* set = reinterpret_cast<GLYPHSET*>(storage.data());
        covers = GetFontUnicodeRanges(dc_, set) != 0
              && std::all_of(text.begin(), text.end(), [set](wchar_t c) { return InRanges(*set, c); });
    }
    SelectObject(dc_, previous);
    return covers;
}

HFONT Fonts::ForText(const TFont& font, int dpi, std::wstring_view text)
{
    HFONT named = Get(KeyFor(font, dpi, FaceName(font.Name), CharsetOf(font.Charset)));
    if (PlainAscii(text) || Covers(named, text))
        return named;
    for (const CjkFace& face : CjkFallbackFaces()) {
        HFONT fallback = Get(KeyFor(font, dpi, FaceName(face.name), DEFAULT_CHARSET));
        if (Covers(fallback, text))
            return fallback;
    }
    return named;
}

bool Fonts::DigitsShareWidth(HFONT font)
{
    for (const auto& [known, shared] : digitWidths_)
        if (known == font)
            return shared;
    bool shared = false;
    if (dc_) {
        HGDIOBJ previous = SelectObject(dc_, font);
        INT widths[10] = {};
        shared = GetCharWidth32W(dc_, L'0', L'9', widths)
              && std::all_of(std::begin(widths), std::end(widths), [&widths](INT width) { return width == widths[0]; });
        SelectObject(dc_, previous);
    }
    digitWidths_.emplace_back(font, shared);
    return shared;
}

SIZE Fonts::Measure(HFONT font, std::wstring_view text)
{
    SIZE extent{0, 0};
    HDC dc = dc_ ? dc_ : GetDC(nullptr);
    if (!dc)
        return extent;
    HGDIOBJ previous = SelectObject(dc, font);
    if (!text.empty())
        GetTextExtentPoint32W(dc, text.data(), TextLength(text), &extent);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics))
        extent.cy = metrics.tmHeight;
    SelectObject(dc, previous);
    if (!dc_)
        ReleaseDC(nullptr, dc);
    return extent;
}

}
