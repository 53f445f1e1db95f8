// The pilot moves cameras between the global file and three aircraft files, clones them and saves, links an
// aircraft to another's cameras and edits those in the camera dialog, showing several sets in turn, and
// writes links by hand under other spellings of a folder, in random orders, while other programs hold the
// files open, aircraft change and the simulator restarts.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "tests/endurance/camera_figures.h"
#include "tests/endurance/camera_pilot.h"
#include "tests/endurance/camera_trial.h"
#include "tests/endurance/rounds.h"
#include "tests/endurance/shortening.h"

namespace {

using namespace moved_cameras;

struct Flown {
  std::vector<Action> actions;  // those that were taken
  std::vector<std::string> log;
  std::optional<Failure> failure;  // at the last of them
};

// Checks after every step, and stops at the first that fails.
Flown Follow(CameraFlight& flight, const std::function<std::optional<Action>(Trial&)>& next) {
  Flown flown;
  Trial trial(flight);
  flown.failure = trial.Check();
  for (std::optional<Action> action; !flown.failure && (action = next(trial));) {
    if (!trial.Take(*action)) continue;
    flown.actions.push_back(*action);
    flown.failure = trial.Check();
    if (flown.failure) break;
    trial.Tidy();
    flown.failure = trial.Check();
  }
  flown.log = trial.Log();
  return flown;
}

Flown Replay(CameraFlight& flight, const std::vector<Action>& actions) {
  size_t next = 0;
  return Follow(
      flight, [&](Trial&) { return next < actions.size() ? std::optional(actions[next++]) : std::nullopt; });
}

std::string Report(uint32_t seed, const Flown& flown) {
  std::string text =
      platform::Format("seed %u fails \"%s\": %s, after these %zu steps:\n", seed,
                       flown.failure->check.c_str(), flown.failure->found.c_str(), flown.log.size());
  for (size_t step = 0; step < flown.log.size(); ++step) {
    text += platform::Format("%3zu. %s\n", step + 1, flown.log[step].c_str());
  }
  return text;
}

}

TEST_CASE_FIXTURE(CameraFlight, "cameras moved between files that cannot always be written stay in a file") {
  ForEachSeed([&](uint32_t seed) {
    Scene("a random order");
    RandomPilot pilot(seed);
    const Flown flown = Follow(*this, [&](Trial& trial) { return pilot.Next(trial); });
    if (!flown.failure) return;
    Scene("the same order, shortened");
    FAIL_CHECK(InUtf8(Report(
        seed, Shortened(flown, [&](const std::vector<Action>& actions) { return Replay(*this, actions); }))));
  });
  PrintFigures();
}
