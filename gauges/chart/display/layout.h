// Places the widgets, and paints them over the page.
#pragma once

#include "platform/gdiplus.h"

namespace chart {

// For the view's present size and font. It also finds the height of the menu strip.
void LayoutGui();

void DrawGui(Gdiplus::Graphics& graphics);

// The last stroke of a repaint: it leaves smoothing off.
void DrawBorder(Gdiplus::Graphics& graphics);

}
