#pragma once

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

}
