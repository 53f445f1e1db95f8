// The gauge's surface, and what is shown on it that belongs to no one chart.
#pragma once

#include <cstdint>

#include "platform/gdiplus.h"

namespace chart {

struct ViewState {
  Gdiplus::Size size;       // 0 by 0 until the simulator has told it
  int32_t stripHeight = 0;  // of the menu strip, and of the hint line
  platform::GdiPlusPtr<Gdiplus::Font> font;
  bool redraw = false;
  bool panelOpen = false;
  bool pointerInStrip = false;

  // The status: a text that stands in for the picture while a worker makes it, and an error that is shown
  // once.
  const wchar_t* progress = nullptr;
  bool loadFailed = false;
};

extern ViewState View;

enum class RulerState { None, Drawing, Fixed };

// The ends are in displayed pixels of the chart.
struct RulerLine {
  RulerState state = RulerState::None;
  Gdiplus::PointF start;
  Gdiplus::PointF end;
};

extern RulerLine Ruler;

}
