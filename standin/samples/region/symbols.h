// The signs that charts and plates have in common.
#pragma once

#include "standin/samples/region/geography.h"

namespace samples {

// A VOR's hexagon or an NDB's dotted rings.
void DrawBeacon(Canvas& canvas, Point at, const Beacon& beacon, Colour ink);

// A framed box with a station's name, and below it its frequency, its ident and that in Morse code.
void DrawFrequencyBox(Canvas& canvas, Point centre, const std::string& name, const std::string& frequency,
                      const std::string& ident, Colour ink);

// Each runway as a bar through the point.
void DrawStrips(Canvas& canvas, Point at, const Airfield& airfield, double pixelsPerFoot, double width,
                Colour ink);

// The turn that lets a text run along a bearing without standing on its head.
double ReadableAlong(double bearing);

std::string Megahertz(int32_t kilohertz);
std::string Capitals(std::string text);

}
