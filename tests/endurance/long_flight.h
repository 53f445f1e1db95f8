// The fixture of the endurance tests: both DLLs on a full installation, cut off from whatever would make a
// round depend on more than its seed: the clock, the shared keyboard and the rest of the disk.
#pragma once

#include <list>
#include <set>

#include "platform/modules.h"
#include "standin/gauges/text_watch.h"
#include "standin/test_gauge.h"
#include "tests/endurance/installation.h"
#include "tests/endurance/rounds.h"
#include "tests/module/camera/camera_flight.h"

struct LongFlight : CameraFlight, standin::Current<LongFlight> {
  enum class With { ModuleOnly, Gauges };

  LongFlight();
  ~LongFlight() { End(); }

  // Load reads none of the add-on's files yet. Begin starts the flight and opens the chart gauge.
  void Load(With what);
  void Begin();
  void End();

  // Sends both DLLs' calls of that function elsewhere, until they are unloaded.
  void Redirect(const char* dll, const char* name, auto* replacement) {
    for (HMODULE module : {Ventrix(), gauges.Dialmark()}) {
      if (module && platform::FindImportSlot(module, dll, name))
        overrides_.emplace_back(module, dll, name, replacement);
    }
  }

  // Lets the gauges finish what they were given, and reads what they then show.
  void Look();
  void ShowPlate();

  // Gives a key to the newest keyboard hook, if there is one.
  void Type(int virtualKey);

  const Files files = SoundFiles(folders);
  standin::TestGauge testGauge;
  standin::Joystick& joystick = joysticks.Attach();
  Random random{0};

  std::vector<standin::DrawnText> menuStrip, chartTexts, editorTexts;
  std::vector<std::pair<HHOOK, HOOKPROC>> hooks;  // installed and not yet removed

  // Every text that was shown, and the names of other places that the pilot got to.
  std::set<std::string> reached;

 private:
  std::list<standin::ImportOverride> overrides_;
  std::optional<standin::TextWatch> texts_;
};
