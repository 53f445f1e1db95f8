/*
 * Puts a hook in place of the simulator's weather function; the hook calls that function and then
 * limits the wind in the user's own record. Installing looks up that record first and then the
 * import slot, and stores the simulator's function before the slot changes, because the hook may
 * be called from that moment on.
 */
#include "module/core/aids/wind_smoothing.h"

#include "module/core/aids/wind_limiter.h"
#include "module/core/aircraft.h"
#include "module/core/simulator.h"
#include "platform/guard.h"
#include "platform/handle.h"

namespace wind {
namespace {

using core::ModuleSettings;
using fsx::WeatherFunction;

struct PatchRecord {
  ~PatchRecord() { RemoveWeatherImportHook(); }

  // The simulator's function. It outlasts the removal, for a call that is under way on another thread.
  WeatherFunction* value = nullptr;
  void** address = nullptr;  // the slot; null while we are not in it
} patch;

fsx::WindRecord* UserWindRecord = nullptr;
WindLimiter limiter;

uint32_t __stdcall SmoothedWeatherHook(uint32_t a, uint32_t b, fsx::WindRecord* record) {
  const uint32_t result = patch.value ? patch.value(a, b, record) : 0;
  if (record != UserWindRecord || !ModuleSettings.windSmooth) return result;

  // Forgetting the wind on the ground makes the first call in the air take a snapshot without
  // limiting anything.
  if (core::OnGround) {
    limiter.ForgetWind();
  } else {
    platform::Guarded([&] { limiter.Limit(*record, core::TickSource(), ModuleSettings.wind); });
  }
  return result;
}

bool WriteSlot(void** slot, WeatherFunction* function) {
  const platform::UniqueHandle process(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, GetCurrentProcessId()));
  return process && WriteProcessMemory(process.get(), slot, &function, sizeof function, nullptr);
}

bool InstallWeatherImportHook() {
  if (patch.address) return false;
  void** slot = platform::FindImportSlot(GetModuleHandleA(fsx::kSimulationObject.module),
                                         fsx::kWeather.module, MAKEINTRESOURCEA(fsx::kWeather.ordinal));
  if (!slot) return false;

  auto* present = reinterpret_cast<WeatherFunction*>(*slot);
  // If the hook is still in the slot, as after a removal whose write failed, patch.value must keep
  // the simulator's function. Storing the hook there would make it call itself without end.
  if (present != SmoothedWeatherHook) {
    patch.value = present;
    // On failure patch.address stays null, so a later call can try again.
    if (!WriteSlot(slot, SmoothedWeatherHook)) return false;
  }
  patch.address = slot;
  return true;
}

}

bool InstallWindSmoothing() {
  auto* getSimulation = fsx::kSimulationObject.Find();
  const fsx::SimulationObject* simulation = getSimulation ? getSimulation() : nullptr;
  if (!simulation || !simulation->usable || !simulation->userWind) return false;
  // With both limits at zero smoothing is off, which counts as success although no hook goes in.
  if (ModuleSettings.wind.SpeedLimit == 0 && ModuleSettings.wind.DirectionLimit == 0) return true;

  UserWindRecord = &simulation->userWind->wind;
  limiter.ForgetTrends();
  core::FindTickSource();
  return InstallWeatherImportHook();
}

void RemoveWeatherImportHook() {
  if (patch.value && patch.address) WriteSlot(patch.address, patch.value);
  patch.address = nullptr;
}

}
