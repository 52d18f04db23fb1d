// The toolkit's sizes between the design's resolution and the screen's.
#include "backends/win32/dpi.h"

#include <gtest/gtest.h>

namespace {

// Back to the design's pixels rounded up, so that scaling the result again
// never gives fewer pixels than the text had; a resolution unknown leaves
// them as they are.
TEST(Dpi, UnscaledUpScalesBackToNoFewerPixels)
{
    struct Case {
        int pixels, dpi, unscaled;
    };
    for (Case c : {Case{13, 96, 13}, Case{3, 144, 2}, Case{4, 144, 3}, Case{29, 144, 20}, Case{20, 192, 10},
                   Case{21, 192, 11}, Case{1, 120, 1}, Case{0, 144, 0}, Case{-4, 144, -2}, Case{7, 0, 7}}) {
        EXPECT_EQ(fw::win32::UnscaleUp(c.pixels, c.dpi), c.unscaled) << c.pixels << " at " << c.dpi;
        if (c.dpi > 0 && c.pixels >= 0) {
            EXPECT_GE(fw::win32::Scale(c.unscaled, c.dpi), c.pixels) << c.pixels << " at " << c.dpi;
        }
    }
}

}
