// What is drawn over an image and moves with it.
#pragma once

#include <string>

#include "gauges/chart/state/slots.h"

namespace chart {

// The bearing, clockwise from the top of the chart, and the length in inches and millimetres of a line that
// runs so many pixels, at so many pixels to an inch.
std::wstring RulerLabel(double dx, double dy, double pixelsPerInch);

void DrawRouteAndRuler(Gdiplus::Graphics& graphics, const ChartSlot& chart);

// Tints the area of the chart on the Map page and the one under the pointer, within that part of the view.
void DrawIndexAreas(Gdiplus::Graphics& graphics, const ChartSlot& indexMap, const Gdiplus::Rect& within);

}
