#include "module/camera/sets/input_mappings.h"

#include "module/camera/model/camera_list.h"
#include "module/camera/model/event_ids.h"
#include "module/camera/model/preferences.h"
#include "module/camera/view/activation.h"
#include "module/core/simconnect_api.h"
#include "shared/input/joystick_inputs.h"

namespace camera {
namespace {

using core::SimConnectApi;

constexpr DWORD kInputGroup = core::input_group::Camera;
constexpr DWORD kShortcutPressed = 1;
constexpr DWORD kControlPressed = 2;

bool CameraInputsMapped = false;

// SimConnect lets a client event be mapped only once, so these stay when the list shrinks.
int32_t ShortcutEventsRegistered = event::FirstShortcut - 1;

void Map(const std::string& input, int32_t id, DWORD downValue) {
  if (input.empty()) return;
  SimConnectApi.MapInputEventToClientEvent(kInputGroup, input.c_str(), id, downValue, id, 0,
                                           /*maskable*/ TRUE);
}

int32_t TakeFunction(uint32_t& assignments, int bits) {
  const int32_t function = assignments & ((1 << bits) - 1);
  assignments >>= bits;
  return function;
}

void MapJoystick(unsigned joystick) {
  uint32_t assignments = JoystickAssignments[joystick];
  for (int pov = 0; pov < shared::kJoystickPovCount; ++pov) {
    if (const int32_t function = TakeFunction(assignments, kPovFunctionBits)) {
      Map(shared::JoystickPovText(joystick, pov), event::PovRotate + function - 1, kControlPressed);
    }
  }
  for (int axis = 0; axis < shared::kJoystickAxisCount; ++axis) {
    if (const int32_t function = TakeFunction(assignments, kAxisFunctionBits)) {
      Map(shared::JoystickAxisText(joystick, axis), event::NoAxis + function, kControlPressed);
    }
  }
}

void MapShortcuts() {
  int32_t id = event::FirstShortcut;
  for (const Camera& camera : CameraList) {
    if (id > event::LastShortcut) break;
    if (id > ShortcutEventsRegistered) {
      SimConnectApi.MapClientEventToSimEvent(id, "");
      SimConnectApi.AddClientEventToNotificationGroup(core::group::Camera, id, /*maskable*/ TRUE);
      ShortcutEventsRegistered = id;
    }
    Map(camera.shortcut, id++, kShortcutPressed);
  }
}

}

void MapCameraInputs() {
  CameraInputsMapped = true;
  for (int k = 0; k < kModifierCount; ++k) Map(ModifierShortcuts[k], event::MovePovMode + k, kControlPressed);
  for (int joystick = 0; joystick < kJoystickCount; ++joystick) MapJoystick(joystick);
  MapShortcuts();
  SimConnectApi.SetInputGroupPriority(kInputGroup, fsx::kPriorityHighestMaskable);
  SimConnectApi.SetInputGroupState(kInputGroup, /*on*/ TRUE);
}

void RemoveCameraInputMappings() {
  if (!CameraInputsMapped) return;
  DeactivateCameras();
  CameraInputsMapped = false;
  SimConnectApi.ClearInputGroup(kInputGroup);
}

void ForgetCameraInputMappings() {
  CameraInputsMapped = false;
  ShortcutEventsRegistered = event::FirstShortcut - 1;
}

}
