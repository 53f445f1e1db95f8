#include "module/camera/files/camera_store.h"

#include <algorithm>
#include <map>
#include <optional>

#include "module/camera/model/camera_list.h"
#include "platform/text.h"

namespace camera {

std::string GlobalCameraFile;
bool GlobalCameraFileChanged = false;
bool AircraftCameraFileChanged = false;

namespace {

// How a camera stays in a file while it moves between files. Every camera in memory belongs to one file: a
// camera of the list to the global file or to the aircraft file in use, as its global flag says, and any
// other to the file that it is set aside with. A camera is between two files while one of them holds it and
// it belongs to the other.
// - A file writes the cameras that belong to it, and gives up all others but one kind: a camera that belongs
//   to a file that does not hold it as it is stays where it last arrived, the last file that held it as it
//   was while it belonged to that file.
// - A file that the list does not use is set aside with its cameras while it has changes that it could not
//   write, or while a camera is between it and another. Every save writes it until neither is so.
// - A file in use that another set joins keeps its former cameras set aside with it in the same way.
// - The store has one record of each file that it has read or written, with the cameras that the file holds,
//   so a camera that it has handed out is known when it comes back.
struct StoredCameras {
  CameraFile file;
  Cameras cameras;
};

bool loaded = false;
CameraFile globalFile;
StoredCameras aircraft;
std::vector<StoredCameras> setAside;  // other aircraft files
std::vector<StoredCameras> known;     // the rest, whose cameras are in no list

// The file where each camera last arrived: the last file that held it as it was while it belonged there.
std::map<uint32_t, std::string> arrivedIn;

bool& ChangeFlag(bool global) { return global ? GlobalCameraFileChanged : AircraftCameraFileChanged; }

bool IsAt(const CameraFile& file, const std::string& path) {
  return platform::EqualsNoCase(file.Path(), path);
}

bool IsSame(const CameraFile& file, const CameraFile& other) { return IsAt(file, other.Path()); }

StoredCameras* Find(std::vector<StoredCameras>& files, const std::string& path) {
  const auto found =
      std::ranges::find_if(files, [&](const StoredCameras& stored) { return IsAt(stored.file, path); });
  return found == files.end() ? nullptr : &*found;
}

std::optional<StoredCameras> Take(std::vector<StoredCameras>& files, const std::string& path) {
  StoredCameras* const found = Find(files, path);
  if (!found) return std::nullopt;
  StoredCameras file = std::move(*found);
  files.erase(files.begin() + (found - files.data()));
  return file;
}

void Know(StoredCameras file) {
  Take(known, file.file.Path());
  known.push_back(std::move(file));
}

const CameraFile& FileOf(const Camera& camera) { return camera.global ? globalFile : aircraft.file; }

// Calls visit(camera, the file that it belongs to) for every camera in memory.
void ForEachCamera(auto visit) {
  for (const Camera& camera : CameraList) visit(camera, FileOf(camera));
  for (const Camera& camera : aircraft.cameras) visit(camera, aircraft.file);
  for (const StoredCameras& stored : setAside) {
    for (const Camera& camera : stored.cameras) visit(camera, stored.file);
  }
}

bool AnyCamera(auto test) {
  bool any = false;
  ForEachCamera([&](const Camera& camera, const CameraFile& to) { any = any || test(camera, to); });
  return any;
}

bool IsInMemory(uint32_t serial) {
  return AnyCamera([&](const Camera& camera, const CameraFile&) { return camera.serial == serial; });
}

// `from` holds a camera that belongs to `to`.
bool HoldsCameraOf(const CameraFile& from, const CameraFile& to) {
  return AnyCamera(
      [&](const Camera& camera, const CameraFile& file) { return IsSame(file, to) && from.Holds(camera); });
}

bool HoldsCameraOfAnother(const CameraFile& file) {
  return AnyCamera(
      [&](const Camera& camera, const CameraFile& to) { return !IsSame(file, to) && file.Holds(camera); });
}

bool IsBetween(const CameraFile& file) {
  const auto anotherHolds = [&](const CameraFile& other) {
    return !IsSame(other, file) && HoldsCameraOf(other, file);
  };
  return HoldsCameraOfAnother(file) || anotherHolds(globalFile) || anotherHolds(aircraft.file) ||
         std::ranges::any_of(setAside, anotherHolds, &StoredCameras::file);
}

// The camera belongs to `to`, which does not hold it as it is, and it last arrived in this file.
bool Keeps(const CameraFile& file, const Camera& camera, const CameraFile& to) {
  const auto arrived = arrivedIn.find(camera.serial);
  return !to.HoldsAsItIs(camera) && file.Holds(camera) && arrived != arrivedIn.end() &&
         IsAt(file, arrived->second);
}

// Each once: a set-aside file's own cameras first, and then in the order of ForEachCamera.
Cameras CamerasFor(const CameraFile& file) {
  Cameras cameras;
  const auto take = [&](const Camera& camera, const CameraFile& to) {
    if (!IsSame(file, to) && !Keeps(file, camera, to)) return;
    if (HasCamera(cameras, camera.serial)) return;
    Camera& copy = cameras.emplace_back(camera);
    copy.global = file.IsGlobal();
    copy.active = copy.lastUsed = false;
  };
  if (const StoredCameras* stored = Find(setAside, file.Path())) {
    for (const Camera& camera : stored->cameras) take(camera, stored->file);
  }
  ForEachCamera(take);
  return cameras;
}

Cameras OwnCameras(const CameraFile& file) {
  Cameras cameras;
  std::ranges::copy_if(CameraList, std::back_inserter(cameras),
                       [&](const Camera& camera) { return camera.global == file.IsGlobal(); });
  for (Camera& camera : cameras) camera.active = camera.lastUsed = false;
  return cameras;
}

// A camera arrives where it belongs once that file holds it as it is, also in a file that it was sent back
// to. An older copy there would not do: the file that it last arrived in keeps its newer one.
void NoteArrivals() {
  ForEachCamera([](const Camera& camera, const CameraFile& to) {
    if (to.HoldsAsItIs(camera)) arrivedIn[camera.serial] = to.Path();
  });
}

bool Write(CameraFile& file) {
  if (!file.WriteCameraFile(CamerasFor(file))) return false;
  NoteArrivals();
  return true;
}

// They stay in the file as they were written, and the list no longer needs them.
void LetGoOfFormerCameras() {
  if (aircraft.cameras.empty() || IsBetween(aircraft.file)) return;
  aircraft.file.LetGo(aircraft.cameras);
  aircraft.cameras.clear();
}

// So that every save tries again.
bool StaysChanged(const CameraFile& file) {
  return HoldsCameraOfAnother(file) || (IsSame(file, aircraft.file) && !aircraft.cameras.empty());
}

void SaveIfChanged(CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (!changed || !Write(file)) return;
  if (IsSame(file, aircraft.file)) LetGoOfFormerCameras();
  changed = StaysChanged(file);
}

// A known file may hold a camera that the pilot has sent elsewhere, in an editor that showed that file's set
// and then another. It must give that camera up.
void SetAsideKnownFilesThatHoldOthers() {
  for (size_t i = 0; i < known.size();) {
    if (!HoldsCameraOfAnother(known[i].file)) {
      ++i;
      continue;
    }
    StoredCameras file = std::move(known[i]);
    known.erase(known.begin() + i);
    std::erase_if(file.cameras, [](const Camera& camera) { return IsInMemory(camera.serial); });
    setAside.push_back(std::move(file));
  }
}

// A set-aside file is done once it is written and no camera is between it and another.
void SaveSetAside() {
  for (size_t i = 0; i < setAside.size();) {
    if (Write(setAside[i].file) && !IsBetween(setAside[i].file)) {
      Know(std::move(setAside[i]));
      setAside.erase(setAside.begin() + i);
    } else {
      ++i;
    }
  }
}

void SetAsideOrKnow(const CameraFile& file, const Cameras& formerCameras) {
  bool& changed = ChangeFlag(file.IsGlobal());
  StoredCameras leaving{file, OwnCameras(file)};
  std::ranges::copy(formerCameras, std::back_inserter(leaving.cameras));
  if (loaded && (changed || IsBetween(file))) {
    setAside.push_back(std::move(leaving));
  } else if (loaded) {
    Know(std::move(leaving));
  }
  changed = false;
}

// What was set aside with that file, and the duty to save it; or else its record alone, or a new one.
StoredCameras TakeOver(const std::string& path, bool global) {
  if (std::optional<StoredCameras> stored = Take(setAside, path)) {
    ChangeFlag(global) = true;
    return std::move(*stored);
  }
  std::optional<StoredCameras> record = Take(known, path);
  return {record ? std::move(record->file) : CameraFile(path, global), {}};
}

// A fresh record, in place of any other.
StoredCameras Read(const std::string& path, bool global) {
  Take(known, path);
  CameraFile file(path, global);
  Cameras cameras = file.LoadCamerasFromFile();
  for (const Camera& camera : cameras) arrivedIn[camera.serial] = path;
  return {std::move(file), std::move(cameras)};
}

StoredCameras SetAsideOrRead(const std::string& path, bool global) {
  if (!Find(setAside, path)) return Read(path, global);
  StoredCameras stored = TakeOver(path, global);
  ScaleGlobalCamerasToAircraft(stored.cameras);
  return stored;
}

void LeaveAircraftFile() {
  SaveCameraFiles();
  SetAsideOrKnow(aircraft.file, aircraft.cameras);
  aircraft = {};
}

}

void MarkFileChanged(const Camera& camera) { ChangeFlag(camera.global) = true; }
void MarkBothFilesChanged() { GlobalCameraFileChanged = AircraftCameraFileChanged = true; }

void SaveCameraFiles() {
  if (!loaded) return;
  NoteArrivals();
  // The file that receives a camera goes first. Set-aside files may receive from the files in use or give to
  // them, so they go both before and after; a file whose content stays the same is not written again.
  SaveSetAside();
  if (HoldsCameraOf(globalFile, aircraft.file)) SaveIfChanged(aircraft.file);
  SaveIfChanged(globalFile);
  SaveIfChanged(aircraft.file);
  SetAsideKnownFilesThatHoldOthers();
  SaveSetAside();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  LeaveAircraftFile();
  SetAsideOrKnow(globalFile, {});

  StoredCameras own = SetAsideOrRead(aircraftPath, /*global*/ false);
  StoredCameras global = SetAsideOrRead(GlobalCameraFile, /*global*/ true);
  std::ranges::move(global.cameras, std::back_inserter(own.cameras));

  // Nothing from here on can fail, so the files never meet a list that is not theirs.
  CameraList = std::move(own.cameras);
  aircraft.file = std::move(own.file);
  globalFile = std::move(global.file);
  loaded = true;
}

void CloseCameraFiles() {
  loaded = false;
  CameraList.clear();
  aircraft = {};
  setAside.clear();
  known.clear();
  arrivedIn.clear();
}

Cameras PeekAircraftCameras(const std::string& path) {
  if (IsAt(aircraft.file, path)) {
    Cameras cameras;
    std::ranges::copy_if(CameraList, std::back_inserter(cameras),
                         [](const Camera& camera) { return !camera.global; });
    return cameras;
  }
  // Read anew, a known file would forget a camera that it has to give up.
  SetAsideKnownFilesThatHoldOthers();
  if (const StoredCameras* stored = Find(setAside, path)) return stored->cameras;
  StoredCameras read = Read(path, /*global*/ false);
  Know(read);
  return read.cameras;
}

void ResumeAircraftFile(const std::string& path) {
  if (IsAt(aircraft.file, path)) return;
  LeaveAircraftFile();
  // The list brings back every camera that was set aside with the file.
  aircraft.file = TakeOver(path, /*global*/ false).file;
}

void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras) {
  LeaveAircraftFile();
  // A camera that stays with the file that it was peeked from belongs to it, so the one that joins this file
  // is a copy.
  const StoredCameras* origin = Find(setAside, peekedFrom);
  if (!origin) origin = Find(known, peekedFrom);
  for (Camera& camera : cameras) {
    if (origin && !camera.global && HasCamera(origin->cameras, camera.serial)) camera.TakeNewSerial();
  }
  // What the file holds stays in it: with the cameras that were set aside with it, or else as it stands, but
  // for those of the cameras to be listed, which go where they belong now.
  if (Find(setAside, path)) {
    aircraft = TakeOver(path, /*global*/ false);
  } else {
    aircraft.file = TakeOver(path, /*global*/ false).file;
    aircraft.file.LetGoOfAllBut(cameras);
  }
}

}
