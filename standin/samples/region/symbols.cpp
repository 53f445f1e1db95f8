/*
 * Draws the signs that charts and plates share and formats the texts that go with them.
 * DrawFrequencyBox sizes its frame from the text and leaves room at the right for DrawMorse, which
 * looks each letter up in a table. Nothing is kept between calls.
 */
#include "standin/samples/region/symbols.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace samples {
namespace {

// Indexed by the letter minus 'A', so an ident may hold capitals and hyphens but no digits or
// small letters.
constexpr std::string_view kMorse[] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                       ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                       "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};

// One letter to a line.
void DrawMorse(Canvas& canvas, Point left, std::string ident, Colour ink) {
  constexpr double kLineHeight = 3.5;
  std::erase(ident, '-');
  // Centres the lines on left.y: three letters start 3.5 above it and end 3.5 below.
  double y = left.y - kLineHeight * (ident.size() - 1) / 2;
  for (const char letter : ident) {
    double x = left.x;
    for (const char sign : kMorse[letter - 'A']) {
      const double length = sign == '.' ? 1.5 : 4.5;
      canvas.Stroke({{x, y}, {x + length, y}}, ink, 1.5);
      x += length + 1.5;
    }
    y += kLineHeight;
  }
}

}

void DrawBeacon(Canvas& canvas, Point at, const Beacon& beacon, Colour ink) {
  if (beacon.IsNdb()) {
    for (const int radius : {7, 10, 13}) {
      // Twice as many dots as the radius keeps them about 3.1 pixels apart on each ring.
      for (int dot = 0; dot < radius * 2; ++dot) {
        canvas.Fill(Rectangle(at + Towards(dot * 180.0 / radius, radius), {0.6, 0.6}), ink);
      }
    }
    canvas.Stroke(Arc(at, 4), ink);
  } else {
    Path hexagon;
    for (int bearing = 30; bearing <= 390; bearing += 60) hexagon.push_back(at + Towards(bearing, 8));
    canvas.Shape(hexagon, kWhite, ink, 1.5);
  }
  canvas.Fill(Arc(at, 1.5), ink);
}

void DrawFrequencyBox(Canvas& canvas, Point centre, const std::string& name, const std::string& frequency,
                      const std::string& ident, Colour ink) {
  const std::string tuning = frequency + "  " + ident;
  const Point size{tuning.size() * 6.2 + 36, 32};
  canvas.Shape(Rectangle(centre - size * 0.5, size), kWhite, ink, 1.5);
  canvas.Text(centre - Point{0, 8}, Capitals(name), {.colour = ink, .bold = true});
  canvas.Text(centre + Point{5 - size.x / 2, 7}, tuning, {.colour = ink, .align = Align::Left, .bold = true});
  DrawMorse(canvas, centre + Point{size.x / 2 - 27, 7}, ident, ink);
}

void DrawStrips(Canvas& canvas, Point at, const Airfield& airfield, double pixelsPerFoot, double width,
                Colour ink) {
  for (const Strip& strip : airfield.strips) {
    const Point half = Towards(strip.heading, strip.length * pixelsPerFoot / 2);
    canvas.Stroke({at - half, at + half}, ink, width);
  }
}

// Gives -90 up to but not including 90: a bearing of 45 turns by -45, while 90 and 270 both give
// 0.
double ReadableAlong(double bearing) { return std::fmod(bearing, 180) - 90; }

std::string Megahertz(int32_t kilohertz) {
  // %g prints 125350 as 125.35 in full, while %.1f keeps the zero of 118.0, which %g would drop.
  return platform::Format(kilohertz % 100 ? "%g" : "%.1f", kilohertz / 1000.0);
}

std::string Capitals(std::string text) {
  CharUpperA(text.data());
  return text;
}

}
