/*
 * Turns a camera pose into that of a pilot's head: the eyes shift as the head turns and nods,
 * while heading and zoom pass through unchanged.
 */
#include "module/camera/view/head_model.h"

#include <algorithm>
#include <cmath>

namespace camera {
namespace {

constexpr float kOneOverPi = 0.3183099f;
constexpr float kOneOverTwoPi = 0.15915495f;

constexpr float Squared(float value) { return value * value; }
constexpr float Cubed(float value) { return value * value * value; }

}

// The coefficients are fitted by eye and have no meaning of their own.
CameraPose SimulateHead(const CameraPose& pose, float eyeX) {
  const float heading = pose.heading;
  // Runs from 0 when looking ahead to 1 when looking straight back.
  const float backward = 0.25f * Squared(1 - std::cos(heading));
  const float pitch = 0.85f * (backward * std::sin(pose.pitch) + (1 - backward) * pose.pitch);
  const float bank = pose.bank + heading * pose.pitch * Squared(1 + std::cos(heading)) * kOneOverTwoPi;

  // The clamp bounds the exponent below for a far-off camera.
  const float seat = std::clamp(pose.x + eyeX, -0.5f, 0.5f);
  const float bow = Cubed(pitch * kOneOverPi + 0.5f);
  const float forward = std::cos(heading / 2);
  const float reach = Cubed(forward) * bow;
  const float room = std::exp(-0.5f * seat * heading * pitch);

  // Level and straight ahead, bow and reach are 0.125, so x and y stay and z moves back by 0.0375.
  return {.x = pose.x + 0.5f * room * reach * std::sin(heading),
          .y = pose.y - 0.2f * forward * (Squared(bow) - 0.015625f),
          .z = pose.z + 0.7f * reach * std::cos(heading) - 0.125f,
          .pitch = pitch,
          .bank = bank,
          .heading = heading,
          .zoom = pose.zoom};
}

}
