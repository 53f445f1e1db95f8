// The texts on the pages that show an image.
#pragma once

#include "gauges/chart/state/slots.h"

namespace chart {

void DrawIndexHint(Gdiplus::Graphics& graphics);

// The image's name, the zoom box and the status. An error is cleared once it has been drawn.
void DrawCaptions(Gdiplus::Graphics& graphics, const ChartSlot& slot);

}
