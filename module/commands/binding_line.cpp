/*
 * Turns one line of text into a trigger and its action, or into nothing. The line is scanned into
 * fixed fields, the fields become an action, and that is held against the aircraft's class and the
 * modules now loaded. The first test that fails drops the line, and a script is read only for a
 * line that has passed them all.
 */
#include "module/commands/binding_line.h"

#include <algorithm>
#include <cstdio>

#include "module/commands/command_list.h"
#include "module/commands/gauge_modules.h"
#include "module/core/aircraft.h"
#include "platform/modules.h"
#include "shared/camera_interface.h"
#include "shared/command_entry.h"

namespace wisptap {
namespace {

constexpr uint32_t kFirstClassFilter = 0x8000;  // a smaller filter is the number of an air group
constexpr uint32_t kFirstKeyEvent = 0x10000;
constexpr int kMouseFlagsShift = 16;
constexpr std::string_view kNudgedModulePrefix = "rxp";

// What a line leaves out is zero or empty. Negative numbers wrap.
struct Fields {
  char target[128];
  uint32_t gaugeIndex;
  uint32_t code;
  uint32_t filter;
  uint32_t mouseFlags;
  char trigger[39];
  uint32_t phase;
  uint32_t flags;
  char scriptName[kMaxScriptName + 1];
};

// A text field must hold at least one character, or sscanf stops there and the rest stays zero. A
// target of 128 characters or more fails at the next semicolon, which leaves the trigger empty and
// so drops the line.
Fields Scan(const std::string& line) {
  Fields fields{};
  std::sscanf(line.c_str(), "%127[^;];%u;%u;%x;%x;%38[^;];%u;%x;%63[^\r\n\t;]", fields.target,
              &fields.gaugeIndex, &fields.code, &fields.filter, &fields.mouseFlags, fields.trigger,
              &fields.phase, &fields.flags, fields.scriptName);
  return fields;
}

WisptapAction ActionOf(const Fields& fields) {
  const std::string_view target = fields.target;
  const bool isGaugeReference = target.find('!') != target.npos;

  WisptapAction action;
  // A gauge index of -1 is scanned as 4294967295 and turns back into -1 here.
  action.gaugeIndex = fields.gaugeIndex;
  action.code = fields.code + (action.gaugeIndex == kKeyEvent ? kFirstKeyEvent : 0);
  action.flags = fields.flags;
  // A line gives only the upper half of these flags: 2000 there becomes 0x20000000.
  action.mouseFlags = fields.mouseFlags << kMouseFlagsShift;
  action.period = fields.phase;
  if (target.starts_with(kNudgedModulePrefix)) action.flags |= flag::MouseNudge;
  if (isGaugeReference) action.flags |= flag::ScriptOnly;
  if (!isGaugeReference && action.gaugeIndex != kKeyEvent) action.module = target;
  return action;
}

// A class filter needs one bit in common with the aircraft: 0x8001 passes for class flags 0x0001.
// A filter of 3 looks for air group 3 in the list.
bool PassesFilter(uint32_t filter, uint32_t classFlags) {
  if (filter >= kFirstClassFilter) return filter & classFlags;
  return std::ranges::count(core::AirGroupList, static_cast<int32_t>(filter)) > 0;
}

bool ModuleOffersTarget(const WisptapAction& action) {
  const HMODULE module = GetModuleHandleA(action.module.c_str());
  if (!module) return false;
  if (action.gaugeIndex == kModuleCommand) {
    // This command of ours takes an address, and would write to wherever the action's flags happen to point.
    if (module == platform::ThisModule() && action.code == camera::kGetInterfaceCommand) return false;
    return platform::FindExport<shared::CommandEntry*>(module, shared::kCommandEntryName);
  }
  const bool clicks = action.gaugeIndex >= 0 && action.mouseFlags != 0;
  return !clicks || FindClickTarget(action.module, action.gaugeIndex, action.code);
}

// Key events have no module by now and pass unchecked. For a gauge reference, the binary search
// needs panelGauges to be sorted by LessNoCase.
bool TargetExists(const Fields& fields, const WisptapAction& action, const PanelGaugeList& panelGauges) {
  const std::string_view target = fields.target;
  if (target.find('!') == target.npos) return action.module.empty() || ModuleOffersTarget(action);

  // A gauge reference cannot be clicked. It only ties a script to the panels that show that gauge.
  return *fields.scriptName && action.mouseFlags != 0 &&
         std::binary_search(panelGauges.begin(), panelGauges.end(), target, platform::LessNoCase);
}

}

std::optional<Binding> ParseWisptapLine(const std::string& line, const LoadContext& context) {
  const Fields fields = Scan(line);
  if (!*fields.trigger) return std::nullopt;

  WisptapAction action = ActionOf(fields);
  const bool namesGauge = action.gaugeIndex >= 0;
  if (KindOf(fields.trigger) == TriggerKind::SimulatorEvent) {
    if (namesGauge) return std::nullopt;
    // RegisterTrigger reads the press slot of a simulator event without a null check, so the
    // action must go there whatever phase the line gives.
    action.period = phase::Press;
  }
  if (!namesGauge && !PassesFilter(fields.filter, context.classFlags)) return std::nullopt;
  if (!TargetExists(fields, action, context.panelGauges)) return std::nullopt;

  if (*fields.scriptName) AttachScript(action, context.scripts.ReadScriptFromFile(fields.scriptName));
  return Binding{fields.trigger, std::move(action)};
}

}
