// Fills the main list with the airports or the stations around the aircraft.
#pragma once

#include <cstdint>

namespace chart {

// Both leave the list as it is while the navaid loader runs, and when the database has nothing of their kind.
void BuildNearestAirportList();
void BuildNearestNavaidList();

// Once in each tick of the gauge: builds the list of the page that is shown when it has fallen due.
void RefreshNearestList();

// The main list's onHover. The lines stand still for as long as the pilot is choosing among them.
void OnListActivity(int32_t row, uint32_t flags);

}
