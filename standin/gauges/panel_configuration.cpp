/*
 * Chooses the configuration file that counts and turns its sections into window declarations. The
 * list of titles drives the reading, which starts at Window00 and ends at the first number without
 * a title. Stored positions and sizes are fractions of the view and become pixels here.
 */
#include "standin/gauges/panel_configuration.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "standin/folders.h"
#include "standin/package.h"

namespace standin {
namespace {

constexpr size_t kMaxValueLength = 255;

// Two numbers with a comma between them, in units of so many pixels.
template <class Pair>
std::optional<Pair> ScanPixels(const std::string& text, SIZE unit) {
  double x, y;
  // Unless both numbers are there, the caller's fallback applies.
  if (std::sscanf(text.c_str(), "%lf ,%lf", &x, &y) != 2) return std::nullopt;
  // Rounds before converting: 0.3333 of 800 is 266.64 and becomes 267, not 266.
  return Pair{platform::Truncate(std::round(x * unit.cx)), platform::Truncate(std::round(y * unit.cy))};
}

}

std::string InstallPanelConfiguration() {
  const std::string missions = platform::SimulatorFolder() + "Gauges\\missionpanels.cfg";
  const std::string mini = platform::SimulatorFolder() + "Gauges\\minipanel.cfg";
  // The missions file goes before the mini panel's. Once the fragment has been copied, later calls
  // find it here and leave it alone.
  if (platform::Exists(missions)) return missions;
  if (platform::Exists(mini)) return mini;
  PutFile(missions, FileContent(PackagePath("panel-windows.cfg")));
  return missions;
}

std::vector<WindowDeclaration> ReadPanelConfiguration(const std::string& path, SIZE view) {
  const platform::Profile file(path);
  std::vector<WindowDeclaration> windows;
  for (;;) {
    // The count of windows read so far is the next number: after two comes Window02.
    const std::string section = platform::Format("Window%02u", windows.size());
    const std::string title = file.ReadText("Window Titles", section, kMaxValueLength);
    if (title.empty()) return windows;

    const auto text = [&](const char* key) { return file.ReadText(section, key, kMaxValueLength); };
    const std::string gauge = text("gauge00");
    // Serves when window_size is missing; without either, the size is zero.
    const SIZE designed = ScanPixels<SIZE>(text("size_mm"), {1, 1}).value_or(SIZE{});
    windows.push_back({.title = title,
                       .gauge = gauge.substr(0, gauge.find(',')),
                       .ident = static_cast<uint32_t>(file.ReadInt(section, "ident", 0)),
                       .visible = file.ReadFlag(section, "visible"),
                       .place = ScanPixels<POINT>(text("window_pos"), view).value_or(POINT{}),
                       .size = ScanPixels<SIZE>(text("window_size"), view).value_or(designed)});
  }
}

}
