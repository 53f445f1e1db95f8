/*
 * Keeps the expected state of the camera files by replaying what the pilot does. Add, Rename and
 * Delete change the cameras alone; Save carries that into the files that can be written, and Exit
 * rebuilds the cameras from what the files then hold. Links between aircraft are kept apart, one
 * for each file, and both Link and SetOf turn down a readable set that itself links on.
 */
#include "tests/endurance/camera_account.h"

#include <algorithm>
#include <utility>

#include "tests/endurance/camera_figures.h"

namespace moved_cameras {

namespace {

auto* FindIn(auto& cameras, const std::string& name, int home) {
  const auto found = std::ranges::find_if(
      cameras, [&](const Whereabouts& camera) { return camera.name == name && camera.home == home; });
  return found == cameras.end() ? nullptr : &*found;
}

}

Whereabouts::Whereabouts(std::string name, int home, bool held)
    : name(std::move(name)), home(home), arrived(held ? home : kNoFile) {
  if (held) files[home] = this->name;
  names.insert(this->name);
}

bool Whereabouts::HeldAsItIs() const {
  const auto held = files.find(home);
  return held != files.end() && held->second == name;
}

// A camera sent from file 1, where it last arrived, to file 2 stays in 1 until 2 holds it by its
// present name, while a stray copy in file 3 may go at once.
bool Whereabouts::MayLeave(int file) const {
  return file != home && (home == kNoFile || HeldAsItIs() || file != arrived);
}

Account::Account() {
  for (int file = 0; file < kFileCount; ++file) {
    for (const std::string& name : kFirstCameras[file]) cameras_.emplace_back(name, file, true);
  }
  links_.fill(kNoFile);
}

Whereabouts* Account::Find(const std::string& name, int home) { return FindIn(cameras_, name, home); }
bool Account::Knows(const std::string& name, int home) const { return FindIn(cameras_, name, home); }

int Account::CountNamed(const std::string& name) const {
  return std::ranges::count(cameras_, name, &Whereabouts::name);
}

// This is a single pass: a camera that shares only one of the names added on the way is not
// followed up.
std::set<std::string> Account::NamesOfSame(const std::string& name) const {
  std::set<std::string> names;
  for (const Whereabouts& camera : cameras_) {
    if (camera.names.contains(name)) names.insert(camera.names.begin(), camera.names.end());
  }
  return names;
}

Names Account::HeldBy(int file) const {
  Names names;
  for (const Whereabouts& camera : cameras_) {
    if (const auto held = camera.files.find(file); held != camera.files.end()) names.push_back(held->second);
  }
  return Sorted(names);
}

Names Account::SentTo(int file) const {
  Names names;
  for (const Whereabouts& camera : cameras_) {
    if (camera.home == file) names.push_back(camera.name);
  }
  return Sorted(names);
}

Account::Ends Account::WhereEach() const {
  Ends ends;
  for (int file = 0; file < kFileCount; ++file) ends[file] = SentTo(file);
  return ends;
}

void Account::Add(const std::string& name, int home) { cameras_.emplace_back(name, home, false); }

void Account::Rename(Whereabouts& camera, const std::string& name) {
  camera.names.insert(camera.name = name);
}

void Account::Delete(Whereabouts& camera) {
  deleted_.insert(camera.names.begin(), camera.names.end());
  camera.home = kNoFile;
}

void Account::Save(const std::array<Access, kFileCount>& access) {
  const auto writable = [&](int file) { return file != kNoFile && access[file] == Access::Open; };
  for (Whereabouts& camera : cameras_) {
    if (writable(camera.home)) camera.files[camera.home] = camera.name;
    if (camera.HeldAsItIs()) camera.arrived = camera.home;
  }
  // The homes have taken their cameras by now, so a camera that moved can leave its old file in
  // the same save. The other way round, it would stay there until the next.
  for (Whereabouts& camera : cameras_) {
    std::erase_if(camera.files,
                  [&](const auto& held) { return writable(held.first) && camera.MayLeave(held.first); });
    for (auto& [file, name] : camera.files) {
      if (writable(file)) name = camera.name;
    }
  }
  // A deleted camera stays in the account as long as a file that could not be written still holds
  // it.
  std::erase_if(cameras_,
                [](const Whereabouts& camera) { return camera.home == kNoFile && camera.files.empty(); });
}

void Account::Exit() {
  std::vector<Whereabouts> found;
  for (const Whereabouts& camera : cameras_) {
    if (camera.files.empty()) ++figures.lostAtExit;
    // A camera held by files 1 and 2 that last arrived in 2 counts 2 - 1 = 1 copy, and the next
    // line makes two cameras of it, each at home where it was found and with all the earlier
    // names.
    figures.copiesAtExit += camera.files.size() - (camera.files.contains(camera.arrived) ? 1 : 0);
    for (const auto& [file, name] : camera.files) found.emplace_back(name, file, true).names = camera.names;
  }
  cameras_ = std::move(found);
}

void Account::Link(int aircraft, int set, const std::array<Access, kFileCount>& access) {
  const bool leadsOn = set != aircraft && access[set] != Access::Locked && links_[set] != kNoFile;
  if (access[aircraft] == Access::Open) links_[aircraft] = set == aircraft || leadsOn ? kNoFile : set;
}

int Account::SetOf(int aircraft, const std::array<Access, kFileCount>& access) {
  const int linked = access[aircraft] == Access::Locked ? kNoFile : links_[aircraft];
  if (linked == kNoFile) return aircraft;
  if (access[linked] == Access::Locked || links_[linked] == kNoFile) return linked;
  // If 1 links to 2 and 2 to 3, file 1 gets its own cameras, and its link is cleared only when it
  // can be written.
  if (access[aircraft] == Access::Open) links_[aircraft] = kNoFile;
  return aircraft;
}

}
