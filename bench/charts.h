// What panning and scaling a chart cost Dialmark.
#pragma once

#include "bench/measure.h"

namespace bench {

Figures Panning();
Figures PanningLargeChart();
Figures ScalingMemory();

}
