// A keyboard of ten by four keys for typing with the mouse: digits, capitals, "*", space and backspace.
#pragma once

#include "gauges/gg/picture_cache.h"
#include "gauges/gg/widget.h"

namespace gg {

class KeyPanel : public ControlBase {
 public:
  explicit KeyPanel(const Rect& rect = {}) : ControlBase(rect) {}

  void SetRect(const Rect& to) override;
  bool OnMouse(int32_t x, int32_t y, uint32_t flags) override;
  void Paint(Gdiplus::Graphics& graphics, const Gdiplus::Font* font) override;

  // Gets the key under the pointer, whichever button clicked it.
  void (*onKey)(wchar_t key, uint32_t flags) = nullptr;

 private:
  Gdiplus::SizeF KeySize() const;
  void PaintGrid(Gdiplus::Graphics& graphics) const;
  void PaintCaptions(Gdiplus::Graphics& graphics, const Gdiplus::Font& gaugeFont) const;

  PictureCache cache_;
};

}
