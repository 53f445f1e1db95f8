/*
 * Paints the current page's image in steps: load it if it is missing, ask whether a worker still
 * has it, then draw the index map, plate or chart, and the captions last. The slot's centre is
 * clamped first, and from it comes the visible part, once in image pixels and once in view pixels.
 * The progress text and the failure flag go to the captions through the shared view.
 */
#include "gauges/chart/display/draw_chart.h"

#include <algorithm>
#include <cmath>

#include "gauges/chart/display/captions.h"
#include "gauges/chart/display/loading.h"
#include "gauges/chart/display/markings.h"
#include "gauges/chart/display/zoom.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/images/cut_out.h"
#include "gauges/chart/images/down_scaling.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/gg/colors.h"
#include "platform/numbers.h"

namespace chart {
namespace {

using Gdiplus::Graphics;
using Gdiplus::Rect;
using Gdiplus::Size;

// The part of an image that is in view: where it lies in displayed pixels, and where in the view.
struct VisiblePart {
  Rect displayed;
  Rect inView;
};

// The slot's centre must have been clamped.
VisiblePart VisiblePartOf(const ChartSlot& slot, Size displayed) {
  // The slot's X and Y are the displayed pixel at the middle of the view. For a view of 800 by 600
  // and an image of 1000 by 500 centred at (500, 250), the view starts at (100, -50). The visible
  // part is then 800 by 500 from (100, 0), drawn at (0, 50) with 50 free rows above and below.
  const Rect view(slot.X - View.size.Width / 2, slot.Y - View.size.Height / 2, View.size.Width,
                  View.size.Height);
  Rect visible;
  Rect::Intersect(visible, view, Rect(0, 0, displayed.Width, displayed.Height));
  return {visible, Rect(visible.X - view.X, visible.Y - view.Y, visible.Width, visible.Height)};
}

void DrawImage(Graphics& graphics, Gdiplus::Bitmap& bitmap, const Rect& source, const Rect& target) {
  // Clearing is skipped only if the image will overwrite every pixel. A smaller or partly
  // transparent image would otherwise leave the previous frame showing.
  const bool coversView = target.Equals(Rect({}, View.size)) && IsOpaque(bitmap.GetPixelFormat());
  if (!coversView) graphics.Clear(gg::kBlack);
  if (!DrawCutOut(graphics, bitmap, source, target)) {
    graphics.Clear(gg::kBlack);
    // The captions are drawn after the image, so the error appears in this same frame.
    View.loadFailed = true;
  }
}

void DrawScaled(Graphics& graphics, Gdiplus::Bitmap& bitmap, const Rect& source, const Rect& target) {
  const Gdiplus::InterpolationMode before = graphics.GetInterpolationMode();
  graphics.SetInterpolationMode(static_cast<Gdiplus::InterpolationMode>(ViewerSettings.interpolation));
  DrawImage(graphics, bitmap, source, target);
  // The later drawing on the same graphics object gets the mode it had before.
  graphics.SetInterpolationMode(before);
}

// Gives the part of the view that the image takes.
Rect DrawUnscaled(Graphics& graphics, ChartSlot& slot, const LoadedImage& image) {
  // A tall image can be pulled out from under the menu strip and the caption.
  Size window = View.size;
  if (image.size.Height >= window.Height) window.Height = std::max(window.Height - 2 * View.stripHeight, 0);
  // Only the clamping uses the shortened height, which lets the centre move further; the visible
  // part is still cut from the full view. A view of 600 with a strip of 20 is clamped as if it
  // were 560 high.
  ClampView(slot, image.size, window);

  const VisiblePart part = VisiblePartOf(slot, image.size);
  DrawImage(graphics, *image.bitmap, part.displayed, part.inView);
  return part.inView;
}

void DrawIndexMap(Graphics& graphics, ChartSlot& slot) {
  DrawIndexAreas(graphics, slot, DrawUnscaled(graphics, slot, IndexImage));
  DrawIndexHint(graphics);
}

// Shrinks a fitted plate but never enlarges one. A plate of 1200 by 1600 in a view of 800 by 800
// gets the smaller factor, 0.5, and is drawn 600 by 800 from (100, 0), with 50 noted as its zoom.
void DrawPlate(Graphics& graphics, ChartSlot& slot) {
  const Size plate = PlateImage.size;
  const Size view = View.size;
  if (!slot.Zoomed || (plate.Width <= view.Width && plate.Height <= view.Height)) {
    DrawUnscaled(graphics, slot, PlateImage);
    return;
  }
  const float factor =
      std::min(static_cast<float>(view.Width) / plate.Width, static_cast<float>(view.Height) / plate.Height);
  const Size fitted(std::lround(plate.Width * factor), std::lround(plate.Height * factor));
  const Gdiplus::Point corner((view.Width - fitted.Width) / 2, (view.Height - fitted.Height) / 2);
  DrawScaled(graphics, *PlateImage.bitmap, Rect({}, plate), Rect(corner, fitted));
  slot.Zoom = factor * 100;
}

// Undoes the scale: at 50 percent, a displayed part at (100, 40) of 300 by 200 comes from (200,
// 80) and is 600 by 400 in the chart. The intersection keeps the result within the bitmap.
Rect InChartPixels(const Rect& displayed, int32_t percent) {
  const auto unscaled = [&](double length) { return platform::Truncate(length * 100 / percent); };
  Rect source(unscaled(displayed.X), unscaled(displayed.Y), unscaled(displayed.Width),
              unscaled(displayed.Height));
  source.Intersect(Rect({}, ChartImage.size));
  return source;
}

void DrawMap(Graphics& graphics, ChartSlot& slot) {
  const int32_t percent = slot.DrawnPercent();
  const Size displayed = SizeAt(ChartImage.size, percent);
  // The slot's centre counts in displayed pixels, so it is clamped against the scaled size and not
  // the chart's own.
  ClampView(slot, displayed, View.size);

  const VisiblePart part = VisiblePartOf(slot, displayed);
  // Full scale uses the chart itself and other scales a bitmap prepared for that percentage. If
  // there is none, the visible part is scaled from the original during this repaint.
  if (Gdiplus::Bitmap* ready = percent == kFullScale ? ChartImage.bitmap.get() : ScaledChart(percent)) {
    DrawImage(graphics, *ready, part.displayed, part.inView);
  } else {
    DrawScaled(graphics, *ChartImage.bitmap, InChartPixels(part.displayed, percent), part.inView);
  }
  DrawRouteAndRuler(graphics, slot);
}

// A load that fails leaves the page without an image. The one from before comes back, under the error.
void LoadIfMissing() {
  if (CurrentImage()) return;
  const bool failedBefore = View.loadFailed;
  if (Pages.page != Page::Index) {
    LoadChart(CurrentSlot());
  } else if (!IndexCharts.empty()) {
    LoadIndexMap(IndexChartPos);
  }
  // An error that has not been shown yet survives, whatever the load did to the flag.
  View.loadFailed |= failedBefore;
}

// Null when no worker keeps the page waiting.
const wchar_t* ProgressText() {
  constexpr const wchar_t* kLoading = L"Loading chart...";
  if (Pages.page == Page::Index) return IndexChartsReady() ? nullptr : L"Loading indices...";
  // Without an image there is nothing to prepare, so neither PreparePlate nor PrepareChart is
  // called.
  if (!CurrentImage()) return nullptr;
  if (Pages.page == Page::Plate) return PreparePlate() ? nullptr : kLoading;

  const ChartProgress progress = PrepareChart();
  if (progress == ChartProgress::Ready) return nullptr;
  return progress == ChartProgress::Loading ? kLoading : L"Scaling chart...";
}

}

void DrawChart(Graphics& graphics) {
  // Has to come first: the progress text and the choice of what to draw both depend on whether the
  // page now has an image.
  LoadIfMissing();
  View.progress = ProgressText();

  ChartSlot& slot = CurrentSlot();
  if (View.progress || !CurrentImage()) {
    graphics.Clear(gg::kBlack);
  } else if (Pages.page == Page::Index) {
    DrawIndexMap(graphics, slot);
  } else if (Pages.page == Page::Plate) {
    DrawPlate(graphics, slot);
  } else {
    DrawMap(graphics, slot);
  }
  DrawCaptions(graphics, slot);
}

}
