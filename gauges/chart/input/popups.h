// The drop-down lists of the menu strip: the recent charts, the index maps and the recent plates.
#pragma once

#include <cstdint>

#include "gauges/chart/state/widgets.h"

namespace chart {

// A popup's items are numbered from here, after those of the strip.
inline constexpr int32_t kFirstPopupId = 100;

// Drops the list down from that item of the strip: StripItem::Map, Index or Plate.
void ShowPopup(StripItem owner);

void OnPopupClick(int32_t id, uint32_t flags);

}
