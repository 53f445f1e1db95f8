#include "module/commands/dump/gauge_dump.h"

#include "module/commands/dump/gauge_images.h"
#include "module/commands/dump/gauge_listing.h"
#include "module/commands/gauge_modules.h"
#include "module/commands/local_variables.h"
#include "module/commands/text_sections.h"
#include "module/core/settings.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace wisptap {
namespace {

// With no text the section is only removed. False when the file is not as asked afterwards.
bool ReplaceSection(const std::string& path, const std::string& name, const std::string& text) {
  // A file that is there but cannot be read still holds the sections of other modules.
  const std::optional<std::string> before = platform::ReadFileOrEmpty(path);
  if (!before) return false;

  const std::string heading = '[' + name + ']';
  std::string after;
  for (const TextSection& section : SplitSections(*before)) {
    if (!platform::StartsWithNoCase(section.heading, heading))
      after.append(section.heading).append(section.body);
  }
  if (!text.empty()) {
    if (!after.empty() && !after.ends_with('\n')) after += "\r\n";
    after += heading + "\r\n" + text;
  }
  return after == *before || platform::ReplaceWholeFile(path, after);
}

// False when the module has to be tried again.
bool DumpModule(const std::string& name) {
  const HMODULE module = GetModuleHandleA(name.c_str());
  const std::optional<GaugeTable> gauges = GaugesOf(module);
  if (!gauges) return false;

  std::string text;
  std::vector<const fsx::GAUGEHDR*> clickable;
  for (int index = 0; index < std::ssize(*gauges); ++index) {
    const std::string listing = ListGauge(*(*gauges)[index], index);
    if (!listing.empty()) clickable.push_back((*gauges)[index]);
    text += listing;
  }

  const std::string folder = core::SettingsFolder + "GaugeDump\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  SaveGaugeImages(module, name, clickable, folder);
  if (!ReplaceSection(folder + "GaugeDump.cfg", name, text)) return false;

  platform::Profile(core::SettingsFile).WriteText(kBlacklistSection, name, gauges->empty() ? "F" : "Y");
  return true;
}

}

void DumpGauges() {
  // Without a settings folder there is no Blacklist to ask for one, and its folder alone would be taken in
  // the current folder.
  if (core::SettingsFolder.empty()) return;
  for (auto module = BlacklistModules.begin(); module != BlacklistModules.end();) {
    module = DumpModule(*module) ? BlacklistModules.erase(module) : module + 1;
  }
}

}
