// The pilot moves cameras between the global file and three aircraft files, clones them and saves, links an
// aircraft to another's cameras and edits those in the camera dialog, showing several sets in turn, and
// writes links by hand under other spellings of a folder, in random orders, while other programs hold the
// files open, aircraft change and the simulator restarts.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/paths.h"
#include "platform/text.h"
#include "standin/desktop/dialog.h"
#include "standin/import_override.h"
#include "tests/endurance/dialog_gestures.h"
#include "tests/endurance/installation.h"
#include "tests/endurance/rounds.h"
#include "tests/module/camera/camera_flight.h"

namespace {

using standin::Dialog;

constexpr int kStepsPerRound = 40;
constexpr int kMostSetsInADialog = 3;

// The global file, then those of three aircraft folders.
enum FileId : int { Global, Trainer, Jet, Glider };
constexpr int kFileCount = 4;
constexpr int kNoFile = -1;
// The last is not ASCII (in code page 1252) and too long for a short name of its own.
constexpr const char* kFolders[kFileCount] = {"", "Trainer", "Jet", "\xC5sa Glider"};
constexpr const char* kFileNames[kFileCount] = {"the global file", "Trainer's file", "Jet's file",
                                                "Glider's file"};
const Names kFirstCameras[kFileCount] = {{"G1", "G2", "G3"}, {"T1", "T2"}, {"J1", "J2"}, {"L1"}};

// The controls of the camera dialog, and the entry of its link combo for the aircraft's own cameras.
enum Control { kDelete = 1002, kList = 1003, kName = 1020, kGlobal = 1026, kLink = 1106 };
constexpr char kSelf[] = "<Self>";

// What Ventrix may do with a file: everything; read it, while another program holds it open for reading or
// the pilot has marked it read-only; or nothing, while another program holds it wholly.
enum class Access { Open, ReadOnly, Locked, Marked };

enum class Kind {
  Move,
  Clone,
  Save,
  Lock,
  Unlock,
  Load,
  Restart,
  Configure,
  WriteAlias,
  Link,
  Rename,
  Delete
};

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
    {Kind::Configure, "working the camera dialog", 6},
    {Kind::WriteAlias, "writing a link by hand", 2},
    // Only inside the dialog, where Move is the Global box.
    {Kind::Link, "choosing a set to link to", 0},
    {Kind::Rename, "renaming a camera", 0},
    {Kind::Delete, "deleting a camera", 0},
};

// One step, as it can be taken again without its random choices.
struct Action {
  Kind kind;
  std::string camera = {};            // Move, Clone, Rename, Delete: the one shown, by its name
  bool global = false;                // the same: as the list has it
  bool saveNow = false;               // Move
  int file = Global;                  // Lock, Unlock: the file; Load, WriteAlias: the aircraft's
  Access access = Access::Open;       // Lock
  std::string name = {};              // Clone, Rename: the new name; Link: the entry of the link combo;
                                      // WriteAlias: the folder as the pilot spells it
  std::vector<Action> inDialog = {};  // Configure: what the pilot does there, in this order
  bool confirm = false;               // Configure: OK, not Cancel
  bool betweenFlights = false;        // WriteAlias: with the simulator closed, not just before a load
};

// How often the checks had something to judge, in every order flown, shortened ones too.
struct {
  int savesWithAllWritable, restarts, exitsWithAllWritable, lostAtExit, copiesAtExit, renames;
  int links, linksNotWritten, editsConfirmed, editsDropped, dialogsWithSeveralSets, cancelled;
  int aliasesByHand, aliasesSpelledOtherwise;
} figures{};

std::string Join(const Names& names, const char* separator = " ") {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
  return text;
}

std::string Braced(const Names& names) { return "{" + Join(names) + "}"; }

Names Sorted(Names names) {
  std::ranges::sort(names);
  return names;
}

bool Has(const Names& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// The folder that a file's text links to, or "".
std::string LinkInText(const std::string& text) {
  constexpr std::string_view kKey = "\nAlias=";
  const std::string lines = '\n' + text;
  const size_t at = lines.find(kKey);
  if (at == lines.npos) return "";
  const size_t from = at + kKey.size();
  std::string folder = lines.substr(from, lines.find_first_of("\r\n", from) - from);
  folder.erase(folder.find_last_not_of(" \t") + 1);
  return folder;
}

// The ways in which a pilot may write a folder in a link, all of which Windows opens as that folder: as it is
// listed, in other case, ASCII or not, with a dot or a blank at the end, and by its short name. (Of two dots,
// Windows would drop only one.)
class Spellings {
 public:
  Spellings() = default;
  explicit Spellings(const std::string& airplanes) {
    for (int file = Trainer; file < kFileCount; ++file) of_[file] = SpellingsOf(airplanes, kFolders[file]);
  }

  const Names& Of(int file) const { return of_[file]; }

  // The file of the folder that a link names, or kNoFile.
  int FileNamed(const std::string& link) const {
    for (int file = Trainer; file < kFileCount; ++file) {
      if (Has(of_[file], link)) return file;
    }
    return kNoFile;
  }

 private:
  static Names SpellingsOf(const std::string& airplanes, const std::string& folder) {
    Names spellings = {folder,
                       AsciiCase(folder, /*upper*/ true),
                       AsciiCase(folder, /*upper*/ false),
                       WindowsCase(folder, CharUpperA),
                       WindowsCase(folder, CharLowerA),
                       folder + ".",
                       folder + " ",
                       ShortName(airplanes + folder)};
    std::ranges::sort(spellings);
    spellings.erase(std::ranges::unique(spellings).begin(), spellings.end());
    return spellings;
  }

  // The letters beyond ASCII stay.
  static std::string AsciiCase(std::string name, bool upper) {
    for (char& c : name) {
      if (upper && c >= 'a' && c <= 'z') c -= 'a' - 'A';
      if (!upper && c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name;
  }

  // All letters, as the code page has them.
  static std::string WindowsCase(std::string name, LPSTR(WINAPI* change)(LPSTR)) {
    change(name.data());
    return name;
  }

  static std::string ShortName(const std::string& folder) {
    char path[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(folder.c_str(), path, sizeof path);
    if (length == 0 || length >= sizeof path) throw std::runtime_error("no short name for " + folder);
    return platform::FileNameOf(path);
  }

  std::array<Names, kFileCount> of_;
};

// The text with the link in the section "Common", as a pilot would write it there.
std::string WithLink(const std::string& text, const std::string& folder) {
  const std::string link = "Alias=" + folder + "\r\n";
  std::string lines;
  bool linked = false;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    std::string line = text.substr(at, end - at);
    at = end;
    if (line.starts_with("Alias=")) continue;
    if (!line.ends_with('\n')) line += "\r\n";
    lines += line;
    if (!linked && line.starts_with("[Common]")) lines += link, linked = true;
  }
  return linked ? lines : "[Common]\r\n" + link + lines;
}

// Where the test knows a camera to be.
struct Whereabouts {
  Whereabouts(std::string name, int home, bool held)
      : name(std::move(name)), home(home), arrived(held ? home : kNoFile) {
    if (held) files[home] = this->name;
    names.insert(this->name);
  }

  // Whether the file that it goes to holds it by the name that it has now.
  bool HeldAsItIs() const {
    const auto held = files.find(home);
    return held != files.end() && held->second == name;
  }

  // Whether the file may give it up: the file that it goes to holds it as it is, or it last arrived
  // elsewhere. A deleted camera leaves every file.
  bool MayLeave(int file) const {
    return file != home && (home == kNoFile || HeldAsItIs() || file != arrived);
  }

  std::string name;  // as the pilot last named it
  // The file that it was last sent to, and so the one file that it ends in once every file can be written;
  // kNoFile once it is deleted.
  int home;
  std::map<int, std::string> files;  // those that hold it, each by the name that it has there
  int arrived;  // the last file that held it by its name then, while it was sent there; kNoFile for none yet
  std::set<std::string> names;  // all that it has had
};

auto* FindIn(auto& cameras, const std::string& name, int home) {
  const auto found = std::ranges::find_if(
      cameras, [&](const Whereabouts& camera) { return camera.name == name && camera.home == home; });
  return found == cameras.end() ? nullptr : &*found;
}

// The test's own account of the cameras, kept by the rule that a camera on its way stays in the file where it
// last arrived until the file that it goes to holds it by its present name. At every save, each file that can
// be written takes the cameras sent to it, then gives up those that may leave it, and holds the others by
// their present names. It also keeps the link that each aircraft's own file holds.
class Account {
 public:
  Account() {
    for (int file = 0; file < kFileCount; ++file) {
      for (const std::string& name : kFirstCameras[file]) cameras_.emplace_back(name, file, true);
    }
    links_.fill(kNoFile);
  }

  const std::vector<Whereabouts>& All() const { return cameras_; }
  Whereabouts* Find(const std::string& name, int home) { return FindIn(cameras_, name, home); }
  bool Knows(const std::string& name, int home) const { return FindIn(cameras_, name, home); }

  int CountNamed(const std::string& name) const {
    return std::ranges::count(cameras_, name, &Whereabouts::name);
  }

  // Whether the pilot has deleted a camera that had that name.
  bool Deleted(const std::string& name) const { return deleted_.contains(name); }

  // All the names of the cameras that have had this one.
  std::set<std::string> NamesOfSame(const std::string& name) const {
    std::set<std::string> names;
    for (const Whereabouts& camera : cameras_) {
      if (camera.names.contains(name)) names.insert(camera.names.begin(), camera.names.end());
    }
    return names;
  }

  // Sorted, as is the next.
  Names HeldBy(int file) const {
    Names names;
    for (const Whereabouts& camera : cameras_) {
      if (const auto held = camera.files.find(file); held != camera.files.end())
        names.push_back(held->second);
    }
    return Sorted(names);
  }
  Names SentTo(int file) const {
    Names names;
    for (const Whereabouts& camera : cameras_) {
      if (camera.home == file) names.push_back(camera.name);
    }
    return Sorted(names);
  }

  // What each file holds in the end, once every file can be written: each camera, once, in its home.
  using Ends = std::array<Names, kFileCount>;
  Ends WhereEach() const {
    Ends ends;
    for (int file = 0; file < kFileCount; ++file) ends[file] = SentTo(file);
    return ends;
  }

  // The file that each file links to, or kNoFile.
  const std::array<int, kFileCount>& Links() const { return links_; }

  // The pilot writes the link into the aircraft's own file by hand.
  void LinkByHand(int aircraft, int set) { links_[aircraft] = set; }

  void Add(const std::string& name, int home) { cameras_.emplace_back(name, home, false); }

  void Rename(Whereabouts& camera, const std::string& name) { camera.names.insert(camera.name = name); }

  void Delete(Whereabouts& camera) {
    deleted_.insert(camera.names.begin(), camera.names.end());
    camera.home = kNoFile;
  }

  void Save(const std::array<Access, kFileCount>& access) {
    const auto writable = [&](int file) { return file != kNoFile && access[file] == Access::Open; };
    for (Whereabouts& camera : cameras_) {
      if (writable(camera.home)) camera.files[camera.home] = camera.name;
      if (camera.HeldAsItIs()) camera.arrived = camera.home;
    }
    for (Whereabouts& camera : cameras_) {
      std::erase_if(camera.files,
                    [&](const auto& held) { return writable(held.first) && camera.MayLeave(held.first); });
      for (auto& [file, name] : camera.files) {
        if (writable(file)) name = camera.name;
      }
    }
    std::erase_if(cameras_,
                  [](const Whereabouts& camera) { return camera.home == kNoFile && camera.files.empty(); });
  }

  // What the next start finds. A camera that no file took is gone, one is where it got to on its way, and the
  // copy that an old file could not give up is a camera of its own, by the name that the file holds.
  void Exit() {
    std::vector<Whereabouts> found;
    for (const Whereabouts& camera : cameras_) {
      if (camera.files.empty()) ++figures.lostAtExit;
      figures.copiesAtExit += camera.files.size() - (camera.files.contains(camera.arrived) ? 1 : 0);
      for (const auto& [file, name] : camera.files) found.emplace_back(name, file, true).names = camera.names;
    }
    cameras_ = std::move(found);
  }

  // OK in the dialog writes the link into the aircraft's own file, when it can. A set that has come to link
  // on meanwhile is refused there, unless its file cannot be read.
  void Link(int aircraft, int set, const std::array<Access, kFileCount>& access) {
    const bool leadsOn = set != aircraft && access[set] != Access::Locked && links_[set] != kNoFile;
    if (access[aircraft] == Access::Open) links_[aircraft] = set == aircraft || leadsOn ? kNoFile : set;
  }

  // The file whose cameras a load of the aircraft lists: the one that its own file links to, unless that
  // links on in turn, which takes the link out. A file that cannot be read links to none.
  int SetOf(int aircraft, const std::array<Access, kFileCount>& access) {
    const int linked = access[aircraft] == Access::Locked ? kNoFile : links_[aircraft];
    if (linked == kNoFile) return aircraft;
    if (access[linked] == Access::Locked || links_[linked] == kNoFile) return linked;
    if (access[aircraft] == Access::Open) links_[aircraft] = kNoFile;
    return aircraft;
  }

 private:
  std::vector<Whereabouts> cameras_;
  std::set<std::string> deleted_;
  std::array<int, kFileCount> links_;
};

// A camera of a list, but for the default ones.
struct Listed {
  std::string name;
  bool global;
};

// Where a link is shown, and the folder that it names there ("" for none).
struct LinkShown {
  std::string where, folder;
};

// What the checks see after a step, and also in the dialog.
struct Moment {
  const Account& account;
  std::array<Names, kFileCount> disk;         // the names in each file, in its order
  std::array<std::string, kFileCount> links;  // the folder that each file links to, or ""
  std::vector<Listed> list;                   // the flight's, or the dialog's
  std::vector<LinkShown> linksShown;
  const std::set<std::string>& seen;  // every name that a file has held
  const std::array<Access, kFileCount>& access;
  const Spellings& spellings;
  const std::optional<Account::Ends>& ends;  // after an exit at which every file could be written
  int aircraft;
  int set;  // the file that the aircraft cameras of the list belong to
  bool saved, restarted;

  int FileOf(const Listed& listed) const { return listed.global ? Global : set; }
  bool AllOpen() const {
    return std::ranges::all_of(access, [](Access a) { return a == Access::Open; });
  }
};

// Each gives what it found wrong, or nothing.
// A renamed camera may be in a file by its old name or its new one, and a deleted one may be gone.
std::string NoCameraLost(const Moment& now) {
  const auto inAFile = [&](const std::string& name) {
    return std::ranges::any_of(now.disk, [&](const Names& names) { return Has(names, name); });
  };
  for (const std::string& name : now.seen) {
    const std::set<std::string> names = now.account.NamesOfSame(name);
    if (inAFile(name) || std::ranges::any_of(names, inAFile) || (names.empty() && now.account.Deleted(name)))
      continue;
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

std::string EachOnceWhereItEnds(const Moment& now) {
  if (!now.restarted || !now.ends) return {};
  ++figures.exitsWithAllWritable;
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != (*now.ends)[file])
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) +
             " where the cameras that end in it are " + Braced((*now.ends)[file]);
  }
  return {};
}

std::string EachInItsFile(const Moment& now) {
  if (!now.saved || !now.AllOpen()) return {};
  ++figures.savesWithAllWritable;
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != now.account.SentTo(file))
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) +
             " where the cameras sent to it are " + Braced(now.account.SentTo(file));
  }
  return {};
}

// Ventrix cannot read a file that is locked.
std::string ListAsFiles(const Moment& now) {
  if (!now.restarted) return {};
  ++figures.restarts;
  Names listed, held;
  for (const Listed& camera : now.list) listed.push_back(camera.name);
  for (const int file : {now.set, int{Global}}) {
    if (now.access[file] != Access::Locked) std::ranges::copy(now.disk[file], std::back_inserter(held));
  }
  return listed == held ? "" : "the list is " + Braced(listed) + " where the files hold " + Braced(held);
}

std::string AsForeseen(const Moment& now) {
  if (!now.restarted) return {};
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != now.account.HeldBy(file))
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) + " where the account has " +
             Braced(now.account.HeldBy(file));
  }
  return {};
}

std::string LinksAsWritten(const Moment& now) {
  for (int file = Trainer; file < kFileCount; ++file) {
    const int link = now.account.Links()[file];
    const int written = now.links[file].empty() ? kNoFile : now.spellings.FileNamed(now.links[file]);
    if (written != link)
      return platform::Format("%s links to {%s} where the account has {%s}", kFileNames[file],
                              now.links[file].c_str(), link == kNoFile ? "" : kFolders[link]);
  }
  return {};
}

std::string LinkAsShown(const Moment& now) {
  const std::string folder = now.set == now.aircraft ? "" : kFolders[now.set];
  for (const auto& [where, shown] : now.linksShown) {
    if (shown != folder)
      return platform::Format("%s shows {%s} where the cameras listed are those of %s", where.c_str(),
                              shown.c_str(), kFileNames[now.set]);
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
    {"no camera that a file has held is in no file, by any name that it has had, unless it was deleted",
     NoCameraLost},
    {"no name is twice in a file or in the list", NoNameTwice},
    {"after an exit at which every file could be written, each camera is once, in the file that it was last "
     "sent to",
     EachOnceWhereItEnds},
    {"with every file writable, a save leaves each camera in the file it was last sent to, and only there",
     EachInItsFile},
    {"after a restart, the list is what the files hold", ListAsFiles},
    {"after an exit, a camera is gone only if no file could take it, and twice only where its old file could "
     "not give it up",
     AsForeseen},
    {"each aircraft's file links to the set last confirmed while it could be written, or written there by "
     "hand under any spelling of its folder",
     LinksAsWritten},
    {"GetAlias and the dialog's link combo show the link in effect, by the name that its folder is listed "
     "under",
     LinkAsShown},
    {"the list has each camera as a camera of the file that it was last sent to", ListAsSent},
};

struct Failure {
  std::string check, found;
};

// Selects a row of the dialog's list, or none with -1, as a click would.
void SelectRow(const Dialog& dialog, int row) {
  HWND list = dialog.Control(kList);
  SendMessageA(list, LB_SETCURSEL, row, 0);
  SendMessageA(dialog.Window(), WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Each row as its Global box shows it, but for the default cameras. Leaves none selected.
std::vector<Listed> Rows(const Dialog& dialog) {
  std::vector<Listed> rows;
  const Names names = dialog.Items(kList);
  for (size_t row = 0; row < names.size(); ++row) {
    SelectRow(dialog, row);
    if (!names[row].starts_with("Default")) rows.push_back({names[row], dialog.IsChecked(kGlobal)});
  }
  SelectRow(dialog, -1);
  return rows;
}

// Selects the camera's row, and gives whether the list has it.
bool SelectCamera(const Dialog& dialog, const Listed& camera) {
  const Names names = dialog.Items(kList);
  for (size_t row = 0; row < names.size(); ++row) {
    if (names[row] != camera.name) continue;
    SelectRow(dialog, row);
    if (dialog.IsChecked(kGlobal) == camera.global) return true;
  }
  SelectRow(dialog, -1);
  return false;
}

std::string ChosenLink(const Dialog& dialog) {
  const int chosen = dialog.Selection(kLink);
  return chosen < 0 ? "" : dialog.Items(kLink)[chosen];
}

const std::function<void(const Dialog&)>* operating = nullptr;
std::exception_ptr operatingFailure;

// In place of the modal loop, which would wait on the focus and on timers, and, under Wine, on a window
// manager for each window that leaves the screen.
INT_PTR WINAPI OperateOffScreen(HINSTANCE module, const char* resource, HWND owner, DLGPROC procedure,
                                LPARAM data) {
  HWND window = CreateDialogParamA(module, resource, owner, procedure, data);
  constexpr int kFarAway = -10'000;
  SetWindowPos(window, nullptr, kFarAway, kFarAway, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  // Nothing may be thrown through Ventrix.
  try {
    (*std::exchange(operating, nullptr))(Dialog(window));
  } catch (...) {
    operatingFailure = std::current_exception();
  }
  DestroyWindow(window);
  return 0;
}

BOOL WINAPI NoteEnd(HWND dialog, INT_PTR) { return SetPropA(dialog, kDialogEnded, dialog); }

// Opens the camera dialog from the add-on menu, and gives it to operate while it is open.
void Configure(CameraFlight& flight, const std::function<void(const Dialog&)>& operate) {
  const standin::ImportOverride open(flight.Ventrix(), "user32.dll", "DialogBoxParamA", OperateOffScreen);
  const standin::ImportOverride end(flight.Ventrix(), "user32.dll", "EndDialog", NoteEnd);
  operating = &operate;
  flight.ChooseMenuItem("&Camera settings...");
  if (std::exchange(operating, nullptr)) throw std::runtime_error("the camera dialog did not open");
  if (operatingFailure) std::rethrow_exception(std::exchange(operatingFailure, nullptr));
}

const char* NameOf(Kind kind) { return std::ranges::find(kKinds, kind, &KindOfStep::kind)->name; }

// The camera is selected in the dialog.
void Edit(const Dialog& dialog, const Action& edit) {
  switch (edit.kind) {
    case Kind::Rename:
      dialog.Write(kName, edit.name);
      // The box gives the camera its name as it loses the focus.
      SetFocus(dialog.Control(kList));
      return;
    case Kind::Delete: return dialog.Click(kDelete);
    default: return dialog.Click(kGlobal);
  }
}

// An edit in the camera dialog, and the set that the dialog showed then.
struct DialogEdit {
  Action step;
  int set;

  // Leaving the set drops the edits of its cameras, and a global camera made one of them is global again;
  // but a camera made global stays so, and so do the edits of the other global cameras.
  bool OutlivesItsSet() const { return step.global ? step.kind != Kind::Move : step.kind == Kind::Move; }

  void ApplyTo(Account& account) const {
    Whereabouts& known = *account.Find(step.camera, step.global ? Global : set);
    switch (step.kind) {
      case Kind::Rename: return account.Rename(known, step.name);
      case Kind::Delete: return account.Delete(known);
      default: known.home = step.global ? set : Global;
    }
  }
};

// What the pilot expects the camera dialog to make of what was done in it so far.
struct Draft {
  int shown;                           // the file of the aircraft cameras listed
  std::vector<DialogEdit> edits = {};  // those that OK would make
  int setsChosen = 0, dropped = 0;

  void Show(int set) {
    dropped += std::erase_if(edits, [](const DialogEdit& edit) { return !edit.OutlivesItsSet(); });
    shown = set;
    ++setsChosen;
  }

  bool Edited(const std::string& camera) const {
    return std::ranges::any_of(edits, [&](const DialogEdit& edit) { return edit.step.camera == camera; });
  }

  // Each edit is of another camera, so their order does not matter.
  void ApplyTo(Account& account) const {
    for (const DialogEdit& edit : edits) edit.ApplyTo(account);
  }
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
    spellings_ = Spellings(flight.folders.airplanes);
    flight.LoadAircraft(kFolders[aircraft_]);
    flight.Launch();
  }

  ~Trial() {
    flight_.Exit();
    for (platform::UniqueHandle& hold : holds_) hold.reset();
    // The next round replaces the files, and perhaps a backup that took the mark along.
    for (int file = 0; file < kFileCount; ++file) {
      for (const std::string& path : {PathOf(file), PathOf(file) + ".bak"}) Mark(path, false);
    }
  }

  int Set() const { return set_; }
  int Aircraft() const { return aircraft_; }
  const std::array<Access, kFileCount>& FileAccess() const { return access_; }
  const std::vector<std::string>& Log() const { return log_; }
  const Names& SpellingsOf(int file) const { return spellings_.Of(file); }

  // What the pilot may move or clone: the cameras that have no other of their name.
  std::vector<Listed> Selectable() {
    std::vector<Listed> cameras = List();
    std::erase_if(cameras, [&](const Listed& camera) { return account_.CountNamed(camera.name) > 1; });
    return cameras;
  }

  // The same in the dialog, as far as the account tells, while it shows that set.
  std::vector<Listed> Editable(int set) const {
    std::vector<Listed> cameras;
    for (const Whereabouts& camera : account_.All()) {
      if ((camera.home == set || camera.home == Global) && account_.CountNamed(camera.name) == 1)
        cameras.push_back({camera.name, camera.home == Global});
    }
    return cameras;
  }

  // The entries of the link combo, as far as the files tell: the sets that can be read and link to none.
  Names Offered() const {
    Names entries = {kSelf};
    const std::array<std::string, kFileCount> texts = Texts();
    for (int file = Trainer; file < kFileCount; ++file) {
      if (access_[file] != Access::Locked && !NamesInText(texts[file]).empty() &&
          LinkInText(texts[file]).empty())
        entries.push_back(kFolders[file]);
    }
    return entries;
  }

  // The entry of the link combo for the link in effect, and the file that an entry stands for (or kNoFile).
  std::string LinkEntry() const { return set_ == aircraft_ ? kSelf : kFolders[set_]; }
  int FileOfEntry(const std::string& entry) const {
    if (entry == kSelf) return aircraft_;
    for (int file = Trainer; file < kFileCount; ++file) {
      if (entry == kFolders[file]) return file;
    }
    return kNoFile;
  }

  // False for an action that does not fit, as in a replay that has left out some earlier step.
  bool Take(const Action& action) {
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
      default: return false;
    }
  }

  // As a pilot would: a copy that the list shows beside another camera of its name gets a name of its own,
  // once its file can be written.
  void Tidy() {
    for (const Listed& camera : List()) {
      const int file = camera.global ? Global : set_;
      if (account_.CountNamed(camera.name) < 2 || access_[file] != Access::Open) continue;
      Whereabouts* known = account_.Find(camera.name, file);
      if (!known || !Show(camera.name, camera.global)) continue;
      const std::string name = platform::Format("R%d", ++renamed_);
      flight_.Editor().SetName(name.c_str());
      account_.Rename(*known, name);
      ++figures.renames;
      SaveBoth();
      log_.back() += platform::Format("; then the pilot renames %s of %s as %s, and saves",
                                      camera.name.c_str(), kFileNames[file], name.c_str());
    }
  }

  // A failure found in the dialog comes first.
  std::optional<Failure> Check() {
    if (inDialog_) return std::exchange(inDialog_, std::nullopt);
    std::optional<Failure> failure =
        Judge(At(account_, List(), set_, {{"GetAlias", flight_.Editor().GetAlias()}}));
    saved_ = restarted_ = false;
    endsAtExit_.reset();
    return failure;
  }

 private:
  std::string PathOf(int file) const {
    return file == Global ? flight_.GlobalFile() : flight_.FileOf(kFolders[file]);
  }

  std::string LinkNote() const {
    return set_ == aircraft_ ? "" : platform::Format(", which is linked to %s", kFolders[set_]);
  }

  std::vector<Listed> List() {
    std::vector<Listed> list;
    for (const camera::Camera& camera : *flight_.Editor().GetCameras()) {
      if (!camera.name.starts_with("Default")) list.push_back({camera.name, camera.global});
    }
    return list;
  }

  // Nobody can change a locked file, so it holds what it held before.
  std::array<std::string, kFileCount> Texts() const {
    std::array<std::string, kFileCount> texts;
    for (int file = 0; file < kFileCount; ++file)
      texts[file] = access_[file] == Access::Locked ? lockedContent_[file] : FileContent(PathOf(file));
    return texts;
  }

  Moment At(const Account& account, std::vector<Listed> list, int set,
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
    return {account, disk,    links,      std::move(list), std::move(linksShown),
            seen_,   access_, spellings_, endsAtExit_,     aircraft_,
            set,     saved_,  restarted_};
  }

  std::optional<Failure> Judge(const Moment& now) {
    for (const Names& names : now.disk) seen_.insert(names.begin(), names.end());
    for (const auto& [name, find] : kChecks) {
      if (std::string found = find(now); !found.empty()) return Failure{name, found};
    }
    return std::nullopt;
  }

  // What the dialog shows is the account's as OK would leave it, though that learns of the edits only then.
  void CheckDialog(std::vector<Listed> rows, const Draft& draft, std::vector<LinkShown> linksShown) {
    if (inDialog_) return;
    Account confirmed = account_;
    draft.ApplyTo(confirmed);
    inDialog_ = Judge(At(confirmed, std::move(rows), draft.shown, std::move(linksShown)));
    if (inDialog_) inDialog_->found = "in the dialog, " + inDialog_->found;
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
    const int from = action.global ? Global : set_, to = action.global ? set_ : Global;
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
    const int from = action.global ? Global : set_;
    if (!account_.Find(action.camera, from) || account_.CountNamed(action.camera) != 1 ||
        account_.CountNamed(action.name) != 0 || !Show(action.camera, action.global))
      return false;
    flight_.Editor().AddCamera(action.name, false);
    account_.Add(action.name, set_);
    return Note(platform::Format("clone %s of %s as %s, a camera of %s", action.camera.c_str(),
                                 kFileNames[from], action.name.c_str(), kFileNames[set_]));
  }

  // The pilot's steps in the dialog are taken as far as they fit. The dialog is checked as it opens and as it
  // shows another set.
  bool Configure(const Action& action) {
    Names done;
    Draft draft{set_};
    bool ended = false;
    ::Configure(flight_, [&](const Dialog& dialog) {
      const std::string entry = ChosenLink(dialog);
      // Its list is the flight's, which the last step has seen.
      CheckDialog({}, draft, {{"the link combo", entry == kSelf ? "" : entry}});
      for (const Action& step : action.inDialog) {
        ::Step(NameOf(step.kind));
        if (std::string line = TakeInDialog(dialog, step, draft); !line.empty()) done.push_back(line);
      }
      ::Step("leaving the dialog");
      dialog.Click(action.confirm ? IDOK : IDCANCEL);
      ended = GetPropA(dialog.Window(), kDialogEnded);
    });
    if (!ended) throw std::runtime_error("the camera dialog stays open");
    if (action.confirm) Confirm(draft);
    figures.cancelled += !action.confirm;
    figures.editsDropped += draft.dropped;
    figures.dialogsWithSeveralSets += draft.setsChosen > 1;
    done.push_back(action.confirm ? "OK" : "Cancel");
    return Note("in the camera dialog: " + Join(done, "; "));
  }

  // The line for the log, or "" for a step that does not fit.
  std::string TakeInDialog(const Dialog& dialog, const Action& step, Draft& draft) {
    switch (step.kind) {
      case Kind::Lock: return Lock(step.file, step.access);
      case Kind::Unlock: return Unlock(step.file);
      case Kind::Link: {
        const int set = FileOfEntry(step.name);
        if (set == kNoFile || !Has(dialog.Items(kLink), step.name) || ChosenLink(dialog) == step.name)
          return {};
        dialog.Choose(kLink, step.name);
        draft.Show(set);
        CheckDialog(Rows(dialog), draft, {});
        return "choose " + step.name;
      }
      default: {
        const int file = step.global ? Global : draft.shown;
        const bool fits = account_.Knows(step.camera, file) && account_.CountNamed(step.camera) == 1 &&
                          (step.kind != Kind::Rename || account_.CountNamed(step.name) == 0) &&
                          !draft.Edited(step.camera) && SelectCamera(dialog, {step.camera, step.global});
        if (!fits) return {};
        Edit(dialog, step);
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

  // What OK does with the set shown and the edits. A link to another file first saves the list that goes.
  void Confirm(const Draft& draft) {
    if (draft.shown != set_) {
      account_.Save(access_);
      ++figures.links;
      figures.linksNotWritten += access_[aircraft_] != Access::Open;
    }
    draft.ApplyTo(account_);
    figures.editsConfirmed += draft.edits.size();
    account_.Link(aircraft_, draft.shown, access_);
    set_ = draft.shown;
    account_.Save(access_);
    saved_ = true;
  }

  // A change of aircraft saves first. Gives the line for the log.
  std::string LoadAircraft(int aircraft) {
    account_.Save(access_);
    flight_.LoadAircraft(kFolders[aircraft_ = aircraft]);
    set_ = account_.SetOf(aircraft_, access_);
    saved_ = true;
    return platform::Format("load %s", kFolders[aircraft_]) + LinkNote();
  }

  // The exit saves first. Where every file can be written then, the account says where each camera ends.
  void CloseSimulator() {
    account_.Save(access_);
    if (std::ranges::all_of(access_, [](Access a) { return a == Access::Open; }))
      endsAtExit_ = account_.WhereEach();
    flight_.Exit();
    account_.Exit();
  }

  void StartSimulator() {
    flight_.Launch();
    set_ = account_.SetOf(aircraft_, access_);
    saved_ = restarted_ = true;
  }

  // Into the aircraft's own file, which nobody else holds, with the simulator closed or before it loads that
  // aircraft.
  bool WriteLinkByHand(const Action& action) {
    const int set = spellings_.FileNamed(action.name);
    if (access_[action.file] != Access::Open || set == kNoFile) return false;
    const std::string line =
        platform::Format("write Alias=%s into %s by hand", action.name.c_str(), kFileNames[action.file]);
    const auto write = [&] {
      PutFile(PathOf(action.file), WithLink(FileContent(PathOf(action.file)), action.name));
      account_.LinkByHand(action.file, set);
      ++figures.aliasesByHand;
      figures.aliasesSpelledOtherwise += action.name != kFolders[set];
    };
    if (!action.betweenFlights) {
      write();
      return Note(line + ", then " + LoadAircraft(action.file));
    }
    CloseSimulator();
    write();
    StartSimulator();
    return Note("exit, " + line + ", and start again" + LinkNote());
  }

  void SaveBoth() {
    flight_.Editor().Save();
    account_.Save(access_);
    saved_ = true;
  }

  // A program holds the file open so that others may only read it, or not even that, or the pilot marks it
  // read-only. Each of these gives the line for the log, or "" when it does not fit.
  std::string Lock(int file, Access access) {
    if (access_[file] != Access::Open) return {};
    if (access == Access::Marked) {
      if (!Mark(PathOf(file), true)) throw std::runtime_error("cannot mark " + PathOf(file));
      access_[file] = access;
      return platform::Format("%s is marked read-only", kFileNames[file]);
    }
    lockedContent_[file] = FileContent(PathOf(file));
    const DWORD sharing = access == Access::ReadOnly ? FILE_SHARE_READ : 0;
    holds_[file] = ::Lock(PathOf(file), sharing);
    if (!holds_[file]) throw std::runtime_error("cannot hold " + PathOf(file));
    access_[file] = access;
    return platform::Format("%s can no longer be written%s", kFileNames[file],
                            access == Access::Locked ? " nor read" : "");
  }

  std::string Unlock(int file) {
    if (access_[file] == Access::Open) return {};
    if (access_[file] == Access::Marked) Mark(PathOf(file), false);
    holds_[file].reset();
    access_[file] = Access::Open;
    return platform::Format("%s can be written again", kFileNames[file]);
  }

  // False for a file that is missing.
  static bool Mark(const std::string& path, bool readOnly) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const DWORD marked =
        readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY;
    return attributes != INVALID_FILE_ATTRIBUTES && SetFileAttributesA(path.c_str(), marked);
  }

  // Logs the step that was taken.
  bool Note(std::string line) {
    if (line.empty()) return false;
    log_.push_back(std::move(line));
    return true;
  }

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
    switch (kind) {
      case Kind::Move:
      case Kind::Clone: {
        const std::vector<Listed> cameras = trial.Selectable();
        if (cameras.empty()) return std::nullopt;
        const Listed& shown = random_.Among(cameras);
        action.camera = shown.name;
        action.global = shown.global;
        action.saveNow = random_.OneIn(3);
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

  std::optional<Action> HoldOrLetGo(Kind kind, const std::array<Access, kFileCount>& access) {
    Action action{kind};
    std::vector<int> files;
    for (int file = 0; file < kFileCount; ++file) {
      if ((access[file] == Access::Open) == (kind == Kind::Lock)) files.push_back(file);
    }
    if (files.empty()) return std::nullopt;
    action.file = random_.Among(files);
    constexpr Access kLocks[] = {Access::Locked,   Access::Locked,   Access::ReadOnly,
                                 Access::ReadOnly, Access::ReadOnly, Access::Marked};
    if (kind == Kind::Lock) action.access = random_.Among(kLocks);
    return action;
  }

  // Perhaps other sets in turn, up to two edits in each, and files held or let go before, between and after,
  // all chosen from what the pilot can tell before the dialog opens.
  Action InDialog(const Trial& trial) {
    Action action{Kind::Configure};
    std::array<Access, kFileCount> access = trial.FileAccess();
    const auto perhapsHoldOrLetGo = [&] {
      if (!random_.OneIn(2)) return;
      const std::optional<Action> step = HoldOrLetGo(random_.OneIn(2) ? Kind::Lock : Kind::Unlock, access);
      if (!step) return;
      access[step->file] = step->access;
      action.inDialog.push_back(*step);
    };

    perhapsHoldOrLetGo();
    std::string shown = trial.LinkEntry();
    const int sets = random_.Between(1, kMostSetsInADialog);
    for (int set = 0; set < sets; ++set) {
      if (set > 0 || !random_.OneIn(4)) shown = PerhapsChooseAnother(trial.Offered(), shown, action);
      perhapsHoldOrLetGo();
      PlanEdits(trial.Editable(trial.FileOfEntry(shown)), action);
    }
    perhapsHoldOrLetGo();
    action.confirm = !random_.OneIn(4);
    return action;
  }

  // Gives the entry shown afterwards.
  std::string PerhapsChooseAnother(Names entries, const std::string& shown, Action& action) {
    std::erase(entries, shown);
    if (entries.empty()) return shown;
    const std::string& entry = random_.Among(entries);
    action.inDialog.push_back({.kind = Kind::Link, .name = entry});
    return entry;
  }

  void PlanEdits(std::vector<Listed> cameras, Action& action) {
    constexpr Kind kEdits[] = {Kind::Rename, Kind::Delete, Kind::Move};
    for (int edits = random_.Below(3); edits > 0 && !cameras.empty(); --edits) {
      const auto camera = cameras.begin() + random_.Below(cameras.size());
      action.inDialog.push_back({.kind = random_.Among(kEdits),
                                 .camera = camera->name,
                                 .global = camera->global,
                                 .name = platform::Format("N%d", ++names_)});
      cameras.erase(camera);
    }
  }

  Random random_;
  int taken_ = 0, clones_ = 0, names_ = 0;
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

// Leaves out one step after another, from the last, as long as the same check fails, and of a step that
// stays, one thing after another that the pilot did in the dialog.
Flown Shorten(CameraFlight& flight, Flown flown) {
  const auto stillFails = [&](const std::vector<Action>& fewer) {
    Flown again = Replay(flight, fewer);
    if (!again.failure || again.failure->check != flown.failure->check) return false;
    flown = std::move(again);
    return true;
  };
  for (size_t left = flown.actions.size(); left-- > 0;) {
    std::vector<Action> fewer = flown.actions;
    fewer.erase(fewer.begin() + left);
    if (stillFails(fewer)) {
      left = std::min(left, flown.actions.size());
      continue;
    }
    // The steps before it are taken as before, so it keeps its place.
    for (size_t inside = flown.actions[left].inDialog.size(); inside-- > 0;) {
      fewer = flown.actions;
      fewer[left].inDialog.erase(fewer[left].inDialog.begin() + inside);
      stillFails(fewer);
    }
  }
  return flown;
}

// The console reads UTF-8, and the log has the folders' names as the code page has them.
std::string InUtf8(const std::string& text) {
  const std::wstring wide = platform::FromCodePage(text);
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), utf8.data(), utf8.size(), nullptr, nullptr));
  return utf8;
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
    FAIL_CHECK(InUtf8(Report(seed, Shorten(*this, flown))));
  });
  std::printf(
      "%d saves with every file writable, %d starts, %d of them after an exit with every file writable, %d "
      "cameras gone and %d copies left at an exit as foreseen, %d copies renamed; %d links confirmed, %d of "
      "them while the aircraft's file could not be written, %d dialogs that showed several sets, %d edits "
      "confirmed and %d dropped in the dialog, %d dialogs cancelled; %d links written by hand, %d of them "
      "spelled otherwise than the folder is listed\n",
      figures.savesWithAllWritable, figures.restarts, figures.exitsWithAllWritable, figures.lostAtExit,
      figures.copiesAtExit, figures.renames, figures.links, figures.linksNotWritten,
      figures.dialogsWithSeveralSets, figures.editsConfirmed, figures.editsDropped, figures.cancelled,
      figures.aliasesByHand, figures.aliasesSpelledOtherwise);
}
