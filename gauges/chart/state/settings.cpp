/*
 * Reads the settings file into ViewerSettings in one go and writes back the part that changes as
 * the gauge is used. Numbers that must lie in a range are brought into it while they are read, so
 * that code using ViewerSettings need not check them again. Both directions name the same sections
 * and keys, which have to be changed together.
 */
#include "gauges/chart/state/settings.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "gauges/gg/colors.h"
#include "platform/fsx/panels.h"
#include "platform/paths.h"

namespace chart {
namespace {

using platform::WideProfile;

constexpr wchar_t kViewer[] = L"Viewer";
constexpr wchar_t kChartFolder[] = L"ChartFolder";
constexpr wchar_t kPlateFolder[] = L"PlateFolder";

// Rejects a bad number instead of clamping it: a CaptionAlpha of 150, with limits 0 and 100, gives
// the default 50 and not 100. The fallback itself is not checked, so it must lie within the
// limits.
int ReadWithin(const WideProfile& file, const wchar_t* section, const wchar_t* key, int lowest, int highest,
               int fallback) {
  const int value = file.ReadInt(section, key, fallback);
  return value >= lowest && value <= highest ? value : fallback;
}

int32_t ReadRefreshTicks(const WideProfile& file) {
  constexpr int kOncePerHour = 3600;
  const int seconds = file.ReadInt(L"Airports", L"UpdatePeriod", 60);
  // A period of 0 or less means one refresh per hour. The seconds are capped before they are
  // multiplied, because the product in ticks has to fit in an int.
  return std::min(seconds > 0 ? seconds : kOncePerHour, INT_MAX / fsx::kTicksPerSecond) *
         fsx::kTicksPerSecond;
}

uint32_t ReadCaptionColor(const WideProfile& file) {
  // Turns percent into a byte, rounding down: 50 * 255 / 100 = 127, which over white makes
  // 0x7FFFFFFF.
  const uint32_t alpha = ReadWithin(file, kViewer, L"CaptionAlpha", 0, 100, 50) * 255 / 100;
  return alpha << 24 | 0xFFFFFF;
}

uint32_t ReadRouteColor(const WideProfile& file) {
  const std::wstring digits = file.ReadText(kViewer, L"RouteColor", kLongestSettingText);
  // Text that does not begin with a hexadecimal number parses as 0 and so gives blue. A colour of
  // 0 can therefore not be chosen.
  const uint32_t color = std::wcstoul(digits.c_str(), nullptr, 16);
  return color != 0 ? color : gg::kBlue;
}

FolderState ReadFolders(const WideProfile& file, const wchar_t* section) {
  return {.root = file.ReadText(section, L"Start", kLongestSettingText),
          .browse = file.ReadText(section, L"Last", kLongestSettingText, L"C:\\")};
}

}

// All numbers are 0 until LoadSettings has run, mruSize among them. The recent lists depend on
// that limit, so the settings must be loaded before AddToMru or LoadRecentLists is called.
Settings ViewerSettings{};
bool SettingsLoaded = false;

WideProfile SettingsFile() { return WideProfile(platform::SettingsPath(L"Folioscope.cfg")); }

void LoadSettings() {
  const WideProfile file = SettingsFile();
  // Radius is in sixtieths of a degree, so 60 becomes 1.0. Where std::clamp is used, a number out
  // of range goes to the nearest limit: a FontSize of 30 gives 18, whereas a RouteWidth of 30
  // gives its default 3. The lower limit of 2 for MRUsize leaves room for a new entry beside the
  // one before it.
  ViewerSettings = {
      .wheelSensitivity = ReadWithin(file, L"Controls", L"WheelSensivity", 0, INT_MAX, 20),
      .AirportRadius = ReadWithin(file, L"Airports", L"Radius", 1, INT_MAX, 60) / 60.0,
      .ListRefreshTicks = ReadRefreshTicks(file),
      .rangeExt = std::clamp<double>(file.ReadInt(L"Navaids", L"RangeExt", 0), 0, 100),
      .font = file.ReadText(kViewer, L"Font", kLongestSettingText, L"Lucida Console"),
      .fontSize = std::clamp(file.ReadInt(kViewer, L"FontSize", 15), 6, 18),
      .mruSize = static_cast<size_t>(std::clamp(file.ReadInt(kViewer, L"MRUsize", 10), 2, 1000)),
      .menuOpacity = ReadWithin(file, kViewer, L"MenuAlpha", 0, 100, 50) / 100.0f,
      .captionColor = ReadCaptionColor(file),
      .routeColor = ReadRouteColor(file),
      .routeWidth = static_cast<float>(ReadWithin(file, kViewer, L"RouteWidth", 1, 10, 3)),
      .chartFolder = ReadFolders(file, kChartFolder),
      .plateFolder = ReadFolders(file, kPlateFolder),
      .interpolation = std::clamp(file.ReadInt(kViewer, L"Interpolation", 3), 0, kHighestInterpolation),
      .zoomMode = FitMode{file.ReadInt(kViewer, L"ZoomMode", static_cast<int>(FitMode::Fill))},
      .chartMode = std::clamp(file.ReadInt(kViewer, L"ChartMode", 0), 0, 3),
      .icaoFilter = file.ReadText(kViewer, L"ICAOfilter", kLongestSettingText),
      .icao = file.ReadText(kViewer, L"ICAO", kLongestSettingText),
      .indexMap = file.ReadText(kChartFolder, L"Index", kLongestSettingText),
      .indexHash = static_cast<uint32_t>(file.ReadInt(kViewer, L"IndexHash", 0)),
  };
}

void SaveSettings(const WideProfile& file) {
  file.WriteText(kChartFolder, L"Last", ViewerSettings.chartFolder.browse);
  file.WriteText(kPlateFolder, L"Last", ViewerSettings.plateFolder.browse);
  file.WriteInt(kViewer, L"ChartMode", ViewerSettings.chartMode);
  // Written as the bare number, so a value outside FitMode's names survives loading and saving.
  file.WriteInt(kViewer, L"ZoomMode", static_cast<int>(ViewerSettings.zoomMode));
  file.WriteInt(kViewer, L"Interpolation", ViewerSettings.interpolation);
  file.WriteText(kViewer, L"ICAOfilter", ViewerSettings.icaoFilter);
  file.WriteText(kViewer, L"ICAO", ViewerSettings.icao);
}

}
