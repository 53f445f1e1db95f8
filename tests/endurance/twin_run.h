// One run of a twin round: the same files as every round begins, the steps as they come, with their blocks or
// without, what the pilot saw after each step, and what each camera file holds once the flight has ended.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "standin/desktop/dialog.h"
#include "standin/gauges/text_watch.h"
#include "tests/endurance/camera_checks.h"
#include "tests/endurance/twin_steps.h"

namespace twin_cameras {

using moved_cameras::Listed;

// What the pilot saw after a step: the list of cameras, or the dialog. The run without blocks must see the
// same.
struct Sight {
  size_t step;  // in the run's own steps, from 1
  std::string where, what;
};

class TwinRun {
 public:
  // Gives the steps as they are taken: at random in the first run of a round, and then as they were taken.
  struct Chooser {
    virtual std::optional<Action> Next(TwinRun& run) = 0;
    // Nothing leaves the dialog by Cancel.
    virtual std::optional<Action> NextInDialog(TwinRun& run, const standin::Dialog& dialog) = 0;

   protected:
    ~Chooser() = default;
  };

  TwinRun(CameraFlight& flight, bool withBlocks);
  ~TwinRun();

  // Takes the steps until the chooser has no more; then every block is lifted, the pilot saves and the
  // simulator closes.
  void Fly(Chooser& chooser);

  const std::vector<Sight>& Seen() const { return seen_; }
  // Each file's camera sections in their order, and its link, once the flight has ended.
  const std::array<std::string, kFileCount>& Ends() const { return ends_; }
  // As they were offered, with the blocks of this run, and a line for each.
  const std::vector<Action>& Taken() const { return taken_; }
  const std::vector<std::string>& Log() const { return log_; }

  // False once the run has done what the guide excepts: a link or its removal that the aircraft's own file
  // cannot take, or an exit while a file cannot be written. Such a run proves nothing.
  bool KeptToTheGuide() const { return keptToTheGuide_; }

  // For the chooser.
  int Aircraft() const { return aircraft_; }
  bool Blocked(int file) const { return access_[file] != Access::Open; }
  bool AnyBlocked() const;
  camera::Gyrovane& Editor() { return flight_.Editor(); }
  // Whether a load of that aircraft takes its link out, as one that leads on to a further link, and so
  // writes its own file.
  bool LoadUnlinks(int aircraft) const;
  // While a dialog is open: the entry of its link combo as it opened, and its rows after the last step.
  const std::string& LinkAtOpening() const { return linkAtOpening_; }
  const std::vector<Listed>& Rows() const { return rows_; }

 private:
  void Start();
  void Stop();
  std::string PathOf(int file) const;

  // Each gives the line for the log, or "" for a step that does not fit.
  std::string Take(const Action& step, Chooser& chooser, Action& taken);
  std::string Block(const Action& step);
  std::string InDialog(Chooser& chooser, Action& taken);
  std::string TakeInDialog(const standin::Dialog& dialog, const Action& step);
  std::string LinkInGauge(const std::string& row);
  std::string CloneConfig();
  std::string EditByHand(const Action& step);

  // A relink that the aircraft's own file cannot take.
  void KeepOpen(int file);

  // Lets the gauges finish, and clicks the text that the camera editor shows; false when it shows none such.
  bool ClickInEditor(const std::string& text);

  void SeeList(const std::string& after);
  void SeeDialog(const standin::Dialog& dialog, const std::string& after, bool withEntries);

  CameraFlight& flight_;
  const bool withBlocks_;
  bool started_ = false, keptToTheGuide_ = true;
  int aircraft_ = moved_cameras::Trainer;
  std::array<Access, kFileCount> access_{};
  std::array<platform::UniqueHandle, kFileCount> holds_;
  std::optional<standin::TextWatch> texts_;
  std::string linkAtOpening_, sightLine_;
  std::vector<Listed> rows_;
  std::vector<Action> taken_;
  std::vector<std::string> log_;
  std::vector<Sight> seen_;
  std::array<std::string, kFileCount> ends_;
};

}
