/*
 * Converts between polar and Cartesian offsets, wraps angles and moves roaming cameras over the
 * globe, clamping positions to the limits in the header.
 */
#include "module/camera/model/geometry.h"

#include <algorithm>
#include <cmath>

namespace camera {

// Azimuth turns from z towards x. Azimuth -135 and elevation 15 degrees give about (-0.68, 0.26,
// -0.68) times the distance.
Offset PolarToOffset(const Polar& polar) {
  const float level = polar.distance * std::cos(polar.elevation);
  return {level * std::sin(polar.azimuth), polar.distance * std::sin(polar.elevation),
          level * std::cos(polar.azimuth)};
}

Polar OffsetToPolar(const Offset& offset) {
  const auto [x, y, z] = offset;
  const float distance = std::sqrt(x * x + y * y + z * z);
  // A zero from a file may carry a sign, which atan2 would take for a direction.
  if (distance == 0) return {};
  // Rounding can push the quotient just past 1, where asin gives NaN.
  return {std::atan2(x, z), std::asin(std::clamp(y / distance, -1.f, 1.f)), distance};
}

void SetPosition(CameraPose& pose, const Offset& position) {
  pose.x = std::clamp(position.x, -kFarthest, kFarthest);
  pose.y = std::clamp(position.y, -kFarthest, kFarthest);
  pose.z = std::clamp(position.z, -kFarthest, kFarthest);
}

float WrapAngle(float radians) { return std::remainder(radians, kTwoPi); }

double WrapLongitude(double degrees) { return std::remainder(degrees, 360.0); }

float LongitudeScale(double latitude) { return std::cos(static_cast<float>(latitude) * kRadiansPerDegree); }

void MoveOnGlobe(Camera& roaming, const Offset& way) {
  roaming.latitude = std::clamp(roaming.latitude + way.z / kMetresPerDegree, -90.0, 90.0);
  if (const float scale = LongitudeScale(roaming.latitude); scale != 0) {
    // At latitude 60 the scale is 0.5, so 111120 m east make two degrees.
    roaming.longitude = WrapLongitude(roaming.longitude + way.x / kMetresPerDegree / scale);
  }
  roaming.altitude = std::clamp<double>(roaming.altitude + way.y, kLowestAltitude, kFarthest);
}

void FoldDisplacement(Camera& roaming) {
  // MoveOnGlobe clamps the altitude, so an unplaced camera would come out as placed.
  if (IsPlaced(roaming)) MoveOnGlobe(roaming, PositionOf(roaming.target));
  SetPosition(roaming.target, {});
}

}
