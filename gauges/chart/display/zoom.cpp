/*
 * Works out the chart's scale and keeps everything measured in displayed pixels in step with it.
 * FitChart and SetZoom both go through TakeAlong, which rescales the centre, route and ruler
 * before the slot takes its new scale. ClampView and ViewOrigin work on any image, from a centre
 * and a view size.
 */
#include "gauges/chart/display/zoom.h"

#include <algorithm>

#include "gauges/chart/images/images.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "platform/numbers.h"

namespace chart {
namespace {

// For an image of 1000 by 1000 in a view of 500 by 400, the modes give 40, 50, 75 and 100 percent
// in turn. Without a view size the slot keeps its zoom.
float FittingPercent(const ChartSlot& slot, Gdiplus::Size view) {
  if (view.Width <= 0 || view.Height <= 0) return slot.Zoom;

  const float across = static_cast<float>(view.Width) / ChartImage.size.Width;
  const float down = static_cast<float>(view.Height) / ChartImage.size.Height;
  switch (ViewerSettings.zoomMode) {
    case FitMode::Whole: return std::min(across, down) * 100;
    case FitMode::Fill: return std::max(across, down) * 100;
    case FitMode::FillOneAndAHalf: return std::max(across, down) * 150;
    case FitMode::FillTwice: return std::max(across, down) * 200;
  }
  return slot.Zoom;
}

void TakeAlong(ChartSlot& slot, int32_t percent) {
  // The old scale is still read from the slot here, so callers must store the new one only after
  // this call.
  const float from = slot.Percent();
  const float to = static_cast<float>(percent);
  slot.Rescale(from, to);
  if (Ruler.state != RulerState::None) {
    Ruler.start = Rescaled(Ruler.start, from, to);
    Ruler.end = Rescaled(Ruler.end, from, to);
  }
  ShowChartAt(percent);
}

// An image 1000 wide in a view of 401 lets the centre run from 200 to 799, which puts the left
// edge at 0 to 599. An image of 300 is held at 150.
int32_t ClampCentre(int32_t centre, int32_t displayed, int32_t view) {
  return displayed < view ? displayed / 2 : std::clamp(centre, view / 2, displayed - view + view / 2);
}

}

int32_t FitZoom(const ChartSlot& slot, Gdiplus::Size view) {
  return std::clamp(platform::Truncate(FittingPercent(slot, view)), 1, kFullScale);
}

bool FitChart(ChartSlot& slot) {
  if (!ChartImage) return false;
  const int32_t zoom = FitZoom(slot, View.size);
  TakeAlong(slot, zoom);
  slot.Zoomed = true;
  slot.Zoom = static_cast<float>(zoom);
  return true;
}

bool SetZoom(ChartSlot& slot, int32_t scale) {
  if (!ChartImage) return false;
  TakeAlong(slot, scale);
  slot.Zoomed = false;
  slot.Scale = scale;
  return true;
}

void ClampView(ChartSlot& slot, Gdiplus::Size displayed, Gdiplus::Size view) {
  slot.X = ClampCentre(slot.X, displayed.Width, view.Width);
  slot.Y = ClampCentre(slot.Y, displayed.Height, view.Height);
}

Gdiplus::PointF ViewOrigin(const ChartSlot& slot) {
  // The view is halved in whole pixels, as ClampCentre does, so both agree on the edge for an odd
  // size. A smaller image gives a negative origin, which is its margin.
  return {static_cast<float>(slot.X) - View.size.Width / 2,
          static_cast<float>(slot.Y) - View.size.Height / 2};
}

}
