#pragma once

#include <span>
#include <string_view>

namespace fw {

struct CjkFace {
    std::string_view name;
    // A face the program's Linux package depends on (one of them at least):
    // named, it serves the Chinese captions without a search of the system.
    bool packaged = false;
};

// The faces that hold the Chinese captions' characters where the face a
// description names (of Western origin) lacks them: Traditional Chinese
// ones first, as the captions are Traditional Chinese, then the desktops'
// Simplified Chinese ones, which hold them too.
std::span<const CjkFace> CjkFallbackFaces();

}
