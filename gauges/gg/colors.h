// The toolkit's colours, as ARGB.
#pragma once

#include <cstdint>

namespace gg {

using Argb = uint32_t;

// Alpha is the top byte, then red, green and blue.
inline constexpr Argb kBlack = 0xFF000000;
inline constexpr Argb kGrey = 0xFF808080;
// Lighter than kGrey in spite of its name: 0xA9 against 0x80 in each channel.
inline constexpr Argb kDarkGrey = 0xFFA9A9A9;
inline constexpr Argb kLightGrey = 0xFFD3D3D3;
inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kBlue = 0xFF0000FF;
inline constexpr Argb kYellow = 0xFFFFFF00;
inline constexpr Argb kRed = 0xFFFF0000;
// Half-strength green, 0x80.
inline constexpr Argb kGreen = 0xFF008000;
inline constexpr Argb kMagenta = 0xFFFF00FF;
inline constexpr Argb kSalmon = 0xFFFA8072;

}
