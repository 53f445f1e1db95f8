// The scripted flight's way through the eight pages of the chart gauge.
#pragma once

#include "demo/sample_flight.h"

namespace demo {

void UseChartGauge(SampleFlight& flight);

}
