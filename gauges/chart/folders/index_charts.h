// The index maps below the chart folder: images whose name begins with '@' and that have an index file.
#pragma once

#include <cstdint>

#include "gauges/chart/state/slots.h"
#include "platform/profile.h"

namespace chart {

// Empty until IndexChartsReady has said yes.
extern SlotList IndexCharts;
extern int32_t IndexChartPos;  // of the one that the index page shows

void StartChartIndexer();

// Whether the indexer has ended. The first time that it has, this takes over what it found and, if any index
// file has changed since the last flight, drops the index links of the recent charts.
bool IndexChartsReady();

// Saves which index map is shown, and which state of the index files the recent charts' links belong to.
void SaveIndexSettings(const platform::WideProfile& file);

}
