// The simulation asks for its wind through a true import of weather.dll, by ordinal.

#include "platform/fsx/internals.h"

extern "C" __declspec(dllimport) fsx::WeatherFunction ComputeWind;

extern "C" uint32_t __stdcall AskForWind(uint32_t a, uint32_t b, fsx::WindRecord* record) {
  return ComputeWind(a, b, record);
}
