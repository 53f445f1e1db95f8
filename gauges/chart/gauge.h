// Folioscope as the simulator sees it.
#pragma once

#include "gauges/frame/gauge.h"

namespace chart {

extern frame::Gauge Folioscope;

}
