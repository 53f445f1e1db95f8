// The text of the gauge dump: all that is needed to write a binding that clicks a gauge.
#pragma once

#include <string>
#include <string_view>

#include "platform/fsx/gauges.h"

namespace wisptap {

std::string_view NameOf(const fsx::GAUGEHDR& gauge);

// A line for the gauge and one for each of its clickable rectangles; empty when it has none:
//   name;width in mm;gauge index;0
//   .;rectangle index;mouse flags;x;y;width;height;tooltip
std::string ListGauge(const fsx::GAUGEHDR& gauge, int gaugeIndex);

}
