// The pilot moves cameras between the global file and three aircraft files, clones them and saves, in random
// orders, while other programs hold the files open, aircraft change and the simulator restarts.
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/text.h"
#include "tests/endurance/installation.h"
#include "tests/endurance/rounds.h"
#include "tests/module/camera/camera_flight.h"

namespace {

constexpr int kStepsPerRound = 40;

// The global file, then those of three aircraft folders.
enum FileId : int { Global, Trainer, Jet, Glider };
constexpr int kFileCount = 4;
constexpr const char* kFolders[kFileCount] = {"", "Trainer", "Jet", "Glider"};
constexpr const char* kFileNames[kFileCount] = {"the global file", "Trainer's file", "Jet's file",
                                                "Glider's file"};
const Names kFirstCameras[kFileCount] = {{"G1", "G2", "G3"}, {"T1", "T2"}, {"J1", "J2"}, {"L1"}};

// What another program that holds a file open leaves to Ventrix: everything, reading, or nothing.
enum class Access { Open, ReadOnly, Locked };

enum class Kind { Move, Clone, Save, Lock, Unlock, Load, Restart };

// The pilot's steps, and how often each is chosen.
constexpr struct KindOfStep {
  Kind kind;
  const char* name;
  int weight;
} kKinds[] = {
    {Kind::Move, "moving a camera", 8},
    {Kind::Clone, "cloning a camera", 2},
    {Kind::Save, "saving", 3},
    {Kind::Lock, "holding a file open", 3},
    {Kind::Unlock, "letting a file go", 3},
    {Kind::Load, "loading an aircraft", 4},
    {Kind::Restart, "restarting", 1},
};

// One step, as it can be taken again without its random choices.
struct Action {
  Kind kind;
  std::string camera = {};       // Move, Clone: the one shown, by its name
  bool global = false;           // Move, Clone: as the list has it
  bool saveNow = false;          // Move
  int file = Global;             // Lock, Unlock: the file; Load: the aircraft's
  Access access = Access::Open;  // Lock
  std::string clone = {};        // Clone: the new name
};

// How often the checks had something to judge, in every order flown, shortened ones too.
struct {
  int savesWithAllWritable, restarts, lostAtExit, copiesAtExit, renames;
} figures{};

std::string Join(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return "{" + text + "}";
}

Names Sorted(Names names) {
  std::ranges::sort(names);
  return names;
}

bool Has(const Names& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// Where the test knows a camera to be.
struct Whereabouts {
  Whereabouts(std::string name, int home, std::set<int> files)
      : name(std::move(name)),
        home(home),
        files(std::move(files)),
        arrived(this->files.empty() ? -1 : home) {}

  // Whether the file may give it up: the file that it goes to holds it, or it last arrived elsewhere.
  bool MayLeave(int file) const { return file != home && (files.contains(home) || file != arrived); }

  std::string name;
  int home;             // the file that it was last sent to
  std::set<int> files;  // those that hold it
  int arrived;          // the last file that held it while it was sent there; -1 for none yet
};

auto* FindIn(auto& cameras, const std::string& name, int home) {
  const auto found = std::ranges::find_if(
      cameras, [&](const Whereabouts& camera) { return camera.name == name && camera.home == home; });
  return found == cameras.end() ? nullptr : &*found;
}

// The test's own account of the cameras, kept by the rule that a camera on its way stays in the file where it
// last arrived until the file that it goes to holds it. At every save, each file that can be written takes
// the cameras sent to it, and then gives up those that may leave it.
class Account {
 public:
  Account() {
    for (int file = 0; file < kFileCount; ++file) {
      for (const std::string& name : kFirstCameras[file]) cameras_.push_back({name, file, {file}});
    }
  }

  Whereabouts* Find(const std::string& name, int home) { return FindIn(cameras_, name, home); }
  bool Knows(const std::string& name, int home) const { return FindIn(cameras_, name, home); }

  int CountNamed(const std::string& name) const {
    return std::ranges::count(cameras_, name, &Whereabouts::name);
  }

  // Sorted, as are the next.
  Names HeldBy(int file) const {
    return NamesWhere([&](const Whereabouts& camera) { return camera.files.contains(file); });
  }
  Names SentTo(int file) const {
    return NamesWhere([&](const Whereabouts& camera) { return camera.home == file; });
  }

  void Add(const std::string& name, int home) { cameras_.push_back({name, home, {}}); }

  void Save(const std::array<Access, kFileCount>& access) {
    const auto writable = [&](int file) { return access[file] == Access::Open; };
    for (Whereabouts& camera : cameras_) {
      if (writable(camera.home)) camera.files.insert(camera.home);
      if (camera.files.contains(camera.home)) camera.arrived = camera.home;
    }
    for (Whereabouts& camera : cameras_) {
      std::erase_if(camera.files, [&](int file) { return writable(file) && camera.MayLeave(file); });
    }
  }

  // What the next start finds. A camera that no file took is gone, one is where it got to on its way, and the
  // copy that an old file could not give up is a camera of its own.
  void Exit() {
    figures.lostAtExit +=
        std::erase_if(cameras_, [](const Whereabouts& camera) { return camera.files.empty(); });
    std::vector<Whereabouts> copies;
    for (Whereabouts& camera : cameras_) {
      // Where it last arrived it still is, and it starts from there.
      for (const int file : camera.files) {
        if (file != camera.arrived) copies.emplace_back(camera.name, file, std::set{file});
      }
      camera = Whereabouts(camera.name, camera.arrived, {camera.arrived});
    }
    figures.copiesAtExit += copies.size();
    std::ranges::move(copies, std::back_inserter(cameras_));
  }

 private:
  Names NamesWhere(auto chosen) const {
    Names names;
    for (const Whereabouts& camera : cameras_) {
      if (chosen(camera)) names.push_back(camera.name);
    }
    return Sorted(names);
  }

  std::vector<Whereabouts> cameras_;
};

// A camera of the list, but for the default ones.
struct Listed {
  std::string name;
  bool global;
};

// What the checks see after a step.
struct Moment {
  const Account& account;
  std::array<Names, kFileCount> disk;  // the names in each file, in its order
  std::vector<Listed> list;
  const std::set<std::string>& seen;  // every name that a file has held
  const std::array<Access, kFileCount>& access;
  int aircraft;
  bool saved, restarted;

  int FileOf(const Listed& listed) const { return listed.global ? Global : aircraft; }
  bool AllOpen() const {
    return std::ranges::all_of(access, [](Access a) { return a == Access::Open; });
  }
};

// Each gives what it found wrong, or nothing.
std::string NoCameraLost(const Moment& now) {
  for (const std::string& name : now.seen) {
    if (std::ranges::none_of(now.disk, [&](const Names& names) { return Has(names, name); }))
      return name + " was in a file and is in none";
  }
  return {};
}

// But a restart shows the copy that an old file could not give up beside the camera, as the account foresaw.
std::string NoNameTwice(const Moment& now) {
  for (int file = 0; file < kFileCount; ++file) {
    const Names names = Sorted(now.disk[file]);
    if (const auto twice = std::ranges::adjacent_find(names); twice != names.end())
      return *twice + " is twice in " + kFileNames[file];
  }
  for (auto one = now.list.begin(); one != now.list.end(); ++one) {
    for (auto other = one + 1; other != now.list.end(); ++other) {
      const bool foreseen = one->global != other->global && now.account.Knows(one->name, now.FileOf(*one)) &&
                            now.account.Knows(other->name, now.FileOf(*other));
      if (one->name == other->name && !foreseen) return one->name + " is twice in the list";
    }
  }
  return {};
}

std::string EachInItsFile(const Moment& now) {
  if (!now.saved || !now.AllOpen()) return {};
  ++figures.savesWithAllWritable;
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != now.account.SentTo(file))
      return std::string(kFileNames[file]) + " holds " + Join(now.disk[file]) +
             " where the cameras sent to it are " + Join(now.account.SentTo(file));
  }
  return {};
}

// Ventrix cannot read a file that is locked.
std::string ListAsFiles(const Moment& now) {
  if (!now.restarted) return {};
  ++figures.restarts;
  Names listed, held;
  for (const Listed& camera : now.list) listed.push_back(camera.name);
  for (const int file : {now.aircraft, int{Global}}) {
    if (now.access[file] != Access::Locked) std::ranges::copy(now.disk[file], std::back_inserter(held));
  }
  return listed == held ? "" : "the list is " + Join(listed) + " where the files hold " + Join(held);
}

std::string AsForeseen(const Moment& now) {
  if (!now.restarted) return {};
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != now.account.HeldBy(file))
      return std::string(kFileNames[file]) + " holds " + Join(now.disk[file]) + " where the account has " +
             Join(now.account.HeldBy(file));
  }
  return {};
}

std::string ListAsSent(const Moment& now) {
  for (const Listed& camera : now.list) {
    if (!now.account.Knows(camera.name, now.FileOf(camera)))
      return "the list has " + camera.name + " as a camera of " + kFileNames[now.FileOf(camera)] +
             ", which it was not last sent to";
  }
  return {};
}

// In this order, so that a failure is named for the first thing that went wrong.
constexpr struct Check {
  const char* name;
  std::string (*find)(const Moment&);
} kChecks[] = {
    {"no camera that a file has held is in no file", NoCameraLost},
    {"no name is twice in a file or in the list", NoNameTwice},
    {"with every file writable, a save leaves each camera in the file it was last sent to, and only there",
     EachInItsFile},
    {"after a restart, the list is what the files hold", ListAsFiles},
    {"after an exit, a camera is gone only if no file could take it, and twice only where its old file could "
     "not give it up",
     AsForeseen},
    {"the list has each camera as a camera of the file that it was last sent to", ListAsSent},
};

struct Failure {
  std::string check, found;
};

// A flight over those files, the files that others hold open, and the account.
class Trial {
 public:
  explicit Trial(CameraFlight& flight) : flight_(flight) {
    Files files;
    for (int file = 0; file < kFileCount; ++file) {
      std::string& text = files[PathOf(file)];
      for (size_t i = 0; i < kFirstCameras[file].size(); ++i)
        text += platform::Format("[Camera.%03zu]\nName=%s\nType=0\nPos=0,0,0,0,0,0,1\n", i,
                                 kFirstCameras[file][i].c_str());
    }
    Install(flight.folders, files);
    flight.LoadAircraft(kFolders[aircraft_]);
    flight.Launch();
  }

  ~Trial() {
    flight_.Exit();
    for (platform::UniqueHandle& hold : holds_) hold.reset();
  }

  int Aircraft() const { return aircraft_; }
  const std::array<Access, kFileCount>& FileAccess() const { return access_; }
  const std::vector<std::string>& Log() const { return log_; }

  // What the pilot may move or clone: the cameras that have no other of their name.
  std::vector<Listed> Selectable() {
    std::vector<Listed> cameras = List();
    std::erase_if(cameras, [&](const Listed& camera) { return account_.CountNamed(camera.name) > 1; });
    return cameras;
  }

  // False for an action that does not fit, as in a replay that has left out some earlier step.
  bool Take(const Action& action) {
    ::Step(std::ranges::find(kKinds, action.kind, &KindOfStep::kind)->name);
    switch (action.kind) {
      case Kind::Move: return Move(action);
      case Kind::Clone: return Clone(action);
      case Kind::Save: SaveBoth(); return Note("save");
      case Kind::Lock: return Lock(action.file, action.access);
      case Kind::Unlock: return Unlock(action.file);
      case Kind::Load:
        // A change of aircraft saves first.
        account_.Save(access_);
        flight_.LoadAircraft(kFolders[aircraft_ = action.file]);
        saved_ = true;
        return Note(platform::Format("load %s", kFolders[aircraft_]));
      case Kind::Restart:
        account_.Save(access_);
        flight_.Restart();
        account_.Exit();
        saved_ = restarted_ = true;
        return Note("exit and start again");
    }
    return false;
  }

  // As a pilot would: a copy that the list shows beside another camera of its name gets a name of its own,
  // once its file can be written.
  void Tidy() {
    for (const Listed& camera : List()) {
      const int file = camera.global ? Global : aircraft_;
      if (account_.CountNamed(camera.name) < 2 || access_[file] != Access::Open) continue;
      Whereabouts* known = account_.Find(camera.name, file);
      if (!known || !Show(camera.name, camera.global)) continue;
      const std::string name = platform::Format("R%d", ++renamed_);
      flight_.Editor().SetName(name.c_str());
      known->name = name;
      ++figures.renames;
      SaveBoth();
      log_.back() += platform::Format("; then the pilot renames %s of %s as %s, and saves",
                                      camera.name.c_str(), kFileNames[file], name.c_str());
    }
  }

  std::optional<Failure> Check() {
    const Moment now{account_, Look(), List(), seen_, access_, aircraft_, saved_, restarted_};
    saved_ = restarted_ = false;
    for (const Names& names : now.disk) seen_.insert(names.begin(), names.end());
    for (const auto& [name, find] : kChecks) {
      if (std::string found = find(now); !found.empty()) return Failure{name, found};
    }
    return std::nullopt;
  }

 private:
  std::string PathOf(int file) const {
    return file == Global ? flight_.GlobalFile() : flight_.FileOf(kFolders[file]);
  }

  std::vector<Listed> List() {
    std::vector<Listed> list;
    for (const camera::Camera& camera : *flight_.Editor().GetCameras()) {
      if (!camera.name.starts_with("Default")) list.push_back({camera.name, camera.global});
    }
    return list;
  }

  // The default cameras are left out, since a list that could not read the global file makes new ones.
  std::array<Names, kFileCount> Look() const {
    std::array<Names, kFileCount> disk;
    for (int file = 0; file < kFileCount; ++file) {
      disk[file] =
          NamesInText(access_[file] == Access::Locked ? lockedContent_[file] : FileContent(PathOf(file)));
      std::erase_if(disk[file], [](const std::string& name) { return name.starts_with("Default"); });
    }
    return disk;
  }

  camera::Camera* Show(const std::string& name, bool global) {
    camera::Cameras& cameras = *flight_.Editor().GetCameras();
    const auto found = std::ranges::find_if(cameras, [&](const camera::Camera& camera) {
      return camera.name == name && camera.global == global;
    });
    if (found == cameras.end()) return nullptr;
    flight_.Editor().Select(found - cameras.begin(), false, false);
    return &*found;
  }

  // As the editor does it: the flag in place, then an edit that tells Ventrix.
  bool Move(const Action& action) {
    const int from = action.global ? Global : aircraft_, to = action.global ? aircraft_ : Global;
    Whereabouts* known = account_.Find(action.camera, from);
    camera::Camera* shown =
        known && account_.CountNamed(action.camera) == 1 ? Show(action.camera, action.global) : nullptr;
    if (!shown) return false;
    shown->global = !action.global;
    flight_.Editor().SetStartUp(false);
    known->home = to;
    if (action.saveNow) SaveBoth();
    return Note(platform::Format("move %s from %s to %s%s", action.camera.c_str(), kFileNames[from],
                                 kFileNames[to], action.saveNow ? ", and save" : ""));
  }

  bool Clone(const Action& action) {
    const int from = action.global ? Global : aircraft_;
    if (!account_.Find(action.camera, from) || account_.CountNamed(action.camera) != 1 ||
        account_.CountNamed(action.clone) != 0 || !Show(action.camera, action.global))
      return false;
    flight_.Editor().AddCamera(action.clone, false);
    account_.Add(action.clone, aircraft_);
    return Note(platform::Format("clone %s of %s as %s, a camera of %s", action.camera.c_str(),
                                 kFileNames[from], action.clone.c_str(), kFileNames[aircraft_]));
  }

  void SaveBoth() {
    flight_.Editor().Save();
    account_.Save(access_);
    saved_ = true;
  }

  // A program holds the file open so that others may only read it, or not even that.
  bool Lock(int file, Access access) {
    if (access_[file] != Access::Open) return false;
    lockedContent_[file] = FileContent(PathOf(file));
    const DWORD sharing = access == Access::ReadOnly ? FILE_SHARE_READ : 0;
    holds_[file] = ::Lock(PathOf(file), sharing);
    if (!holds_[file]) throw std::runtime_error("cannot hold " + PathOf(file));
    access_[file] = access;
    return Note(platform::Format("%s can no longer be written%s", kFileNames[file],
                                 access == Access::Locked ? " nor read" : ""));
  }

  bool Unlock(int file) {
    if (access_[file] == Access::Open) return false;
    holds_[file].reset();
    access_[file] = Access::Open;
    return Note(platform::Format("%s can be written again", kFileNames[file]));
  }

  // Logs the step that was taken.
  bool Note(std::string line) {
    log_.push_back(std::move(line));
    return true;
  }

  CameraFlight& flight_;
  Account account_;
  std::array<Access, kFileCount> access_{};
  std::array<platform::UniqueHandle, kFileCount> holds_;
  std::array<std::string, kFileCount> lockedContent_;  // nobody can change it while it is locked
  std::set<std::string> seen_;
  int aircraft_ = Trainer;
  int renamed_ = 0;
  bool saved_ = false, restarted_ = true;
  std::vector<std::string> log_;
};

// Chooses the steps of a round by their weights, among what the flight offers at each.
class RandomPilot {
 public:
  explicit RandomPilot(uint32_t seed) : random_(seed) {}

  // The round ends with an exit, so that it also shows what the files hold then.
  std::optional<Action> Next(Trial& trial) {
    if (++taken_ > kStepsPerRound + 1) return std::nullopt;
    if (taken_ == kStepsPerRound + 1) return Action{Kind::Restart};
    for (;;) {
      if (std::optional<Action> action = Choose(KindByWeight(), trial)) return action;
    }
  }

 private:
  Kind KindByWeight() {
    int total = 0;
    for (const auto& kind : kKinds) total += kind.weight;
    int left = random_.Below(total);
    for (const auto& kind : kKinds) {
      if (left < kind.weight) return kind.kind;
      left -= kind.weight;
    }
    return Kind::Save;
  }

  std::optional<Action> Choose(Kind kind, Trial& trial) {
    Action action{kind};
    std::vector<int> files;
    for (int file = 0; file < kFileCount; ++file) {
      if ((trial.FileAccess()[file] == Access::Open) == (kind == Kind::Lock)) files.push_back(file);
    }
    switch (kind) {
      case Kind::Move:
      case Kind::Clone: {
        const std::vector<Listed> cameras = trial.Selectable();
        if (cameras.empty()) return std::nullopt;
        const Listed& shown = random_.Among(cameras);
        action.camera = shown.name;
        action.global = shown.global;
        action.saveNow = random_.OneIn(3);
        action.clone = platform::Format("C%d", ++clones_);
        return action;
      }
      case Kind::Lock: action.access = random_.OneIn(3) ? Access::Locked : Access::ReadOnly; [[fallthrough]];
      case Kind::Unlock:
        if (files.empty()) return std::nullopt;
        action.file = random_.Among(files);
        return action;
      case Kind::Load:
        action.file = random_.OneIn(3) ? trial.Aircraft() : random_.Between(Trainer, Glider);
        return action;
      default: return action;
    }
  }

  Random random_;
  int taken_ = 0, clones_ = 0;
};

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

// Leaves out one step after another, from the last, as long as the same check fails.
Flown Shorten(CameraFlight& flight, Flown flown) {
  for (size_t left = flown.actions.size(); left-- > 0;) {
    std::vector<Action> fewer = flown.actions;
    fewer.erase(fewer.begin() + left);
    Flown again = Replay(flight, fewer);
    if (!again.failure || again.failure->check != flown.failure->check) continue;
    flown = std::move(again);
    left = std::min(left, flown.actions.size());
  }
  return flown;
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
    FAIL_CHECK(Report(seed, Shorten(*this, flown)));
  });
  std::printf(
      "%d saves with every file writable, %d starts, %d cameras gone and %d copies left at an exit as "
      "foreseen, %d copies renamed\n",
      figures.savesWithAllWritable, figures.restarts, figures.lostAtExit, figures.copiesAtExit,
      figures.renames);
}
