#include "kit/cjk_faces.h"

#include <array>

namespace fw {

namespace {

// Windows', macOS', then the free ones that Linux distributions (and Wine,
// through fontconfig) have.
constexpr std::array<CjkFace, 12> Faces{{
    {"PMingLiU"},
    {"MingLiU"},
    {"Microsoft JhengHei"},
    {"PingFang TC"},
    {"Heiti TC"},
    {"WenQuanYi Micro Hei", true},
    {"Noto Sans CJK TC", true},
    {"AR PL UMing TW"},
    {"Microsoft YaHei"},
    {"SimSun"},
    {"PingFang SC"},
    {"Droid Sans Fallback"},
}};

}

std::span<const CjkFace> CjkFallbackFaces()
{
    return Faces;
}

}
