/*
 * Loads the bindings of one aircraft and keeps SimConnect's registrations in step with them. A
 * load first clears the slots and both groups, then fills the slots line by line, and registers
 * only after that, when the actions of each trigger are known. A command's index serves as its
 * client event, and WisptapClassFlags tells whether a load is in force and for which aircraft.
 */
#include "module/commands/bindings.h"

#include "module/commands/binding_line.h"
#include "module/commands/command_list.h"
#include "module/commands/local_variables.h"
#include "module/commands/run_action.h"
#include "module/commands/triggers.h"
#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "platform/profile.h"

namespace wisptap {
namespace {

using core::SimConnectApi;

constexpr DWORD kGroup = core::group::Wisptap;
constexpr DWORD kInputGroup = core::input_group::Wisptap;

// Of the aircraft whose bindings are loaded; none while there are none.
std::optional<uint32_t> WisptapClassFlags;

void ReadBindings(uint32_t classFlags) {
  const LoadContext context{classFlags, LoadPanelGaugeList(), ScriptLibrary(core::ScriptsFile)};
  for (const std::string& line : platform::Profile(core::SettingsFile).WholeSection("WTControls")) {
    if (auto binding = ParseWisptapLine(line, context)) Bind(binding->trigger, std::move(binding->action));
  }
}

void RegisterTrigger(DWORD event, const WisptapCommand& command) {
  if (KindOf(command.trigger) == TriggerKind::SimulatorEvent) {
    // A maskable event can be kept from the simulator. With PassThrough it is registered as not
    // maskable, so the simulator gets it too.
    const bool maskable = !(command.pressSlot->flags & flag::PassThrough);
    return SimConnectApi.AddClientEventToNotificationGroup(kGroup, event, maskable);
  }
  SimConnectApi.AddClientEventToNotificationGroup(kGroup, event, /*maskable*/ TRUE);
  // Press and release arrive as the same client event, told apart by its data.
  SimConnectApi.MapInputEventToClientEvent(kInputGroup, command.trigger.c_str(), event, kInputDown, event,
                                           kInputUp, /*maskable*/ TRUE);
}

void RegisterTriggers() {
  for (DWORD event = 0; event < WisptapCommands.size(); ++event) {
    // A trigger left over from an earlier load still has its command but no actions, and must not
    // be registered.
    if (WisptapCommands[event].HasActions()) RegisterTrigger(event, WisptapCommands[event]);
  }
  SimConnectApi.SetNotificationGroupPriority(kGroup, fsx::kPriorityHighestMaskable);
  SimConnectApi.SetInputGroupPriority(kInputGroup, fsx::kPriorityHighestMaskable);
  SimConnectApi.SetInputGroupState(kInputGroup, fsx::kStateOn);
}

void UnregisterTriggers() {
  if (!WisptapClassFlags) return;
  WisptapClassFlags.reset();

  UnbindAll();
  SimConnectApi.SetInputGroupState(kInputGroup, fsx::kStateOff);
  SimConnectApi.ClearInputGroup(kInputGroup);
  SimConnectApi.ClearNotificationGroup(kGroup);
}

}

void LoadWisptap(uint32_t classFlags) {
  // An aircraft of no known class is described again at every start of the simulation, unannounced, and the
  // pilot may be holding a key chord just then. Its next repeat must not count as a new press.
  const std::optional<uint32_t> heldKeyChord = ForgetHeldCommandsButKeyChord();
  UnregisterTriggers();
  WisptapClassFlags = classFlags;

  LoadLocalVariablesAndBlacklist();
  RegisterScriptVariables();
  ReadBindings(classFlags);
  RegisterTriggers();
  HoldAgain(heldKeyChord);
}

void ReloadWisptap() {
  // This is a copy because ResetWisptap empties the original before the load needs it.
  const std::optional<uint32_t> classFlags = WisptapClassFlags;
  if (!classFlags) return;
  ResetWisptap();
  LoadWisptap(*classFlags);
}

void ResetWisptap() {
  ForgetHeldCommands();
  UnregisterTriggers();
}

void StopWisptap() {
  ResetWisptap();
  // New commands are numbered from 0 again after this, which only a new connection allows.
  ForgetCommands();
}

}
