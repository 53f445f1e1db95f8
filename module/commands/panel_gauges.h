// Which gauges the loaded aircraft's panel shows.
#pragma once

#include <string>
#include <vector>

namespace wisptap {

// References such as "Module!Gauge", sorted without regard to case.
using PanelGaugeList = std::vector<std::string>;

// Empty when the aircraft's files do not lead to a panel.
PanelGaugeList LoadPanelGaugeList();

}
