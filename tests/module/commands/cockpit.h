// A flight with the test gauge on its panel.
#pragma once

#include "platform/text.h"
#include "standin/test_gauge.h"
#include "tests/support/flight.h"

using Calls = std::vector<std::string>;

inline constexpr char kButton[] = "joystick:0:button:3";
inline constexpr char kOtherButton[] = "joystick:1:button:0";
inline constexpr int32_t kReload = 99;

struct Cockpit : Flight {
  // The lines of [WTControls], which other sections may follow.
  void LaunchBound(const std::string& lines) { LaunchWith("[WTControls]\n" + lines); }

  void Rebind(const std::string& lines) {
    standin::PutFile(SettingsFile(), "[WTControls]\n" + lines);
    Command(kReload);
  }

  void PutScripts(std::string_view text) { standin::PutFile(folders.settings + "Orvscripts.cfg", text); }

  // The aircraft's one variation, and its panel.
  void PutPanel(std::string_view text) {
    standin::PutFile(AircraftFolder() + "aircraft.cfg", "[fltsim.0]\ntitle=Trainer 100\n");
    standin::PutFile(AircraftFolder() + "panel\\panel.cfg", text);
  }

  Calls Tap(const std::string& input) {
    Press(input);
    Release(input);
    return gauge.TakeCalls();
  }

  // The calls in that many frames, each after the number of its frame. A held key repeats in every frame.
  Calls Timeline(int frames, const char* heldKey = nullptr) {
    Calls timeline;
    for (int frame = 1; frame <= frames; ++frame) {
      Frames();
      if (heldKey) Press(heldKey);
      for (const std::string& call : gauge.TakeCalls())
        timeline.push_back(std::to_string(frame) + ": " + call);
    }
    return timeline;
  }

  standin::TestGauge gauge;
};

// A line that gives the test gauge's DLL a command, in any aircraft.
inline std::string CommandLine(int command, const std::string& trigger, int phase = 0) {
  return platform::Format("TestGauge;-1;%d;ffff;0;%s;%d\n", command, trigger.c_str(), phase);
}
