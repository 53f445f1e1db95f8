// Picks an integer between two bounds with the left mouse button.
#pragma once

#include "gauges/gg/widget.h"

namespace gg {

class Slider : public ControlBase {
 public:
  explicit Slider(const Rect& rect = {}) : ControlBase(rect) {}

  // Enlarges a rectangle that leaves the knob no room to move.
  void SetRect(const Rect& to) override;

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  // Keeps the value within the bounds, and does not call onChange.
  void SetValue(int32_t to);

  int32_t value = 0;
  int32_t minimum = 0;  // at the left or bottom end; it may be the greater of the two
  int32_t maximum = 10;
  int32_t ticks = 1;  // intervals between tick marks; below 1 there are no marks
  bool vertical = false;
  void (*onChange)(int32_t value) = nullptr;

 private:
  int32_t Length() const { return vertical ? rect.height : rect.width; }
  int32_t KnobRadius() const { return ((vertical ? rect.width : rect.height) - 1) / 2; }
  int32_t Span() const { return Length() - 2 * KnobRadius() - 1; }
  int64_t Range() const { return int64_t{maximum} - minimum; }
  int32_t Clamped(int64_t wanted) const;

  void PaintTrack(Gdiplus::Graphics& graphics) const;
  void PaintKnob(Gdiplus::Graphics& graphics) const;
};

}
