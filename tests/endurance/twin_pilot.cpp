/*
 * Draws a round's steps at random from a seed and adds each to one set of global figures as it
 * hands it out. A call first gives what waits in pending_; otherwise it draws kinds by weight
 * until one yields a step, since a kind that does not fit the flight at that moment yields
 * nothing. A step that would write a blocked file is queued, and the Release of that file goes out
 * in its place, so the step follows on the next call.
 */
#include "tests/endurance/twin_pilot.h"

#include <cstdio>

#include "platform/text.h"
#include "tests/endurance/camera_dialog.h"

namespace twin_cameras {

using moved_cameras::Glider;
using moved_cameras::Trainer;

namespace {

constexpr int kStepsPerRound = 30;
constexpr int kMostStepsInADialog = 7;
constexpr int kOneRoundInThisWithoutBlocks = 8;
// TwinRun looks for this row among the drawn texts by exact comparison, so one changed letter
// would leave nothing to click and the step would not fit.
constexpr char kNoLink[] = "<< No alias >>";

struct Weighed {
  Kind kind;
  int weight;
};

// The weights are relative and add up to 27, so a dialog is drawn 7 times in 27. Kinds that do not
// fit are drawn again, which shifts the real shares a little towards the others.
constexpr Weighed kBetweenDialogs[] = {
    {Kind::Load, 4},        {Kind::Save, 3},   {Kind::Restart, 1}, {Kind::Dialog, 7}, {Kind::GaugeLink, 2},
    {Kind::CloneConfig, 2}, {Kind::ByHand, 2}, {Kind::Hold, 2},    {Kind::Mark, 1},   {Kind::Release, 3},
};

// Ok and Cancel are absent, because the planned length ends a dialog and not a draw.
constexpr Weighed kInDialog[] = {
    {Kind::Link, 4},   {Kind::CloneAll, 2}, {Kind::Clone, 2}, {Kind::Mirror, 1}, {Kind::Rename, 2},
    {Kind::Delete, 2}, {Kind::Global, 3},   {Kind::Hold, 1},  {Kind::Mark, 1},   {Kind::Release, 1},
};

// The first camera of each aircraft stays where it is, so that every aircraft stays a camera set that the
// links can choose, and the edits by hand change only it. A set that comes or goes while its file waits is
// the dialogs' tests' to show.
bool IsAnchor(const std::string& name) {
  for (int file = Trainer; file <= Glider; ++file) {
    if (name == moved_cameras::kFirstCameras[file].front()) return true;
  }
  return false;
}

}

void PrintTwinFigures() {
  const TwinFigures& f = twinFigures;
  std::printf(
      "%d twin rounds, %d of them without blocks; %d differed, %d of them without blocks; %d steps and %d "
      "more in dialogs; %d blocks, %d lifted between steps and %d in a dialog; %d loads, %d of them while a "
      "file was blocked; %d saves, %d of them while a file was blocked; %d restarts; %d dialogs, %d of them "
      "cancelled, %d sets chosen in them; %d Clone alls confirmed, %d of them while a file was blocked; %d "
      "links in the camera editor, %d Clone configs, %d of them while a file was blocked; %d edits by hand, "
      "%d "
      "of them of a blocked file\n",
      f.rounds, f.roundsWithoutBlocks, f.differing, f.differingWithoutBlocks, f.steps, f.dialogSteps,
      f.blocks, f.releasesBetween, f.releasesInDialog, f.loads, f.loadsWhileBlocked, f.saves,
      f.savesWhileBlocked, f.restarts, f.dialogs, f.cancelled, f.linksChosen, f.cloneAlls,
      f.cloneAllsWhileBlocked, f.gaugeLinks, f.cloneConfigs, f.cloneConfigsWhileBlocked, f.handEdits,
      f.handEditsWhileBlocked);
}

// The first number drawn from the seed decides on blocks. This relies on random_ being declared
// before withBlocks_, as members are initialised in the order of their declaration.
TwinPilot::TwinPilot(uint32_t seed)
    : random_(seed), withBlocks_(!random_.OneIn(kOneRoundInThisWithoutBlocks)) {}

std::optional<Action> TwinPilot::Next(TwinRun& run) {
  if (!pending_.empty()) {
    const Action step = pending_.front();
    pending_.pop_front();
    return Count(run, step, false);
  }
  // Thirty draws pass and the thirty-first ends the round. A step from pending_ is not counted
  // here, so a relink and the Release before it cost one draw, and a relink queued by the last
  // draw still comes out.
  if (++taken_ > kStepsPerRound) return std::nullopt;
  // The loop ends because some kinds, such as Save, yield a step whatever the state of the flight.
  for (;;) {
    if (std::optional<Action> step = Choose(random_.ByWeight(kBetweenDialogs).kind, run))
      return Count(run, step, false);
  }
}

std::optional<Action> TwinPilot::NextInDialog(TwinRun& run, const standin::Dialog& dialog) {
  if (!pending_.empty()) {
    const Action step = pending_.front();
    pending_.pop_front();
    return Count(run, step, true);
  }
  // With 3 steps planned, three calls draw a step and the fourth ends the dialog.
  if (++inDialog_ > plannedInDialog_) {
    const Action end{random_.OneIn(4) ? Kind::Cancel : Kind::Ok};
    // Only the link at the end counts: choosing another entry and then the first one again is no
    // relink and needs no Release. Where OK does relink, it waits in pending_ and is the dialog's
    // last step, so nothing is left over for Next.
    const bool relinks = end.kind == Kind::Ok && moved_cameras::ChosenLink(dialog) != run.LinkAtOpening();
    return Count(run, relinks ? OpenFirst(run, run.Aircraft(), end) : end, true);
  }
  for (;;) {
    if (std::optional<Action> step = ChooseInDialog(random_.ByWeight(kInDialog).kind, run, dialog))
      return Count(run, step, true);
  }
}

std::optional<Action> TwinPilot::Choose(Kind kind, TwinRun& run) {
  Action step{kind};
  switch (kind) {
    case Kind::Load:
      step.file = random_.OneIn(3) ? run.Aircraft() : random_.Between(Trainer, Glider);
      // Here it is the file of the aircraft to be loaded that must be open, not that of the one
      // flown now.
      return run.LoadUnlinks(step.file) ? OpenFirst(run, step.file, step) : step;
    case Kind::Restart:
      // An exit while a file is blocked would make TwinRun give up the run, so another kind is
      // drawn instead.
      if (run.AnyBlocked()) return std::nullopt;
      return step;
    case Kind::Dialog:
      plannedInDialog_ = random_.Between(1, kMostStepsInADialog);
      inDialog_ = 0;
      // Clone all counts only in the dialog in which it was clicked, so the mark must not outlive
      // the previous dialog.
      clonedAll_ = false;
      return step;
    case Kind::GaugeLink: {
      std::vector<std::string> rows = *run.Editor().ListCameraSets();
      // Puts the removal of the link among the choices, and keeps the rows from being empty.
      rows.insert(rows.begin(), kNoLink);
      step.name = random_.Among(rows);
      return OpenFirst(run, run.Aircraft(), step);
    }
    case Kind::CloneConfig:
      if (std::string(run.Editor().GetAlias()).empty()) return std::nullopt;
      return OpenFirst(run, run.Aircraft(), step);
    case Kind::ByHand:
      step.file = random_.Between(Trainer, Glider);
      // Half of the edits put in a new camera; the others leave the name empty, which moves the
      // first camera. The counter is shared with the renames, so H1 may be followed by N2 and no
      // number comes twice in a round.
      if (random_.OneIn(2)) step.name = platform::Format("H%d", ++names_);
      return step;
    case Kind::Hold:
    case Kind::Mark:
    case Kind::Release: return Block(kind, run);
    default: return step;
  }
}

std::optional<Action> TwinPilot::ChooseInDialog(Kind kind, TwinRun& run, const standin::Dialog& dialog) {
  Action step{kind};
  switch (kind) {
    case Kind::Link: {
      std::vector<std::string> entries = dialog.Items(kLink);
      // TwinRun refuses an entry that is already chosen, so that one is not offered to the draw.
      std::erase(entries, moved_cameras::ChosenLink(dialog));
      if (entries.empty()) return std::nullopt;
      step.name = random_.Among(entries);
      return step;
    }
    case Kind::CloneAll: clonedAll_ = true; return step;
    case Kind::Hold:
    case Kind::Mark:
    case Kind::Release: return Block(kind, run);
    default: {
      std::vector<Listed> rows = run.Rows();
      // A copy leaves its original as it was, so Clone and Mirror may take an anchor; Rename,
      // Delete and Global may not.
      if (kind != Kind::Clone && kind != Kind::Mirror)
        std::erase_if(rows, [](const Listed& row) { return IsAnchor(row.name); });
      if (rows.empty()) return std::nullopt;
      const Listed& row = random_.Among(rows);
      step.camera = row.name;
      step.global = row.global;
      if (kind == Kind::Rename) step.name = platform::Format("N%d", ++names_);
      return step;
    }
  }
}

std::optional<Action> TwinPilot::Block(Kind kind, const TwinRun& run) {
  if (!withBlocks_) return std::nullopt;
  std::vector<int> files;
  for (int file = 0; file < kFileCount; ++file) {
    // One comparison serves both ways: Release takes the blocked files, Hold and Mark the open
    // ones. So a file has one block at most, and one Release is enough to open it.
    if (run.Blocked(file) == (kind == Kind::Release)) files.push_back(file);
  }
  if (files.empty()) return std::nullopt;
  return Action{kind, random_.Among(files)};
}

std::optional<Action> TwinPilot::OpenFirst(const TwinRun& run, int file, Action relink) {
  if (!run.Blocked(file)) return relink;
  pending_.push_back(std::move(relink));
  return Action{Kind::Release, file};
}

std::optional<Action> TwinPilot::Count(const TwinRun& run, std::optional<Action> step, bool inDialog) {
  TwinFigures& f = twinFigures;
  // The step is counted before the run takes it, so blocked tells how the files stand just before
  // the step. The callers pass a step that is present, as it is read here without a test.
  ++(inDialog ? f.dialogSteps : f.steps);
  const bool blocked = run.AnyBlocked();
  switch (step->kind) {
    case Kind::Load: ++f.loads, f.loadsWhileBlocked += blocked; break;
    case Kind::Save: ++f.saves, f.savesWhileBlocked += blocked; break;
    case Kind::Restart: ++f.restarts; break;
    case Kind::Dialog: ++f.dialogs; break;
    case Kind::GaugeLink: ++f.gaugeLinks; break;
    case Kind::CloneConfig: ++f.cloneConfigs, f.cloneConfigsWhileBlocked += blocked; break;
    // Unlike loads and saves, which look at all files, an edit counts as blocked only if its own
    // file is. Adding the bool adds 0 or 1.
    case Kind::ByHand: ++f.handEdits, f.handEditsWhileBlocked += run.Blocked(step->file); break;
    case Kind::Hold:
    case Kind::Mark: ++f.blocks; break;
    case Kind::Release: ++(inDialog ? f.releasesInDialog : f.releasesBetween); break;
    case Kind::Link: ++f.linksChosen; break;
    // Clone all is counted when OK confirms it, with the blocks of that moment; after Cancel it is
    // not counted.
    case Kind::Ok: f.cloneAlls += clonedAll_, f.cloneAllsWhileBlocked += clonedAll_ && blocked; break;
    case Kind::Cancel: ++f.cancelled; break;
    default: break;
  }
  return step;
}

}
