/*
 * Holds the loaded cameras and keeps the rules among the cameras of a list: their order, one
 * start-up camera per group, a camera of every type, and distances that suit the aircraft.
 */
#include "module/camera/model/camera_list.h"

#include <algorithm>

#include "module/camera/model/aircraft_geometry.h"

namespace camera {
namespace {

constexpr const char* kDefaultNames[kTypeCount] = {"Default cockpit camera", "Default airframe camera",
                                                   "Default roaming camera", "Default spot plane camera"};

void SetDistance(CameraPose& pose, TypeId type, float distance) {
  if (type == TypeId::SpotPlane) pose.z = distance;
  if (type == TypeId::Airframe) {
    // Only the distance changes; the camera stays in the same direction from the aircraft.
    const Polar polar = OffsetToPolar(PositionOf(pose));
    SetPosition(pose, PolarToOffset({polar.azimuth, polar.elevation, distance}));
  }
}

}

Cameras CameraList;
Camera* CurrentCamera = nullptr;

// The subtraction is valid only while CurrentCamera points into CameraList.
int32_t CurrentCameraIndex() { return CurrentCamera ? CurrentCamera - CameraList.data() : -1; }

void SetStartUpExclusive(Camera& camera, Cameras& list, bool startUp) {
  for (Camera& other : list) {
    if (startUp && other.global == camera.global) other.startUp = false;
  }
  // Comes after the loop, which also clears the camera itself if it is in the list.
  camera.startUp = startUp;
}

bool HasCamera(const Cameras& list, uint32_t serial) {
  return std::ranges::find(list, serial, &Camera::serial) != list.end();
}

// False sorts before true, so the cameras that are not global come first.
void PutAircraftCamerasFirst(Cameras& list) { std::ranges::stable_sort(list, {}, &Camera::global); }

void AddDefaultCameras(Cameras& list) {
  for (int32_t id = 0; id < kTypeCount; ++id) {
    const auto isOfType = [&](const Camera& camera) { return camera.Is(static_cast<TypeId>(id)); };
    // Appending may move the records, and pointers into the list are then no longer valid.
    if (std::ranges::none_of(list, isOfType)) list.emplace_back(id).name = kDefaultNames[id];
  }
}

void ScaleGlobalCamerasToAircraft(Cameras& list) {
  const float distance = ViewingDistance();
  // At no distance a camera has no direction, and the next save would lose it for every aircraft.
  if (distance == 0) return;
  for (Camera& camera : list) {
    if (!camera.global) continue;
    SetDistance(camera.target, camera.type->id, distance);
    SetDistance(camera.saved, camera.type->id, distance);
  }
}

}
