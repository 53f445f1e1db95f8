// The mouse on a chart, a plate or an index map: panning, zooming, routes, the ruler, turning a plate, and
// going from an index map to a chart.
#pragma once

#include <cstdint>

#include "platform/gdiplus.h"

namespace chart {

// For an event that no widget took, at a point of the view.
void ChartMouse(Gdiplus::Point point, uint32_t flags);

// For every event, whoever gets it: a drag may start on a list that then closes, and may end on a widget.
void NoteLeftButton(Gdiplus::Point point, uint32_t flags);

}
