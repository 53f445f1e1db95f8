// The pilot of a twin round, who draws each step by its weight among what the flight offers, keeps out what
// the guide excepts, and counts what came about.
#pragma once

#include <cstdint>
#include <deque>

#include "tests/endurance/rounds.h"
#include "tests/endurance/twin_run.h"

namespace twin_cameras {

// Of the rounds as drawn, not of their replays.
struct TwinFigures {
  int rounds, roundsWithoutBlocks, differing, differingWithoutBlocks;
  int steps, dialogSteps, blocks, releasesBetween, releasesInDialog;
  int loads, loadsWhileBlocked, saves, savesWhileBlocked, restarts;
  int dialogs, cancelled, linksChosen, cloneAlls, cloneAllsWhileBlocked;
  int gaugeLinks, cloneConfigs, cloneConfigsWhileBlocked, handEdits, handEditsWhileBlocked;
};

inline TwinFigures twinFigures{};

void PrintTwinFigures();

class TwinPilot final : public TwinRun::Chooser {
 public:
  explicit TwinPilot(uint32_t seed);

  bool DrawsBlocks() const { return withBlocks_; }

  std::optional<Action> Next(TwinRun& run) override;
  std::optional<Action> NextInDialog(TwinRun& run, const standin::Dialog& dialog) override;

 private:
  std::optional<Action> Choose(Kind kind, TwinRun& run);
  std::optional<Action> ChooseInDialog(Kind kind, TwinRun& run, const standin::Dialog& dialog);
  std::optional<Action> Block(Kind kind, const TwinRun& run);

  // A relink needs the aircraft's own file: where it is blocked, the block ends first.
  std::optional<Action> OpenFirst(const TwinRun& run, int file, Action relink);

  // Counts the step as it is given.
  std::optional<Action> Count(const TwinRun& run, std::optional<Action> step, bool inDialog);

  Random random_;
  bool withBlocks_;
  int taken_ = 0, inDialog_ = 0, plannedInDialog_ = 0, names_ = 0;
  bool clonedAll_ = false;
  std::deque<Action> pending_;
};

}
