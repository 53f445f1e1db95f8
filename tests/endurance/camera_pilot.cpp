/*
 * Draws the steps of a round: a kind by its weight, then the details from what the trial offers at
 * that moment. A kind that finds nothing to work on is drawn anew. The dialog is planned as a
 * whole before it opens, on a copy of the files' access, so some of its steps may no longer fit
 * when the trial takes them.
 */
#include "tests/endurance/camera_pilot.h"

#include "platform/text.h"

namespace moved_cameras {

namespace {

constexpr int kStepsPerRound = 40;
constexpr int kMostSetsInADialog = 3;

}

std::optional<Action> RandomPilot::Next(Trial& trial) {
  // Calls 1 to 40 give drawn steps, call 41 the closing restart, and call 42 ends the round.
  if (++taken_ > kStepsPerRound + 1) return std::nullopt;
  if (taken_ == kStepsPerRound + 1) return Action{Kind::Restart};
  // The loop comes to an end because saving and restarting need nothing from the flight and so are
  // accepted whenever they are drawn.
  for (;;) {
    if (std::optional<Action> action = Choose(KindByWeight(), trial)) return action;
  }
}

Kind RandomPilot::KindByWeight() { return random_.ByWeight(kKinds).kind; }

std::optional<Action> RandomPilot::Choose(Kind kind, Trial& trial) {
  Action action{kind};
  switch (kind) {
    case Kind::Move:
    case Kind::Clone: {
      const std::vector<Listed> cameras = trial.Selectable();
      if (cameras.empty()) return std::nullopt;
      const Listed& shown = random_.Among(cameras);
      action.camera = shown.name;
      action.global = shown.global;
      action.saveNow = random_.OneIn(3);
      // The number goes up for a move as well, so the names of clones have gaps but do not repeat
      // within a round.
      action.name = platform::Format("C%d", ++clones_);
      return action;
    }
    case Kind::Lock:
    case Kind::Unlock: return HoldOrLetGo(kind, trial.FileAccess());
    case Kind::Load:
      action.file = random_.OneIn(3) ? trial.Aircraft() : random_.Between(Trainer, Glider);
      return action;
    case Kind::Configure: return InDialog(trial);
    case Kind::WriteAlias: {
      action.file = random_.Between(Trainer, Glider);
      const int set = random_.Between(Trainer, Glider);
      action.name = random_.Among(trial.SpellingsOf(set));
      action.betweenFlights = random_.OneIn(2);
      return action;
    }
    default: return action;
  }
}

std::optional<Action> RandomPilot::HoldOrLetGo(Kind kind, const std::array<Access, kFileCount>& access) {
  Action action{kind};
  std::vector<int> files;
  for (int file = 0; file < kFileCount; ++file) {
    // Locking picks among the open files, letting go among the others; for Unlock the action keeps
    // its default access, Open.
    if ((access[file] == Access::Open) == (kind == Kind::Lock)) files.push_back(file);
  }
  if (files.empty()) return std::nullopt;
  action.file = random_.Among(files);
  // Repeated entries serve as weights: of six, three are ReadOnly, two Locked and one Marked.
  constexpr Access kLocks[] = {Access::Locked,   Access::Locked,   Access::ReadOnly,
                               Access::ReadOnly, Access::ReadOnly, Access::Marked};
  if (kind == Kind::Lock) action.access = random_.Among(kLocks);
  return action;
}

Action RandomPilot::InDialog(const Trial& trial) {
  Action action{Kind::Configure};
  std::array<Access, kFileCount> access = trial.FileAccess();
  const auto perhapsHoldOrLetGo = [&] {
    if (!random_.OneIn(2)) return;
    const std::optional<Action> step = HoldOrLetGo(random_.OneIn(2) ? Kind::Lock : Kind::Unlock, access);
    if (!step) return;
    // The copy follows the plan, so that a later step does not hold a file twice. An Unlock
    // carries Open, which is right here without a case of its own.
    access[step->file] = step->access;
    action.inDialog.push_back(*step);
  };

  perhapsHoldOrLetGo();
  std::string shown = trial.LinkEntry();
  const int sets = random_.Between(1, kMostSetsInADialog);
  for (int set = 0; set < sets; ++set) {
    // The first set may stay as the dialog opens with it; each later turn tries to choose another.
    if (set > 0 || !random_.OneIn(4)) shown = PerhapsChooseAnother(trial.Offered(), shown, action);
    perhapsHoldOrLetGo();
    PlanEdits(trial.Editable(trial.FileOfEntry(shown)), action);
  }
  perhapsHoldOrLetGo();
  action.confirm = !random_.OneIn(4);
  return action;
}

std::string RandomPilot::PerhapsChooseAnother(Names entries, const std::string& shown, Action& action) {
  // Choosing the entry that is already shown would change nothing, and the trial would skip it.
  std::erase(entries, shown);
  if (entries.empty()) return shown;
  const std::string& entry = random_.Among(entries);
  action.inDialog.push_back({.kind = Kind::Link, .name = entry});
  return entry;
}

void RandomPilot::PlanEdits(std::vector<Listed> cameras, Action& action) {
  constexpr Kind kEdits[] = {Kind::Rename, Kind::Delete, Kind::Move};
  for (int edits = random_.Below(3); edits > 0 && !cameras.empty(); --edits) {
    const auto camera = cameras.begin() + random_.Below(cameras.size());
    action.inDialog.push_back({.kind = random_.Among(kEdits),
                               .camera = camera->name,
                               .global = camera->global,
                               .name = platform::Format("N%d", ++names_)});
    // A camera gets at most one edit per turn, since a second would be planned for a name or place
    // it no longer has.
    cameras.erase(camera);
  }
}

}
