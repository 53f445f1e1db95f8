// A sheet of paper to draw sample charts on. It draws with plain GDI at twice the size and averages down,
// which under Wine is both smoother and far quicker than GDI+.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/handle.h"

namespace samples {

// In pixels from the top left corner; on the ground, in nautical miles from the region's north-west corner.
struct Point {
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }

  double x, y;
};

using Path = std::vector<Point>;

// Bearings are degrees clockwise from up.
Point Towards(double bearing, double distance);
double BearingOf(Point step);
double LengthOf(Point step);
Path Arc(Point centre, double radius, double from = 0, double to = 360);
Path Rectangle(Point corner, Point size);

using Colour = uint32_t;  // 0xRRGGBB
inline constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF;

// So many 256ths of the way from one colour to the other.
inline Colour Mix(Colour from, Colour to, uint32_t share) {
  const auto mix = [&](Colour mask) {
    return ((from & mask) * (256 - share) + (to & mask) * share) >> 8 & mask;
  };
  return mix(0xFF00FF) | mix(0x00FF00);
}

enum class Align { Left = TA_LEFT, Centre = TA_CENTER, Right = TA_RIGHT };

struct TextStyle {
  double size = 11;
  Colour colour = kBlack;
  Align align = Align::Centre;
  bool bold = false;
  bool italic = false;
  double turn = 0;    // degrees clockwise
  bool halo = false;  // a pale rim that keeps it legible over lines
};

class Canvas {
 public:
  // All white.
  Canvas(int width, int height);

  Point Size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }

  // Sets every pixel of a row.
  void PutRow(int y, const std::vector<Colour>& row);
  // Tints a ring, strongest at its rim and fading inwards.
  void Vignette(Point centre, double radius, double depth, Colour colour);

  void Stroke(const Path& path, Colour colour, double width = 1, double dash = 0);
  void Fill(const Path& path, Colour colour);
  void Shape(const Path& path, Colour fill, Colour outline, double width = 1);
  void Arrow(const Path& path, Colour colour, double width, double dash = 0);

  // The point is halfway up the first line. The text is of the Latin-1 character set.
  void Text(Point at, const std::string& text, const TextStyle& style);

  // Writes an image file as WriteImage does.
  void Save(const std::string& path) const;

 private:
  int width_, height_;
  Colour* dots_ = nullptr;
  platform::Owned<HBITMAP, DeleteObject> bitmap_;
  platform::Owned<HDC, DeleteDC> context_;
};

}
