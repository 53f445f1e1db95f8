/*
 * Provides a drawing surface kept in a memory bitmap with two dots to a pixel each way. Callers
 * give pixels, which InDots turns into dots just before they reach GDI or the bitmap. GDI and
 * direct access through dots_ share the same memory, so GdiFlush has to come before the code
 * touches the dots itself, or batched drawing might still be outstanding. Pens, brushes and fonts
 * are selected only for the length of one call, and Save averages each block of four dots into one
 * pixel.
 */
#include "standin/samples/region/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "platform/text.h"
#include "standin/samples/test_images.h"

namespace samples {
namespace {

constexpr int kDots = 2;  // to a pixel, each way
constexpr Colour kHalo = 0xF0F4DE;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Rounds to the nearest dot, so a 0.5 pixel line becomes one dot wide and a 1.5 pixel line three.
int InDots(double pixels) { return static_cast<int>(std::lround(pixels * kDots)); }

std::vector<POINT> InDots(const Path& path) {
  std::vector<POINT> dots;
  for (const Point point : path) dots.push_back({InDots(point.x), InDots(point.y)});
  return dots;
}

// GDI keeps red in the lowest byte, the reverse of Colour: 0x14508C becomes 0x8C5014. RGB cuts
// each argument down to a byte, so the shifts need no masks.
COLORREF ForGdi(Colour colour) { return RGB(colour >> 16, colour >> 8, colour); }

// A pen, brush or font that is selected for as long as it exists.
class Tool {
 public:
  Tool(HDC context, HGDIOBJ tool) : context_(context), before_(SelectObject(context, tool)) {}
  // Putting the former object back returns the tool, which can then be deleted; GDI objects must
  // not be deleted while still selected.
  ~Tool() { DeleteObject(SelectObject(context_, before_)); }

 private:
  HDC context_;
  HGDIOBJ before_;
};

}

Point Towards(double bearing, double distance) {
  // The cosine is negated because y grows downwards: bearing 0 gives (0, -distance) and 90 gives
  // (distance, 0).
  return Point{std::sin(bearing * kRadiansPerDegree), -std::cos(bearing * kRadiansPerDegree)} * distance;
}

// Undoes Towards. Adding 360 before the remainder brings the result into 0 to 360: a step of (-1,
// 0) gives -90 and so 270.
double BearingOf(Point step) { return std::fmod(std::atan2(step.x, -step.y) / kRadiansPerDegree + 360, 360); }

double LengthOf(Point step) { return std::hypot(step.x, step.y); }

Path Arc(Point centre, double radius, double from, double to) {
  const int steps = radius < 15 ? 16 : 72;
  Path arc;
  // Both ends are included, so a full circle comes out closed, as Stroke needs.
  for (int step = 0; step <= steps; ++step)
    arc.push_back(centre + Towards(from + (to - from) * step / steps, radius));
  return arc;
}

Path Rectangle(Point corner, Point size) {
  return {corner, corner + Point{size.x, 0}, corner + size, corner + Point{0, size.y}, corner};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), context_(CreateCompatibleDC(nullptr)) {
  // The negative height puts the top row first in memory, which the row arithmetic on dots_ relies
  // on. With 32 bits to a dot, rows have no padding.
  const BITMAPINFO layout{
      {sizeof(BITMAPINFOHEADER), width * kDots, -height * kDots, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
  bitmap_.reset(
      CreateDIBSection(nullptr, &layout, DIB_RGB_COLORS, reinterpret_cast<void**>(&dots_), nullptr, 0));
  // This catches a failed bitmap as well as a failed context, before the next line writes through
  // dots_.
  if (!SelectObject(context_.get(), bitmap_.get())) throw std::runtime_error("cannot make a canvas");
  std::fill_n(dots_, width * kDots * height * kDots, kWhite);
  SetBkMode(context_.get(), TRANSPARENT);
}

void Canvas::PutRow(int y, const std::vector<Colour>& row) {
  GdiFlush();
  // The row must hold at least width_ colours and y must lie on the canvas; neither is checked. On
  // a canvas 100 pixels wide, row 3 starts at dot 6 * 200 = 1200.
  Colour* upper = dots_ + y * kDots * width_ * kDots;
  Colour* lower = upper + width_ * kDots;
  for (int x = 0; x < width_; ++x) upper[2 * x] = upper[2 * x + 1] = lower[2 * x] = lower[2 * x + 1] = row[x];
}

void Canvas::Vignette(Point centre, double radius, double depth, Colour colour) {
  constexpr int kShareAtRim = 120;
  GdiFlush();
  const int middleX = InDots(centre.x), middleY = InDots(centre.y);
  const int outer = InDots(radius), inner = InDots(radius - depth);
  for (int y = std::max(0, middleY - outer); y < std::min(height_ * kDots, middleY + outer); ++y) {
    for (int x = std::max(0, middleX - outer); x < std::min(width_ * kDots, middleX + outer); ++x) {
      // The share grows with the square of the distance, which spares a root for each dot. With
      // outer 40 and inner 20, a dot 30 from the middle gets 120 * 500 / 1200 = 50 of 256. The
      // depth should not exceed the radius, since squaring loses the sign of inner.
      const int beyondInner = (x - middleX) * (x - middleX) + (y - middleY) * (y - middleY) - inner * inner;
      const int span = outer * outer - inner * inner;
      Colour& dot = dots_[y * width_ * kDots + x];
      if (beyondInner > 0 && beyondInner < span) dot = Mix(dot, colour, kShareAtRim * beyondInner / span);
    }
  }
}

void Canvas::Stroke(const Path& path, Colour colour, double width, double dash) {
  const LOGBRUSH brush{BS_SOLID, ForGdi(colour), 0};
  // A gap is 0.6 of a dash: 7 pixels give dashes of 14 dots and gaps of 8. Without a dash,
  // ExtCreatePen requires a count of zero and no pattern.
  const DWORD pattern[] = {static_cast<DWORD>(InDots(dash)), static_cast<DWORD>(InDots(dash * 0.6))};
  const DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | (dash ? PS_USERSTYLE : PS_SOLID);
  const Tool pen(context_.get(),
                 ExtCreatePen(style, InDots(width), &brush, dash ? 2 : 0, dash ? pattern : nullptr));
  Polyline(context_.get(), InDots(path).data(), path.size());
}

void Canvas::Fill(const Path& path, Colour colour) {
  // Polygon also draws an outline with the selected pen, so the pen has the fill's colour.
  const Tool pen(context_.get(), CreatePen(PS_SOLID, 0, ForGdi(colour)));
  const Tool brush(context_.get(), CreateSolidBrush(ForGdi(colour)));
  Polygon(context_.get(), InDots(path).data(), path.size());
}

void Canvas::Shape(const Path& path, Colour fill, Colour outline, double width) {
  // The fill goes first so that the outline keeps its full width. Stroke does not close a path, so
  // the path must end where it began.
  Fill(path, fill);
  Stroke(path, outline, width);
}

void Canvas::Arrow(const Path& path, Colour colour, double width, double dash) {
  const Point tip = path.back();
  // Takes the direction from the last two points, so the path needs at least two. The head's point
  // lies 2 * width beyond the tip, ahead of the shaft's flat end.
  const double back = BearingOf(path[path.size() - 2] - tip), length = 6 + 2 * width;
  Stroke(path, colour, width, dash);
  Fill({tip - Towards(back, width * 2), tip + Towards(back - 25, length), tip + Towards(back + 25, length)},
       colour);
}

void Canvas::Text(Point at, const std::string& text, const TextStyle& style) {
  // GDI counts tenths of a degree anticlockwise, hence the sign: a turn of 90 becomes -900.
  const int tenths = static_cast<int>(-10 * style.turn);
  const Tool font(context_.get(),
                  CreateFontA(-InDots(style.size), 0, tenths, tenths, style.bold ? FW_BOLD : FW_NORMAL,
                              style.italic, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial"));

  SetTextAlign(context_.get(), static_cast<UINT>(style.align) | TA_BASELINE);

  const Point down = Towards(style.turn + 180, style.size);
  // The baseline lies 0.36 of the size below the point, about half the height of Arial's capitals.
  // Both steps follow the turn, so the lines of turned text stack at right angles to their own
  // direction.
  Point base = at + down * 0.36;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line); base = base + down * 1.15) {
    const auto write = [&](Point from, Colour colour) {
      SetTextColor(context_.get(), ForGdi(colour));
      // The byte count serves as the character count, which holds because Latin-1 has one byte to
      // a character.
      TextOutW(context_.get(), InDots(from.x), InDots(from.y), platform::Widen(line).c_str(), line.size());
    };
    // Eight pale copies in a ring go down before the ink, which would otherwise be covered.
    for (int bearing = 0; style.halo && bearing < 360; bearing += 45)
      write(base + Towards(bearing, 1.5), kHalo);
    write(base, style.colour);
  }
}

void Canvas::Save(const std::string& path) const {
  GdiFlush();
  WriteImage(path, width_, height_, [this](int x, int y) {
    const Colour* upper = dots_ + (y * width_ * kDots + x) * kDots;
    const Colour* lower = upper + width_ * kDots;
    // Two rounds of halving give each dot a quarter: one black dot among three white ones makes a
    // grey of 191. Mix drops the top byte, so full opacity is set afterwards.
    return 0xFF000000 | Mix(Mix(upper[0], upper[1], 128), Mix(lower[0], lower[1], 128), 128);
  });
}

}
