/*
 * Turns the pilot's settings into the rates at which cameras move, turn and zoom. Settings are
 * exponents, so 0 means the default. Movement has its own settings for each type, while rotation
 * and zoom share RotationSettings. DeriveCameraSpeedTables has to run after any change of the
 * settings, as LoadCameraCommonSettings does, since the rates do not follow by themselves.
 */
#include "module/camera/model/camera_types.h"

#include <algorithm>
#include <cmath>

#include "module/camera/model/geometry.h"

namespace camera {
namespace {

// Held input reaches its greatest speed within this many frames.
constexpr float kFramesToMaxSpeed = 54;

constexpr float kDefaultMaxRotationMultiplier = 8;
constexpr float kDefaultRotationAcceleration = 1.06f;

// A file may hold any number. A thousand times the default is beyond all use, and still far from overflow.
constexpr float kLargestExponent = 3;

constexpr MotionRates Defaults(Offset step, float acceleration, float maxMultiplier) {
  return {.stepX = step.x,
          .stepY = step.y,
          .stepZ = step.z,
          .stepPitch = 0.7f,
          .stepBank = 0.7f,
          .stepHeading = 0.9f,
          .zoomFactor = 1.01f,
          .acceleration = acceleration,
          .maxMultiplier = maxMultiplier,
          .accelerateFactor = 1,
          .multiplier = 1,
          .smoothingTime = 0.6f};
}

float Exponent(float setting) { return std::clamp(setting, -kLargestExponent, kLargestExponent); }
// A setting of 0 gives 1, 1 gives 10, and 3 or more gives 1000.
float Factor(float setting) { return std::pow(10.f, Exponent(setting)); }
// The setting scales the exponent of the usual maximum: 10 becomes 100 at a setting of 1, and 1 at
// -1.
float MaxMultiplier(float usual, float setting) { return std::pow(usual, 1 + Exponent(setting)); }

float Acceleration(float usual, float maxMultiplier) {
  // The root is the growth per frame that reaches the maximum in 54 frames. For a maximum of 100
  // it is about 1.089 and replaces the usual 1.06, which would take some 79 frames. For 8 it is
  // about 1.039, and 1.06 stays.
  return std::max(usual, std::pow(maxMultiplier, 1 / kFramesToMaxSpeed));
}

// Starts from the defaults each time, never from the previous rates, so repeated calls do not add
// up. The angular steps go from degrees to radians here. The zoom factor is raised to a power
// because it multiplies: ten times the speed makes 1.01 into about 1.105.
MotionRates RatesOf(const MotionRates& usual, const MotionSettings& settings) {
  const float speed = Factor(settings[kSpeed]);
  const float rotationSpeed = Factor(RotationSettings[kSpeed]);
  const float maxMultiplier = MaxMultiplier(usual.maxMultiplier, settings[kMaxSpeed]);
  return {.stepX = usual.stepX * speed,
          .stepY = usual.stepY * speed,
          .stepZ = usual.stepZ * speed,
          .stepPitch = usual.stepPitch * rotationSpeed * kRadiansPerDegree,
          .stepBank = usual.stepBank * rotationSpeed * kRadiansPerDegree,
          .stepHeading = usual.stepHeading * rotationSpeed * kRadiansPerDegree,
          .zoomFactor = std::pow(usual.zoomFactor, rotationSpeed),
          .acceleration = Acceleration(usual.acceleration, maxMultiplier),
          .maxMultiplier = maxMultiplier,
          .accelerateFactor = Factor(settings[kAcceleration]),
          .multiplier = usual.multiplier,
          .smoothingTime = usual.smoothingTime * Factor(settings[kInertia])};
}

}

// The order has to be that of TypeId, as the preferences and the default cameras count through the
// types by index. The rates are not set here and wait for DeriveCameraSpeedTables.
constinit std::array<CameraType, kTypeCount> CameraTypes = {{
    {TypeId::Cockpit,
     {0x0960B646, 0x45CD, 0x4861, {0xBA, 0xCC, 0x1A, 0xD3, 0x17, 0x68, 0x16, 0xCE}},
     Defaults({0.005f, 0.005f, 0.005f}, 1.03f, 10)},
    {TypeId::Airframe,
     {0x6CD4023B, 0x94CC, 0x41A2, {0xA4, 0x56, 0x69, 0x4F, 0x7D, 0xA1, 0x2B, 0xFA}},
     Defaults({0.03f, 0.03f, 0.1f}, 1.03f, 10)},
    {TypeId::Roaming,
     {0x42A93D1F, 0x88D5, 0x4810, {0x87, 0x93, 0x76, 0xDD, 0xFE, 0x6C, 0x4F, 0x36}},
     Defaults({0.01f, 0.01f, 0.1f}, 1.06f, 100)},
    {TypeId::SpotPlane,
     {0x7E8399A3, 0xF500, 0x4054, {0x94, 0xED, 0x72, 0x6B, 0x6F, 0x12, 0x43, 0x1F}},
     Defaults({0.1f, 0.1f, 0.1f}, 1.03f, 10)},
}};

MotionSettings RotationSettings{};
float RotationMultiplier = 0;
float RotationMaxMultiplier = 0;
float RotationAcceleration = 0;
float RotationAccelerateFactor = 0;

const char* DisplayName(TypeId type) {
  static constexpr const char* kNames[kTypeCount] = {"COCKPIT camera", "AIRFRAME camera", "ROAMING camera",
                                                     "SPOT PLANE camera"};
  return kNames[static_cast<int>(type)];
}

void DeriveCameraSpeedTables() {
  for (CameraType& type : CameraTypes) type.rates = RatesOf(type.defaults, type.settings);
  RotationMaxMultiplier = MaxMultiplier(kDefaultMaxRotationMultiplier, RotationSettings[kMaxSpeed]);
  RotationAcceleration = Acceleration(kDefaultRotationAcceleration, RotationMaxMultiplier);
  RotationAccelerateFactor = Factor(RotationSettings[kAcceleration]);
  // Ends any speed-up in progress, as the new rates do for movement by taking the default
  // multiplier of 1.
  RotationMultiplier = 1;
}

}
