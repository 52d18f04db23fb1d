#pragma once

#include "kit/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>

// A lowered bevel's edges: shadow on the top and left, highlight on the
// bottom and right, drawn in this order, so that the two corners where the
// colours meet take the highlight.
namespace fw {

// In device pixels: 1 at 96 dpi, and as many as the scale's whole part
// beyond, so that 150 % keeps the edges crisp and 200 % doubles them.
inline int BevelEdgePixels(double scale)
{
    return std::max(1, static_cast<int>(std::floor(scale + 1e-9)));
}

template <class T>
struct BevelStroke {
    TColor color;
    T left, top, width, height;
};

// The strokes of a box `width` x `height` whose edges are `edge` wide, in
// the box's own coordinates, in drawing order.
template <class T>
std::array<BevelStroke<T>, 4> BevelStrokes(T width, T height, T edge)
{
    return {{{clBtnShadow, 0, 0, width, edge},
             {clBtnShadow, 0, 0, edge, height},
             {clBtnHighlight, 0, height - edge, width, edge},
             {clBtnHighlight, width - edge, 0, edge, height}}};
}

}
