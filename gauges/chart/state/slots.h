// How each chart, plate and index map was last looked at, and the lists of the recent ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdiplus.h"
#include "platform/numbers.h"

namespace chart {

// Percent.
inline constexpr int32_t kFullScale = 100;
inline constexpr int32_t kSmallestScale = 50;
inline constexpr int32_t kLargestScale = 200;
inline constexpr float kDefaultZoom = 50;

inline constexpr size_t kLongestRoute = 16;

// The area of an index map through which a chart was opened, packed into one number.
inline constexpr int32_t kNoIndexLink = -1;
constexpr int32_t MakeIndexLink(int32_t map, int32_t area) { return map << 16 | (area & 0xFFFF); }
constexpr int32_t LinkedMap(int32_t link) { return link >> 16; }  // negative when there is no link
constexpr int32_t LinkedArea(int32_t link) { return link & 0xFFFF; }

// The centre and the route are in displayed pixels: image pixels times the display scale, which for a plate
// or an index map is always 100 percent.
struct ChartSlot {
  // The display scale of a chart.
  float Percent() const { return Zoomed ? Zoom : static_cast<float>(Scale); }

  // The whole percentage at which the Map page draws the chart.
  int32_t DrawnPercent() const { return platform::Truncate(Percent()); }

  // Takes the centre and the route from one display scale to another.
  void Rescale(float fromPercent, float toPercent);

  void Pan(double dx, double dy);

  std::wstring File;
  int32_t X = 0;  // the point in the middle of the view
  int32_t Y = 0;
  bool Zoomed = false;         // fitted to the view
  int32_t Scale = kFullScale;  // when not fitted
  float Zoom = kDefaultZoom;   // when fitted
  bool Pin = false;            // leaves its recent list last
  std::vector<Gdiplus::PointF> Route;
  bool rotationPending = false;  // the plate's image has yet to get its stored rotation
  int32_t Index = kNoIndexLink;
};

using SlotList = std::vector<ChartSlot>;

// The most recent first: the front is the one on its page.
extern SlotList MapSlots;
extern SlotList IapSlots;

// Brings the entry for the slot's file to the front. Only when there is none is a copy of the slot added,
// for which another entry may have to go, and the result is true.
bool AddToMru(const ChartSlot& slot, SlotList& list);

// Whether a point from a file could lie on a chart. GDI+ is not to be trusted with one that could not.
bool IsDrawable(const Gdiplus::PointF& point);

Gdiplus::PointF Rescaled(Gdiplus::PointF point, float fromPercent, float toPercent);

}
