/*
 * Reads the areas of an index map from the text file beside it and finds the one under a point.
 * ReadChartIndexFile replaces IndexEntries line by line through ParseEntry, and HitTestIndex
 * searches that list. Positions in the list serve as the areas' numbers, so they hold only until
 * the next read.
 */
#include "gauges/chart/folders/index_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/files.h"
#include "platform/text.h"

namespace chart {
namespace {

using Gdiplus::PointF;

std::optional<IndexEntry> ParseEntry(const std::string& line) {
  IndexEntry entry;
  auto& [a, b, c, d] = entry.corners;
  int nameStart = 0;
  // The %n is reached only when all eight numbers and their bars have matched, so a nameStart of 0
  // means a malformed line. For 1|2|3|4|5|6|7|8|a.gif it is 16, where the name starts.
  std::sscanf(line.c_str(), " %f |%f |%f |%f |%f |%f |%f |%f | %n", &a.X, &a.Y, &b.X, &b.Y, &c.X, &c.Y, &d.X,
              &d.Y, &nameStart);
  if (nameStart == 0 || !std::ranges::all_of(entry.corners, IsDrawable)) return std::nullopt;

  entry.name = platform::FromCodePage(line.c_str() + nameStart);
  if (entry.name.empty() || entry.name.size() >= MAX_PATH) return std::nullopt;
  return entry;
}

// By the alternate fill rule: a ray from a point inside crosses the outline an odd number of times.
bool Contains(const IndexEntry& entry, double x, double y) {
  bool inside = false;
  const PointF* from = &entry.corners.back();
  for (const PointF& to : entry.corners) {
    // The first test passes only if the edge's ends lie on different sides of y, so the division
    // is never by zero, and a corner at that height isn't counted twice as the ray passes through
    // it.
    if ((from->Y > y) != (to.Y > y) && x < from->X + (y - from->Y) * (to.X - from->X) / (to.Y - from->Y)) {
      inside = !inside;
    }
    from = &to;
  }
  return inside;
}

double SquaredCornerDistances(const IndexEntry& entry, double x, double y) {
  double sum = 0;
  for (const PointF& corner : entry.corners) {
    sum += std::trunc((corner.X - x) * (corner.X - x) + (corner.Y - y) * (corner.Y - y));
  }
  return sum;
}

}

std::vector<IndexEntry> IndexEntries;
int32_t HoveredIndexEntry = kNoIndexEntry;

std::wstring ChartIndexFileOf(const std::wstring& indexMap) {
  return indexMap.substr(0, indexMap.rfind(L'.') + 1) + L"cfg";
}

void ReadChartIndexFile(const ChartSlot& indexMap) {
  IndexEntries.clear();
  // It is a position in the list just cleared.
  HoveredIndexEntry = kNoIndexEntry;

  const std::string text = platform::ReadWholeFile(ChartIndexFileOf(indexMap.File)).value_or("");
  for (size_t start = 0; start < text.size();) {
    // Without a further line end the rest of the text is the last line. The empty piece between \r
    // and \n is rejected by ParseEntry.
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (auto entry = ParseEntry(text.substr(start, end - start))) IndexEntries.push_back(std::move(*entry));
    start = end + 1;
  }
}

int32_t HitTestIndex(int32_t x, int32_t y) {
  int32_t best = kNoIndexEntry;
  double bestSum = INFINITY;
  for (int32_t i = 0; i < std::ssize(IndexEntries); ++i) {
    if (!Contains(IndexEntries[i], x, y)) continue;
    // Favours a small area within a large one: at 5, 5 a square of side 10 from the origin sums to
    // 200, one of side 100 to 36200. On a tie the earlier line wins.
    if (const double sum = SquaredCornerDistances(IndexEntries[i], x, y); sum < bestSum) {
      best = i;
      bestSum = sum;
    }
  }
  return best;
}

}
