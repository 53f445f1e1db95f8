// The chart gauge's widgets. They are placed by LayoutGui and get their handlers from BuildGui.
#pragma once

#include "gauges/gg/controls.h"
#include "gauges/gg/key_panel.h"
#include "gauges/gg/list_box.h"
#include "gauges/gg/menus.h"
#include "gauges/gg/text_box.h"

namespace chart {

// The items of the menu strip. The number is both an item's id and its position.
enum class StripItem : int32_t {
  Map,
  RecentCharts,
  Index,
  IndexMaps,
  Plate,
  RecentPlates,
  NextPlate,
  Navaids,
  Airports
};

inline constexpr wchar_t kDropDownArrow[] = L"\u25BC";

struct Widgets {
  gg::GaugeWindow root;
  gg::MenuStrip menuStrip;
  gg::MenuBox popup;
  gg::Label hintLine;
  gg::ListBox mainList;  // of the nearest lists and the folder browsers

  // The plate search.
  gg::GaugeWindow platePane;
  gg::TextBox filterBox;
  gg::Button keyPanelButton;
  gg::KeyPanel keyPanel;
  gg::ListBox plateList;
};

extern Widgets Gui;

}
