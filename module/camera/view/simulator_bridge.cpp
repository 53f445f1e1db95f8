/*
 * Carries poses from the camera records into the simulator's main view and sends events back to
 * the simulator. FindViewEntryPoints has to run first; until all four functions are found,
 * MainCamera gives null and the writers return at once. SelectSimCameraDefinition puts the type's
 * definition on the view, after which ApplyCameraToSimulator and ApplyCameraZoom write the applied
 * pose that the type's cameras share. Each writer asks for the view's camera object anew and keeps
 * no pointer to it between calls.
 */
#include "module/camera/view/simulator_bridge.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/camera_types.h"
#include "module/camera/view/head_model.h"
#include "module/core/simconnect_api.h"
#include "platform/fsx/view.h"

namespace camera {

Attitude MoveAttitude{};

namespace {

using fsx::CameraObject;

fsx::WindowFunction* mainWindow = nullptr;
fsx::WindowFunction* activeWindow = nullptr;
fsx::AllocateStringFunction* allocateString = nullptr;
fsx::ReleaseStringFunction* releaseString = nullptr;

// It is all or nothing: a single missing function turns off everything that needs the main view.
bool HasEntryPoints() { return mainWindow && activeWindow && allocateString && releaseString; }

CameraObject* MainCamera() {
  const fsx::ViewWindow* window = HasEntryPoints() ? mainWindow() : nullptr;
  return window ? window->camera : nullptr;
}

bool Shows(CameraObject& view, const CameraType& type) {
  const GUID* shown = view.operations->definition(&view);
  return shown && *shown == type.definition;
}

// Each link on the way to the title may be absent, and a negative index means that nothing is
// selected. Null then tells the caller to leave the title alone.
char** TitleSlotOf(const CameraObject& view) {
  if (!view.views || view.currentView < 0) return nullptr;
  const fsx::ViewRecord& record = view.views[view.currentView];
  if (!record.cameras || record.currentCamera < 0) return nullptr;
  const fsx::ViewCamera* camera = record.cameras[record.currentCamera];
  return camera && camera->block ? &camera->block->title : nullptr;
}

void WriteTitle(const CameraObject& view, const Camera& camera) {
  char** slot = TitleSlotOf(view);
  if (!slot) return;
  // Only a buffer that we put there is ours to release, and only once.
  if (camera.type->titleSlot == slot) {
    releaseString(slot);
    camera.type->titleSlot = nullptr;
  }
  // The extra character is the terminating zero, which the copy below includes. A result other
  // than 0 means that there is no buffer to write to.
  if (allocateString(1, camera.name.size() + 1, slot, 0) != 0) return;
  std::memcpy(*slot, camera.name.c_str(), camera.name.size() + 1);
  camera.type->titleSlot = slot;
}

void WriteWorldPosition(CameraObject& view, const Camera& roaming) {
  const fsx::WorldPosition position{roaming.latitude, roaming.longitude, roaming.altitude};
  view.operations->setWorldPosition(&view, &position);
}

void WritePosition(CameraObject& view, const CameraPose& pose) {
  const fsx::Offset offset{pose.x, pose.y, pose.z};
  view.operations->setPosition(&view, &offset);
}

void WriteOrientation(CameraObject& view, const Camera& camera, const CameraPose& pose) {
  // This is stored before the spot plane exception, and in radians, because FromViewAxes takes its
  // sines from it.
  MoveAttitude = {pose.pitch, pose.bank, pose.heading};
  // A spot plane view always faces the aircraft; its heading says on which side of it the view stands.
  const Attitude sent = camera.Is(TypeId::SpotPlane) ? Attitude{0, 0, -pose.heading} : MoveAttitude;
  const fsx::Orientation degrees{sent.pitch * kDegreesPerRadian, sent.bank * kDegreesPerRadian,
                                 sent.heading * kDegreesPerRadian};
  view.operations->setOrientation(&view, &degrees);
}

// Moves the camera's place by what has been applied and takes the same amount off the target, so
// the way still to go is unchanged. With 3 applied of a target of 10, the place moves by 3, the
// target becomes 7 and the applied part 0. The steps have to stay in this order, since the last
// one clears what the first two read.
void TakeAppliedDisplacement(Camera& roaming) {
  CameraPose& applied = roaming.type->applied;
  CameraPose& target = roaming.target;
  MoveOnGlobe(roaming, PositionOf(applied));
  SetPosition(target, {target.x - applied.x, target.y - applied.y, target.z - applied.z});
  SetPosition(applied, {});
}

}

void FindViewEntryPoints() {
  activeWindow = fsx::kActiveWindow.Find();
  mainWindow = fsx::kMainWindow.Find();
  allocateString = fsx::kAllocateString.Find();
  releaseString = fsx::kReleaseString.Find();
}

bool IsMainViewActive() { return HasEntryPoints() && activeWindow() == mainWindow(); }

bool IsProgramCameraShown() {
  // The cheap tests come first, and the view is only looked up if they hold.
  CameraObject* view = CurrentCamera && IsMainViewActive() ? MainCamera() : nullptr;
  return view && std::ranges::any_of(CameraTypes, [&](const CameraType& type) { return Shows(*view, type); });
}

bool SelectSimCameraDefinition(Camera& camera) {
  CameraObject* view = MainCamera();
  if (!view) return false;
  // A definition that is already shown is not selected again, so changing between cameras of one
  // type only rewrites the title and, for a roaming camera, the place.
  if (!Shows(*view, *camera.type)) view->operations->selectDefinition(view, &camera.type->definition);
  if (camera.Is(TypeId::Roaming)) WriteWorldPosition(*view, camera);
  WriteTitle(*view, camera);
  return true;
}

void ApplyCameraToSimulator(Camera& camera, bool positionChanged, bool rotationChanged) {
  CameraObject* view = MainCamera();
  if (!view) return;
  CameraPose& applied = camera.type->applied;
  // This must come before the switch, which reads only the applied pose. It copies the zoom as
  // well, so ApplyCameraZoom has to follow later to send it.
  if (!camera.smoothTransition) applied = camera.target;

  switch (camera.type->id) {
    case TypeId::Cockpit:
      if (camera.headSimulation) {
        // The eyes shift when the head turns, so position and orientation are both written
        // whichever of them changed. Returning here keeps the plain orientation below from
        // overwriting that of the eyes.
        const CameraPose eyes = SimulateHead(applied, AircraftEyepoint.x);
        WriteOrientation(*view, camera, eyes);
        return WritePosition(*view, eyes);
      }
      if (positionChanged) WritePosition(*view, applied);
      break;
    case TypeId::Airframe: WritePosition(*view, applied); break;
    case TypeId::Roaming:
      TakeAppliedDisplacement(camera);
      WriteWorldPosition(*view, camera);
      break;
    case TypeId::SpotPlane:
      view->operations->setSpotDistance(view, applied.z);
      // The simulator takes a height rather than a pitch: 30 degrees at a distance of 50 gives a
      // height of 25. A change of pitch alone therefore has to be written here, as the orientation
      // sent for this type leaves pitch out.
      view->operations->setSpotHeight(view, std::sin(applied.pitch) * applied.z);
      break;
  }
  if (rotationChanged) WriteOrientation(*view, camera, applied);
}

void ApplyCameraZoom(const Camera& camera) {
  if (CameraObject* view = MainCamera()) view->operations->setZoom(view, camera.type->applied.zoom);
}

void PassOn(int32_t event, int32_t data) {
  // The flag makes the group argument a priority. Standard ranks below the highest maskable
  // priority of our own group, so the event goes past that group to the simulator instead of
  // returning to OnCameraEvent.
  core::SimConnectApi.TransmitClientEvent(fsx::kUserObject, event, data, fsx::kPriorityStandard,
                                          fsx::kGroupIsPriority);
}

}
