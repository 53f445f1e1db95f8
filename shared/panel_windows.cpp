/*
 * Finds a gauge's window by walking the sections of the panel configuration, then reads that
 * window's ident or title. Both readers go through FindGaugeWindowSection, which opens and
 * searches the file anew at each call.
 */
#include "shared/panel_windows.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace shared {
namespace {

constexpr size_t kSectionNamesSize = 8192;
constexpr size_t kMaxValueLength = 63;

// Without a simulator folder, a name alone would be taken in the current folder.
std::string PanelConfigurationFile() {
  const std::string folder = platform::SimulatorFolder();
  if (folder.empty()) return {};
  // The order matters: only the first file that exists is searched, even when the gauge stands in
  // the other one.
  for (const char* name : {"Gauges\\missionpanels.cfg", "Gauges\\minipanel.cfg"}) {
    std::string path = folder + name;
    if (platform::Exists(path)) return path;
  }
  return {};
}

}

bool FindGaugeWindowSection(const char* gauge, std::string& file, std::string& section) {
  file = PanelConfigurationFile();
  const platform::Profile panels(file);
  for (const std::string& name : panels.SectionNames(kSectionNamesSize)) {
    // The name may stand anywhere in the value, so parameters after it do no harm, but its letter
    // case must match.
    if (panels.ReadText(name, "Gauge00", kMaxValueLength).find(gauge) != std::string::npos) {
      section = name;
      return true;
    }
  }
  return false;
}

int32_t FindPanelWindowIdent(const char* gauge, int32_t defaultIdent) {
  std::string file, section;
  if (!FindGaugeWindowSection(gauge, file, section)) return defaultIdent;
  const int32_t ident = platform::Profile(file).ReadInt(section, "ident", 0);
  return ident > 0 ? ident : defaultIdent;
}

std::string GetGaugeWindowTitle(const char* gauge) {
  std::string file, section;
  if (!FindGaugeWindowSection(gauge, file, section)) return {};
  // Titles are not kept in the window's own section but together in one, under the section's name
  // as key.
  return platform::Profile(file).ReadText("Window Titles", section, kMaxValueLength);
}

}
