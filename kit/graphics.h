/*
 * Plain value types for colours, rectangles, sizes and fonts; each struct compares member by
 * member through its defaulted equality.
 */
#pragma once

#include <cstdint>
#include <string>

// 0x00BBGGRR for a plain colour; the high byte marks a desktop palette role.
using TColor = std::uint32_t;

// With the high byte set, the low bits are a palette index and not a colour: clBtnFace is
// 0xFF00000F. Test for the flag before reading blue, green and red out of a value.
constexpr TColor SystemColorFlag = 0xFF000000;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clBtnShadow = SystemColorFlag | 16;
constexpr TColor clBtnHighlight = SystemColorFlag | 20;
constexpr TColor clBlack = 0x000000;
// Blue is the third byte from the right, so 0x800000 is a half-bright blue, not a red.
constexpr TColor clNavy = 0x800000;
constexpr TColor clWhite = 0xFFFFFF;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

enum class TFontCharset : std::uint8_t { Default, Ansi, ChineseBig5 };

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;  // negative: character height in pixels
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};
