#include "gauges/gg/tab_stops.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace gg {
namespace {

constexpr size_t kMostTabStops = 32;

// A cell that fills its column exactly has not passed the stop, however its measure was rounded.
constexpr float kMeasuringSlack = 0.5f;

float WidthWithoutMargins(const TextPainter& painter, std::wstring_view text) {
  // The letter behind it also makes trailing spaces count.
  return painter.Measure(std::wstring(text) + L'T').Width - painter.Measure(L"T").Width;
}

std::span<const int32_t> UsedTabs(const int32_t* tabs) {
  size_t count = 0;
  while (tabs && count < kMostTabStops && tabs[count] >= 0) ++count;
  return {tabs, count};
}

float NextStop(std::span<const int32_t> tabs, float characterWidth, float cellStart, float cellEnd) {
  const float least = std::max(cellStart + 1, cellEnd - kMeasuringSlack);
  float stop = 0;
  float distance = 0;
  for (const int32_t characters : tabs) {
    distance = std::ceil(characters * characterWidth);
    stop += distance;
    if (stop >= least) return stop;
  }
  return distance > 0 ? stop + std::ceil((least - stop) / distance) * distance : cellEnd;
}

}

float CharacterWidth(const TextPainter& painter) { return WidthWithoutMargins(painter, L"T"); }

std::vector<Cell> PlaceCells(const TextPainter& painter, std::wstring_view text, const int32_t* tabs,
                             float characterWidth) {
  std::vector<Cell> cells;
  float x = 0;
  for (size_t tab; (tab = text.find(L'\t')) != text.npos; text.remove_prefix(tab + 1)) {
    const Cell& cell = cells.emplace_back(text.substr(0, tab), x);
    x = NextStop(UsedTabs(tabs), characterWidth, x, x + WidthWithoutMargins(painter, cell.text));
  }
  cells.emplace_back(text, x);
  return cells;
}

}
