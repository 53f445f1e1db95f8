/*
 * Flies the real editor and an account of what it should hold side by side, and compares the two.
 * Take carries out a step on the flight, records the same in the account and logs it; Check then
 * gathers the list, the files' texts and the account into a Moment and has it judged. Inside the
 * dialog the edits are kept in a Draft, which reaches the account only on OK. The order of saves,
 * links and edits in the account follows that of the flight, and set_ must be renewed after each
 * change of aircraft, link or start.
 */
#include "tests/endurance/camera_trial.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/text.h"
#include "tests/endurance/camera_figures.h"
#include "tests/endurance/dialog_gestures.h"
#include "tests/endurance/installation.h"
#include "tests/endurance/rounds.h"

namespace moved_cameras {

using standin::Dialog;

Trial::Trial(CameraFlight& flight) : flight_(flight) {
  Files files;
  for (int file = 0; file < kFileCount; ++file) {
    std::string& text = files[PathOf(file)];
    // Cameras are numbered from 000 in each file: Trainer's gets [Camera.000] with T1 and
    // [Camera.001] with T2.
    for (size_t i = 0; i < kFirstCameras[file].size(); ++i)
      text += platform::Format("[Camera.%03zu]\nName=%s\nType=0\nPos=0,0,0,0,0,0,1\n", i,
                               kFirstCameras[file][i].c_str());
  }
  Install(flight.folders, files);
  // Only now are the folders there, which the short names need.
  spellings_ = Spellings(flight.folders.airplanes);
  flight.LoadAircraft(kFolders[aircraft_]);
  flight.Launch();
}

Trial::~Trial() {
  // The simulator exits while the files are still held as the last step left them. The members
  // would let go of their handles only after this body, too late for the loop below.
  flight_.Exit();
  for (platform::UniqueHandle& hold : holds_) hold.reset();
  // The next round replaces the files, and perhaps a backup that took the mark along.
  for (int file = 0; file < kFileCount; ++file) {
    // A missing backup just gives false, which is of no interest here.
    for (const std::string& path : {PathOf(file), PathOf(file) + ".bak"}) MarkReadOnly(path, false);
  }
}

std::vector<Listed> Trial::Selectable() {
  std::vector<Listed> cameras = List();
  // The editor's cameras are looked up by name and flag, and the account by name and file; a name
  // that occurs twice would leave open which camera a step means.
  std::erase_if(cameras, [&](const Listed& camera) { return account_.CountNamed(camera.name) > 1; });
  return cameras;
}

std::vector<Listed> Trial::Editable(int set) const {
  std::vector<Listed> cameras;
  for (const Whereabouts& camera : account_.All()) {
    // With Jet's set shown in Trainer's flight, J1 and G1 can be edited, but T1 cannot.
    if ((camera.home == set || camera.home == Global) && account_.CountNamed(camera.name) == 1)
      cameras.push_back({camera.name, camera.home == Global});
  }
  return cameras;
}

Names Trial::Offered() const {
  Names entries = {kSelf};
  const std::array<std::string, kFileCount> texts = Texts();
  for (int file = Trainer; file < kFileCount; ++file) {
    // Texts gives the remembered content of a locked file, so its text alone would not show that
    // Ventrix cannot read it.
    if (access_[file] != Access::Locked && !NamesInText(texts[file]).empty() &&
        LinkInText(texts[file]).empty())
      entries.push_back(kFolders[file]);
  }
  return entries;
}

int Trial::FileOfEntry(const std::string& entry) const {
  // The aircraft's own set can be named in two ways, by this entry or by its folder, and both give
  // the same file.
  if (entry == kSelf) return aircraft_;
  for (int file = Trainer; file < kFileCount; ++file) {
    if (entry == kFolders[file]) return file;
  }
  return kNoFile;
}

// An empty line from Lock or Unlock makes Note return false, so a step that did not fit leaves no
// trace in the log.
bool Trial::Take(const Action& action) {
  ::Step(NameOf(action.kind));
  switch (action.kind) {
    case Kind::Move: return Move(action);
    case Kind::Clone: return Clone(action);
    case Kind::Save: SaveBoth(); return Note("save");
    case Kind::Lock: return Note(Lock(action.file, action.access));
    case Kind::Unlock: return Note(Unlock(action.file));
    case Kind::Load: return Note(LoadAircraft(action.file));
    case Kind::Restart:
      CloseSimulator();
      StartSimulator();
      return Note("exit and start again" + LinkNote());
    case Kind::Configure: return Configure(action);
    case Kind::WriteAlias: return WriteLinkByHand(action);
    // Link, Rename and Delete exist only within Configure.
    default: return false;
  }
}

void Trial::Tidy() {
  for (const Listed& camera : List()) {
    const int file = camera.global ? Global : set_;
    // The count is taken anew for each camera. If G1 stands in the global file and in Trainer's,
    // the first one listed becomes R1; the other is then alone with its name and keeps it.
    if (account_.CountNamed(camera.name) < 2 || access_[file] != Access::Open) continue;
    Whereabouts* known = account_.Find(camera.name, file);
    if (!known || !Show(camera.name, camera.global)) continue;
    const std::string name = platform::Format("R%d", ++renamed_);
    flight_.Editor().SetName(name.c_str());
    account_.Rename(*known, name);
    ++figures.renames;
    SaveBoth();
    // The renaming belongs to the step before it and extends that line, so a step must have been
    // logged already.
    log_.back() += platform::Format("; then the pilot renames %s of %s as %s, and saves", camera.name.c_str(),
                                    kFileNames[file], name.c_str());
  }
}

std::optional<Failure> Trial::Check() {
  // The exchange clears the failure as it is handed over, so it is reported once.
  if (inDialog_) return std::exchange(inDialog_, std::nullopt);
  std::optional<Failure> failure =
      Judge(At(account_, List(), set_, {{"GetAlias", flight_.Editor().GetAlias()}}));
  // These describe the step just judged; left set, they would make the next check expect a save or
  // a start that did not happen.
  saved_ = restarted_ = false;
  endsAtExit_.reset();
  return failure;
}

std::string Trial::PathOf(int file) const {
  return file == Global ? flight_.GlobalFile() : flight_.FileOf(kFolders[file]);
}

std::string Trial::LinkNote() const {
  return set_ == aircraft_ ? "" : platform::Format(", which is linked to %s", kFolders[set_]);
}

std::vector<Listed> Trial::List() {
  std::vector<Listed> list;
  for (const camera::Camera& camera : *flight_.Editor().GetCameras()) {
    // Check compares this list with the files, where At leaves out the same names.
    if (!camera.name.starts_with("Default")) list.push_back({camera.name, camera.global});
  }
  return list;
}

std::array<std::string, kFileCount> Trial::Texts() const {
  std::array<std::string, kFileCount> texts;
  for (int file = 0; file < kFileCount; ++file)
    texts[file] = access_[file] == Access::Locked ? lockedContent_[file] : FileContent(PathOf(file));
  return texts;
}

Moment Trial::At(const Account& account, std::vector<Listed> list, int set,
                 std::vector<LinkShown> linksShown) const {
  const std::array<std::string, kFileCount> texts = Texts();
  std::array<Names, kFileCount> disk;
  std::array<std::string, kFileCount> links;
  for (int file = 0; file < kFileCount; ++file) {
    disk[file] = NamesInText(texts[file]);
    // The default cameras are left out, since a list that could not read the global file makes new ones.
    std::erase_if(disk[file], [](const std::string& name) { return name.starts_with("Default"); });
    links[file] = LinkInText(texts[file]);
  }
  // The fields are filled by position; aircraft_ and set are both int, so the compiler would not
  // notice if they were swapped.
  return {account, disk,    links,      std::move(list), std::move(linksShown),
          seen_,   access_, spellings_, endsAtExit_,     aircraft_,
          set,     saved_,  restarted_};
}

std::optional<Failure> Trial::Judge(const Moment& now) {
  // Names are only added, so seen_ also keeps those of cameras that have since been deleted or
  // renamed.
  for (const Names& names : now.disk) seen_.insert(names.begin(), names.end());
  return FirstFailure(now);
}

void Trial::CheckDialog(std::vector<Listed> rows, const Draft& draft, std::vector<LinkShown> linksShown) {
  // The first failure in a dialog stays, as later ones may merely follow from it.
  if (inDialog_) return;
  // The edits go into a copy, so Cancel has nothing to undo in account_.
  Account confirmed = account_;
  draft.ApplyTo(confirmed);
  inDialog_ = Judge(At(confirmed, std::move(rows), draft.shown, std::move(linksShown)));
  if (inDialog_) inDialog_->found = "in the dialog, " + inDialog_->found;
}

camera::Camera* Trial::Show(const std::string& name, bool global) {
  camera::Cameras& cameras = *flight_.Editor().GetCameras();
  const auto found = std::ranges::find_if(
      cameras, [&](const camera::Camera& camera) { return camera.name == name && camera.global == global; });
  if (found == cameras.end()) return nullptr;
  // The editor selects by position in its list. Later calls such as AddCamera name no camera and
  // rely on this selection.
  flight_.Editor().Select(found - cameras.begin(), false, false);
  return &*found;
}

bool Trial::Move(const Action& action) {
  // T1 of Trainer's set has global false, so it goes from Trainer to Global; a global camera goes
  // to the set in the list, which is the linked one if there is a link.
  const int from = action.global ? Global : set_, to = action.global ? set_ : Global;
  Whereabouts* known = account_.Find(action.camera, from);
  // Show comes last because it changes the selection; a move that does not fit leaves the editor
  // as it was.
  camera::Camera* shown =
      known && account_.CountNamed(action.camera) == 1 ? Show(action.camera, action.global) : nullptr;
  if (!shown) return false;
  shown->global = !action.global;
  flight_.Editor().SetStartUp(false);
  // The account has to know the new home before SaveBoth, or it would record the save with the
  // camera in its old file.
  known->home = to;
  if (action.saveNow) SaveBoth();
  return Note(platform::Format("move %s from %s to %s%s", action.camera.c_str(), kFileNames[from],
                               kFileNames[to], action.saveNow ? ", and save" : ""));
}

bool Trial::Clone(const Action& action) {
  const int from = action.global ? Global : set_;
  // The new name must be unused as well, and again Show runs only after the other tests have
  // passed.
  if (!account_.Find(action.camera, from) || account_.CountNamed(action.camera) != 1 ||
      account_.CountNamed(action.name) != 0 || !Show(action.camera, action.global))
    return false;
  flight_.Editor().AddCamera(action.name, false);
  // The clone belongs to the aircraft set even if the camera it was made from is global.
  account_.Add(action.name, set_);
  return Note(platform::Format("clone %s of %s as %s, a camera of %s", action.camera.c_str(),
                               kFileNames[from], action.name.c_str(), kFileNames[set_]));
}

bool Trial::Configure(const Action& action) {
  Names done;
  // The draft starts with the set in the list, which the dialog shows when it opens.
  Draft draft{set_};
  bool ended = false;
  moved_cameras::Configure(flight_, [&](const Dialog& dialog) {
    const std::string entry = ChosenLink(dialog);
    // Its list is the flight's, which the last step has seen.
    CheckDialog({}, draft, {{"the link combo", entry == kSelf ? "" : entry}});
    for (const Action& step : action.inDialog) {
      ::Step(NameOf(step.kind));
      // Steps that do not fit give "" and are passed over without ending the dialog. Lock and
      // Unlock take effect at once, whether OK or Cancel follows.
      if (std::string line = TakeInDialog(dialog, step, draft); !line.empty()) done.push_back(line);
    }
    ::Step("leaving the dialog");
    dialog.Click(action.confirm ? IDOK : IDCANCEL);
    // Read here, while the dialog is still at hand, and judged after the call has returned.
    ended = GetPropA(dialog.Window(), kDialogEnded);
  });
  if (!ended) throw std::runtime_error("the camera dialog stays open");
  // After Cancel the account stays as it was and the draft is simply dropped.
  if (action.confirm) Confirm(draft);
  figures.cancelled += !action.confirm;
  figures.editsDropped += draft.dropped;
  figures.dialogsWithSeveralSets += draft.setsChosen > 1;
  done.push_back(action.confirm ? "OK" : "Cancel");
  return Note("in the camera dialog: " + Join(done, "; "));
}

std::string Trial::TakeInDialog(const Dialog& dialog, const Action& step, Draft& draft) {
  switch (step.kind) {
    case Kind::Lock: return Lock(step.file, step.access);
    case Kind::Unlock: return Unlock(step.file);
    case Kind::Link: {
      const int set = FileOfEntry(step.name);
      // The plan was made before the dialog opened, so the entry may be missing by now or already
      // be the one chosen.
      if (set == kNoFile || !Has(dialog.Items(kLink), step.name) || ChosenLink(dialog) == step.name)
        return {};
      dialog.Choose(kLink, step.name);
      draft.Show(set);
      CheckDialog(Rows(dialog), draft, {});
      return "choose " + step.name;
    }
    default: {
      const int file = step.global ? Global : draft.shown;
      // The account does not learn of edits before OK, so it still has an edited camera under its
      // old name and place. Draft::Edited therefore refuses a second edit of the same camera.
      const bool fits = account_.Knows(step.camera, file) && account_.CountNamed(step.camera) == 1 &&
                        (step.kind != Kind::Rename || account_.CountNamed(step.name) == 0) &&
                        !draft.Edited(step.camera) && SelectCamera(dialog, {step.camera, step.global});
      if (!fits) return {};
      Edit(dialog, step);
      // The set shown is kept with each edit, since a later choice in the combo changes
      // draft.shown while the edit still belongs to the earlier set.
      draft.edits.push_back({step, draft.shown});
      const char* camera = step.camera.c_str();
      switch (step.kind) {
        case Kind::Rename:
          return platform::Format("rename %s of %s as %s", camera, kFileNames[file], step.name.c_str());
        case Kind::Delete: return platform::Format("delete %s of %s", camera, kFileNames[file]);
        default:
          return platform::Format("move %s from %s to %s", camera, kFileNames[file],
                                  kFileNames[step.global ? draft.shown : Global]);
      }
    }
  }
}

void Trial::Confirm(const Draft& draft) {
  if (draft.shown != set_) {
    // This save comes before the edits are applied, so it covers the old set as the list had it.
    account_.Save(access_);
    ++figures.links;
    // The link goes into the aircraft's own file, so it is that file's access that counts, not
    // that of the set chosen.
    figures.linksNotWritten += access_[aircraft_] != Access::Open;
  }
  draft.ApplyTo(account_);
  figures.editsConfirmed += draft.edits.size();
  // Called even when the set stays the same. The second save below then covers the edits and the
  // new link together.
  account_.Link(aircraft_, draft.shown, access_);
  set_ = draft.shown;
  account_.Save(access_);
  saved_ = true;
}

std::string Trial::LoadAircraft(int aircraft) {
  // The save must come while aircraft_ and set_ still describe the flight that is being left.
  account_.Save(access_);
  flight_.LoadAircraft(kFolders[aircraft_ = aircraft]);
  // The set comes from the account, not from the editor, so that the check can find a difference
  // between them. LinkNote needs both members renewed.
  set_ = account_.SetOf(aircraft_, access_);
  saved_ = true;
  return platform::Format("load %s", kFolders[aircraft_]) + LinkNote();
}

void Trial::CloseSimulator() {
  account_.Save(access_);
  // One file that is held or marked is enough to leave endsAtExit_ empty, and the check then has
  // no foreseen ends to compare.
  if (std::ranges::all_of(access_, [](Access a) { return a == Access::Open; }))
    endsAtExit_ = account_.WhereEach();
  flight_.Exit();
  account_.Exit();
}

void Trial::StartSimulator() {
  flight_.Launch();
  // Files may have been let go, held or given a link since the last load, so the link is resolved
  // anew.
  set_ = account_.SetOf(aircraft_, access_);
  saved_ = restarted_ = true;
}

bool Trial::WriteLinkByHand(const Action& action) {
  const int set = spellings_.FileNamed(action.name);
  // The text is about to be rewritten, so the aircraft's file has to be open; the folder must be
  // spelled in one of the known ways.
  if (access_[action.file] != Access::Open || set == kNoFile) return false;
  const std::string line =
      platform::Format("write Alias=%s into %s by hand", action.name.c_str(), kFileNames[action.file]);
  const auto write = [&] {
    PutFile(PathOf(action.file), WithLink(FileContent(PathOf(action.file)), action.name));
    // The account gets the file that the spelling stands for, so that JET and Jet mean the same to
    // it. The figure below counts JET but not Jet.
    account_.LinkByHand(action.file, set);
    ++figures.aliasesByHand;
    figures.aliasesSpelledOtherwise += action.name != kFolders[set];
  };
  if (!action.betweenFlights) {
    write();
    // The load takes place while the line is put together, after write, so its first save already
    // meets the new link in the file.
    return Note(line + ", then " + LoadAircraft(action.file));
  }
  // Closing saves too, so the link is written after that and before the start that reads it.
  CloseSimulator();
  write();
  StartSimulator();
  return Note("exit, " + line + ", and start again" + LinkNote());
}

void Trial::SaveBoth() {
  flight_.Editor().Save();
  account_.Save(access_);
  saved_ = true;
}

std::string Trial::Lock(int file, Access access) {
  // A file has one holder at a time; a second would replace the handle and the remembered content.
  if (access_[file] != Access::Open) return {};
  if (access == Access::Marked) {
    if (!MarkReadOnly(PathOf(file), true)) throw std::runtime_error("cannot mark " + PathOf(file));
    access_[file] = access;
    return platform::Format("%s is marked read-only", kFileNames[file]);
  }
  // Read before the file is held, since with sharing 0 it could not be opened afterwards.
  lockedContent_[file] = FileContent(PathOf(file));
  const DWORD sharing = access == Access::ReadOnly ? FILE_SHARE_READ : 0;
  holds_[file] = ::Lock(PathOf(file), sharing);
  if (!holds_[file]) throw std::runtime_error("cannot hold " + PathOf(file));
  // Set only once the hold has succeeded, so access_ does not claim a hold that is not there.
  access_[file] = access;
  return platform::Format("%s can no longer be written%s", kFileNames[file],
                          access == Access::Locked ? " nor read" : "");
}

std::string Trial::Unlock(int file) {
  if (access_[file] == Access::Open) return {};
  if (access_[file] == Access::Marked) MarkReadOnly(PathOf(file), false);
  // A marked file has no handle, and the reset then does nothing.
  holds_[file].reset();
  access_[file] = Access::Open;
  return platform::Format("%s can be written again", kFileNames[file]);
}

bool Trial::Note(std::string line) {
  if (line.empty()) return false;
  log_.push_back(std::move(line));
  return true;
}

}
