// The pilot edits, clones, links and saves cameras in the camera dialog and the camera editor, and changes
// aircraft, while other programs hold camera files open and the pilot marks some read-only for a while. The
// same steps are then taken again from the same files with every file writable. Once every block has ended
// and the flight has saved, a wait must have left no trace: the pilot saw the same list after every step,
// and every file holds the same cameras in the same order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/endurance/rounds.h"
#include "tests/endurance/shortening.h"
#include "tests/endurance/twin_pilot.h"

namespace {

using namespace twin_cameras;

struct Difference {
  std::string check, found;
  size_t step;  // of the run with blocks
};

struct Twin {
  std::vector<Action> actions;  // as the run with blocks took them
  std::vector<std::string> log;
  std::optional<Difference> failure;
  bool keptToTheGuide;
};

std::optional<Difference> FirstDifference(const TwinRun& blocked, const TwinRun& writable) {
  const std::vector<Sight>&seen = blocked.Seen(), &oracle = writable.Seen();
  for (size_t at = 0; at < std::min(seen.size(), oracle.size()); ++at) {
    if (seen[at].where != oracle[at].where) {
      return Difference{
          "the same steps fit",
          platform::Format("with blocks %s, without %s", seen[at].where.c_str(), oracle[at].where.c_str()),
          seen[at].step};
    }
    if (seen[at].what != oracle[at].what) {
      const char* check = seen[at].where.starts_with("the list") ? "the list" : "the camera dialog";
      return Difference{check,
                        platform::Format("%s is %s with blocks and %s without", seen[at].where.c_str(),
                                         seen[at].what.c_str(), oracle[at].what.c_str()),
                        seen[at].step};
    }
  }
  if (seen.size() != oracle.size()) {
    return Difference{"the same steps fit",
                      platform::Format("%zu sights with blocks, %zu without", seen.size(), oracle.size()),
                      blocked.Taken().size()};
  }
  for (int file = 0; file < kFileCount; ++file) {
    const std::string &ends = blocked.Ends()[file], &oracleEnds = writable.Ends()[file];
    if (ends == oracleEnds) continue;
    return Difference{"every file at the end",
                      platform::Format("%s holds %s with blocks and %s without", kFileNames[file],
                                       ends.c_str(), oracleEnds.c_str()),
                      blocked.Taken().size()};
  }
  return std::nullopt;
}

// Takes the steps again as they were taken, or as far as they fit.
class Replay final : public TwinRun::Chooser {
 public:
  explicit Replay(const std::vector<Action>& steps) : steps_(steps) {}

  std::optional<Action> Next(TwinRun&) override {
    if (next_ >= steps_.size()) return std::nullopt;
    current_ = &steps_[next_++];
    inside_ = 0;
    return *current_;
  }

  std::optional<Action> NextInDialog(TwinRun&, const standin::Dialog&) override {
    if (!current_ || inside_ >= current_->inDialog.size()) return std::nullopt;
    return current_->inDialog[inside_++];
  }

 private:
  const std::vector<Action>& steps_;
  const Action* current_ = nullptr;
  size_t next_ = 0, inside_ = 0;
};

// First with the blocks as the chooser gives them, then the same steps without any.
Twin FlyTwice(CameraFlight& flight, TwinRun::Chooser& chooser) {
  Twin twin;
  TwinRun blocked(flight, /*withBlocks*/ true);
  blocked.Fly(chooser);
  twin.actions = blocked.Taken();
  twin.log = blocked.Log();
  twin.keptToTheGuide = blocked.KeptToTheGuide();
  if (!twin.keptToTheGuide) return twin;
  TwinRun writable(flight, /*withBlocks*/ false);
  Replay replay(twin.actions);
  writable.Fly(replay);
  twin.failure = FirstDifference(blocked, writable);
  return twin;
}

Twin FlyTwice(CameraFlight& flight, const std::vector<Action>& steps) {
  Replay replay(steps);
  Twin twin = FlyTwice(flight, replay);
  // A shorter order that does what the guide excepts proves nothing.
  if (!twin.keptToTheGuide) twin.failure.reset();
  return twin;
}

// The steps after the one at which the pilot saw a difference go at once; then one by one, as long as any
// goes.
Twin Shorten(CameraFlight& flight, Twin twin) {
  const auto replay = [&](const std::vector<Action>& steps) { return FlyTwice(flight, steps); };
  if (twin.failure->step < twin.actions.size() && twin.failure->check != "every file at the end") {
    Twin cut = replay({twin.actions.begin(), twin.actions.begin() + twin.failure->step});
    if (cut.failure && cut.failure->check == twin.failure->check) twin = std::move(cut);
  }
  // A step that had to stay for one that went later may go now.
  for (size_t before = SIZE_MAX; twin.actions.size() < before;) {
    before = twin.actions.size();
    twin = Shortened(std::move(twin), replay);
  }
  return twin;
}

std::string Report(uint32_t seed, const Twin& twin) {
  const Difference& difference = *twin.failure;
  std::string text =
      platform::Format("seed %u fails \"%s\" after step %zu: %s; the steps with blocks:\n", seed,
                       difference.check.c_str(), difference.step, difference.found.c_str());
  for (size_t step = 0; step < twin.log.size(); ++step) {
    text += platform::Format("%3zu. %s\n", step + 1, twin.log[step].c_str());
  }
  return text;
}

}

TEST_CASE_FIXTURE(CameraFlight,
                  "a file that could not be written for a while ends as it would had it always been") {
  ForEachSeed([&](uint32_t seed) {
    Scene("a random round with its blocks, and then without");
    TwinPilot pilot(seed);
    const Twin twin = FlyTwice(*this, pilot);
    ++twinFigures.rounds;
    twinFigures.roundsWithoutBlocks += !pilot.DrawsBlocks();
    if (!twin.keptToTheGuide) FAIL_CHECK(platform::Format("seed %u did what the guide excepts", seed));
    if (!twin.failure) return;
    ++twinFigures.differing;
    twinFigures.differingWithoutBlocks += !pilot.DrawsBlocks();
    Scene("the same round, shortened");
    FAIL_CHECK(moved_cameras::InUtf8(Report(seed, Shorten(*this, twin))));
  });
  PrintTwinFigures();
}
