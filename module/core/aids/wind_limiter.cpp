/*
 * Compares each new wind with the one let through last and, where direction or speed has moved too
 * far for the ticks elapsed, puts a step from that last wind in its place. Both are measured
 * against the snapshot, so it is replaced only at the end. The trends decide which threshold the
 * next change meets.
 */
#include "module/core/aids/wind_limiter.h"

#include <cmath>

namespace wind {

void WindLimiter::Limit(fsx::WindRecord& wind, uint32_t tick, const core::WindLimits& limits) {
  if (LastTick != 0) {
    const uint32_t ticks = tick - LastTick;
    // A second call in the same tick gets the wind already settled, so it is not limited twice.
    if (ticks == 0) {
      wind = WindSnapshot;
      return;
    }
    LimitDirection(wind.direction, ticks, limits);
    LimitSpeed(wind.speed, ticks, limits);
    // The components must agree with the limited values: a wind of 10 from 90 degrees gives x =
    // -10 and z close to 0.
    if (DirectionTrend != Trend::Still || SpeedTrend != Trend::Still) {
      constexpr double kRadiansPerDegree = 0.0174532925199433;
      wind.x = -std::sin(wind.direction * kRadiansPerDegree) * wind.speed;
      wind.z = -std::cos(wind.direction * kRadiansPerDegree) * wind.speed;
    }
  }
  WindSnapshot = wind;
  LastTick = tick;
}

// Which way a change is too large, if it is. One that continues the trend has a threshold of its own.
WindLimiter::Trend WindLimiter::Judge(double change, Trend trend, double toBegin, double toContinue) {
  if (change > (trend == Trend::Rising ? toContinue : toBegin)) return Trend::Rising;
  if (change < -(trend == Trend::Falling ? toContinue : toBegin)) return Trend::Falling;
  return Trend::Still;
}

void WindLimiter::LimitDirection(double& direction, double ticks, const core::WindLimits& limits) {
  double turn = direction - WindSnapshot.direction;
  // Takes the shorter way round: from 350 to 10 degrees, -340 becomes 20.
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;

  // The lighter the wind, the faster it may turn.
  constexpr double kInCalm = 1'000'000;
  const double ease = WindSnapshot.speed == 0 ? kInCalm : limits.SpeedLimit / WindSnapshot.speed;
  const double step = limits.DirectionRate * ease * ticks;

  DirectionTrend = Judge(turn, DirectionTrend, limits.DirectionLimit * ease * ticks, step);
  if (DirectionTrend == Trend::Still) return;
  // The added 360 carries a small step past north: 5 - 10 + 360 gives 355.
  direction = std::fmod(WindSnapshot.direction + static_cast<int>(DirectionTrend) * step + 360, 360);
}

void WindLimiter::LimitSpeed(double& speed, double ticks, const core::WindLimits& limits) {
  const double step = limits.SpeedLimit * ticks;
  SpeedTrend = Judge(speed - WindSnapshot.speed, SpeedTrend, step, limits.SpeedRate * ticks);
  if (SpeedTrend != Trend::Still) speed = WindSnapshot.speed + static_cast<int>(SpeedTrend) * step;
}

}
