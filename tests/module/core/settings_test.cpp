#include "module/core/settings.h"

#include "module/core/aircraft.h"
#include "platform/text.h"
#include "standin/folders.h"
#include "tests/support/testing.h"

namespace {

const core::Settings& Load(const std::string& text) {
  const standin::Folders folders;
  standin::PutFile(folders.settings + "Ventrix.cfg", text);
  core::LoadSettings();
  return core::ModuleSettings;
}

}

TEST_CASE("settings out of range are corrected") {
  using core::Settings;
  using Read = int (*)(const Settings&);
  const struct {
    const char *section, *key;
    Read read;
    int whenAbsent;
    std::vector<std::pair<const char*, int>> values;
  } keys[] = {
      {"ThrustReverser",
       "NullZone",
       [](const Settings& s) { return s.nullZoneTop; },
       -16383,
       {{"496", 16353}, {"497", -16383}, {"130150525", -16383}}},
      {"Axes",
       "UnTrimRate",
       [](const Settings& s) { return s.TrimUnwindStep; },
       182,
       {{"0", 16383}, {"30", 30}, {"31", 182}}},
      {"Wisptap",
       "HoldTimeout",
       [](const Settings& s) -> int { return s.holdTimeout; },
       27,
       {{"90", 90}, {"91", 27}, {"-5", 27}}},
      {"Wisptap",
       "InitialRepeatDelay",
       [](const Settings& s) -> int { return s.initialRepeatDelay; },
       9,
       {{"0", 0}, {"-3", 9}}},
      {"KneeBoard", "StartPage", [](const Settings& s) { return s.startPage; }, 0, {{"15", 15}, {"16", 0}}},
      {"KneeBoard",
       "PageMask",
       [](const Settings& s) -> int { return s.pageMask; },
       0,
       {{"101", 5}, {"10000000000000010", 2}, {"100000000000000000000000000000000", 0xFFFF}}},
  };

  for (const auto& [section, key, read, whenAbsent, values] : keys) {
    const std::string name = key;
    CAPTURE(name);
    CHECK(read(Load("\x01\xFF[damaged")) == whenAbsent);
    for (const auto& [text, expected] : values) {
      CHECK(read(Load(platform::Format("[%s]\n%s=%s\n", section, key, text))) == expected);
    }
  }
}

TEST_CASE("an aircraft's air groups stand under its file's name, or else under its folder and name") {
  Load("[AirGroups]\nLight=3 12 -4 0 7\nComma=3,12\nTwin\\Model=5\nTwin\\Light=6\n");
  const std::pair<const char*, std::vector<int32_t>> cases[] = {
      {"C:\\Twin\\Light.air", {3, 12, 7}}, {"Twin\\Comma.air", {3}}, {"C:\\Twin\\Model.air", {5}},
      {"C:\\Other\\Model.air", {}},        {"Light.air", {}},        {"C:\\Twin\\a", {}},
  };
  for (const auto& [path, groups] : cases) {
    core::TakeAircraftPath(path);
    CHECK(core::AirGroupList == groups);
  }
}
