// One line of [WTControls]:
//   target;gauge index;code;filter;mouse flags;trigger[;phase[;flags[;script name]]]
// The filter and both kinds of flags are hexadecimal.
#pragma once

#include <optional>

#include "module/commands/action.h"
#include "module/commands/panel_gauges.h"
#include "module/commands/scripts.h"

namespace wisptap {

// What the lines of one load are held against.
struct LoadContext {
  uint32_t classFlags;
  PanelGaugeList panelGauges;
  ScriptLibrary scripts;
};

struct Binding {
  std::string trigger;
  WisptapAction action;
};

// None for a line that is damaged, is meant for another aircraft, or names a target that is not there.
std::optional<Binding> ParseWisptapLine(const std::string& line, const LoadContext& context);

}
