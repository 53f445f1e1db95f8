// The random pilot of the moved cameras, who chooses each step by its weight among what the flight offers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/endurance/camera_trial.h"
#include "tests/endurance/rounds.h"

namespace moved_cameras {

// Chooses the steps of a round by their weights, among what the flight offers at each.
class RandomPilot {
 public:
  explicit RandomPilot(uint32_t seed) : random_(seed) {}

  // The round ends with an exit, so that it also shows what the files hold then.
  std::optional<Action> Next(Trial& trial);

 private:
  Kind KindByWeight();
  std::optional<Action> Choose(Kind kind, Trial& trial);
  std::optional<Action> HoldOrLetGo(Kind kind, const std::array<Access, kFileCount>& access);

  // Perhaps other sets in turn, up to two edits in each, and files held or let go before, between and after,
  // all chosen from what the pilot can tell before the dialog opens.
  Action InDialog(const Trial& trial);

  // Gives the entry shown afterwards.
  std::string PerhapsChooseAnother(Names entries, const std::string& shown, Action& action);

  void PlanEdits(std::vector<Listed> cameras, Action& action);

  Random random_;
  int taken_ = 0, clones_ = 0, names_ = 0;
};

}
