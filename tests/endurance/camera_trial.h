// A flight of the moved cameras: the files, those that other programs hold open, the test's account of them,
// the steps that the pilot takes, and the checks after each.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "tests/endurance/camera_checks.h"
#include "tests/endurance/camera_dialog.h"
#include "tests/endurance/camera_steps.h"

namespace moved_cameras {

// A flight over those files, the files that others hold open, and the account.
class Trial {
 public:
  explicit Trial(CameraFlight& flight);
  ~Trial();

  int Set() const { return set_; }
  int Aircraft() const { return aircraft_; }
  const std::array<Access, kFileCount>& FileAccess() const { return access_; }
  const std::vector<std::string>& Log() const { return log_; }
  const Names& SpellingsOf(int file) const { return spellings_.Of(file); }

  // What the pilot may move or clone: the cameras that have no other of their name.
  std::vector<Listed> Selectable();

  // The same in the dialog, as far as the account tells, while it shows that set.
  std::vector<Listed> Editable(int set) const;

  // The entries of the link combo, as far as the files tell: the sets that can be read and link to none.
  Names Offered() const;

  // The entry of the link combo for the link in effect, and the file that an entry stands for (or kNoFile).
  std::string LinkEntry() const { return set_ == aircraft_ ? kSelf : kFolders[set_]; }
  int FileOfEntry(const std::string& entry) const;

  // False for an action that does not fit, as in a replay that has left out some earlier step.
  bool Take(const Action& action);

  // As a pilot would: a copy that the list shows beside another camera of its name gets a name of its own,
  // once its file can be written.
  void Tidy();

  // A failure found in the dialog comes first.
  std::optional<Failure> Check();

 private:
  std::string PathOf(int file) const;
  std::string LinkNote() const;
  std::vector<Listed> List();

  // Nobody can change a locked file, so it holds what it held before.
  std::array<std::string, kFileCount> Texts() const;

  Moment At(const Account& account, std::vector<Listed> list, int set,
            std::vector<LinkShown> linksShown) const;
  std::optional<Failure> Judge(const Moment& now);

  // What the dialog shows is the account's as OK would leave it, though that learns of the edits only then.
  void CheckDialog(std::vector<Listed> rows, const Draft& draft, std::vector<LinkShown> linksShown);

  camera::Camera* Show(const std::string& name, bool global);

  // As the editor does it: the flag in place, then an edit that tells Ventrix.
  bool Move(const Action& action);
  bool Clone(const Action& action);

  // The pilot's steps in the dialog are taken as far as they fit. The dialog is checked as it opens and as it
  // shows another set.
  bool Configure(const Action& action);

  // The line for the log, or "" for a step that does not fit.
  std::string TakeInDialog(const standin::Dialog& dialog, const Action& step, Draft& draft);

  // What OK does with the set shown and the edits. A link to another file first saves the list that goes.
  void Confirm(const Draft& draft);

  // A change of aircraft saves first. Gives the line for the log.
  std::string LoadAircraft(int aircraft);

  // The exit saves first. Where every file can be written then, the account says where each camera ends.
  void CloseSimulator();
  void StartSimulator();

  // Into the aircraft's own file, which nobody else holds, with the simulator closed or before it loads that
  // aircraft.
  bool WriteLinkByHand(const Action& action);

  void SaveBoth();

  // A program holds the file open so that others may only read it, or not even that, or the pilot marks it
  // read-only. Each of these gives the line for the log, or "" when it does not fit.
  std::string Lock(int file, Access access);
  std::string Unlock(int file);

  // Logs the step that was taken.
  bool Note(std::string line);

  CameraFlight& flight_;
  Account account_;
  std::array<Access, kFileCount> access_{};
  std::array<platform::UniqueHandle, kFileCount> holds_;
  std::array<std::string, kFileCount> lockedContent_;
  std::set<std::string> seen_;
  int aircraft_ = Trainer;
  int set_ = Trainer;  // the file of the aircraft cameras in the list
  int renamed_ = 0;
  bool saved_ = false, restarted_ = true;
  std::optional<Account::Ends> endsAtExit_;  // for the check after the exit
  Spellings spellings_;
  std::optional<Failure> inDialog_;
  std::vector<std::string> log_;
};

}
