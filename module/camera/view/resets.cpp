/*
 * Replaces a camera's target in one go and leaves it to the smoothing to get there. The toggles go
 * home and back by keeping the pose they left in the camera's previous pose. Roaming cameras do
 * not toggle: they are aimed afresh at the aircraft from their place on the globe, also in each
 * frame of a flight.
 */
#include "module/camera/view/resets.h"

#include <cmath>

#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/view/motion_state.h"

namespace camera {
namespace {

// A roaming camera follows the aircraft at this many of its radii.
constexpr double kFollowingRadii = 6;

// Cockpit cameras within these many metres of each other are meant to be in the same seat.
constexpr float kSeatWidth = 0.2f;
constexpr float kSeatDepthAndHeight = 0.5f;

// Position and zoom stay those of the first pose.
CameraPose WithAngles(CameraPose pose, const CameraPose& angles) {
  pose.pitch = angles.pitch;
  pose.bank = angles.bank;
  pose.heading = angles.heading;
  return pose;
}

// The angles that look that way.
CameraPose Facing(float x, float y, float z) {
  return {.pitch = std::atan2(-y, std::sqrt(x * x + z * z)), .heading = std::atan2(x, z)};
}

void TogglePose(Camera& camera) {
  // The comparison is exact, which works because home is reached by copying. After any movement
  // the next press goes home again and remembers the new pose.
  if (camera.target == camera.saved) {
    camera.target = camera.previous;
  } else {
    camera.previous = camera.target;
    camera.target = camera.saved;
  }
}

void ToggleAngles(Camera& camera, const CameraPose& home) {
  if (camera.target == WithAngles(camera.target, home)) {
    camera.target = WithAngles(camera.target, camera.previous);
  } else {
    // Only the angles are overwritten, so the position and zoom remembered by TogglePose survive.
    camera.previous = WithAngles(camera.previous, camera.target);
    camera.target = WithAngles(camera.target, home);
  }
}

void AimAtAircraft(Camera& roaming, Reset what) {
  const AircraftPosition aircraft = ReadAircraftPosition();
  const float scale = LongitudeScale(roaming.latitude);
  const float north = (aircraft.latitude - roaming.latitude) * kMetresPerDegree;
  // Wrapping takes the short way across the date line: from 179.9 to -179.9 degrees is 0.2, not
  // -359.8.
  const float east = WrapLongitude(aircraft.longitude - roaming.longitude) * scale * kMetresPerDegree;
  const float up = aircraft.altitude - roaming.altitude;
  const double distance = std::sqrt(north * north + east * east + up * up);
  // At a pole east has no meaning, and at zero distance there is no direction to take.
  if (scale == 0 || !(distance > 0)) return;

  if (what == Reset::Position) {
    // With a radius of 10 metres the camera stops 60 away: from 100 it covers 0.4 of the way, and
    // from 30 the share is -1, so it backs off.
    const float share = (distance - kFollowingRadii * AircraftRadius()) / distance;
    SetPosition(roaming.target, {share * east, share * up, share * north});
    // The new target is measured from the camera's present place, so the applied displacement has
    // to start from zero too.
    SetPosition(roaming.type->applied, {});
  }
  if (what == Reset::Angles || LookAtAircraft)
    roaming.target = WithAngles(roaming.target, Facing(east, up, north));
  TargetChanged = true;
}

void SyncSeat(CameraPose& pose, const Offset& seat) {
  // Positions are relative to the eyepoint, so adding its x gives the distance from the centre
  // line; equal signs mean the same side.
  const bool sameSide = (seat.x + AircraftEyepoint.x) * (pose.x + AircraftEyepoint.x) > 0;
  const float x = sameSide ? seat.x : MirrorInCockpit(seat.x);
  if (std::abs(pose.x - x) < kSeatWidth && std::abs(pose.y - seat.y) < kSeatDepthAndHeight &&
      std::abs(pose.z - seat.z) < kSeatDepthAndHeight) {
    SetPosition(pose, {x, seat.y, seat.z});
  }
}

}

void ResetCameraToggle(Camera& current, Reset what) {
  if (current.Is(TypeId::Roaming)) return AimAtAircraft(current, what);
  if (what == Reset::Position) {
    TogglePose(current);
  } else {
    const auto [x, y, z] = PositionOf(current.target);
    // The aircraft is at the origin of an airframe camera, so the way to it is the negated
    // position.
    ToggleAngles(current, current.Is(TypeId::Airframe) ? Facing(-x, -y, -z) : current.saved);
  }
  TargetChanged = true;
}

void ResetCameraToForward() {
  if (!CurrentCamera) return;
  CurrentCamera->target = WithAngles(CurrentCamera->target, {});
  TargetChanged = true;
}

void SyncCockpitCameras() {
  if (!CurrentCamera || !CurrentCamera->Is(TypeId::Cockpit)) return;
  const Offset seat = PositionOf(CurrentCamera->target);
  // Only targets change here; the saved poses stay as they are.
  for (Camera& camera : CameraList) {
    if (camera.Is(TypeId::Cockpit)) SyncSeat(camera.target, seat);
  }
}

}
