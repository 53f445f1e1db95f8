/*
 * Maintains the recent lists and the arithmetic on a chart's centre and route. AddToMru keeps a
 * list ordered by last use and within mruSize, with one entry per file.
 */
#include "gauges/chart/state/slots.h"

#include <algorithm>
#include <cmath>

#include "gauges/chart/state/settings.h"
#include "platform/numbers.h"

namespace chart {
namespace {

void EvictOne(SlotList& list) {
  // Searches from the oldest entry for one that is not pinned: of A, B and a pinned C, B goes. If
  // all are pinned, the last goes. The list must not be empty.
  const auto unpinned = std::ranges::find(list.rbegin(), list.rend(), false, &ChartSlot::Pin);
  list.erase(std::prev(unpinned != list.rend() ? unpinned.base() : list.end()));
}

}

SlotList MapSlots;
SlotList IapSlots;

bool IsDrawable(const Gdiplus::PointF& point) {
  constexpr float kFarthest = 1e6f;
  // NaN fails both comparisons and so is refused as well.
  return std::abs(point.X) < kFarthest && std::abs(point.Y) < kFarthest;
}

Gdiplus::PointF Rescaled(Gdiplus::PointF point, float fromPercent, float toPercent) {
  return {point.X * toPercent / fromPercent, point.Y * toPercent / fromPercent};
}

void ChartSlot::Rescale(float fromPercent, float toPercent) {
  // The centre drops its fraction here while the route keeps its own: X = 301 taken from 100 to 50
  // percent becomes 150. fromPercent must not be 0.
  X = platform::Truncate(static_cast<double>(X) * toPercent / fromPercent);
  Y = platform::Truncate(static_cast<double>(Y) * toPercent / fromPercent);
  for (Gdiplus::PointF& point : Route) point = Rescaled(point, fromPercent, toPercent);
}

void ChartSlot::Pan(double dx, double dy) {
  // The movement is cut to whole pixels before it is added, so that 0.7 leaves X at -10 just as it
  // leaves it at 10.
  X = platform::Truncate(X + std::trunc(dx));
  Y = platform::Truncate(Y + std::trunc(dy));
}

bool AddToMru(const ChartSlot& slot, SlotList& list) {
  if (slot.File.empty()) return false;
  if (const auto known = std::ranges::find(list, slot.File, &ChartSlot::File); known != list.end()) {
    // Moves the known entry forward and keeps the order of the others: A, B, C becomes C, A, B.
    // References into the list then mean other charts.
    std::rotate(list.begin(), known, std::next(known));
    return false;
  }
  if (list.size() >= ViewerSettings.mruSize) EvictOne(list);
  list.insert(list.begin(), slot);
  return true;
}

}
