/*
 * Finds a converted font by linear search, adding it on a miss.
 */
#include "backends/qt/font_cache.h"

#include "backends/qt/conversions.h"

namespace fw::qt {

const QFont& FontCache::Of(const TFont& font)
{
    for (const auto& [key, qfont] : fonts_)
        if (key == font)
            return qfont;
    // Growth may move the stored pairs, so earlier references dangle.
    fonts_.emplace_back(font, ToQFont(font));
    return fonts_.back().second;
}

}
