#include "backends/win32/fonts.h"

#include "backends/win32/dpi.h"
#include "kit/cjk_faces.h"
#include "kit/font_rules.h"
#include "platforms/windows/text_conversion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <type_traits>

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

LOGFONTW Fonts::KeyFor(const TFont& font, int dpi, std::wstring_view face, BYTE charset)
{
    // Zero throughout, the face's unused characters too, so that two keys
    // compare whole.
    LOGFONTW key{};
    // CreateFont takes a character height as a negative number.
    FontPixelHeight rule = PixelHeightOf(font.Height);
    key.lfHeight = rule.characterHeight ? -Scale(rule.pixels, dpi) : Scale(rule.pixels, dpi);
    key.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    key.lfItalic = font.Italic;
    key.lfUnderline = font.Underline;
    key.lfStrikeOut = font.StrikeOut;
    key.lfCharSet = charset;
    key.lfOutPrecision = OUT_DEFAULT_PRECIS;
    key.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    key.lfQuality = DEFAULT_QUALITY;
    key.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    face.copy(key.lfFaceName, LF_FACESIZE - 1);
    return key;
}

HFONT Fonts::Get(const LOGFONTW& key)
{
    static_assert(std::has_unique_object_representations_v<LOGFONTW>, "keys are compared byte by byte");
    for (const Entry& entry : fonts_)
        if (std::memcmp(&entry.key, &key, sizeof key) == 0)
            return entry.font;
    HFONT font = CreateFontIndirectW(&key);
    std::unique_ptr<HFONT__, DeleteFont> owned(font);
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.push_back({key, font, std::move(owned)});
    return font;
}

// Asked of the face that the font mapper really chose, which for a face
// the system lacks is some other one.
bool Fonts::Covers(HFONT font, std::wstring_view text)
{
    HDC dc = dc_.get();
    if (!dc || text.empty())
        return true;
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    bool covers = false;
    if (metrics.tmPitchAndFamily & TMPF_TRUETYPE) {
        std::vector<WORD> glyphs(text.size());
        covers =
            GetGlyphIndicesW(dc, text.data(), TextLength(text), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR
            && std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
    } else if (DWORD size = GetFontUnicodeRanges(dc, nullptr)) {
        // A bitmap face: its ranges are those of its character set.
        std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto* set = reinterpret_cast<GLYPHSET*>(storage.data());
        covers = GetFontUnicodeRanges(dc, set) != 0
            && std::all_of(text.begin(), text.end(), [set](wchar_t c) { return InRanges(*set, c); });
    }
    SelectObject(dc, previous);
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
    if (HDC dc = dc_.get()) {
        HGDIOBJ previous = SelectObject(dc, font);
        INT widths[10] = {};
        shared = GetCharWidth32W(dc, L'0', L'9', widths)
            && std::all_of(std::begin(widths), std::end(widths), [&widths](INT width) { return width == widths[0]; });
        SelectObject(dc, previous);
    }
    digitWidths_.emplace_back(font, shared);
    return shared;
}

SIZE Fonts::Measure(HFONT font, std::wstring_view text)
{
    SIZE extent{0, 0};
    HDC dc = dc_ ? dc_.get() : GetDC(nullptr);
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
