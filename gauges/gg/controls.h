// The controls that are a caption and little else: label, button and check box.
#pragma once

#include "gauges/gg/widget.h"

namespace gg {

// A line of text that lets the mouse through.
class Label : public ControlBase {
 public:
  explicit Label(const Rect& rect = {}, std::wstring text = {});

  bool OnMouse(int32_t, int32_t, uint32_t) override { return false; }
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  // Takes the size of its text at every paint. Set for a label that is made without a size.
  bool autosize;
};

// Consumes every mouse event, also while it is disabled, so a blank one serves as a panel.
class Button : public ControlBase {
 public:
  explicit Button(const Rect& rect = {}, std::wstring text = {});

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  void (*onClick)(uint32_t flags) = nullptr;
};

class CheckBox : public ControlBase {
 public:
  using ControlBase::ControlBase;

  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  // Does not call onChange.
  void SetChecked(bool check);

  bool checked = false;
  bool radio = false;  // a circle in place of the square
  bool autosize = true;
  void (*onChange)(bool checked) = nullptr;

 private:
  void PaintMark(Gdiplus::Graphics& graphics, Argb ink, const Gdiplus::RectF& mark) const;
};

}
