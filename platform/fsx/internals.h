// Entry points of the simulator's own modules for its clock and its weather. They are published nowhere;
// their calling convention is stated here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/modules.h"

namespace fsx {

#pragma pack(push, 4)

struct WindRecord {
  double x, y, z;    // metres per second
  double speed;      // metres per second
  double direction;  // degrees
};

struct WindBlock {
  uint32_t unused[2];
  WindRecord wind;
};

struct SimulationObject {
  uint32_t unused00[6];
  WindBlock* userWind;
  uint32_t unused1C[2];
  uint32_t usable;
};

#pragma pack(pop)

static_assert(sizeof(WindRecord) == 40 && offsetof(WindRecord, speed) == 24 &&
              offsetof(WindBlock, wind) == 8);
static_assert(offsetof(SimulationObject, userWind) == 0x18 && offsetof(SimulationObject, usable) == 0x24);

using TickFunction = uint32_t __stdcall();
using WeatherFunction = uint32_t __stdcall(uint32_t a, uint32_t b, WindRecord* record);

inline constexpr platform::OrdinalExport<TickFunction> kTickCounter{"Main.dll", 62};
inline constexpr platform::OrdinalExport<SimulationObject* __stdcall()> kSimulationObject{"SIM1.dll", 9};
inline constexpr platform::OrdinalExport<WeatherFunction> kWeather{"weather.dll", 37};

}
