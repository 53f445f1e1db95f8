// Finds the window on the screen in which the simulator shows a gauge.
#pragma once

#include <windows.h>

#include <optional>

namespace frame {

struct PanelWindow {
  // As fractions of the reference window.
  float X() const { return static_cast<float>(offset.x) / referenceSize.cx; }
  float Y() const { return static_cast<float>(offset.y) / referenceSize.cy; }
  float Width() const { return static_cast<float>(size.cx) / referenceSize.cx; }
  float Height() const { return static_cast<float>(size.cy) / referenceSize.cy; }

  HWND handle;
  POINT offset;  // from the reference window's top left corner
  SIZE size;
  SIZE referenceSize;  // never empty
};

// The window of a gauge such as shared::kFolioscopeGauge, measured against its reference window: the first
// among its siblings. None when either is missing.
std::optional<PanelWindow> FindPanelWindow(const char* gauge);

}
