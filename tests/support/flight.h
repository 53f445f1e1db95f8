// The fixture of a test that goes through the built DLLs.
#pragma once

#include "platform/handle.h"
#include "standin/simulator.h"
#include "tests/support/testing.h"

using Events = std::vector<standin::Received>;
using KeyEvents = std::vector<standin::KeyEvent>;

// Nobody else can replace the file while this lasts, nor read it unless `sharing` lets them. Null when the
// file cannot be held.
inline platform::UniqueHandle Lock(const std::string& path, DWORD sharing = 0) {
  return platform::UniqueHandle(platform::ValidOrNull(
      CreateFileA(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr)));
}

// A fresh simulator. The test fails if the add-on did anything that SimConnect would refuse.
struct Flight : standin::Simulator {
  ~Flight() {
    Exit();
    CHECK(simConnect.connection.complaints == std::vector<std::string>{});
  }

  std::string SettingsFile() const { return folders.settings + "Ventrix.cfg"; }

  // Launches with that text as Ventrix.cfg.
  void LaunchWith(std::string_view settings) {
    standin::PutFile(SettingsFile(), settings);
    Launch();
  }
};
