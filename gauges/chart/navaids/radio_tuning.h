// Tunes the radios from the nearest lists: radio 1 with the left button, radio 2 with the right. Each click
// takes one step, and what the radio holds at that moment decides which.
#pragma once

#include <cstdint>

namespace chart {

// The main list's onSelect on the page of airports, and on that of stations.
void IlsListClick(int32_t row, uint32_t flags);
void NavaidListClick(int32_t row, uint32_t flags);

}
