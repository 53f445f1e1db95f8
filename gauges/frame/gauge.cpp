#include "gauges/frame/gauge.h"

#include <algorithm>

namespace frame {
namespace {

int32_t InBitmapRows(int64_t pixels, int32_t gaugeHeight) {
  if (gaugeHeight <= 0) return 0;
  return std::clamp<int64_t>(pixels, 0, gaugeHeight) * SURFACE_BITMAP_HEIGHT / gaugeHeight;
}

}

void Gauge::RegisterMouseArea(fsx::GAUGEHDR& served, int topMargin, int bottomMargin) {
  const fsx::PANELS& panels = PanelServices();
  panels.mouse_list_unregister(mouseRects_, &served);

  // The whole box is written each time, because the simulator is free to scale it in place.
  const int32_t height = served.size.y;
  fsx::MOUSERECT& area = mouseRects_[kMouseArea];
  area.x = 0;
  area.y = InBitmapRows(topMargin, height);
  area.width = 1;
  area.height = InBitmapRows(int64_t{height} - topMargin - bottomMargin, height);

  panels.mouse_list_install(mouseRects_, &served, &served.size);
  panels.mouse_list_register(mouseRects_, &served);
}

}
