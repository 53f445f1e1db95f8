/*
 * Draws the route, the ruler and the index areas at the place where the image now lies in the
 * view. The points are kept in pixels of the displayed image, and InView subtracts ViewOrigin from
 * them, so the marks move along when the view does. DrawRouteAndRuler and DrawIndexAreas are the
 * two ways in, and each puts back or clears the drawing state that it sets.
 */
#include "gauges/chart/display/markings.h"

#include <cmath>
#include <numbers>

#include "gauges/chart/display/zoom.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/folders/index_entries.h"
#include "gauges/chart/images/images.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/gg/drawing.h"
#include "platform/text.h"

namespace chart {
namespace {

using Gdiplus::Graphics;
using Gdiplus::PointF;

// The top byte is the alpha: 0x70 of 0xFF, about 44 percent, lets the map show through the tint.
constexpr gg::Argb kLinkedAreaColor = 0x70FF0000;
constexpr gg::Argb kHoveredAreaColor = 0x700000FF;
constexpr gg::Argb kRulerLabelColor = 0x80FFFFFF;
constexpr float kRulerWidth = 2;
constexpr float kCircleDiameter = 10;

std::vector<PointF> InView(const auto& displayed, PointF origin) {
  std::vector<PointF> points;
  for (const PointF& point : displayed) points.emplace_back(point.X - origin.X, point.Y - origin.Y);
  return points;
}

// GDI+ wants the corner of the enclosing box, not the centre: a centre at 50, 50 gives a box that
// starts at 45, 45.
void DrawCircle(Graphics& graphics, const Gdiplus::Pen& pen, PointF centre) {
  graphics.DrawEllipse(&pen, centre.X - kCircleDiameter / 2, centre.Y - kCircleDiameter / 2, kCircleDiameter,
                       kCircleDiameter);
}

void SetCaps(Gdiplus::Pen& pen) {
  pen.SetStartCap(Gdiplus::LineCapRoundAnchor);
  pen.SetEndCap(Gdiplus::LineCapArrowAnchor);
}

// Needs at least one point, which the caller checks. A line takes two, so a route of a single
// point becomes a circle.
void DrawRoute(Graphics& graphics, const std::vector<PointF>& points) {
  Gdiplus::Pen pen(ViewerSettings.routeColor, ViewerSettings.routeWidth);
  SetCaps(pen);
  // A mitred join would stick out far where the route turns sharply.
  pen.SetLineJoin(Gdiplus::LineJoinBevel);
  if (points.size() == 1) {
    DrawCircle(graphics, pen, points.front());
  } else {
    graphics.DrawLines(&pen, points.data(), points.size());
  }
}

// White dots on black show on any chart.
void DrawRuler(Graphics& graphics, PointF start, PointF end) {
  // The order matters: the solid black line goes first, and the dotted white one over it leaves
  // black in the gaps.
  for (const gg::Argb color : {gg::kBlack, gg::kWhite}) {
    Gdiplus::Pen pen(color, kRulerWidth);
    SetCaps(pen);
    if (color == gg::kWhite) pen.SetDashStyle(Gdiplus::DashStyleDot);
    if (Ruler.state == RulerState::Drawing) DrawCircle(graphics, pen, start);
    graphics.DrawLine(&pen, start, end);
  }
}

// The ends are displayed pixels, and the chart's resolution counts pixels of the image.
void DrawRulerLabel(Graphics& graphics, PointF start, PointF end, const ChartSlot& chart) {
  // A chart of 150 dots per inch drawn at 50 percent has 75 displayed pixels to an inch.
  const double pixelsPerInch = ChartImage.dotsPerInch * chart.DrawnPercent() / kFullScale;
  const std::wstring label = RulerLabel(end.X - start.X, end.Y - start.Y, pixelsPerInch);
  const gg::TextPainter painter(graphics, View.font.get());
  Gdiplus::RectF box = painter.Measure(label);
  // Centres the box above the line's end. A box of 60 by 20 at 0, 0 moves to 70, 80 for an end at
  // 100, 100.
  box.Offset(end.X - box.Width / 2, end.Y - box.Height);
  gg::Fill(graphics, kRulerLabelColor, box);
  painter.Draw(label, gg::kBlack, gg::Unbounded(box));
}

void FillArea(Graphics& graphics, int32_t entry, gg::Argb color, PointF origin) {
  // Also turns away kNoIndexEntry, so callers need not check whether there is a link or a hovered
  // area.
  if (entry < 0 || entry >= std::ssize(IndexEntries)) return;
  const std::vector<PointF> corners = InView(IndexEntries[entry].corners, origin);
  const Gdiplus::SolidBrush brush(color);
  graphics.FillPolygon(&brush, corners.data(), corners.size());
}

}

// For dx 30 and dy -40 at 50 pixels to an inch, the length is 50 pixels: 1.00 inch or 25 mm, at a
// bearing of 36.9 degrees. The y axis points down, so dy changes sign for the angle. A line to the
// left comes out as -90 and is shown as 270.
std::wstring RulerLabel(double dx, double dy, double pixelsPerInch) {
  constexpr double kMillimetresPerInch = 25.4;
  const double inches = std::hypot(dx, dy) / pixelsPerInch;
  const double bearing = std::atan2(dx, 0 - dy) * 180 / std::numbers::pi;  // not -0, which would point down
  return platform::FormatWide(L"%.1f\u00BA <%.2f\" %.0fmm>", bearing < 0 ? bearing + 360 : bearing, inches,
                              inches * kMillimetresPerInch);
}

void DrawRouteAndRuler(Graphics& graphics, const ChartSlot& chart) {
  const PointF origin = ViewOrigin(chart);
  const Gdiplus::SmoothingMode smoothing = graphics.GetSmoothingMode();
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);

  if (!chart.Route.empty()) DrawRoute(graphics, InView(chart.Route, origin));
  if (Ruler.state != RulerState::None) {
    const std::vector<PointF> ends = InView(std::array{Ruler.start, Ruler.end}, origin);
    DrawRuler(graphics, ends[0], ends[1]);
    if (Ruler.state == RulerState::Drawing) DrawRulerLabel(graphics, ends[0], ends[1], chart);
  }
  graphics.SetSmoothingMode(smoothing);
}

void DrawIndexAreas(Graphics& graphics, const ChartSlot& indexMap, const Gdiplus::Rect& within) {
  const PointF origin = ViewOrigin(indexMap);
  const int32_t link = MapSlots.empty() ? kNoIndexLink : MapSlots.front().Index;

  graphics.SetClip(within);
  // An area's number has meaning only within its own map, and IndexEntries holds those of the map
  // shown, so a link into another map is not tinted.
  if (LinkedMap(link) == IndexChartPos) FillArea(graphics, LinkedArea(link), kLinkedAreaColor, origin);
  // Painted second, so that it lies over the linked area where the two overlap.
  FillArea(graphics, HoveredIndexEntry, kHoveredAreaColor, origin);
  graphics.ResetClip();
}

}
