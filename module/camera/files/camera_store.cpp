#include "module/camera/files/camera_store.h"

#include <algorithm>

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

bool& ChangeFlag(bool global) { return global ? GlobalCameraFileChanged : AircraftCameraFileChanged; }

bool IsAt(const CameraFile& file, const std::string& path) {
  return platform::EqualsNoCase(file.Path(), path);
}

auto FindSetAside(const std::string& path) {
  return std::ranges::find_if(setAside, [&](const StoredCameras& stored) { return IsAt(stored.file, path); });
}

// A camera that the pilot moves to the other file leaves its old one only once the new one has it, so that it
// is never in neither:
// - CamerasFor gives it to its old file as one of that file's own until a file that it goes to Holds it, and
//   then no more, so that the old file's next rewrite drops its section.
// - SaveCameraFiles writes the file that receives a camera before the one that it leaves, so that one save
//   can do both steps.
// - SaveIfChanged leaves a file's flag set while a camera is still leaving it, so that every save tries
//   again.
// A file that still has changes when the list goes on to other files is set aside with its own cameras, as
// the list had them then. Every save tries it again, and when the list comes back to that file it takes
// those cameras in place of the file's, and with them the duty to save (Use). A camera on its way is never
// set aside with the file that it leaves, so that it is in one list only: one that goes to an aircraft file
// waits among that file's cameras, one that goes to the global file stays in the list. CamerasFor finds it
// there for the file that it leaves. Only aircraft files stay set aside, since every list uses the global
// file; while a camera is on its way to or from that, its flag stays set, so that it goes on to the next
// list as it is, rather than read anew, and still knows what it Holds.

// The pilot has moved the camera to the other file, and this one has yet to give it up.
bool IsLeaving(const Camera& camera, const CameraFile& file) {
  return camera.global != file.IsGlobal() && file.Holds(camera);
}

// Set-aside files hold aircraft cameras only, so only the global file is left for them.
bool HasLeavingCamera(const CameraFile& file) {
  const auto anyLeaving = [&](const Cameras& cameras) {
    return std::ranges::any_of(cameras, [&](const Camera& camera) { return IsLeaving(camera, file); });
  };
  return anyLeaving(CameraList) || std::ranges::any_of(setAside, anyLeaving, &StoredCameras::cameras);
}

// The camera is leaving the file and has yet to reach a file that it goes to.
bool IsOnItsWay(const Camera& camera, const CameraFile& file) {
  if (!IsLeaving(camera, file)) return false;
  if (!file.IsGlobal()) return !globalFile.Holds(camera);
  const auto holds = [&](const StoredCameras& stored) {
    return !stored.file.IsGlobal() && stored.file.Holds(camera);
  };
  return !aircraftFile.Holds(camera) && std::ranges::none_of(setAside, holds);
}

// Adds, in their order and each once, the cameras of `from` that are the file's own (if `own`), and those
// that are on their way from it (if `leaving`): an aircraft's folder often cannot be written.
void AddCamerasFor(const CameraFile& file, const Cameras& from, bool own, bool leaving, Cameras& cameras) {
  for (const Camera& camera : from) {
    const bool taken = camera.global == file.IsGlobal() ? own : leaving && IsOnItsWay(camera, file);
    if (!taken || std::ranges::find(cameras, camera.serial, &Camera::serial) != cameras.end()) continue;
    Camera& copy = cameras.emplace_back(camera);
    copy.global = file.IsGlobal();
    copy.active = copy.lastUsed = false;
  }
}

// For a file that the list uses.
Cameras CamerasFor(const CameraFile& file) {
  Cameras cameras;
  AddCamerasFor(file, CameraList, /*own*/ true, /*leaving*/ true, cameras);
  if (!file.IsGlobal()) return cameras;
  for (const StoredCameras& stored : setAside) {
    AddCamerasFor(file, stored.cameras, /*own*/ false, /*leaving*/ true, cameras);
  }
  return cameras;
}

// For a file that was set aside: the cameras that leave it for the global file are in the list.
Cameras CamerasFor(const StoredCameras& stored) {
  Cameras cameras = stored.cameras;
  AddCamerasFor(stored.file, CameraList, /*own*/ false, /*leaving*/ true, cameras);
  return cameras;
}

Cameras OwnCameras(const CameraFile& file) {
  Cameras cameras;
  AddCamerasFor(file, CameraList, /*own*/ true, /*leaving*/ false, cameras);
  return cameras;
}

void SaveIfChanged(CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (changed && file.WriteCameraFile(CamerasFor(file))) changed = HasLeavingCamera(file);
}

// A set-aside file is done once it is written and has nothing more to give up.
void SaveSetAside() {
  for (auto stored = setAside.begin(); stored != setAside.end();) {
    const bool done = stored->file.WriteCameraFile(CamerasFor(*stored)) && !HasLeavingCamera(stored->file);
    stored = done ? setAside.erase(stored) : stored + 1;
  }
}

void SetAsideIfChanged(const CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (loaded && changed) setAside.push_back({file, OwnCameras(file)});
  changed = false;
}

StoredCameras SetAsideOrRead(const std::string& path, bool global) {
  if (const auto stored = FindSetAside(path); stored != setAside.end()) {
    ScaleGlobalCamerasToAircraft(stored->cameras);
    return *stored;
  }
  CameraFile file(path, global);
  Cameras cameras = file.LoadCamerasFromFile();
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
  SetAsideIfChanged(aircraftFile);
}

}

void MarkFileChanged(const Camera& camera) { ChangeFlag(camera.global) = true; }
void MarkBothFilesChanged() { GlobalCameraFileChanged = AircraftCameraFileChanged = true; }

void SaveCameraFiles() {
  if (!loaded) return;
  // The file that receives a camera goes first. Set-aside files may receive from the global file or give to
  // it, so they go both before and after it; a file whose content stays the same is not written again.
  SaveSetAside();
  if (HasLeavingCamera(globalFile)) SaveIfChanged(aircraftFile);
  SaveIfChanged(globalFile);
  SaveIfChanged(aircraftFile);
  SaveSetAside();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  LeaveAircraftFile();
  SetAsideIfChanged(globalFile);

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

void JoinAircraftFile(const std::string& path) {
  LeaveAircraftFile();
  aircraftFile = CameraFile(path, /*global*/ false);
}

}
