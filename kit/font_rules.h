#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fw {

// What a description's Font.Height means: a negative one is the height of
// the characters (the em, without internal leading), a positive one the
// height of the character cell (with it); 0 leaves the size to the
// toolkit. Pixels at 96 dpi.
struct FontPixelHeight {
    int pixels = 0;
    bool characterHeight = false;
    friend bool operator==(const FontPixelHeight&, const FontPixelHeight&) = default;
};

FontPixelHeight PixelHeightOf(int fontHeight);

// For a toolkit that sets only the character height: a cell's internal
// leading is taken as a sixth of it.
int CharacterPixels(const FontPixelHeight& height);

// The character height such a toolkit is given for a description's
// Font.Height: at least a pixel, as none draws text of no height (Qt
// refuses a pixel size of 0, a page hides text of font-size 0).
int CharacterPixelsToSet(int fontHeight);

// The code units [first, end) of a label's new text that differ from the
// last one it showed (bytes, in a code page 950 text); the rest is the
// same, in the same place.
struct TextChange {
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const TextChange&) const = default;
};

// Where `to` differs from `from` when they are of one length and differ
// only where both have a digit; none otherwise. In a face whose ten digits
// share one advance width such a text keeps its extent, which a toolkit
// then need not measure again, and only the span changes on the screen (a
// reading moved on by a tick mostly changes so). Texts alike give an empty
// span at their end. Serves UTF-16, UTF-8 and code page 950 alike: no byte
// of a multi-byte character is an ASCII digit.
template <class Char>
std::optional<TextChange> DigitsChange(std::basic_string_view<Char> from, std::basic_string_view<Char> to)
{
    auto digit = [](Char c) { return c >= Char('0') && c <= Char('9'); };
    if (from.size() != to.size())
        return std::nullopt;
    TextChange change{from.size(), from.size()};
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] == to[i])
            continue;
        if (!(digit(from[i]) && digit(to[i])))
            return std::nullopt;
        change.first = std::min(change.first, i);
        change.end = i + 1;
    }
    return change;
}

}
