// The simulator's clock and wind, behind Main.dll, SIM1.dll and weather.dll.
#pragma once

#include "platform/fsx/internals.h"
#include "standin/current.h"

namespace standin {

class World : public Current<World> {
 public:
  // Has SIM1.dll ask the weather for that wind, at the user's aircraft or at another. Gives the wind that the
  // simulation then flies in.
  fsx::WindRecord Blow(double speed, double direction, bool atUser = true);

  // Whether SIM1.dll's import of the weather function leads anywhere else than to weather.dll.
  static bool WeatherIsRedirected();

  uint32_t ticks = 1000;
  fsx::WindRecord weather{};  // what the weather function answers
  fsx::WindBlock userWind{};
  fsx::SimulationObject simulation{{}, &userWind, {}, /*usable*/ 1};
};

}
