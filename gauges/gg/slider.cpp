#include "gauges/gg/slider.h"

#include <algorithm>

#include "gauges/gg/drawing.h"
#include "platform/fsx/gauges.h"

namespace gg {
namespace {

constexpr int32_t kLeastThickness = 8;
constexpr int32_t kLeastTravel = 4;
constexpr uint32_t kLeftButton = fsx::MOUSE_LEFTSINGLE | fsx::MOUSE_LEFTDRAG | fsx::MOUSE_LEFTRELEASE;

}

void Slider::SetRect(const Rect& to) {
  rect = to;
  int32_t& length = vertical ? rect.height : rect.width;
  int32_t& thickness = vertical ? rect.width : rect.height;
  thickness = std::max(thickness, kLeastThickness);
  length = std::max(length, thickness + kLeastTravel);
}

int32_t Slider::Clamped(int64_t wanted) const {
  return std::clamp<int64_t>(wanted, std::min(minimum, maximum), std::max(minimum, maximum));
}

void Slider::SetValue(int32_t to) {
  value = Clamped(to);
  Invalidate();
}

bool Slider::OnMouse(int32_t x, int32_t y, uint32_t flags) {
  if (!enabled || !(flags & kLeftButton) || Span() <= 0) return true;

  const int32_t travel = (vertical ? rect.height - y - 1 : x) - KnobRadius();
  const int64_t halfSteps = Range() * travel * 2 / Span();
  const int32_t picked = Clamped((halfSteps + 1) / 2 + minimum);
  if (picked != value) {
    SetValue(picked);
    if (onChange) onChange(value);
  }
  return true;
}

void Slider::Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font*) {
  Fill(graphics, colorBackground, Bounds());
  if (Span() <= 0) return;

  const Gdiplus::GraphicsState state = graphics.Save();
  if (vertical) {
    graphics.TranslateTransform(0, Length() - 1);
    graphics.RotateTransform(-90);
  }
  PaintTrack(graphics);
  PaintKnob(graphics);
  graphics.Restore(state);
}

void Slider::PaintTrack(Gdiplus::Graphics& graphics) const {
  const int32_t radius = KnobRadius();
  Line(graphics, colorFrame, radius, radius, radius + Span(), radius);
  if (ticks < 1) return;
  for (int32_t tick = 0; tick <= ticks; ++tick) {
    const int32_t x = tick * Span() / ticks + radius;
    Line(graphics, colorFrame, x, 0, x, 2 * radius);
  }
}

void Slider::PaintKnob(Gdiplus::Graphics& graphics) const {
  const int32_t left = Range() == 0 ? 0 : (int64_t{value} - minimum) * Span() / Range();
  const int32_t size = 2 * KnobRadius();
  // The outline crosses itself, which makes an hourglass that points at the value.
  const Gdiplus::Point corners[] = {{left, 0}, {left + size, 0}, {left, size + 1}, {left + size, size + 1}};
  const Gdiplus::Pen pen(colorFrame);
  const Gdiplus::SolidBrush brush(colorText);
  graphics.DrawPolygon(&pen, corners, std::size(corners));
  graphics.FillPolygon(&brush, corners, std::size(corners), Gdiplus::FillModeAlternate);
}

}
