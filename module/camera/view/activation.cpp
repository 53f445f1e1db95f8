/*
 * Switches the view between cameras. Activation settles a roaming camera, shows the new one and
 * then makes it current, in that order, because the choice between gliding and jumping depends on
 * the camera that is still current. The frame event is subscribed to while a camera is current.
 */
#include "module/camera/view/activation.h"

#include <cmath>

#include "module/camera/files/camera_store.h"
#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/view/motion_state.h"
#include "module/camera/view/simulator_bridge.h"
#include "module/core/simconnect_api.h"
#include "module/core/simulator.h"

namespace camera {
namespace {

using core::PanelServices;
using core::SimConnectApi;

// A roaming camera first appears this high above the aircraft, and so far behind it that it looks down on it
// at this angle.
constexpr float kPlacingHeight = 15;
constexpr float kPlacingPitch = 0.17453292f;

void PlaceBehindAircraft(Camera& roaming) {
  const AircraftPosition aircraft = ReadAircraftPosition();
  roaming.latitude = aircraft.latitude;
  roaming.longitude = aircraft.longitude;
  roaming.altitude = aircraft.altitude;

  // The simulator's heading runs up to 360 degrees, of which a camera file keeps only half.
  const float heading = WrapAngle(static_cast<float>(aircraft.heading) * kRadiansPerDegree);
  // At 10 degrees this is 15 / 0.176, about 85 m.
  const float behind = kPlacingHeight / std::tan(kPlacingPitch);
  // With the aircraft heading east, the sine is 1 and the camera moves 85 m west.
  MoveOnGlobe(roaming, {-std::sin(heading) * behind, kPlacingHeight, -std::cos(heading) * behind});

  roaming.target = {.pitch = kPlacingPitch, .heading = heading, .zoom = roaming.target.zoom};
  // With target and applied pose equal, the view has no way left to go.
  roaming.saved = roaming.type->applied = roaming.target;
}

// Folding comes first: it clears the displacement even of an unplaced camera, which is then placed
// behind the aircraft.
void Settle(Camera& roaming) {
  FoldDisplacement(roaming);
  if (!IsPlaced(roaming)) PlaceBehindAircraft(roaming);
  MarkFileChanged(roaming);
}

bool Glides(const Camera* from, const Camera& to) {
  // Types are shared entries of CameraTypes, so comparing their addresses is enough.
  return from && from->type == to.type && from->smoothTransition && to.smoothTransition;
}

void Show(Camera& camera) {
  SelectSimCameraDefinition(camera);
  if (Glides(CurrentCamera, camera)) {
    // The applied pose is left where it was, as the start of the glide.
    FlyStart = 0;
    TargetChanged = true;
  } else {
    camera.type->applied = camera.target;
    ApplyCameraToSimulator(camera, /*positionChanged*/ true, /*rotationChanged*/ true);
    ApplyCameraZoom(camera);
  }
}

void MakeCurrent(Camera& camera) {
  if (CurrentCamera) {
    CurrentCamera->active = false;
  } else {
    // Switching from one camera to another keeps the existing subscription.
    SimConnectApi.SubscribeToSystemEvent(core::event::Frame, "Frame");
  }
  for (Camera& other : CameraList) {
    // At most one camera of a type stays marked as last used.
    if (other.type == camera.type) other.lastUsed = false;
  }
  camera.lastUsed = camera.active = true;
  CurrentCamera = &camera;
}

}

void ActivateCamera(Camera& camera, bool reopenDialogPanel) {
  // Choosing the current camera again just applies its zoom.
  if (&camera == CurrentCamera) return ApplyCameraZoom(camera);

  // Asked before the switch, which closes the windows.
  const bool folioscopeWasOpen = PanelServices().is_panel_window_open(core::FolioscopeWindowIdent);
  const bool dialogWasOpen = PanelServices().is_panel_window_open(core::CameraDialogWindowIdent);

  FlyToAircraft = false;
  ResetMultipliers(*camera.type);
  if (camera.Is(TypeId::Roaming)) Settle(camera);
  Show(camera);
  MakeCurrent(camera);

  if (folioscopeWasOpen) PanelServices().panel_window_open_ident(core::FolioscopeWindowIdent);
  if (dialogWasOpen || reopenDialogPanel)
    PanelServices().panel_window_open_ident(core::CameraDialogWindowIdent);
}

void DeactivateCameras() {
  // Held inputs are dropped even when no camera is current, so none goes on acting later.
  PovChannels.fill(event::None);
  AxisValues = {};
  AccelerateHeld = false;
  if (!CurrentCamera) return;

  CurrentCamera->active = false;
  CurrentCamera = nullptr;
  SimConnectApi.UnsubscribeFromSystemEvent(core::event::Frame);
}

}
