// Where Ventrix keeps its files, and the settings of Ventrix.cfg.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Control axes run from -kAxisLimit to kAxisLimit.
inline constexpr int32_t kAxisLimit = 16383;

inline constexpr int32_t kKneeboardPages = 16;

enum class TimeSetMode { Never, AtStart, AtStartAndEveryFlight };

// How far the wind may change in one tick, in metres per second and in degrees.
struct WindLimits {
  double SpeedLimit;
  double SpeedRate;
  double DirectionLimit;
  double DirectionRate;
};

struct Settings {
  int32_t nullZoneTop = -kAxisLimit;  // lever positions below this are in the null zone
  bool reverseAutoOff;
  bool fullScaleAxis;
  int32_t TrimUnwindStep;       // axis units in a frame
  uint32_t initialRepeatDelay;  // frames
  uint32_t holdTimeout;         // frames
  TimeSetMode timeSetMode;
  bool restoreFuel;
  bool windSmooth;
  WindLimits wind;
  uint16_t pageMask;  // bit k offers kneeboard page k
  int32_t startPage;
};

// All of these are fixed once LoadSettings has run. Without APPDATA the three paths are empty.
extern std::string SettingsFolder;
extern std::string SettingsFile;
extern std::string ScriptsFile;
extern Settings ModuleSettings;

void LoadSettings();
void SaveStartPage(int32_t page);

}
