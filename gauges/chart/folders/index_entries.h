// The areas of the index map that is shown. Each leads to a chart; a text file beside the map lists them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gauges/chart/state/slots.h"

namespace chart {

struct IndexEntry {
  std::array<Gdiplus::PointF, 4> corners;  // pixels of the index map, in order around the area
  std::wstring name;                       // the chart's path from the index map's folder
};

inline constexpr int32_t kNoIndexEntry = -1;

extern std::vector<IndexEntry> IndexEntries;
extern int32_t HoveredIndexEntry;

std::wstring ChartIndexFileOf(const std::wstring& indexMap);

// Replaces the entries. A line that is no entry is skipped.
void ReadChartIndexFile(const ChartSlot& indexMap);

// The entry that holds the point; of several, the one whose corners are nearest.
int32_t HitTestIndex(int32_t x, int32_t y);

}
