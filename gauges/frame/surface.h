// Painting onto the drawing surface that the simulator has made for a gauge.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/fsx/gauges.h"
#include "platform/gdiplus.h"

namespace frame {

// The gauge's drawing element; null when it has none.
fsx::Element* GaugeSurfaceElement(const fsx::GAUGEHDR& gauge);

// In pixels; none until the simulator has generated the surface.
std::optional<fsx::PixelPair> SurfaceSize(const fsx::GAUGEHDR& gauge);

// When the redraw flag is set, calls paint(Gdiplus::Graphics&), has the simulator take the new picture and
// clears the flag. Without a surface the flag stays set.
template <class Paint>
void Repaint(const fsx::GAUGEHDR& gauge, bool& redrawFlag, Paint&& paint) {
  fsx::Element* surface = GaugeSurfaceElement(gauge);
  if (!redrawFlag || !surface || !surface->deviceContext) return;
  Gdiplus::Graphics graphics(surface->deviceContext);
  paint(graphics);
  surface->imageFlags &= ~fsx::kImageOnScreen;
  redrawFlag = false;
}

// A regular font so many pixels high: of that family or, when there is none such, the generic sans-serif.
// Null when neither can be had.
std::unique_ptr<Gdiplus::Font> CreateGaugeFont(const std::wstring& family, int pixels);

}
