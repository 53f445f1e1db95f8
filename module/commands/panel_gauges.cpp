#include "module/commands/panel_gauges.h"

#include <algorithm>
#include <optional>

#include "module/commands/text_sections.h"
#include "module/core/aircraft.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace wisptap {
namespace {

using platform::Profile;

constexpr size_t kSectionNamesSize = 8192;
constexpr size_t kMaxValueLength = 255;

// The key "panel" of the variation that is flown; none when the configuration has no such variation.
std::optional<std::string> ReadPanelName(const std::string& aircraftFolder) {
  for (const char* fileName : {"aircraft.cfg", "sim.cfg"}) {
    const Profile configuration(aircraftFolder + fileName);
    const std::vector<std::string> sections = configuration.SectionNames(kSectionNamesSize);
    if (sections.empty()) continue;

    const auto flown = std::ranges::find_if(sections, [&](const std::string& section) {
      return platform::StartsWithNoCase(section, "fltsim.") &&
             configuration.ReadText(section, "title", kMaxValueLength) == core::AircraftTitle;
    });
    if (flown == sections.end()) break;
    return configuration.ReadText(*flown, "panel", kMaxValueLength);
  }
  return std::nullopt;
}

std::string PanelFile(const std::string& aircraftFolder, const std::string& panelName) {
  const std::string own =
      aircraftFolder + (panelName.empty() ? "panel" : "panel." + panelName) + "\\panel.cfg";
  const std::string alias = Profile(own).ReadText("fltsim", "alias", kMaxValueLength);
  return alias.empty() ? own : aircraftFolder + "..\\" + alias + "\\panel.cfg";
}

// Drops any of those characters from the front, and tells whether there were some.
bool Skip(std::string_view& text, std::string_view characters) {
  const size_t count = std::min(text.find_first_not_of(characters), text.size());
  text.remove_prefix(count);
  return count > 0;
}

// The reference in a line such as "gauge07 = Module!Gauge, 10, 20"; empty for any other line.
std::string_view GaugeReferenceIn(std::string_view line) {
  constexpr std::string_view kKey = "gauge";
  constexpr std::string_view kBlanks = " \t\v\f\r";

  if (!platform::StartsWithNoCase(line, kKey)) return {};
  line.remove_prefix(kKey.size());
  if (!Skip(line, "0123456789")) return {};
  Skip(line, kBlanks);
  if (!line.starts_with('=')) return {};
  line.remove_prefix(1);
  Skip(line, kBlanks);

  const size_t comma = line.find(',');
  return comma == line.npos ? "" : line.substr(0, comma);
}

PanelGaugeList GaugesIn(std::string_view panel) {
  PanelGaugeList gauges;
  while (!panel.empty()) {
    const std::string_view reference = GaugeReferenceIn(TakeLine(panel));
    if (!reference.empty()) gauges.emplace_back(reference);
  }
  std::ranges::sort(gauges, platform::LessNoCase);
  gauges.erase(std::unique(gauges.begin(), gauges.end()), gauges.end());
  return gauges;
}

}

PanelGaugeList LoadPanelGaugeList() {
  const std::string folder = platform::FolderOf(core::AircraftPath);
  if (folder.empty()) return {};
  const std::optional<std::string> panelName = ReadPanelName(folder);
  if (!panelName) return {};
  return GaugesIn(platform::ReadWholeFile(PanelFile(folder, *panelName)).value_or(""));
}

}
