#include "module/commands/local_variables.h"

#include <cstdio>

#include "module/core/settings.h"
#include "module/core/simulator.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace wisptap {
namespace {

constexpr size_t kMaxVariableName = 63;
constexpr size_t kMaxBlacklistModules = 32;

uint64_t LocalVariablesTime = 0;

// "Name=1.5". Without a number the variable starts at 0.
void StartVariable(const std::string& entry) {
  std::string name = entry.substr(0, entry.find_first_of("=\r\n\t"));
  double value = 0;
  std::sscanf(entry.c_str() + name.size(), "=%lg", &value);

  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty() || name.size() > kMaxVariableName) return;
  const fsx::PANELS& panels = core::PanelServices();
  panels.set_named_variable_value(panels.register_named_variable(name.c_str()), value);
}

std::vector<std::string> ModulesToDump(const std::vector<std::string>& entries) {
  std::vector<std::string> modules;
  for (const std::string& entry : entries) {
    const size_t mark = entry.find("=N");
    if (mark != entry.npos && modules.size() < kMaxBlacklistModules) modules.push_back(entry.substr(0, mark));
  }
  return modules;
}

}

std::vector<std::string> BlacklistModules;

void LoadLocalVariablesAndBlacklist() {
  const uint64_t written = platform::LastWriteTime(core::SettingsFile).value_or(0);
  if (written <= LocalVariablesTime) return;
  LocalVariablesTime = written;

  const platform::Profile settings(core::SettingsFile);
  for (const std::string& entry : settings.WholeSection("LocalVariables")) StartVariable(entry);
  BlacklistModules = ModulesToDump(settings.WholeSection(kBlacklistSection));
}

}
