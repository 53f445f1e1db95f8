// The scale at which the chart is shown, and the part of an image that is in view.
#pragma once

#include <cstdint>

#include "gauges/chart/state/slots.h"

namespace chart {

// The whole percentage, 1 to 100, at which the loaded chart fits the view in the way that ZoomMode asks for.
int32_t FitZoom(const ChartSlot& slot, Gdiplus::Size view);

// These two change the scale of the loaded chart's slot, and take its centre, its route and the ruler along.
// False when no chart is loaded.
bool FitChart(ChartSlot& slot);
bool SetZoom(ChartSlot& slot, int32_t scale);

// Keeps the view inside an image that is displayed at that size; a smaller image is centred.
void ClampView(ChartSlot& slot, Gdiplus::Size displayed, Gdiplus::Size view);

// The displayed pixel that lies in the view's top left corner.
Gdiplus::PointF ViewOrigin(const ChartSlot& slot);

}
