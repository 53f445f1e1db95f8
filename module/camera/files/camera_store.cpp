#include "module/camera/files/camera_store.h"

#include <algorithm>
#include <map>

#include "module/camera/model/camera_list.h"
#include "platform/text.h"

namespace camera {

std::string GlobalCameraFile;
bool GlobalCameraFileChanged = false;
bool AircraftCameraFileChanged = false;

namespace {

bool loaded = false;
CameraFile globalFile;
CameraFile aircraftFile;

// The cameras of files that could not be written before the list went on to others.
std::vector<StoredCameras> setAside;

// The file where each camera last arrived: the last file that held it while it belonged there.
std::map<uint32_t, std::string> arrivedIn;

bool& ChangeFlag(bool global) { return global ? GlobalCameraFileChanged : AircraftCameraFileChanged; }

bool IsAt(const CameraFile& file, const std::string& path) {
  return platform::EqualsNoCase(file.Path(), path);
}

auto FindSetAside(const std::string& path) {
  return std::ranges::find_if(setAside, [&](const StoredCameras& stored) { return IsAt(stored.file, path); });
}

// Every camera in memory belongs to one file: a camera of the list to the global file or to the aircraft file
// in use, as its global flag says, and a set-aside camera to the file that it was set aside with. A camera
// that the pilot sends to another file is on its way until that file Holds it, and it is never in no file:
// - A file writes the cameras that belong to it. A camera on its way stays in the file where it last arrived,
//   while that Holds it, and every other file gives it up.
// - A file that holds a camera of another stays changed, so that every save tries again to give it up.
// - A file that is changed when the list goes on to other files is set aside with the cameras that belong to
//   it, and so is one that another file holds a camera of. Every save tries it again, until no camera is
//   between it and another; when the list comes back to that file, it takes those cameras back (Use). So
//   neither file of a camera between two is read anew, and the camera keeps its serial, by which Holds knows
//   it.
// Only aircraft files stay set aside, since every list uses the global file; the global file goes on to the
// next list as it is.

const CameraFile& FileOf(const Camera& camera) { return camera.global ? globalFile : aircraftFile; }

bool IsSame(const CameraFile& file, const CameraFile& other) { return IsAt(file, other.Path()); }

// Calls visit(camera, the file that it belongs to) for every camera in memory.
void ForEachCamera(auto visit) {
  for (const Camera& camera : CameraList) visit(camera, FileOf(camera));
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
  return HoldsCameraOfAnother(file) || anotherHolds(globalFile) || anotherHolds(aircraftFile) ||
         std::ranges::any_of(setAside, anotherHolds, &StoredCameras::file);
}

// The camera is on its way to `to`, and this is the file where it last arrived.
bool Keeps(const CameraFile& file, const Camera& camera, const CameraFile& to) {
  const auto arrived = arrivedIn.find(camera.serial);
  return !to.Holds(camera) && file.Holds(camera) && arrived != arrivedIn.end() && IsAt(file, arrived->second);
}

// Each once: a set-aside file's own cameras first, and then in the order of the list.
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

bool Write(CameraFile& file) {
  if (!file.WriteCameraFile(CamerasFor(file))) return false;
  NoteArrivals();
  return true;
}

void SaveIfChanged(CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (changed && Write(file)) changed = HoldsCameraOfAnother(file);
}

// A set-aside file is done once it is written and no camera is between it and another.
void SaveSetAside() {
  for (size_t i = 0; i < setAside.size();) {
    CameraFile& file = setAside[i].file;
    if (Write(file) && !IsBetween(file)) {
      setAside.erase(setAside.begin() + i);
    } else {
      ++i;
    }
  }
}

void SetAsideIfNeeded(const CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (loaded && (changed || IsBetween(file))) setAside.push_back({file, OwnCameras(file)});
  changed = false;
}

StoredCameras SetAsideOrRead(const std::string& path, bool global) {
  if (const auto stored = FindSetAside(path); stored != setAside.end()) {
    ScaleGlobalCamerasToAircraft(stored->cameras);
    return *stored;
  }
  CameraFile file(path, global);
  Cameras cameras = file.LoadCamerasFromFile();
  for (const Camera& camera : cameras) arrivedIn[camera.serial] = path;
  return {std::move(file), std::move(cameras)};
}

// The list takes over whatever was set aside for the file, and with it the duty to save.
void Use(CameraFile file) {
  if (const auto stored = FindSetAside(file.Path()); stored != setAside.end()) {
    setAside.erase(stored);
    ChangeFlag(file.IsGlobal()) = true;
  }
  (file.IsGlobal() ? globalFile : aircraftFile) = std::move(file);
}

void LeaveAircraftFile() {
  SaveCameraFiles();
  SetAsideIfNeeded(aircraftFile);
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
  if (HoldsCameraOf(globalFile, aircraftFile)) SaveIfChanged(aircraftFile);
  SaveIfChanged(globalFile);
  SaveIfChanged(aircraftFile);
  SaveSetAside();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  LeaveAircraftFile();
  SetAsideIfNeeded(globalFile);

  StoredCameras own = SetAsideOrRead(aircraftPath, /*global*/ false);
  StoredCameras global = SetAsideOrRead(GlobalCameraFile, /*global*/ true);
  std::ranges::move(global.cameras, std::back_inserter(own.cameras));

  // Nothing from here on can fail, so the files never meet a list that is not theirs.
  CameraList = std::move(own.cameras);
  Use(std::move(own.file));
  Use(std::move(global.file));
  loaded = true;
}

void CloseCameraFiles() {
  loaded = false;
  CameraList.clear();
  setAside.clear();
  arrivedIn.clear();
}

StoredCameras PeekAircraftCameras(const std::string& path) {
  if (!IsAt(aircraftFile, path)) return SetAsideOrRead(path, /*global*/ false);
  Cameras cameras = CameraList;
  std::erase_if(cameras, [](const Camera& camera) { return camera.global; });
  return {aircraftFile, std::move(cameras)};
}

void ResumeAircraftFile(const CameraFile& peeked) {
  if (IsAt(aircraftFile, peeked.Path())) return;
  LeaveAircraftFile();
  Use(peeked);
}

void JoinAircraftFile(const std::string& path, const CameraFile& origin, Cameras& cameras) {
  LeaveAircraftFile();
  aircraftFile = CameraFile(path, /*global*/ false);
  // A camera that stays set aside with the origin belongs to it, so the one that joins this file is a copy.
  const auto stored = FindSetAside(origin.Path());
  if (stored == setAside.end()) return;
  for (Camera& camera : cameras) {
    if (!camera.global &&
        std::ranges::find(stored->cameras, camera.serial, &Camera::serial) != stored->cameras.end()) {
      camera.TakeNewSerial();
    }
  }
}

}
