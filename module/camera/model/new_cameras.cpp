// The two ways in which a camera comes to be. They need the aircraft, so they are not beside the record.

#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/model/camera_types.h"

namespace camera {
namespace {

// A new camera around the aircraft looks at it from behind, above and to the left.
constexpr float kAzimuth = -135 * kRadiansPerDegree;
constexpr float kElevation = 0.2617994f;
constexpr float kHeading = 0.7853982f;

uint32_t lastSerial = 0;

CameraType& TypeOrRoaming(uint32_t id) {
  return CameraTypes[id < kTypeCount ? id : static_cast<uint32_t>(TypeId::Roaming)];
}

void Mirror(CameraPose& pose, TypeId type) {
  pose.x = type == TypeId::Cockpit ? MirrorInCockpit(pose.x) : -pose.x;
  pose.bank = -pose.bank;
  pose.heading = -pose.heading;
}

}

Camera::Camera(int32_t typeId) : type(&TypeOrRoaming(typeId)), serial(++lastSerial) {
  if (Is(TypeId::Airframe) || Is(TypeId::SpotPlane)) {
    target = {.z = ViewingDistance(), .pitch = kElevation, .heading = kHeading};
  }
  if (Is(TypeId::Airframe)) SetPosition(target, PolarToOffset({kAzimuth, kElevation, ViewingDistance()}));
  saved = target;
}

void Camera::TakeNewSerial() { serial = ++lastSerial; }

Camera Camera::CopyFrom(const Camera& source, bool mirror) {
  Camera copy(static_cast<int32_t>(source.type->id));
  copy.name = source.name;
  copy.smoothTransition = source.smoothTransition;
  copy.headSimulation = source.headSimulation;
  copy.limit180 = source.limit180;
  copy.global = false;
  copy.target = copy.saved = source.target;
  copy.previous = source.previous;
  if (mirror && !copy.Is(TypeId::Roaming)) {
    for (CameraPose* pose : {&copy.target, &copy.saved, &copy.previous}) Mirror(*pose, copy.type->id);
  }
  return copy;
}

}
