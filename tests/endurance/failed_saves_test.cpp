#include <sstream>

#include "platform/text.h"
#include "tests/endurance/failing_disk.h"

namespace {

using enum LongFlight::With;

void MoveCamera(LongFlight& flight, const char* name) {
  flight.Show(name);
  flight.Send("ZOOM_IN");
  flight.Frames(5);
  flight.Editor().SavePosition();
}

void ChangeCameras(LongFlight& flight) {
  MoveCamera(flight, "Wing");
  MoveCamera(flight, "Chase");
  flight.Editor().Save();
  flight.Command(/*next kneeboard page*/ 4);
}

void ChangeGauges(LongFlight& flight) {
  standin::GaugeWindow &chart = flight.gauges.Chart(), &editor = flight.gauges.CameraDialog();
  chart.MoveTo(300, 200);
  flight.ShowPlate();
  chart.Click(flight.menuStrip.back().at.x + 40, 2, standin::Button::Right);
  editor.Open();
  editor.MoveTo(400, 100);
  flight.Look();
}

// Whatever is still unsaved after the change is saved as the flight ends.
const struct Save {
  const char* name;
  LongFlight::With writers;
  void (*change)(LongFlight&);
  std::vector<const char*> files;
} kSaves[] = {
    {"cameras and module settings",
     ModuleOnly,
     ChangeCameras,
     {"Trainer\\Orvcameras.cfg", "FSX\\Orvcameras.cfg", "Ventrix.cfg", "state.cfg", "GaugeDump.cfg"}},
    {"a link",
     ModuleOnly,
     [](LongFlight& flight) { flight.Editor().SetAlias("Jet"); },
     {"Trainer\\Orvcameras.cfg"}},
    {"the gauges",
     Gauges,
     ChangeGauges,
     {"Folioscope.cfg", "IAPdb", "missionpanels.cfg", "FSX\\Orvcameras.cfg"}},
};

// Gives the number of steps that the disk was asked for.
int SaveWith(LongFlight& flight, const Save& save, Mishap mishap, int failingStep) {
  Install(flight.folders, flight.files);
  flight.Load(save.writers);
  flight.Begin();
  // Ventrix's own saves have their rows.
  if (save.writers == Gauges) flight.SimStop();
  const FailingDisk disk(flight, mishap, failingStep);
  save.change(flight);
  flight.End();
  return disk.steps;
}

std::multiset<std::string> LinesOf(const std::string& content) {
  std::multiset<std::string> lines;
  std::istringstream text(content);
  for (std::string line; std::getline(text, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

// Some files are saved more than once, each time for other keys. So a file may be old in one line and new
// in the next, but it has no line that is neither, and no fewer than the shorter of the two.
bool IsOldOrNew(const std::string& content, const std::string& old, const std::string& fresh) {
  const auto lines = LinesOf(content), oldLines = LinesOf(old), newLines = LinesOf(fresh);
  const auto isKnown = [&](const auto& line) { return oldLines.contains(line) || newLines.contains(line); };
  const auto isKept = [&](const auto& line) { return lines.contains(line) || !newLines.contains(line); };
  return std::ranges::all_of(lines, isKnown) && std::ranges::all_of(oldLines, isKept) &&
         lines.size() >= std::min(oldLines.size(), newLines.size());
}

void FailAtEachStep(LongFlight& flight, const Save& save, uint32_t seed) {
  constexpr const char* kMishapNames[] = {"refusal", "full disk", "interruption"};
  Scene(platform::Format("%s, undisturbed", save.name));
  const int steps = SaveWith(flight, save, Mishap::Refusal, FailingDisk::kNever);
  Files saved;
  for (const auto& [path, old] : flight.files) saved[path] = FileContent(path);
  for (const std::string file : save.files) {
    const std::string path = PathOf(saved, file);
    CHECK_MESSAGE(saved[path] != flight.files.at(path), file, " was not saved");
  }

  // Three seeds in a row bring each mishap to each step.
  for (int step = 0; step < steps; ++step) {
    const int mishap = (seed + step) % std::size(kMishapNames);
    Scene(platform::Format("%s, %s at disk step %d of %d", save.name, kMishapNames[mishap], step, steps));
    SaveWith(flight, save, Mishap{mishap}, step);
    for (const auto& [path, old] : flight.files) {
      const std::string content = FileContent(path);
      if (content != old) CHECK_MESSAGE(IsOldOrNew(content, old, saved[path]), path, " holds\n", content);
    }
  }
}

}

TEST_CASE_FIXTURE(LongFlight, "a save that fails or is interrupted leaves the old content or the new") {
  ForEachSeed([&](uint32_t seed) {
    for (const Save& save : kSaves) FailAtEachStep(*this, save, seed);
  });
}
