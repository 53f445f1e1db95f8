#include "module/commands/run_action.h"

#include "module/commands/gauge_modules.h"
#include "module/core/simulator.h"
#include "platform/modules.h"
#include "platform/numbers.h"
#include "shared/command_entry.h"

namespace wisptap {
namespace {

using core::PanelServices;

constexpr uint32_t kFirstAlternateRepeat = 11;

int32_t eventVariable = fsx::kNoNamedVariable;
int32_t resultVariable = fsx::kNoNamedVariable;
int32_t mouseVariable = fsx::kNoNamedVariable;

// Outlives the call, for a gauge that keeps the address.
fsx::MousePoint MouseCallbackBlock;

char MouseCharacter(uint32_t mouseFlags, Half half) {
  switch (mouseFlags & (half == Half::Press ? fsx::kAnySingleClick : fsx::kAnyRelease)) {
    case fsx::MOUSE_LEFTSINGLE: return 'l';
    case fsx::MOUSE_MIDDLESINGLE: return 'm';
    case fsx::MOUSE_RIGHTSINGLE: return 'r';
    case fsx::MOUSE_LEFTRELEASE: return 'L';
    case fsx::MOUSE_MIDDLERELEASE: return 'M';
    case fsx::MOUSE_RIGHTRELEASE: return 'R';
    default: return ' ';
  }
}

// False when the script cancels.
bool RunScript(WisptapAction& action, Half half, uint32_t count) {
  const fsx::PANELS& panels = PanelServices();
  if (action.flags & flag::ScriptSeesRelease) {
    panels.set_named_variable_value(eventVariable, half == Half::Press ? count + 1 : 0);
  }
  panels.set_named_variable_value(resultVariable, 0);
  if (action.flags & flag::ScriptOnly) {
    panels.set_named_variable_value(mouseVariable, MouseCharacter(action.mouseFlags, half));
  }

  if (!panels.execute_calculator_code(action.script.c_str(), nullptr, nullptr, nullptr)) return true;
  if (platform::Truncate(panels.get_named_variable_value(resultVariable)) < 0) return false;
  action.flags |= flag::ScriptRan;
  return true;
}

bool ScriptAllows(WisptapAction& action, Half half, uint32_t count) {
  if (action.script.empty()) return true;
  if (half == Half::Press || action.flags & flag::ScriptSeesRelease) return RunScript(action, half, count);

  // What the script said at the press holds for the release.
  const bool allowed = action.flags & flag::ScriptRan;
  action.flags &= ~flag::ScriptRan;
  return allowed;
}

void CallModule(const WisptapAction& action) {
  if (action.module.empty()) return;
  const auto entry =
      platform::FindExport<shared::CommandEntry*>(action.module.c_str(), shared::kCommandEntryName);
  if (entry) entry(action.code, action.flags);
}

void SendKeyEvent(const WisptapAction& action) {
  const bool moduleIsGone = !action.module.empty() && !GetModuleHandleA(action.module.c_str());
  if (action.code != 0 && !moduleIsGone) PanelServices().trigger_key_event(action.code, action.flags);
}

void CallMouseFunction(const ClickTarget& click, uint32_t mouseFlags) {
  MouseCallbackBlock = {{1, 1}, click.gaugeHeader, click.target, {1, 1}, 0};
  click.target->function(&MouseCallbackBlock, mouseFlags);
}

// One pixel to the right and back.
void NudgeMouse() {
  INPUT MouseNudgeInputs[] = {
      {INPUT_MOUSE, {.mi = {+1, 0, 0, MOUSEEVENTF_MOVE, 0, 0}}},
      {INPUT_MOUSE, {.mi = {-1, 0, 0, MOUSEEVENTF_MOVE, 0, 0}}},
  };
  SendInput(std::size(MouseNudgeInputs), MouseNudgeInputs, sizeof(INPUT));
}

bool IsAlternateRepeat(const WisptapAction& action, uint32_t count) {
  return action.flags & flag::RepeatAlternates && count >= kFirstAlternateRepeat &&
         (count - kFirstAlternateRepeat) % 2 == 0;
}

void ClickGauge(const WisptapAction& action, Half half, uint32_t count) {
  if (action.mouseFlags == 0 || action.flags & flag::ScriptOnly) return;
  const std::optional<ClickTarget> click = FindClickTarget(action.module, action.gaugeIndex, action.code);
  if (!click) return;

  const uint32_t presses = action.mouseFlags & fsx::kAnySingleClick;
  if (half == Half::Press && presses) {
    return CallMouseFunction(*click, IsAlternateRepeat(action, count) ? fsx::MOUSE_RIGHTSINGLE : presses);
  }
  if (const uint32_t releases = action.mouseFlags & fsx::kAnyRelease) CallMouseFunction(*click, releases);
  if (action.flags & flag::MouseNudge) NudgeMouse();
}

}

void RegisterScriptVariables() {
  eventVariable = PanelServices().register_named_variable("WT.Event");
  resultVariable = PanelServices().register_named_variable("WT.Result");
  mouseVariable = PanelServices().register_named_variable("WT.Mouse");
}

void RunWisptapAction(WisptapAction& action, Half half, uint32_t count) {
  if (!ScriptAllows(action, half, count)) return;
  if (action.gaugeIndex >= 0) return ClickGauge(action, half, count);
  if (half == Half::Release) return;
  if (action.gaugeIndex == kModuleCommand) return CallModule(action);
  SendKeyEvent(action);
}

}
