/*
 * Keeps one command for each trigger, with a slot for each phase. The map finds commands by
 * trigger regardless of case. Its keys are views into texts that the commands hold, so a command
 * must stay in place for as long as the map knows it. Unbinding empties the slots but leaves the
 * commands and the map alone.
 */
#include "module/commands/command_list.h"

#include <map>

#include "module/core/ids.h"
#include "module/core/simconnect_api.h"
#include "platform/text.h"

namespace wisptap {
namespace {

// The keys are the commands' own trigger texts.
std::map<std::string_view, int32_t, decltype(platform::LessNoCase)> indexByTrigger;

WisptapCommand* FindOrAddCommand(std::string_view trigger) {
  const auto known = indexByTrigger.find(trigger);
  if (known != indexByTrigger.end()) return &WisptapCommands[known->second];

  const DWORD event = WisptapCommands.size();
  if (event >= core::event::WisptapLimit) return nullptr;
  WisptapCommand& command = WisptapCommands.emplace_back(WisptapCommand{std::string(trigger)});
  // The key must view the stored text, as the caller's may not last. Adding to the end of a deque
  // moves no element, so earlier keys stay valid.
  indexByTrigger.emplace(command.trigger, event);

  const bool isPrivate = KindOf(trigger) != TriggerKind::SimulatorEvent;
  core::SimConnectApi.MapClientEventToSimEvent(event, isPrivate ? "" : command.trigger.c_str() + 1);
  return &command;
}

Slot* SlotFor(WisptapCommand& command, int32_t period) {
  switch (period) {
    case phase::Release: return &command.releaseSlot;
    case phase::Hold: return &command.holdSlot;
    case phase::Click: return &command.clickSlot;
    // A period of -1, 0 or 18 goes to the press slot. One below -4 gets no slot, and Bind drops
    // the action.
    default: return period >= phase::PressWithKeyRepeats ? &command.pressSlot : nullptr;
  }
}

}

std::deque<WisptapCommand> WisptapCommands;

TriggerKind KindOf(std::string_view trigger) {
  if (trigger.starts_with('@')) return TriggerKind::SimulatorEvent;
  return trigger.find(':') == trigger.npos ? TriggerKind::KeyChord : TriggerKind::Button;
}

int32_t FindWisptapCommand(std::string_view trigger) {
  const auto known = indexByTrigger.find(trigger);
  const bool bound = known != indexByTrigger.end() && WisptapCommands[known->second].HasActions();
  return bound ? known->second : kNoCommand;
}

void Bind(std::string_view trigger, WisptapAction action) {
  WisptapCommand* command = FindOrAddCommand(trigger);
  Slot* slot = command ? SlotFor(*command, action.period) : nullptr;
  if (slot && !*slot) *slot = std::make_shared<WisptapAction>(std::move(action));
}

void UnbindAll() {
  for (WisptapCommand& command : WisptapCommands) {
    command.pressSlot = command.clickSlot = command.holdSlot = command.releaseSlot = nullptr;
  }
}

void ForgetCommands() {
  // The map goes first because its keys point into the commands.
  indexByTrigger.clear();
  WisptapCommands.clear();
}

}
