/*
 * Plays one run of a round against the simulated flight and records the steps taken, what was seen
 * after them and what the camera files hold at the end. Fly asks the chooser for a step and Take
 * carries it out; while a dialog is open, InDialog asks the same chooser for the steps within it.
 * access_ tells which files are blocked and holds_ keeps the handles of those held open. Blocks go
 * into the log but not into the texts of the sights, so that a run with blocks and one without can
 * be compared. A step that the guide excepts clears keptToTheGuide_, and Fly then stops asking for
 * more.
 */
#include "tests/endurance/twin_run.h"

#include <sstream>
#include <stdexcept>

#include "module/camera/files/ini_document.h"
#include "platform/text.h"
#include "tests/endurance/camera_dialog.h"
#include "tests/endurance/dialog_gestures.h"
#include "tests/endurance/installation.h"
#include "tests/endurance/rounds.h"

namespace twin_cameras {

using moved_cameras::Braced;
using moved_cameras::ChosenLink;
using moved_cameras::Glider;
using moved_cameras::Global;
using moved_cameras::kFirstCameras;
using moved_cameras::Trainer;
using standin::Dialog;
namespace dialog = moved_cameras;

namespace {

// Each camera has a place of its own, so that a copy, a mirrored copy and its original differ in the file.
Files FirstFiles(const CameraFlight& flight) {
  Files files;
  // Counts on across the files while the section numbers begin again in each. The first camera
  // gets Type=0 and Pos=1.25,0.5,0.1,0,0,0.1,1, the second Type=8 and Pos=2.25,0.5,0.1,0,0,0.2,1.
  int place = 0;
  for (int file = Global; file < kFileCount; ++file) {
    std::string& text = files[file == Global ? flight.GlobalFile() : flight.FileOf(kFolders[file])];
    for (size_t i = 0; i < kFirstCameras[file].size(); ++i) {
      ++place;
      text += platform::Format("[Camera.%03zu]\nName=%s\nType=%d\nPos=%d.25,0.5,0.1,0,0,0.%d,1\n", i,
                               kFirstCameras[file][i].c_str(), place % 2 ? 0 : 8, place, place);
    }
  }
  return files;
}

// The camera sections in their order, each by its lines, and the link, if any.
std::string CameraSections(const std::string& text) {
  // The section headers are left out, so their numbers do not matter in a comparison. Two sections
  // with a name each come out as "{Name=A} {Name=B}".
  std::string sections;
  bool inCamera = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline cuts at the line feed only and leaves the carriage return of a Windows line end in
    // place.
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[')) {
      // A header of another kind ends the camera section, and the lines below it are passed over.
      inCamera = platform::StartsWithNoCase(line, "[Camera.");
      if (inCamera) sections += sections.empty() ? "{" : "} {";
    } else if (inCamera && !line.empty()) {
      sections += sections.ends_with('{') ? line : ", " + line;
    }
  }
  if (!sections.empty()) sections += '}';
  // The link is looked up in the whole text, since the loop above keeps only the lines of camera
  // sections.
  const std::string link = moved_cameras::LinkInText(text);
  return link.empty() ? sections : sections + " linked to " + link;
}

std::string ListText(const std::vector<Listed>& rows) {
  Names names;
  for (const Listed& row : rows) names.push_back(row.global ? row.name + " (global)" : row.name);
  return Braced(names);
}

// Places the aircraft file's first camera elsewhere, each time somewhere else, or puts in a camera of that
// name after it. No step of the pilot's touches that camera (twin_pilot.cpp).
std::string EditFirstCamera(const std::string& path, int file, const std::string& name, int edits) {
  std::optional<camera::IniDocument> document = camera::IniDocument::Load(path);
  if (!document) return {};
  std::vector<camera::IniSection>& sections = document->sections;
  const std::string& first = kFirstCameras[file].front();
  const auto section = std::ranges::find_if(
      sections, [&](const camera::IniSection& each) { return each.Text("Name") == first; });
  // An empty text tells the caller that the step does not fit; the file has not been written by
  // then.
  if (section == sections.end()) return {};
  std::string line;
  if (name.empty()) {
    for (camera::IniLine& pose : section->lines) {
      // edits counts the edit under way too, so the first one gives 41.5 and the third 43.5. The
      // first files end their places in .25, so an edit cannot put the camera back where it began.
      if (pose.Key() == "Pos") pose = {platform::Format("Pos=%d.5,0.5,0.1,0,0,0,1", 40 + edits)};
    }
    line = platform::Format("%s placed elsewhere by hand in %s", first.c_str(), kFileNames[file]);
  } else {
    sections.insert(
        std::next(section),
        {{"[Camera.99]"}, {camera::KeyLine("Name", name), {"Type=0"}, {"Pos=1.5,0.5,0.1,0,0,0,1"}}});
    line =
        platform::Format("%s put in by hand after %s in %s", name.c_str(), first.c_str(), kFileNames[file]);
  }
  // A failed write throws, because an empty text would pass for a step that does not fit and hide
  // the failure.
  if (!document->Save(platform::Backup::None)) throw std::runtime_error("cannot edit " + path);
  return line;
}

// Meant for Hold and Mark alone; whatever is not Hold reads as marked.
const char* BlockName(Kind kind) { return kind == Kind::Hold ? "held open" : "marked read-only"; }

}

TwinRun::TwinRun(CameraFlight& flight, bool withBlocks) : flight_(flight), withBlocks_(withBlocks) {
  // The files must lie in place before the aircraft is loaded and the flight starts.
  Install(flight.folders, FirstFiles(flight));
  flight.LoadAircraft(kFolders[aircraft_]);
  Start();
}

TwinRun::~TwinRun() {
  // Fly has already stopped the flight if it came to its end; this is for a run that an exception
  // broke off.
  if (started_) Stop();
  // Closed here and not with the other members, so that the files are free before their marks are
  // taken off below.
  for (platform::UniqueHandle& hold : holds_) hold.reset();
  // The next run replaces the files, and perhaps a backup that took the mark along.
  for (int file = 0; file < kFileCount; ++file) {
    for (const std::string& path : {PathOf(file), PathOf(file) + ".bak"})
      moved_cameras::MarkReadOnly(path, false);
  }
}

void TwinRun::Fly(Chooser& chooser) {
  while (keptToTheGuide_) {
    std::optional<Action> step = chooser.Next(*this);
    if (!step) break;
    ::Step("a step of a twin round");
    // Left out before it is recorded, so a run without blocks has no trace of them in its steps or
    // its log.
    if (IsBlock(step->kind) && !withBlocks_) continue;
    // The reference stays good during Take because nothing is added to taken_ meanwhile; InDialog
    // adds to the inDialog list of this very element.
    Action& taken = taken_.emplace_back(*step);
    // A step that is taken again may bring along the dialog steps of an earlier run. They are
    // dropped here, and InDialog fills in those that this run takes.
    taken.inDialog.clear();
    std::string line = Take(*step, chooser, taken);
    const bool fits = !line.empty();
    log_.push_back(fits ? line : "(a step that does not fit)");
    // The log line of a dialog names the blocks within it, so the sight takes the line without
    // them.
    if (step->kind == Kind::Dialog) line = sightLine_;
    if (!IsBlock(step->kind)) SeeList(fits ? line : "a step that does not fit");
  }
  ::Step("the end of a twin round");
  // For a file that is not blocked, Block returns an empty text and does nothing.
  for (int file = 0; file < kFileCount; ++file) Block({Kind::Release, file});
  // Comes after the blocks are lifted, so that this save does not meet a file which the run itself
  // keeps blocked.
  flight_.Editor().Save();
  Stop();
  // Read only after the exit, so that whatever the flight writes on closing is included.
  for (int file = 0; file < kFileCount; ++file)
    ends_[file] = CameraSections(standin::FileContent(PathOf(file)));
}

bool TwinRun::AnyBlocked() const {
  for (int file = 0; file < kFileCount; ++file) {
    if (Blocked(file)) return true;
  }
  return false;
}

bool TwinRun::LoadUnlinks(int aircraft) const {
  // Goes by the files on disk. If the first aircraft links to a second whose own file has a link
  // as well, the answer is true; if the second has none, or the link names no folder known here,
  // it is false.
  const std::string link = moved_cameras::LinkInText(standin::FileContent(PathOf(aircraft)));
  for (int file = Trainer; file < kFileCount; ++file) {
    if (!link.empty() && platform::EqualsNoCase(link, kFolders[file]))
      return !moved_cameras::LinkInText(standin::FileContent(PathOf(file))).empty();
  }
  return false;
}

void TwinRun::Start() {
  flight_.Launch();
  flight_.gauges.Load();
  texts_.emplace(flight_.gauges.Dialmark());
  flight_.gauges.CameraDialog().Open();
  flight_.Frames();
  // Set last, so that if a restart fails on the way, the destructor does not try to stop a flight
  // that never fully started.
  started_ = true;
}

void TwinRun::Stop() {
  // Cleared first, so that the destructor does not stop the flight a second time if the exit
  // throws.
  started_ = false;
  // Before Dialmark goes, which takes the functions that it watches along.
  texts_.reset();
  flight_.Exit();
}

std::string TwinRun::PathOf(int file) const {
  return file == Global ? flight_.GlobalFile() : flight_.FileOf(kFolders[file]);
}

std::string TwinRun::Take(const Action& step, Chooser& chooser, Action& taken) {
  switch (step.kind) {
    case Kind::Load:
      if (step.file < Trainer || step.file > Glider) return {};
      // Must be asked before the load: the load itself may take the link out of the file, and the
      // answer would then be false.
      if (LoadUnlinks(step.file)) KeepOpen(step.file);
      flight_.LoadAircraft(kFolders[aircraft_ = step.file]);
      return platform::Format("load %s", kFolders[aircraft_]);
    case Kind::Save: flight_.Editor().Save(); return "save";
    case Kind::Restart:
      // The restart is still carried out, blocks and all; Fly ends the run after it.
      if (AnyBlocked()) keptToTheGuide_ = false;
      Stop();
      Start();
      return "exit and start again";
    case Kind::Dialog: return InDialog(chooser, taken);
    case Kind::GaugeLink: return LinkInGauge(step.name);
    case Kind::CloneConfig: return CloneConfig();
    case Kind::ByHand: return EditByHand(step);
    case Kind::Hold:
    case Kind::Mark:
    case Kind::Release: return Block(step);
    default: return {};
  }
}

std::string TwinRun::Block(const Action& step) {
  const int file = step.file;
  // Release needs a blocked file, Hold and Mark an open one; a mismatch, or a number that is no
  // file, does not fit. So a held file cannot be marked as well.
  if (file < 0 || file >= kFileCount || (step.kind == Kind::Release) != Blocked(file)) return {};
  const std::string path = PathOf(file);
  switch (step.kind) {
    case Kind::Hold:
      // Others may still read it: a file that cannot be read is the guide's to except.
      holds_[file] = Lock(path, FILE_SHARE_READ);
      if (!holds_[file]) throw std::runtime_error("cannot hold " + path);
      // ReadOnly stands for a file held open through holds_, and Marked for one with the read-only
      // mark; Release and EditByHand choose by this what to undo or put back.
      access_[file] = Access::ReadOnly;
      break;
    case Kind::Mark:
      if (!moved_cameras::MarkReadOnly(path, true)) throw std::runtime_error("cannot mark " + path);
      access_[file] = Access::Marked;
      break;
    default:
      if (access_[file] == Access::Marked) moved_cameras::MarkReadOnly(path, false);
      holds_[file].reset();
      // Taken before access_ is set to Open, which would lose the kind of block.
      const char* was = access_[file] == Access::Marked ? "marked read-only" : "held open";
      access_[file] = Access::Open;
      return platform::Format("%s is %s no longer", kFileNames[file], was);
  }
  return platform::Format("%s is %s", kFileNames[file], BlockName(step.kind));
}

std::string TwinRun::InDialog(Chooser& chooser, Action& taken) {
  std::vector<std::string> done, seen;  // the second without the blocks, which the run without has not
  bool ended = false;
  moved_cameras::Configure(flight_, [&](const Dialog& dialog) {
    linkAtOpening_ = ChosenLink(dialog);
    SeeDialog(dialog, "as it opens", /*withEntries*/ true);
    for (bool open = true; open;) {
      // A chooser that has no more steps cancels the dialog, so the loop cannot wait on an open
      // dialog for ever. That Cancel is recorded like a step that was given.
      const Action step = chooser.NextInDialog(*this, dialog).value_or(Action{Kind::Cancel});
      ::Step("a step in the camera dialog");
      if (IsBlock(step.kind) && !withBlocks_) continue;
      taken.inDialog.push_back(step);
      std::string line;
      switch (step.kind) {
        case Kind::Hold:
        case Kind::Mark:
        case Kind::Release:
          line = Block(step);
          done.push_back(line.empty() ? "(a block that does not fit)" : line);
          continue;
        case Kind::Ok:
          // Compared before the click, while the combo can still be read. A changed link will be
          // written to the aircraft's own file, which must therefore be open.
          if (ChosenLink(dialog) != linkAtOpening_) KeepOpen(aircraft_);
          [[fallthrough]];
        case Kind::Cancel:
          open = false;
          done.push_back(step.kind == Kind::Ok ? "OK" : "Cancel");
          seen.push_back(done.back());
          dialog.Click(step.kind == Kind::Ok ? IDOK : IDCANCEL);
          // Stays false if the click did not end the dialog, and the run is then broken off below
          // instead of going on behind an open dialog.
          ended = GetPropA(dialog.Window(), kDialogEnded);
          continue;
        default:
          line = TakeInDialog(dialog, step);
          if (line.empty()) line = "(a step that does not fit)";
          done.push_back(line);
          seen.push_back(line);
          SeeDialog(dialog, line, /*withEntries*/ false);
      }
    }
  });
  if (!ended) throw std::runtime_error("the camera dialog stays open");
  // The rows belong to the dialog that has just closed.
  rows_.clear();
  sightLine_ = "in the camera dialog: " + moved_cameras::Join(seen, "; ");
  return "in the camera dialog: " + moved_cameras::Join(done, "; ");
}

std::string TwinRun::TakeInDialog(const Dialog& dialog, const Action& step) {
  if (step.kind == Kind::Link) {
    if (!moved_cameras::Has(dialog.Items(kLink), step.name) || ChosenLink(dialog) == step.name) return {};
    dialog.Choose(kLink, step.name);
    return "choose " + step.name;
  }
  if (step.kind == Kind::CloneAll) {
    dialog.Click(kCloneAll);
    return "Clone all";
  }
  // Link and Clone all are dealt with above because they need no camera; the steps from here on
  // act on the selected row.
  if (!dialog::SelectCamera(dialog, {step.camera, step.global})) return {};
  const char* camera = step.camera.c_str();
  const char* kind = step.global ? "global " : "";
  switch (step.kind) {
    case Kind::Clone:
    case Kind::Mirror:
      dialog.Click(step.kind == Kind::Clone ? kClone : kMirror);
      // The copy's name waits in its box; the list takes it as the box loses the focus.
      SetFocus(dialog.Control(kList));
      return platform::Format("%s %s%s", step.kind == Kind::Clone ? "clone" : "mirror", kind, camera);
    case Kind::Rename:
      dialog.Write(kName, step.name);
      SetFocus(dialog.Control(kList));
      return platform::Format("rename %s%s as %s", kind, camera, step.name.c_str());
    case Kind::Delete: dialog.Click(kDelete); return platform::Format("delete %s%s", kind, camera);
    case Kind::Global:
      dialog.Click(kGlobal);
      // step.global is the state before the click, so the line names the opposite: a global camera
      // becomes the aircraft's.
      return platform::Format("make %s%s %s", kind, camera, step.global ? "the aircraft's" : "global");
    default: return {};
  }
}

std::string TwinRun::LinkInGauge(const std::string& row) {
  KeepOpen(aircraft_);
  if (!ClickInEditor("Link to...")) return {};
  if (!ClickInEditor(row)) {
    // Without the wanted row the list has been opened for nothing, so the same text is clicked
    // again before the step is given up.
    ClickInEditor("Link to...");
    return {};
  }
  return "in the camera editor: Link to... and " + row;
}

std::string TwinRun::CloneConfig() {
  KeepOpen(aircraft_);
  return ClickInEditor("Clone config") ? "in the camera editor: Clone config" : "";
}

// The program that blocks the file, or the pilot who marked it, edits it meanwhile.
std::string TwinRun::EditByHand(const Action& step) {
  if (step.file < Trainer || step.file > Glider) return {};
  const std::string path = PathOf(step.file);
  // Handle and mark both go, whichever block there is, as the edit must write the file. access_ is
  // left alone and tells below which block to put back, also when the edit did not fit.
  holds_[step.file].reset();
  moved_cameras::MarkReadOnly(path, false);
  // Fly records a step before taking it, so this edit is among those counted and the first one
  // gets 1.
  const auto edits = std::ranges::count(taken_, Kind::ByHand, &Action::kind);
  const std::string line = EditFirstCamera(path, step.file, step.name, static_cast<int>(edits));
  if (access_[step.file] == Access::ReadOnly) holds_[step.file] = Lock(path, FILE_SHARE_READ);
  if (access_[step.file] == Access::Marked) moved_cameras::MarkReadOnly(path, true);
  return line;
}

void TwinRun::KeepOpen(int file) {
  // Only makes a note: the step goes on, and Fly takes no further one after it.
  if (Blocked(file)) keptToTheGuide_ = false;
}

bool TwinRun::ClickInEditor(const std::string& text) {
  // What is still under way must finish first, so that the texts searched are those now on show.
  flight_.Deliver();
  flight_.Settle();
  for (const standin::DrawnText& drawn : texts_->shown) {
    if (platform::Narrow(drawn.text) != text) continue;
    flight_.gauges.CameraDialog().Click(drawn.at.x, drawn.at.y);
    flight_.Deliver();
    flight_.Frames();
    flight_.Settle();
    // Returns at once, as the frames after the click may have changed the texts that the loop runs
    // over.
    return true;
  }
  return false;
}

void TwinRun::SeeList(const std::string& after) {
  std::vector<Listed> list;
  for (const camera::Camera& camera : *flight_.Editor().GetCameras())
    list.push_back({camera.name, camera.global});
  const std::string link = flight_.Editor().GetAlias();
  // The size of taken_ is the number of the current step, counted from 1, since Fly has already
  // added it.
  seen_.push_back({taken_.size(), "the list after \"" + after + "\"",
                   ListText(list) + (link.empty() ? "" : ", linked to " + link)});
}

void TwinRun::SeeDialog(const Dialog& dialog, const std::string& after, bool withEntries) {
  // The chooser draws its next camera from rows_, so they are read anew after each step that is no
  // block and leaves the dialog open.
  rows_ = dialog::Rows(dialog);
  std::string what = ListText(rows_) + ", the link combo at " + ChosenLink(dialog);
  // The entries are listed only as the dialog opens; later sights give just the chosen one.
  if (withEntries) what += " of " + Braced(dialog.Items(kLink));
  seen_.push_back(
      {taken_.size(), "the camera dialog " + (withEntries ? after : "after \"" + after + "\""), what});
}

}
