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

// How no camera is ever in no file. Every camera in memory belongs to one file: a camera of the list to the
// global file or to the aircraft file in use, as its global flag says, and any other to the file that it is
// set aside with. A camera is between two files while one of them holds it and it belongs to the other.
// - A file writes the cameras that belong to it, and gives up all others but one kind: a camera that belongs
//   to a file that does not hold it yet stays where it last arrived, the last file that held it while it
//   belonged to that file.
// - A file that the list leaves is set aside with its cameras while it has changes that it could not write,
//   or while a camera is between it and another. Every save writes it until neither is so.
// - A file in use that another set joins keeps its former cameras set aside with it in the same way.
// - The store has one record of each file that it has read or written, so a camera that it has handed out is
//   known when it comes back.
struct StoredCameras {
  CameraFile file;
  Cameras cameras;
};

bool loaded = false;
CameraFile globalFile;
StoredCameras aircraft;
std::vector<StoredCameras> setAside;   // other aircraft files
std::vector<CameraFile> otherRecords;  // of the files with no camera in memory

// The file where each camera last arrived: the last file that held it while it belonged there.
std::map<uint32_t, std::string> arrivedIn;

bool& ChangeFlag(bool global) { return global ? GlobalCameraFileChanged : AircraftCameraFileChanged; }

bool IsAt(const CameraFile& file, const std::string& path) {
  return platform::EqualsNoCase(file.Path(), path);
}

bool IsSame(const CameraFile& file, const CameraFile& other) { return IsAt(file, other.Path()); }

auto FindSetAside(const std::string& path) {
  return std::ranges::find_if(setAside, [&](const StoredCameras& stored) { return IsAt(stored.file, path); });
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

// The camera belongs to `to`, which does not hold it yet, and it last arrived in this file.
bool Keeps(const CameraFile& file, const Camera& camera, const CameraFile& to) {
  const auto arrived = arrivedIn.find(camera.serial);
  return !to.Holds(camera) && file.Holds(camera) && arrived != arrivedIn.end() && IsAt(file, arrived->second);
}

// Each once: a set-aside file's own cameras first, and then in the order of ForEachCamera.
Cameras CamerasFor(const CameraFile& file) {
  Cameras cameras;
  const auto take = [&](const Camera& camera, const CameraFile& to) {
    if (!IsSame(file, to) && !Keeps(file, camera, to)) return;
    if (std::ranges::find(cameras, camera.serial, &Camera::serial) != cameras.end()) return;
    Camera& copy = cameras.emplace_back(camera);
    copy.global = file.IsGlobal();
    copy.active = copy.lastUsed = false;
  };
  if (const auto stored = FindSetAside(file.Path()); stored != setAside.end()) {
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

// A camera arrives where it belongs once that file holds it, also in a file that it was sent back to.
void NoteArrivals() {
  ForEachCamera([](const Camera& camera, const CameraFile& to) {
    if (to.Holds(camera)) arrivedIn[camera.serial] = to.Path();
  });
}

std::optional<CameraFile> TakeRecord(const std::string& path) {
  const auto found =
      std::ranges::find_if(otherRecords, [&](const CameraFile& file) { return IsAt(file, path); });
  if (found == otherRecords.end()) return std::nullopt;
  CameraFile file = std::move(*found);
  otherRecords.erase(found);
  return file;
}

void KeepRecord(CameraFile file) {
  TakeRecord(file.Path());
  otherRecords.push_back(std::move(file));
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

// A set-aside file is done once it is written and no camera is between it and another.
void SaveSetAside() {
  for (size_t i = 0; i < setAside.size();) {
    CameraFile& file = setAside[i].file;
    if (Write(file) && !IsBetween(file)) {
      KeepRecord(std::move(file));
      setAside.erase(setAside.begin() + i);
    } else {
      ++i;
    }
  }
}

void SetAsideIfNeeded(const CameraFile& file, const Cameras& formerCameras) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (loaded && (changed || IsBetween(file))) {
    Cameras cameras = OwnCameras(file);
    cameras.insert(cameras.end(), formerCameras.begin(), formerCameras.end());
    setAside.push_back({file, std::move(cameras)});
  } else if (loaded) {
    KeepRecord(file);
  }
  changed = false;
}

// The file at that path with what was set aside with it, and the duty to save it; or else its record alone,
// or a new one.
StoredCameras TakeOver(const std::string& path, bool global) {
  const auto stored = FindSetAside(path);
  if (stored == setAside.end()) return {TakeRecord(path).value_or(CameraFile(path, global)), {}};
  StoredCameras taken = std::move(*stored);
  setAside.erase(stored);
  ChangeFlag(global) = true;
  return taken;
}

// A fresh record, in place of any other.
StoredCameras Read(const std::string& path, bool global) {
  TakeRecord(path);
  CameraFile file(path, global);
  Cameras cameras = file.LoadCamerasFromFile();
  for (const Camera& camera : cameras) arrivedIn[camera.serial] = path;
  return {std::move(file), std::move(cameras)};
}

StoredCameras SetAsideOrRead(const std::string& path, bool global) {
  if (FindSetAside(path) == setAside.end()) return Read(path, global);
  StoredCameras stored = TakeOver(path, global);
  ScaleGlobalCamerasToAircraft(stored.cameras);
  return stored;
}

void LeaveAircraftFile() {
  SaveCameraFiles();
  SetAsideIfNeeded(aircraft.file, aircraft.cameras);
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
  SaveSetAside();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  LeaveAircraftFile();
  SetAsideIfNeeded(globalFile, {});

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
  otherRecords.clear();
  arrivedIn.clear();
}

Cameras PeekAircraftCameras(const std::string& path) {
  if (IsAt(aircraft.file, path)) {
    Cameras cameras;
    std::ranges::copy_if(CameraList, std::back_inserter(cameras),
                         [](const Camera& camera) { return !camera.global; });
    return cameras;
  }
  if (const auto stored = FindSetAside(path); stored != setAside.end()) return stored->cameras;
  StoredCameras read = Read(path, /*global*/ false);
  KeepRecord(std::move(read.file));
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
  // A camera that stays set aside with the file that it was peeked from belongs to it, so the one that joins
  // this file is a copy.
  if (const auto origin = FindSetAside(peekedFrom); origin != setAside.end()) {
    for (Camera& camera : cameras) {
      if (!camera.global &&
          std::ranges::find(origin->cameras, camera.serial, &Camera::serial) != origin->cameras.end()) {
        camera.TakeNewSerial();
      }
    }
  }
  // What the file holds stays in it: with the cameras that were set aside with it, or else as it stands.
  const bool wasSetAside = FindSetAside(path) != setAside.end();
  aircraft = TakeOver(path, /*global*/ false);
  if (!wasSetAside) aircraft.file = CameraFile(path, /*global*/ false);
}

}
