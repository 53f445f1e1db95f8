/*
 * Reads Ventrix.cfg into ModuleSettings and converts its units to those used in each frame or
 * tick, such as seconds of trim unwinding to axis units. LoadSettings sets the paths first,
 * because the file is opened by one of them; SaveStartPage needs that path too.
 */
#include "module/core/settings.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fsx/panels.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace core {
namespace {

using fsx::kTicksPerSecond;
using platform::Profile;

constexpr int kAbsent = -1;

int ReadWithin(const Profile& file, const char* section, const char* key, int highest, int fallback) {
  const int value = file.ReadInt(section, key, kAbsent);
  // kAbsent is negative, so a missing key fails this test just as a negative or too large value
  // does.
  return value >= 0 && value <= highest ? value : fallback;
}

int32_t ReadNullZoneTop(const Profile& file) {
  constexpr int kHalfUnitsPerStep = 33;
  const int steps = ReadWithin(file, "ThrustReverser", "NullZone", kAxisLimit / kHalfUnitsPerStep, 0);
  // Each step raises the top by 66 units from the low end of the axis: 0 gives -16383, which no
  // position on the axis is below, 10 gives -15723, and the highest, 496, gives 16353.
  return 2 * steps * kHalfUnitsPerStep - kAxisLimit;
}

int32_t ReadTrimUnwindStep(const Profile& file) {
  const int seconds = ReadWithin(file, "Axes", "UnTrimRate", 30, 5);
  // Zero must not reach the division; it unwinds full trim in a single step. Otherwise the step
  // covers the way from one end of the axis to its centre in about the given time.
  return seconds == 0 ? kAxisLimit : kAxisLimit / (seconds * kTicksPerSecond);
}

TimeSetMode ReadTimeSetMode(const Profile& file) {
  switch (ReadWithin(file, "SimulatorTime", "TimeSetMode", 7, 0)) {
    case 0: return TimeSetMode::Never;
    case 2: return TimeSetMode::AtStartAndEveryFlight;
    // These are 1 and 3 to 7; a value outside 0 to 7 has already become 0.
    default: return TimeSetMode::AtStart;
  }
}

WindLimits ReadWindLimits(const Profile& file) {
  // From tenths of a knot in a second to metres per second in a tick.
  constexpr double kSpeedUnit = 0.002858024691358032;
  // One metre per second, or one degree, in each second. Only the rates have this floor: limits
  // may be zero, and when both are, InstallWindSmoothing leaves the hook out.
  constexpr double kSlowestRate = 1.0 / kTicksPerSecond;

  // Read as unsigned, an absent key is a limit so large that it never limits.
  const auto read = [&](const char* key) -> double {
    return static_cast<uint32_t>(file.ReadInt("Weather", key, kAbsent));
  };
  return {
      .SpeedLimit = read("WindSpeedChangeLimit") * kSpeedUnit,
      .SpeedRate = std::max(read("WindSpeedChangeRate") * kSpeedUnit, kSlowestRate),
      .DirectionLimit = read("WindDirectionChangeLimit") / kTicksPerSecond,
      .DirectionRate = std::max(read("WindDirectionChangeRate") / kTicksPerSecond, kSlowestRate),
  };
}

uint16_t ReadPageMask(const Profile& file) {
  const std::string digits = file.ReadText("KneeBoard", "PageMask", MAX_PATH - 1);
  // The last binary digit is bit 0, so "101" offers pages 0 and 2.
  return static_cast<uint16_t>(std::strtoul(digits.c_str(), nullptr, 2));
}

}

std::string SettingsFolder;
std::string SettingsFile;
std::string ScriptsFile;
Settings ModuleSettings{};

void LoadSettings() {
  SettingsFolder = platform::SettingsPath("");
  SettingsFile = platform::SettingsPath("Ventrix.cfg");
  ScriptsFile = platform::SettingsPath("Orvscripts.cfg");

  const Profile file(SettingsFile);
  ModuleSettings = {
      .nullZoneTop = ReadNullZoneTop(file),
      .reverseAutoOff = file.ReadFlag("ThrustReverser", "ReverseAutoOff", true),
      .fullScaleAxis = file.ReadFlag("ThrustReverser", "FullScaleAxis", false),
      .TrimUnwindStep = ReadTrimUnwindStep(file),
      .initialRepeatDelay =
          static_cast<uint32_t>(ReadWithin(file, "Wisptap", "InitialRepeatDelay", INT_MAX, 9)),
      .holdTimeout = static_cast<uint32_t>(ReadWithin(file, "Wisptap", "HoldTimeout", 90, 27)),
      .timeSetMode = ReadTimeSetMode(file),
      .restoreFuel = file.ReadFlag("SimulatorTime", "RestoreFuel", true),
      .windSmooth = file.ReadFlag("Weather", "WindSmooth", true),
      .wind = ReadWindLimits(file),
      .pageMask = ReadPageMask(file),
      .startPage = ReadWithin(file, "KneeBoard", "StartPage", kKneeboardPages - 1, 0),
  };
}

// Changes the file only; ModuleSettings.startPage keeps the value it was loaded with.
void SaveStartPage(int32_t page) { Profile(SettingsFile).WriteInt("KneeBoard", "StartPage", page); }

}
