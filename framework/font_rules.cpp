#include "framework/font_rules.h"

namespace fw {

FontPixelHeight PixelHeightOf(int fontHeight)
{
    if (fontHeight < 0)
        return {-fontHeight, true};
    return {fontHeight, false};
}

int CharacterPixels(const FontPixelHeight& height)
{
    return height.characterHeight ? height.pixels : height.pixels * 5 / 6;
}

}
