// Columns in a line of text. We place the cells ourselves, since not every GDI+ heeds tab stops.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gauges/gg/drawing.h"

namespace gg {

struct Cell {
  std::wstring_view text;
  float x;
};

// The width of one character of the painter's font, without the margins that GDI+ adds to a text.
float CharacterWidth(const TextPainter& painter);

// Splits the text at its tabs. Each cell starts at the first stop that the cell before it has not passed;
// beyond the last stop, its distance repeats. The tabs are distances in characters of that width, each from
// the stop before, ended by a negative one; null is none.
std::vector<Cell> PlaceCells(const TextPainter& painter, std::wstring_view text, const int32_t* tabs,
                             float characterWidth);

}
