#pragma once

// Where the window description puts the components, in pixels of the
// form's client area at 96 dpi: labels keep their left and top as they
// size themselves to their text.
#include <windows.h>

inline constexpr SIZE ClientSize{259, 211};
// The form's outer size in the description, the frame of the designer's
// desktop included.
inline constexpr SIZE DesignedOuterSize{267, 238};

// 分, 秒, 1/10秒, 1/100秒, in tab order.
inline constexpr POINT ButtonPlaces[] = {{176, 40}, {176, 64}, {176, 88}, {176, 112}};
inline constexpr SIZE ButtonSize{73, 25};

inline constexpr POINT TickReadingPlace{24, 104};  // Label1
inline constexpr POINT ClockReadingPlace{24, 48};  // Label2
inline constexpr POINT MixedReadingPlace{24, 160};  // Label4
inline constexpr POINT TitlePlace{16, 16};  // Label3

// left, top, right, bottom
inline constexpr RECT BevelRects[] = {{8, 40, 169, 81}, {8, 96, 169, 137}, {8, 152, 249, 193}};
