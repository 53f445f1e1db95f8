// A picture that is painted once and shown many times. It holds plain pixels rather than a GDI+ bitmap, since
// widgets live until the DLL is unloaded and the simulator may have shut GDI+ down by then.
#pragma once

#include <vector>

#include "gauges/gg/widget.h"

namespace gg {

class PictureCache {
 public:
  bool IsEmpty() const { return pixels_.empty(); }
  void Clear() { pixels_.clear(); }

  // Replaces the picture by the background with what paint(graphics) draws on it. Without an area, by none.
  void Render(Size size, Argb background, auto&& paint) {
    Reset(size, background);
    if (IsEmpty()) return;
    Gdiplus::Bitmap bitmap = AsBitmap();
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    paint(graphics);
  }

  // At (0, 0), pixel for pixel.
  void Draw(Gdiplus::Graphics& graphics, float opacity = 1);

 private:
  void Reset(Size size, Argb background);
  Gdiplus::Bitmap AsBitmap();

  Size size_;
  std::vector<Argb> pixels_;
};

}
