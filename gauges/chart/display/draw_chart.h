// Paints the pages that show an image: the chart, the plate and the index map.
#pragma once

#include "platform/gdiplus.h"

namespace chart {

// Covers the whole view. Loads the page's image if it is missing, and sets the progress text while a worker
// still has it.
void DrawChart(Gdiplus::Graphics& graphics);

}
