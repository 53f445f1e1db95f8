// Bringing a chart, a plate or an index map onto its page.
#pragma once

#include <string>

#include "gauges/chart/images/images.h"
#include "gauges/chart/state/slots.h"

namespace chart {

// The slot of the index map on its page, of the plate while that is the main page, and otherwise of the
// chart. When there is none it is an empty one that belongs to no list.
ChartSlot& CurrentSlot();

// The image that goes with CurrentSlot.
const LoadedImage& CurrentImage();

// Loads the slot's file as what the page shows or browses for: a chart, a plate or an index map. A chart or
// plate also goes to the front of its recent list, so a reference into that list then means another entry.
// False when the slot names no file or the image cannot be used; the latter is shown as an error.
bool LoadChart(ChartSlot& slot, int32_t indexLink = kNoIndexLink);

// The same for a chart or plate that need not be in its list.
bool LoadChart(const std::wstring& file, int32_t indexLink = kNoIndexLink);

// Shows that index map, with its areas, on the index page.
bool LoadIndexMap(int32_t position);

// On the plate page: gives a newly loaded plate its stored rotation. False while there is no plate to be had.
bool PreparePlate();

}
