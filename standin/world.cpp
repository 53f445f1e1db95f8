/*
 * Answers for the clock, the simulation object and the weather from the current World. Blow sets
 * the weather, then has the simulation module ask for it, and returns the record that comes back.
 */
#include "standin/world.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace standin {

STANDIN_EXPORT uint32_t __stdcall TickCounter() { return World::Get().ticks; }

STANDIN_EXPORT fsx::SimulationObject* __stdcall GetSimulationObject() { return &World::Get().simulation; }

STANDIN_EXPORT uint32_t __stdcall ComputeWind(uint32_t a, uint32_t b, fsx::WindRecord* record) {
  *record = World::Get().weather;
  return a - b;
}

fsx::WindRecord World::Blow(double speed, double direction, bool atUser) {
  const double angle = direction * std::numbers::pi / 180;
  // A direction of 90 and a speed of 10 give x = -10 and z near 0: the vector points away from the
  // direction given.
  weather = {-std::sin(angle) * speed, weather.y, -std::cos(angle) * speed, speed, direction};

  fsx::WindRecord elsewhere{};
  fsx::WindRecord& record = atUser ? userWind.wind : elsewhere;
  auto* ask = platform::FindExport<fsx::WeatherFunction*>(fsx::kSimulationObject.module, "AskForWind");
  // ComputeWind gives a - b, here 7 - 2 = 5, which swapped arguments would not.
  if (ask(7, 2, &record) != 5) throw std::runtime_error("the weather's arguments or result got lost");
  return record;
}

bool World::WeatherIsRedirected() {
  void** slot = platform::FindImportSlot(GetModuleHandleA(fsx::kSimulationObject.module),
                                         fsx::kWeather.module, MAKEINTRESOURCEA(fsx::kWeather.ordinal));
  return *slot != reinterpret_cast<void*>(ComputeWind);
}

}
