/*
 * Draws the texts over an image page: the title at the bottom, the zoom box at the top right and
 * the progress or error text in the middle. Each box is measured from its text with the view's
 * font and is as high as the menu strip. The status takes its input from the view: the progress
 * text, or the failure flag, which it resets.
 */
#include "gauges/chart/display/captions.h"

#include <algorithm>
#include <utility>

#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/gg/drawing.h"
#include "platform/keys.h"

namespace chart {
namespace {

using Gdiplus::Graphics;
using Gdiplus::RectF;
using gg::TextPainter;

constexpr gg::Argb kProgressColor = 0xFF90EE90;
constexpr wchar_t kErrorText[] = L"No chart selected or insufficient memory to load image.";

// Indexed by the interpolation setting, which the chart drawing casts to a GDI+ InterpolationMode.
// The names must therefore keep the order of that enumeration.
constexpr const wchar_t* kInterpolationNames[kHighestInterpolation + 1] = {
    L"Default", L"LowQuality",      L"HighQuality",         L"Bilinear",
    L"Bicubic", L"NearestNeighbor", L"HighQualityBilinear", L"HighQualityBicubic"};

// The bitwise "and" can only clear bits, so no channel of the box is brighter than in the caption
// colour.
gg::Argb BoxColor() { return ViewerSettings.captionColor & gg::kLightGrey; }

// As high as the menu strip, and in the middle of the view unless it is too wide for that.
RectF CentredBox(float width, float top) {
  // In a view 400 wide, a text of 100 starts at 150. One of 500 would start at -50 and is moved to
  // 0, so that its beginning stays readable.
  return RectF(std::max((View.size.Width - width) / 2, 0.0f), top, width, View.stripHeight);
}

// The hint line is painted later, over the left of the same row. The title goes beside it, or else above.
void KeepClearOfHint(RectF& title, float hintWidth) {
  constexpr float kGap = 4;
  // With a view of 400 and a hint of 150, a title of 100 centred at 150 moves to 154 and stays in
  // the row. A title of 300 would then end at 454, so it keeps its place and goes one row up.
  const float left = std::max(title.X, hintWidth + kGap);
  if (left + title.Width < View.size.Width) {
    title.X = left;
  } else {
    title.Y -= title.Height;
  }
}

void DrawTitle(Graphics& graphics, const std::wstring& title) {
  const TextPainter painter(graphics, View.font.get(), TextPainter::Place::MiddleLeft);
  RectF box = CentredBox(painter.Measure(title).Width, View.size.Height - View.stripHeight);
  if (Pages.page == Page::Index) KeepClearOfHint(box, painter.Measure(kIndexHint).Width);
  gg::Fill(graphics, BoxColor(), box);
  painter.Draw(title, gg::kBlack, gg::Unbounded(box));
}

const wchar_t* NameOf(FitMode mode) {
  switch (mode) {
    case FitMode::Whole: return L"Fit";
    case FitMode::Fill: return L"2/2";
    case FitMode::FillOneAndAHalf: return L"2/3";
    case FitMode::FillTwice: return L"2/4";
  }
  return L"";
}

void DrawZoomBox(Graphics& graphics, const ChartSlot& slot) {
  // A fitted chart shows the name of its fit mode, any other its percentage. While Ctrl is held
  // with the pointer in the strip, the interpolation comes first, as in "Bicubic 50%".
  std::wstring text = slot.Zoomed ? NameOf(ViewerSettings.zoomMode) : std::to_wstring(slot.Scale) + L'%';
  if (View.pointerInStrip && platform::KeyHeld(VK_CONTROL)) {
    text = kInterpolationNames[ViewerSettings.interpolation] + (L' ' + text);
  }
  const TextPainter painter(graphics, View.font.get());
  const float width = painter.Measure(text).Width;
  RectF box(View.size.Width - width - 1, 0, width, View.stripHeight);
  gg::Fill(graphics, BoxColor(), box);
  // Changed only after the fill: the box keeps its full height from the top edge, and just the
  // text sits two pixels lower.
  box.Y = 2;
  painter.Draw(text, gg::kBlack, gg::Unbounded(box));
}

void DrawStatus(Graphics& graphics) {
  const TextPainter painter(graphics, View.font.get());
  const auto boxOf = [&](const wchar_t* text) {
    return CentredBox(painter.Measure(text).Width, (View.size.Height - View.stripHeight) / 2);
  };
  // An error waits for the progress to end; the next repaint would wipe it out within a frame.
  if (View.progress) {
    painter.Draw(View.progress, kProgressColor, gg::Unbounded(boxOf(View.progress)));
  } else if (std::exchange(View.loadFailed, false)) {
    const RectF box = boxOf(kErrorText);
    gg::Fill(graphics, gg::kRed, box);
    painter.Draw(kErrorText, gg::kWhite, gg::Unbounded(box));
  }
}

}

void DrawIndexHint(Graphics& graphics) {
  const RectF bar(0, View.size.Height - View.stripHeight, View.size.Width, View.stripHeight);
  gg::Fill(graphics, gg::kDarkGrey, bar);
  TextPainter(graphics, View.font.get(), TextPainter::Place::BottomLeft).Draw(kIndexHint, gg::kBlack, bar);
}

void DrawCaptions(Graphics& graphics, const ChartSlot& slot) {
  DrawTitle(graphics, FileTitle(slot.File));
  // An unfitted map at full scale gets no zoom box, nor do the plate and the index map.
  if (Pages.page == Page::Map && (slot.Zoomed || slot.Scale != kFullScale)) DrawZoomBox(graphics, slot);
  DrawStatus(graphics);
}

}
