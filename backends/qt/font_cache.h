#pragma once

#include "kit/graphics.h"

#include <QFont>
#include <utility>
#include <vector>

namespace fw::qt {

// The fonts the widgets were given, each converted once: a form's
// components mostly share a few, and a QFont made anew resolves its
// families again.
class FontCache {
public:
    // Valid until the next font not yet seen.
    const QFont& Of(const TFont& font);

private:
    std::vector<std::pair<TFont, QFont>> fonts_;
};

}
