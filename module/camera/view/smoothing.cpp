#include "module/camera/view/smoothing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "module/camera/files/camera_store.h"
#include "module/camera/model/geometry.h"
#include "module/camera/view/motion.h"
#include "module/camera/view/motion_state.h"
#include "module/camera/view/resets.h"
#include "module/camera/view/simulator_bridge.h"
#include "platform/fsx/panels.h"

namespace camera {
namespace {

// What a frame counts as, in milliseconds, when it took no time or followed a pause.
constexpr uint32_t kInstantFrame = 5;
constexpr uint32_t kLongestFrame = 500;

// Each frame adds these to its share of the way, so that the view does arrive.
constexpr float kLeastStep = 0.0001f;
constexpr float kLeastZoomIn = 1.001f;
constexpr float kLeastZoomOut = 0.999f;

// The tangent of 15 degrees: the slope at which a roaming camera comes down to the aircraft.
constexpr float kApproachSlope = 0.26794919f;

uint64_t TimerFrequency = 0;
uint32_t FrameClock = 0;

uint32_t Milliseconds() {
  if (TimerFrequency == 0) return GetTickCount();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  const uint64_t count = counter.QuadPart;
  return count / TimerFrequency * 1000 + count % TimerFrequency * 1000 / TimerFrequency;
}

float InSmoothingTimes(uint32_t milliseconds, const Camera& camera) {
  return milliseconds / (camera.type->rates.smoothingTime * 1000);
}

// Aims a roaming camera at the aircraft anew, and gives the share of the way that it is to fly in this frame.
float SteerFlight(Camera& roaming, uint32_t frameTime) {
  if (FlyStart == 0) FlyStart = FrameClock;
  ResetCameraToggle(roaming, Reset::Position);
  const float share =
      (InSmoothingTimes(FrameClock - FlyStart, roaming) + 1) * InSmoothingTimes(frameTime, roaming);

  CameraPose& way = roaming.target;
  const MotionRates& rates = roaming.type->rates;
  const float distance = std::sqrt(way.x * way.x + way.z * way.z);
  const float steps = frameTime * fsx::kTicksPerSecond * 0.001f * rates.maxMultiplier;
  const float allowed = steps * rates.stepZ * AltitudeFactor(roaming) * (distance * 0.001f + 1);
  if (distance <= allowed) return share;

  // Far out it climbs gently, and keeps its height until it meets the slope.
  if (std::abs(way.y) / distance < kApproachSlope) {
    way.y = way.y > 0 ? std::min(way.y, kApproachSlope * allowed)
                      : std::min(0.f, way.y + (distance - allowed) * kApproachSlope);
  }
  return std::min(share, allowed / std::sqrt(distance));
}

// Each of these moves a value by a share of its way to the target, and tells whether it had any way to go.

bool Approach(float& value, float target, float way, float share) {
  if (value == target) return false;
  const float step = way * share + std::copysign(kLeastStep, way);
  value = std::abs(step) < std::abs(way) ? value + step : target;
  return true;
}

bool Approach(float& value, float target, float share) {
  return Approach(value, target, target - value, share);
}

bool ApproachTheShortWay(float& angle, float target, float share) {
  const bool moved = Approach(angle, target, WrapAngle(target - angle), share);
  if (angle != target) angle = WrapAngle(angle);
  return moved;
}

bool ApproachZoom(float& zoom, float target, float share) {
  if (zoom == target) return false;
  const float next = zoom * std::pow(target / zoom, share);
  zoom = target > zoom ? std::min(next * kLeastZoomIn, target) : std::max(next * kLeastZoomOut, target);
  return true;
}

bool ApproachPosition(CameraPose& pose, const CameraPose& target, float share) {
  bool moved = Approach(pose.x, target.x, share);
  moved |= Approach(pose.y, target.y, share);
  moved |= Approach(pose.z, target.z, share);
  return moved;
}

bool ApproachAngles(CameraPose& pose, const Camera& camera, float share) {
  bool moved = ApproachTheShortWay(pose.pitch, camera.target.pitch, share);
  moved |= ApproachTheShortWay(pose.bank, camera.target.bank, share);
  moved |= camera.limit180 ? Approach(pose.heading, camera.target.heading, share)
                           : ApproachTheShortWay(pose.heading, camera.target.heading, share);
  return moved;
}

}

void InitFrameTimerFrequency() {
  LARGE_INTEGER frequency;
  TimerFrequency = QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
}

void CameraFrameUpdate(Camera& current) {
  const uint32_t now = Milliseconds();
  const uint32_t elapsed = now - std::exchange(FrameClock, now);
  if (!TargetChanged) return;

  const uint32_t frameTime = elapsed == 0 ? kInstantFrame : std::min(elapsed, kLongestFrame);
  const float share = InSmoothingTimes(frameTime, current);
  const float positionShare = FlyToAircraft ? SteerFlight(current, frameTime) : share;

  CameraPose& applied = current.type->applied;
  const bool zoomed = ApproachZoom(applied.zoom, current.target.zoom, share);
  const bool moved = ApproachPosition(applied, current.target, positionShare);
  const bool turned = ApproachAngles(applied, current, share) || zoomed;

  if (moved || turned) {
    ApplyCameraToSimulator(current, moved, turned);
    // A roaming camera is stored wherever it is.
    if (current.Is(TypeId::Roaming)) MarkFileChanged(current);
  }
  // Last, because a camera without smooth transition has only now jumped to its zoom.
  if (zoomed) ApplyCameraZoom(current);
  TargetChanged = moved || turned || FlyToAircraft;
}

}
