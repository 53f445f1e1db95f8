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
// - CamerasFor gives it to its old file as one of that file's own until the new file Holds it, and then no
//   more, so that the old file's next rewrite drops its section.
// - SaveCameraFiles writes the file that receives a camera before the one that it leaves, so that one save
//   can do both steps.
// - SaveIfChanged leaves a file's flag set while a camera is still leaving it, so that every save tries
//   again.
// A file that still has changes when the list goes on to other files is set aside with what CamerasFor gave
// it then. Every save tries it again, and when the list comes back to that file it takes those cameras in
// place of the file's, and with them the duty to save (Use).

// The pilot has moved the camera to the other file, and this one has yet to give it up.
bool IsLeaving(const Camera& camera, const CameraFile& file) {
  return camera.global != file.IsGlobal() && file.Holds(camera);
}

bool HasLeavingCamera(const CameraFile& file) {
  return std::ranges::any_of(CameraList, [&](const Camera& camera) { return IsLeaving(camera, file); });
}

// A camera stays in its old file until the new one has it: an aircraft's folder often cannot be written.
Cameras CamerasFor(const CameraFile& file) {
  const CameraFile& other = file.IsGlobal() ? aircraftFile : globalFile;
  Cameras cameras;
  for (const Camera& camera : CameraList) {
    if (camera.global != file.IsGlobal() && (!file.Holds(camera) || other.Holds(camera))) continue;
    Camera& copy = cameras.emplace_back(camera);
    copy.global = file.IsGlobal();
    copy.active = copy.lastUsed = false;
  }
  return cameras;
}

void SaveIfChanged(CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (changed && file.WriteCameraFile(CamerasFor(file))) changed = HasLeavingCamera(file);
}

void SetAsideIfChanged(const CameraFile& file) {
  bool& changed = ChangeFlag(file.IsGlobal());
  if (loaded && changed) setAside.push_back({file, CamerasFor(file)});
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
  for (auto stored = setAside.begin(); stored != setAside.end();) {
    stored = stored->file.WriteCameraFile(stored->cameras) ? setAside.erase(stored) : stored + 1;
  }
  // The file that receives a camera goes first.
  if (HasLeavingCamera(globalFile)) SaveIfChanged(aircraftFile);
  SaveIfChanged(globalFile);
  SaveIfChanged(aircraftFile);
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
