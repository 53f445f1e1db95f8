/*
 * Turns one event into a change of the current camera's target, never of the view itself.
 * OnCameraMoveEvent finds the event among the turns, the moves, the zooms or the resets, and then
 * raises TargetChanged so that the smoothing carries the view to the new target. Turning by hand
 * stops a roaming camera from looking at the aircraft, and moving by hand ends its flight there.
 * Moves follow MoveAttitude, the orientation last sent to the view, so they go where the picture
 * points even while the target is already turned further.
 */
#include "module/camera/view/motion.h"

#include <algorithm>
#include <cmath>

#include "module/camera/model/camera_list.h"
#include "module/camera/model/geometry.h"
#include "module/camera/view/motion_state.h"
#include "module/camera/view/resets.h"
#include "module/camera/view/simulator_bridge.h"

namespace camera {
namespace {

constexpr float kWidestZoom = 0.3f;
constexpr float kNarrowestZoom = 512;
constexpr float kLeastSpotDistance = 0.1f;

// A step times the smoothing time stays below this, or the target would run half a turn ahead of the view and
// the view would turn back to meet it.
constexpr float kLongestTurn = 0.16453293f;

// What an event does, in steps of the camera's type.
struct Turn {
  // Each direction is -1, 0 or 1. A positive pitch looks down, so ViewForward, with -1, raises the
  // view.
  int32_t event;
  int down, bank, right;
};
constexpr Turn kTurns[] = {
    {event::ViewForward, -1, 0, 0},  {event::ViewRear, 1, 0, 0},          {event::ViewLeft, 0, 0, -1},
    {event::ViewRight, 0, 0, 1},     {event::ViewForwardLeft, -1, 0, -1}, {event::ViewForwardRight, -1, 0, 1},
    {event::ViewRearLeft, 1, 0, -1}, {event::ViewRearRight, 1, 0, 1},     {event::PanTiltLeft, 0, -1, 0},
    {event::PanTiltRight, 0, 1, 0},
};

struct Move {
  int32_t event;
  int forward, right, up;
};
constexpr Move kMoves[] = {
    {event::EyepointForward, 1, 0, 0},      {event::EyepointBack, -1, 0, 0},
    {event::EyepointRight, 0, 1, 0},        {event::EyepointLeft, 0, -1, 0},
    {event::EyepointUp, 0, 0, 1},           {event::EyepointDown, 0, 0, -1},
    {event::EyepointForwardRight, 1, 1, 0}, {event::EyepointBackRight, -1, 1, 0},
    {event::EyepointForwardLeft, 1, -1, 0}, {event::EyepointBackLeft, -1, -1, 0},
};

// With a maximum of 8, an axis at 16384 out of 32768 gives a rate of 4. A value below
// kLeastAxisMagnitude takes the multiplier that has built up while the key or hat was held.
float Rate(int32_t value, float multiplier, float maxMultiplier, float accelerateFactor) {
  const float rate = value < kLeastAxisMagnitude ? multiplier : value * maxMultiplier / kFullDeflection;
  return AccelerateHeld ? rate * accelerateFactor : rate;
}

void RotateCamera(Camera& camera, const Turn& turn, int32_t value) {
  LookAtAircraft = false;
  const MotionRates& rates = camera.type->rates;
  // Diagonals ignore the value and go by the multiplier.
  const bool diagonal = turn.down && turn.right;
  const float rate =
      Rate(diagonal ? 0 : value, RotationMultiplier, RotationMaxMultiplier, RotationAccelerateFactor);
  // A spot plane camera goes round the aircraft, which is the other way from turning the head.
  const float panRate = (camera.Is(TypeId::SpotPlane) ? -rate : rate) / camera.type->applied.zoom;
  // The smoothing time is in seconds: at 0.1 a single step may turn at most 1.645 radians, about
  // 94 degrees.
  const float longest = kLongestTurn / rates.smoothingTime;
  const auto turned = [&](float angle, float step) { return angle + std::clamp(step, -longest, longest); };

  CameraPose& pose = camera.target;
  if (turn.down)
    pose.pitch = std::clamp(turned(pose.pitch, panRate * turn.down * rates.stepPitch), -kHalfPi, kHalfPi);
  // Bank is neither reversed for a spot plane camera nor slowed by the zoom. Panning is divided by
  // the zoom, so at zoom 4 it turns a quarter as far and the picture shifts about as much as at
  // zoom 1.
  if (turn.bank)
    pose.bank = std::clamp(turned(pose.bank, rate * turn.bank * rates.stepBank), -kHalfPi, kHalfPi);
  if (turn.right) {
    const float heading = turned(pose.heading, panRate * turn.right * rates.stepHeading);
    // A camera limited to 180 degrees stops at the rear; any other carries on round, with its
    // heading wrapped.
    pose.heading = camera.limit180 ? std::clamp(heading, -kPi, kPi) : WrapAngle(heading);
  }
}

// A step along the axes of the view, along those of the camera's origin.
Offset FromViewAxes(const Offset& step) {
  // Bank is undone first, then pitch, then heading. In a level view with a heading of 90 degrees,
  // a step {0, 0, 1} becomes {1, 0, 0}: forward in the picture is to the right at the origin. With
  // a pitch of 90 degrees, straight down, the same step at heading 0 becomes {0, -1, 0}.
  const float sinH = std::sin(MoveAttitude.heading), cosH = std::cos(MoveAttitude.heading);
  const float sinP = std::sin(MoveAttitude.pitch), cosP = std::cos(MoveAttitude.pitch);
  const float sinB = std::sin(MoveAttitude.bank), cosB = std::cos(MoveAttitude.bank);
  const float right = cosB * step.x - sinB * step.y;
  const float up = sinB * step.x + cosB * step.y;
  const float forward = sinP * up + cosP * step.z;
  return {cosH * right + sinH * forward, cosP * up - sinP * step.z, cosH * forward - sinH * right};
}

void TranslateCamera(Camera& camera, const Move& move, int32_t value) {
  FlyToAircraft = false;
  const MotionRates& rates = camera.type->rates;
  float rate = Rate(value, rates.multiplier, rates.maxMultiplier, rates.accelerateFactor);
  // At an altitude of 300 metres the factor is 4, so that the ground does not seem to stand still
  // from high up.
  if (camera.Is(TypeId::Roaming)) rate *= AltitudeFactor(camera);
  const Offset step{move.right * rates.stepX, move.up * rates.stepY, move.forward * rates.stepZ};

  CameraPose& pose = camera.target;
  if (camera.Is(TypeId::SpotPlane)) {
    // The z of a spot plane camera is its distance from the aircraft, so forward makes it smaller,
    // and the lower bound keeps it from passing through. Steps sideways or up have no effect.
    pose.z = std::clamp(pose.z - rate * step.z, kLeastSpotDistance, kFarthest);
  } else {
    const Offset way = FromViewAxes(step);
    SetPosition(pose, {pose.x + rate * way.x, pose.y + rate * way.y, pose.z + rate * way.z});
  }
}

void ZoomStep(Camera& camera, bool zoomIn) {
  const MotionRates& rates = camera.type->rates;
  // Only whole multipliers count: with a zoom factor of 1.1, a multiplier of 2.7 zooms by 1.1
  // squared, or 1.21. Because steps are ratios, one in and one out at the same multiplier cancel,
  // short of the limits.
  const float factor = std::pow(rates.zoomFactor, std::trunc(rates.multiplier));
  float& zoom = camera.target.zoom;
  zoom = zoomIn ? std::min(zoom * factor, kNarrowestZoom) : std::max(zoom / factor, kWidestZoom);
}

void ResetEyepoint(Camera& camera) {
  if (camera.Is(TypeId::Roaming)) {
    // Both flags must be set before the reset below, which also aims the angles when
    // LookAtAircraft is on. A FlyStart of 0 has the first frame of the flight enter its own time.
    FlyToAircraft = LookAtAircraft = true;
    FlyStart = 0;
  }
  ResetCameraToggle(camera, Reset::Position);
}

}

void OnCameraMoveEvent(int32_t id, int32_t value) {
  // The caller must have made sure that a camera is current; there is no test here.
  Camera& camera = *CurrentCamera;
  if (const Turn* turn = std::ranges::find(kTurns, id, &Turn::event); turn != std::end(kTurns)) {
    RotateCamera(camera, *turn, value);
  } else if (const Move* move = std::ranges::find(kMoves, id, &Move::event); move != std::end(kMoves)) {
    TranslateCamera(camera, *move, value);
  } else if (id == event::ZoomIn || id == event::ZoomInFine) {
    ZoomStep(camera, /*zoomIn*/ true);
  } else if (id == event::ZoomOut || id == event::ZoomOutFine) {
    ZoomStep(camera, /*zoomIn*/ false);
  } else if (id == event::PanReset) {
    ResetCameraToggle(camera, Reset::Angles);
  } else if (id == event::EyepointReset) {
    ResetEyepoint(camera);
  } else {
    // An unknown event leaves TargetChanged as it was, so a view at rest is not woken for nothing.
    return;
  }
  TargetChanged = true;
}

// There is land far enough below the sea for the factor to reach zero and turn the controls round.
float AltitudeFactor(const Camera& roaming) { return std::max(roaming.altitude, 0.0) * 0.01 + 1; }

}
