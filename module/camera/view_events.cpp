/*
 * Registers the camera events with SimConnect and sorts each one that arrives to the code that
 * acts on it. RegisterCameraEvents masks them, so that the simulator does not act on them by
 * itself; OnViewEvent and OnShortcut hand back through PassOn what the free cameras do not want.
 * OnCameraEvent tells the kinds apart by ranges of ids, which makes the order of the ids part of
 * the contract. Hats, axes and modifiers are only stored here and act later, in
 * ProcessHeldCameraInput.
 */
#include "module/camera/view_events.h"

#include "module/camera/menu.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/view/activation.h"
#include "module/camera/view/held_input.h"
#include "module/camera/view/motion.h"
#include "module/camera/view/simulator_bridge.h"
#include "module/core/simconnect_api.h"
#include "module/core/simulator.h"

namespace camera {
namespace {

using namespace event;
using core::SimConnectApi;

// In the order of their ids, from ViewCameraSelect0.
constexpr const char* kViewEventNames[] = {"VIEW_CAMERA_SELECT_0",
                                           "VIEW_CAMERA_SELECT_1",
                                           "VIEW_CAMERA_SELECT_2",
                                           "VIEW_CAMERA_SELECT_3",
                                           "VIEW_CAMERA_SELECT_4",
                                           "VIEW_CAMERA_SELECT_5",
                                           "VIEW_CAMERA_SELECT_6",
                                           "VIEW_CAMERA_SELECT_7",
                                           "VIEW_CAMERA_SELECT_8",
                                           "VIEW_CAMERA_SELECT_9",
                                           "VIEW_MODE",
                                           "VIEW_MODE_REV",
                                           "NEXT_SUB_VIEW",
                                           "PREV_SUB_VIEW",
                                           "VIEW_PREVIOUS_TOGGLE",
                                           "VIEW_COCKPIT_FORWARD",
                                           "VIEW_VIRTUAL_COCKPIT_FORWARD",
                                           "MOUSE_LOOK_TOGGLE",
                                           "PAN_RESET",
                                           "EYEPOINT_RESET",
                                           "ZOOM_IN",
                                           "ZOOM_OUT",
                                           "ZOOM_IN_FINE",
                                           "ZOOM_OUT_FINE",
                                           "VIEW_LEFT",
                                           "VIEW_REAR_LEFT",
                                           "VIEW_FORWARD_LEFT",
                                           "VIEW_RIGHT",
                                           "VIEW_REAR_RIGHT",
                                           "VIEW_FORWARD_RIGHT",
                                           "VIEW_FORWARD",
                                           "VIEW_REAR",
                                           "PAN_TILT_LEFT",
                                           "PAN_TILT_RIGHT",
                                           "EYEPOINT_BACK",
                                           "EYEPOINT_DOWN",
                                           "EYEPOINT_FORWARD",
                                           "EYEPOINT_LEFT",
                                           "EYEPOINT_RIGHT",
                                           "EYEPOINT_UP"};
// The names are found by id - ViewCameraSelect0, so a missing or extra entry would shift the names
// after it. This catches a wrong count, but not a wrong order.
static_assert(std::size(kViewEventNames) == EyepointUp - ViewCameraSelect0 + 1);

// The first and the last of some events whose ids follow one another.
struct Range {
  // Both ends belong to the range.
  constexpr bool Holds(int32_t id) const { return id >= first && id <= last; }
  int32_t first, last;
};
constexpr Range kShortcuts{FirstShortcut, LastShortcut};
constexpr Range kViewChoices{ViewCameraSelect0, MouseLookToggle};
// Together with kViewChoices this covers the table of names, which IsViewEvent relies on.
constexpr Range kViewMoves{PanReset, EyepointUp};
constexpr Range kModifiers{MovePovMode, Accelerate};
constexpr Range kMenuItems{MenuSavePosition, MenuPreferences};
constexpr Range kPovs{PovRotate, PovUpDownAndZoom};
constexpr Range kAxes{LeftRightAxis, ZoomAxis};

// The values are factors for the step in the two searches below.
enum Direction { kBackward = -1, kForward = 1 };

bool IsViewEvent(int32_t id) { return kViewChoices.Holds(id) || kViewMoves.Holds(id); }

// These events ask for a view of the simulator's own, so they end the use of a free camera.
// ViewMode and the sub-view events are left out because they step through the free cameras while
// one is shown.
bool ChoosesSimulatorView(int32_t id) {
  return Range{ViewCameraSelect0, ViewCameraSelect9}.Holds(id) ||
         Range{ViewPreviousToggle, ViewVirtualCockpitForward}.Holds(id);
}

// Falls back to the type's first camera in the list if none is marked as last used, and gives null
// if the type has no cameras.
Camera* LastUsedOrFirst(const CameraType& type) {
  Camera* first = nullptr;
  for (Camera& camera : CameraList) {
    if (camera.type != &type) continue;
    if (camera.lastUsed) return &camera;
    if (!first) first = &camera;
  }
  return first;
}

void ShowNextType(Direction direction) {
  // Adding the count keeps the index from going negative when stepping backward: with four types,
  // type 0 gives 4, and one step back is 3. CameraTypes is indexed by type id.
  const int from = static_cast<int>(CurrentCamera->type->id) + kTypeCount;
  // Types without cameras are passed over. The loop stops short of a full circle, so if no other
  // type has a camera, the current one stays.
  for (int step = 1; step < kTypeCount; ++step) {
    if (Camera* camera = LastUsedOrFirst(CameraTypes[(from + step * direction) % kTypeCount])) {
      return ActivateCamera(*camera);
    }
  }
}

void ShowNextOfSameType(Direction direction) {
  const int count = CameraList.size();
  // The same guard against a negative remainder as for the types.
  const int from = CurrentCameraIndex() + count;
  for (int step = 1; step < count; ++step) {
    Camera& camera = CameraList[(from + step * direction) % count];
    // Cameras of other types are skipped, so the order within a type is that of the list. A camera
    // that is the only one of its type stays current.
    if (camera.type == CurrentCamera->type) return ActivateCamera(camera);
  }
}

void OnViewEvent(int32_t id, int32_t data) {
  // This comes before the test below, which can only hold while a camera is current.
  if (ChoosesSimulatorView(id)) DeactivateCameras();
  // Passing on is needed because the event was masked. It also covers an undocked view that has
  // the focus, even though a camera is current. Past this line CurrentCamera is not null, which
  // the functions below depend on.
  if (!IsProgramCameraShown()) return PassOn(id, data);
  switch (id) {
    case ViewMode: return ShowNextType(kForward);
    case ViewModeRev: return ShowNextType(kBackward);
    case NextSubView: return ShowNextOfSameType(kForward);
    case PrevSubView: return ShowNextOfSameType(kBackward);
    // MouseLookToggle ends up here as well; it matches no movement and is dropped while a free
    // camera is shown.
    default: return OnCameraMoveEvent(id, data);
  }
}

void OnShortcut(int32_t id, int32_t data) {
  if (!IsMainViewActive()) return PassOn(id, data);
  // The first shortcut stands for the first camera in the list, and so on; a shortcut beyond the
  // end of the list does nothing. The range test in OnCameraEvent keeps the difference from being
  // negative.
  const size_t index = id - FirstShortcut;
  if (data != 0 && index < CameraList.size()) ActivateCamera(CameraList[index]);
}

void OnModifier(int32_t id, bool held) {
  // Accelerate bypasses UpdateModifier because it changes the speed and not the meaning of a hat,
  // so held hats carry on.
  if (id == Accelerate) {
    AccelerateHeld = held;
  } else {
    UpdateModifier(id == MovePovMode ? kMovePovMode : kZoomPovMode, held);
  }
}

}

void RegisterCameraEvents() {
  for (const Range& range : {kModifiers, kPovs, kAxes, kViewMoves, kViewChoices}) {
    for (int32_t id = range.first; id <= range.last; ++id) {
      SimConnectApi.MapClientEventToSimEvent(id,
                                             IsViewEvent(id) ? kViewEventNames[id - ViewCameraSelect0] : "");
      // Being maskable keeps the event from groups of lower priority and from the simulator
      // itself, so whatever we do not use has to be passed on by hand.
      SimConnectApi.AddClientEventToNotificationGroup(core::group::Camera, id, /*maskable*/ TRUE);
    }
  }
  // Masking needs a priority that permits it, and this is the highest that does.
  SimConnectApi.SetNotificationGroupPriority(core::group::Camera, fsx::kPriorityHighestMaskable);
  // PanView is only sent, never received, so it is mapped but not added to the group.
  SimConnectApi.MapClientEventToSimEvent(PanView, "PAN_VIEW");
  AddMenu();
}

// Only what we have masked is ever passed on. The simulator has any other event already, such as the
// kneeboard's, and would act on it twice.
void OnCameraEvent(int32_t id, int32_t data) {
  // Nothing is stored or passed on while the simulation is not running.
  if (!core::SimRunning) return;
  if (IsViewEvent(id)) return OnViewEvent(id, data);
  if (kShortcuts.Holds(id)) return OnShortcut(id, data);
  if (kModifiers.Holds(id)) return OnModifier(id, data != 0);
  if (kMenuItems.Holds(id)) return OnMenuItem(id);
  // The subtraction gives the function counted from 0 that the tables in the held input are
  // indexed by, so the ids must keep the order of those tables.
  if (kPovs.Holds(id)) return UpdatePovChannel(id - kPovs.first, data);
  if (kAxes.Holds(id)) return UpdateAxisValue(id - kAxes.first, data);
}

}
