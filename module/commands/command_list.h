// The triggers that have been bound, and the actions that each of them runs.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "module/commands/action.h"

namespace wisptap {

inline constexpr int32_t kNoCommand = -1;

enum class TriggerKind { KeyChord, Button, SimulatorEvent };

// "@NAME" is a simulator event, "joystick:0:button:3" a button and "Ctrl+K" a key chord.
TriggerKind KindOf(std::string_view trigger);

// Null when nothing is bound. An action can have the bindings reloaded, so whoever runs one holds a copy.
using Slot = std::shared_ptr<WisptapAction>;

struct WisptapCommand {
  bool HasActions() const { return pressSlot || clickSlot || holdSlot || releaseSlot; }

  std::string trigger;
  Slot pressSlot = {};
  Slot clickSlot = {};  // a release that comes before the hold deadline
  Slot holdSlot = {};
  Slot releaseSlot = {};

  // Of the last press, in frames.
  uint64_t holdDeadline = 0;
  uint64_t nextRepeat = 0;
  uint32_t repeatCount = 0;
};

// A command's index is its client event, which SimConnect lets us map only once. So a command keeps its index
// and its address through every reload, whether it still has actions or not.
extern std::deque<WisptapCommand> WisptapCommands;

// The index of the command with that trigger, in any case, provided that it has an action; else kNoCommand.
int32_t FindWisptapCommand(std::string_view trigger);

// Puts the action into the trigger's slot for its phase. It is dropped when that slot is taken, or when the
// trigger is new and no client event is left.
void Bind(std::string_view trigger, WisptapAction action);

void UnbindAll();

// For when the connection has closed, and the client events with it.
void ForgetCommands();

}
