// The aircraft that the pilot flies, as the simulator last described it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsx/simconnect.h"

namespace core {

enum class EngineType : int32_t { Piston = 0, Jet = 1, None = 2, HelicopterTurbine = 3, Turboprop = 5 };

// The values of AircraftClassFlags. A Wisptap filter is a mask of them.
namespace aircraft_class {
enum : uint32_t {
  Unknown = 0,
  Piston = 0x1,
  Jet = 0x2,
  Turboprop = 0x4,
  PistonHelicopter = 0x10,
  TurbineHelicopter = 0x20,
  Glider = 0x100,
};
}

// The fixed part of the simulator's answer; the title follows it.
struct AircraftRecord {
  double throttleLowerLimit;  // percent
  EngineType engineType;
  char category[8];
  float wingSpan;           // metres
  float visualModelRadius;  // metres
  float maxGrossWeight;     // kilograms
};
static_assert(sizeof(AircraftRecord) == 32 && offsetof(AircraftRecord, engineType) == 8 &&
              offsetof(AircraftRecord, category) == 12 && offsetof(AircraftRecord, visualModelRadius) == 24);

extern AircraftRecord AircraftData;
extern std::string AircraftPath;  // of its flight-dynamics file
extern std::string AircraftTitle;
extern uint32_t AircraftClassFlags;
extern std::vector<int32_t> AirGroupList;

// The weather hook reads it on whichever thread the simulator calls that on.
extern std::atomic<bool> OnGround;

// Tells SimConnect what we want to know of an aircraft, and starts following OnGround.
void DefineAircraftData();

// An aircraft is learnt in two steps: its path first, then its data.
void RequestAircraftPath();
void TakeAircraftPath(std::string_view path);
void RequestAircraftData();
void TakeAircraftData(const fsx::DataMessage& answer, DWORD size);

void TakeOnGround(const fsx::DataMessage& answer);

}
