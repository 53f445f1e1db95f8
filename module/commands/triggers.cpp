// Any action may have the bindings reset or reloaded before it returns. So slots are read afresh after each
// action, and no iterator is kept across one.

#include "module/commands/triggers.h"

#include <set>
#include <utility>

#include "module/commands/command_list.h"
#include "module/commands/run_action.h"
#include "module/core/settings.h"
#include "module/core/simulator.h"

namespace wisptap {
namespace {

using core::FrameCounter;
using core::ModuleSettings;

constexpr uint64_t kNever = UINT64_MAX;

// A held key repeats within this time; a longer silence means that its up event was lost.
constexpr uint32_t kKeyboardTimeout = fsx::kTicksPerSecond;

std::set<uint32_t> HeldCommandSet;
std::optional<uint32_t> CurrentKeyboardCommand;
uint32_t LastKeyboardTick = 0;

// These two take the slot by value, which keeps the action alive while it runs.
void RunHalf(Slot action, Half half, uint32_t count = 0) {
  if (action) RunWisptapAction(*action, half, count);
}

void RunBothHalves(Slot action) {
  RunHalf(action, Half::Press);
  RunHalf(action, Half::Release);
}

int32_t PeriodOf(const WisptapCommand& command) {
  return command.pressSlot ? command.pressSlot->period : phase::Press;
}

void Press(WisptapCommand& command) {
  const uint64_t now = FrameCounter;
  const int32_t period = PeriodOf(command);
  command.repeatCount = 0;
  command.holdDeadline = now + ModuleSettings.holdTimeout;
  command.nextRepeat = period > 0 ? now + ModuleSettings.initialRepeatDelay + period : kNever;
  RunHalf(command.pressSlot, Half::Press);
}

void Release(WisptapCommand& command) {
  if (command.holdDeadline != kNever && FrameCounter < command.holdDeadline) RunBothHalves(command.clickSlot);
  RunBothHalves(command.releaseSlot);
  RunHalf(command.pressSlot, Half::Release);
}

void HoldIfDue(WisptapCommand& command) {
  if (!command.holdSlot || FrameCounter < command.holdDeadline) return;
  command.holdDeadline = kNever;
  RunBothHalves(command.holdSlot);
}

void Repeat(WisptapCommand& command) { RunHalf(command.pressSlot, Half::Press, ++command.repeatCount); }

void RepeatIfDue(WisptapCommand& command) {
  const int32_t period = PeriodOf(command);
  if (period <= 0 || FrameCounter < command.nextRepeat) return;
  command.nextRepeat += period;
  Repeat(command);
}

void OnButton(uint32_t index, bool down) {
  if (down) {
    Press(WisptapCommands[index]);
    HeldCommandSet.insert(index);
  } else {
    HeldCommandSet.erase(index);
    Release(WisptapCommands[index]);
  }
}

void ReleaseCurrentKey() {
  if (const auto index = std::exchange(CurrentKeyboardCommand, std::nullopt))
    Release(WisptapCommands[*index]);
}

void OnKeyRepeat(uint32_t index) {
  WisptapCommand& command = WisptapCommands[index];
  HoldIfDue(command);
  if (CurrentKeyboardCommand != index) return;
  if (PeriodOf(command) == phase::PressWithKeyRepeats) return Repeat(command);
  RepeatIfDue(command);
}

void OnKeyChord(uint32_t index, bool down) {
  if (core::TickSource() - LastKeyboardTick > kKeyboardTimeout) CurrentKeyboardCommand.reset();

  // The keys of a chord come up one by one, so the up event may well be that of another chord.
  if (!down) return ReleaseCurrentKey();

  if (CurrentKeyboardCommand == index) {
    OnKeyRepeat(index);
  } else {
    ReleaseCurrentKey();
    Press(WisptapCommands[index]);
    CurrentKeyboardCommand = index;
  }
  LastKeyboardTick = core::TickSource();
}

}

void OnWisptapCommandEvent(uint32_t index, uint32_t data) {
  if (index >= WisptapCommands.size()) return;
  WisptapCommand& command = WisptapCommands[index];
  switch (KindOf(command.trigger)) {
    case TriggerKind::SimulatorEvent: return RunBothHalves(command.pressSlot);
    case TriggerKind::Button: return OnButton(index, data != kInputUp);
    case TriggerKind::KeyChord: return OnKeyChord(index, data != kInputUp);
  }
}

void StepHeldCommands() {
  for (auto held = HeldCommandSet.begin(); held != HeldCommandSet.end();) {
    const uint32_t index = *held;
    HoldIfDue(WisptapCommands[index]);
    if (HeldCommandSet.contains(index)) RepeatIfDue(WisptapCommands[index]);
    held = HeldCommandSet.upper_bound(index);
  }
}

void ForgetHeldCommands() {
  HeldCommandSet.clear();
  CurrentKeyboardCommand.reset();
}

std::optional<uint32_t> ForgetHeldCommandsButKeyChord() {
  std::optional<uint32_t> keyChord = CurrentKeyboardCommand;
  // A chord that came down while nothing was bound has run nothing, so its next repeat is its press.
  if (keyChord && !WisptapCommands[*keyChord].HasActions()) keyChord.reset();
  ForgetHeldCommands();
  return keyChord;
}

void HoldAgain(std::optional<uint32_t> keyChord) {
  // Its timers and count are the command's own, and have stayed.
  if (keyChord && WisptapCommands[*keyChord].HasActions()) CurrentKeyboardCommand = keyChord;
}

}
