// Looks into the gauge DLLs that are loaded in the process. What is found holds only until the simulator next
// has control: it may then unload the DLL.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/fsx/gauges.h"

namespace wisptap {

using GaugeTable = std::span<fsx::GAUGEHDR* const>;

// None when the module is null or no gauge DLL.
std::optional<GaugeTable> GaugesOf(HMODULE module);

// Every entry before the end of the gauge's list, of whatever type.
std::span<fsx::MOUSERECT> MouseRectsOf(const fsx::GAUGEHDR& gauge);

// Whether the entry is an area with a mouse function to call.
bool HasMouseFunction(const fsx::MOUSERECT& rect);

struct ClickTarget {
  fsx::GAUGEHDR* gaugeHeader;
  fsx::MOUSERECT* target;
};

// None unless the module is loaded, has that gauge and that rectangle, and both can be clicked.
std::optional<ClickTarget> FindClickTarget(const std::string& module, uint32_t gaugeIndex,
                                           uint32_t rectIndex);

}
