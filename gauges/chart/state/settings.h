// The settings of Folioscope.cfg. The camera dialog takes its font from here too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/profile.h"

namespace chart {

// How large a fitted chart is. The file may hold any other number, which leaves the zoom as it is.
enum class FitMode : int32_t { Whole = 1, Fill, FillOneAndAHalf, FillTwice };

inline constexpr int32_t kHighestInterpolation = 7;

struct FolderState {
  std::wstring root;    // empty when the pilot has named none
  std::wstring browse;  // where the folder browser stands
};

struct Settings {
  int32_t wheelSensitivity;  // percent of the pointer's distance from the middle of the view
  double AirportRadius;      // degrees
  int32_t ListRefreshTicks;
  double rangeExt;  // nautical miles added to the range of every station
  std::wstring font;
  int32_t fontSize;  // pixels
  size_t mruSize;
  float menuOpacity;
  uint32_t captionColor;
  uint32_t routeColor;
  float routeWidth;

  // Where the pilot left off: SaveSettings writes these back, and of the folders their browse folder.
  FolderState chartFolder;
  FolderState plateFolder;
  int32_t interpolation;  // a Gdiplus::InterpolationMode
  FitMode zoomMode;
  int32_t chartMode;  // a main page
  std::wstring icaoFilter;
  std::wstring icao;

  // SaveIndexSettings writes these keys back.
  std::wstring indexMap;  // the one that was shown last
  uint32_t indexHash;
};

extern Settings ViewerSettings;

// Set by InitViewer, for as long as the DLL stays loaded.
extern bool SettingsLoaded;

inline constexpr size_t kLongestSettingText = 259;

platform::WideProfile SettingsFile();

void LoadSettings();
void SaveSettings(const platform::WideProfile& file);

}
