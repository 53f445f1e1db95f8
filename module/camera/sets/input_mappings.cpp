/*
 * Maps the modifier buttons, joystick inputs and camera shortcuts to client events in one
 * SimConnect input group. Mapping anew means clearing the group first, while the shortcut events
 * stay registered until the connection closes.
 */
#include "module/camera/sets/input_mappings.h"

#include "module/camera/model/camera_list.h"
#include "module/camera/model/event_ids.h"
#include "module/camera/model/preferences.h"
#include "module/camera/sets/joystick_assignments.h"
#include "module/camera/view/activation.h"
#include "module/core/simconnect_api.h"

namespace camera {
namespace {

using core::SimConnectApi;

constexpr DWORD kInputGroup = core::input_group::Camera;
constexpr DWORD kShortcutPressed = 1;
constexpr DWORD kControlPressed = 2;

bool CameraInputsMapped = false;

// SimConnect lets a client event be mapped only once, so these stay when the list shrinks.
int32_t ShortcutEventsRegistered = event::FirstShortcut - 1;

// The press and the release raise the same event: the press carries downValue, the release 0.
void Map(const std::string& input, int32_t id, DWORD downValue) {
  if (input.empty()) return;
  SimConnectApi.MapInputEventToClientEvent(kInputGroup, input.c_str(), id, downValue, id, 0,
                                           /*maskable*/ TRUE);
}

void MapShortcuts() {
  int32_t id = event::FirstShortcut;
  for (const Camera& camera : CameraList) {
    if (id > event::LastShortcut) break;
    // If three cameras grow to five, the first three events are skipped and two are registered.
    if (id > ShortcutEventsRegistered) {
      SimConnectApi.MapClientEventToSimEvent(id, "");
      SimConnectApi.AddClientEventToNotificationGroup(core::group::Camera, id, /*maskable*/ TRUE);
      ShortcutEventsRegistered = id;
    }
    // The id advances for an empty shortcut too, so an event's distance from FirstShortcut is the
    // camera's index.
    Map(camera.shortcut, id++, kShortcutPressed);
  }
}

}

void MapCameraInputs() {
  CameraInputsMapped = true;
  // ModifierShortcuts has to keep the order of MovePovMode, ZoomPovMode and Accelerate.
  for (int k = 0; k < kModifierCount; ++k) Map(ModifierShortcuts[k], event::MovePovMode + k, kControlPressed);
  for (const ListedAssignment& assignment : ListAssignments(JoystickAssignments)) {
    Map(assignment.input, assignment.event, kControlPressed);
  }
  MapShortcuts();
  SimConnectApi.SetInputGroupPriority(kInputGroup, fsx::kPriorityHighestMaskable);
  SimConnectApi.SetInputGroupState(kInputGroup, fsx::kStateOn);
}

void RemoveCameraInputMappings() {
  if (!CameraInputsMapped) return;
  DeactivateCameras();
  CameraInputsMapped = false;
  SimConnectApi.ClearInputGroup(kInputGroup);
}

void ForgetCameraInputMappings() {
  CameraInputsMapped = false;
  // A new connection knows none of these events, so they must be registered again.
  ShortcutEventsRegistered = event::FirstShortcut - 1;
}

}
