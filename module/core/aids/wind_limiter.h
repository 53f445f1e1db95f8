// The rule by which the wind may change from one tick to the next.
#pragma once

#include "module/core/settings.h"
#include "platform/fsx/internals.h"

namespace wind {

class WindLimiter {
 public:
  // Cuts the wind back to what the limits allow since the last call. The first call only takes note.
  void Limit(fsx::WindRecord& wind, uint32_t tick, const core::WindLimits& limits);

  // The next call of Limit is a first one again.
  void ForgetWind() { LastTick = 0; }

  void ForgetTrends() { DirectionTrend = SpeedTrend = Trend::Still; }

 private:
  enum class Trend { Falling = -1, Still, Rising };

  static Trend Judge(double change, Trend trend, double toBegin, double toContinue);
  void LimitDirection(double& direction, double ticks, const core::WindLimits& limits);
  void LimitSpeed(double& speed, double ticks, const core::WindLimits& limits);

  fsx::WindRecord WindSnapshot{};  // the wind as it was last left
  uint32_t LastTick = 0;           // of the snapshot; 0 when there is none
  Trend DirectionTrend = Trend::Still;
  Trend SpeedTrend = Trend::Still;
};

}
