/*
 * Turns a description's font height into pixels.
 */
#include "kit/font_rules.h"

namespace fw {

FontPixelHeight PixelHeightOf(int fontHeight)
{
    if (fontHeight < 0)
        return {-fontHeight, true};
    return {fontHeight, false};
}

int CharacterPixels(const FontPixelHeight& height)
{
    // Multiplies before dividing to lose less: a cell of 16 gives 80 / 6 = 13.
    return height.characterHeight ? height.pixels : height.pixels * 5 / 6;
}

int CharacterPixelsToSet(int fontHeight)
{
    int pixels = CharacterPixels(PixelHeightOf(fontHeight));
    return pixels > 0 ? pixels : 1;
}

}
