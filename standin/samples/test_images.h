// Image files in which a test can tell where it is.
#pragma once

#include <functional>
#include <string>

#include "platform/gdiplus.h"

namespace samples {

using Pattern = std::function<Gdiplus::ARGB(int x, int y)>;

// Writes the file in the format of its extension (bmp, gif, jpg, png, tif, tiff), making the folders on its
// way; throws when it cannot. A BMP is the quickest and is written row by row, so it may be of any size. A
// GIF keeps its colours only as near as red, green and blue in five steps each allow.
void WriteImage(const std::string& path, int width, int height, const Pattern& pattern);

Pattern Plain(Gdiplus::ARGB colour);

// Four colours that survive scaling and show a rotation.
inline constexpr Gdiplus::ARGB kTopLeft = 0xFFFF0000, kTopRight = 0xFF00FF00;
inline constexpr Gdiplus::ARGB kBottomLeft = 0xFF0000FF, kBottomRight = 0xFFFFFF00;
Pattern Quadrants(int width, int height);

// Each pixel's colour is its own place, up to 4095 each way; PlaceOf reads it back.
Gdiplus::ARGB Coordinates(int x, int y);
POINT PlaceOf(Gdiplus::ARGB colour);

}
