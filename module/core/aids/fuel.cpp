#include "module/core/aids/fuel.h"

#include <array>
#include <cstring>
#include <optional>

#include "module/core/aircraft.h"
#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/scan.h"
#include "platform/text.h"

namespace fuel {
namespace {

constexpr const char* kTanks[] = {
    "FUEL TANK CENTER LEVEL",     "FUEL TANK CENTER2 LEVEL",   "FUEL TANK CENTER3 LEVEL",
    "FUEL TANK LEFT MAIN LEVEL",  "FUEL TANK LEFT AUX LEVEL",  "FUEL TANK LEFT TIP LEVEL",
    "FUEL TANK RIGHT MAIN LEVEL", "FUEL TANK RIGHT AUX LEVEL", "FUEL TANK RIGHT TIP LEVEL",
    "FUEL TANK EXTERNAL1 LEVEL",  "FUEL TANK EXTERNAL2 LEVEL",
};

// In percent, in the order of kTanks.
using FuelLevels = std::array<float, std::size(kTanks)>;
static_assert(sizeof(FuelLevels) == 44);

constexpr char kSection[] = "Orvfuel";
constexpr char kKey[] = "Levels";
constexpr size_t kMaxLength = 127;

// Empty while no aircraft folder is known.
std::string GetAircraftStateCfgPath() {
  const std::string aircraft = platform::FolderNameOf(core::AircraftPath);
  if (aircraft.empty() || core::SettingsFolder.empty()) return {};
  return core::SettingsFolder + "SimObjects\\" + aircraft + "\\state.cfg";
}

std::optional<FuelLevels> ParseLevels(const char* text) {
  FuelLevels levels;
  for (float& level : levels) {
    if (!platform::ScanNumber(text, level)) return std::nullopt;
  }
  return levels;
}

}

void DefineFuelLevels() {
  for (const char* tank : kTanks) {
    core::AddDataField(core::definition::FuelLevels, tank, "percent", fsx::DataType::Float32);
  }
}

void RequestFuelLevels() {
  core::RequestUserAircraftData(core::request::FuelLevels, core::definition::FuelLevels);
}

void SaveFuelLevels(const fsx::DataMessage& answer) {
  FuelLevels levels;
  std::memcpy(levels.data(), answer.Data(), sizeof levels);

  std::string text;
  for (const float level : levels) text += platform::Format(text.empty() ? "%.3f" : ",%.3f", level);
  platform::Profile(GetAircraftStateCfgPath()).WriteText(kSection, kKey, text);
}

void RestoreFuelLevels() {
  if (!core::ModuleSettings.restoreFuel) return;
  const std::string text = platform::Profile(GetAircraftStateCfgPath()).ReadText(kSection, kKey, kMaxLength);
  if (const auto levels = ParseLevels(text.c_str())) {
    core::SimConnectApi.SetDataOnSimObject(core::definition::FuelLevels, fsx::kUserObject, fsx::kNoFlags,
                                           /*elements*/ 1, sizeof *levels, levels->data());
  }
}

}
