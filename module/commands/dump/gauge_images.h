// The pictures of the gauge dump.
#pragma once

#include <string>
#include <vector>

#include "platform/fsx/gauges.h"

namespace wisptap {

// Writes each gauge's background as a JPEG file named after it, in a folder of the dump folder named after
// the module. When one cannot be had, every bitmap of the module is written too, to be picked from by eye.
// Whatever the names hold, no file lands outside that folder.
void SaveGaugeImages(HMODULE module, const std::string& moduleName,
                     const std::vector<const fsx::GAUGEHDR*>& gauges, const std::string& dumpFolder);

}
