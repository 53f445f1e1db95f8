#include "module/camera/sets/camera_sets.h"

#include <algorithm>

#include "module/camera/files/aliases.h"
#include "module/camera/files/camera_section.h"
#include "module/camera/files/camera_store.h"
#include "module/camera/files/preferences_file.h"
#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/preferences.h"
#include "module/camera/sets/input_mappings.h"
#include "module/camera/view/activation.h"
#include "module/core/simulator.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace camera {
namespace {

bool IsLoaded() { return !EffectiveCameraFile.empty(); }

void UseCameraSet(std::string_view folder) {
  StartUpPending = true;
  EffectiveCameraFile = FollowAlias(folder);
  RebuildCameraSet(/*keepList*/ false);
}

}

std::string EffectiveCameraFile;
bool StartUpPending = false;

void LoadAircraftCameraSet(std::string_view path) {
  OwnCameraFile = platform::ResolvedPath(platform::FolderOf(path) + kCameraFileName);
  UseCameraSet(GetCameraSetAlias());
}

std::string LinkedCameraSet() {
  const bool own = platform::IsSamePath(EffectiveCameraFile, OwnCameraFile);
  return own ? "" : platform::FolderNameOf(EffectiveCameraFile);
}

void SetCameraSetAlias(std::string_view folder) {
  if (!IsLoaded()) return;
  WriteCameraSetAlias(folder);
  UseCameraSet(folder);
}

void RelinkLoadedCameras(std::string_view folder, std::string peekedFrom, Cameras& cameras) {
  if (!IsLoaded()) return;
  WriteCameraSetAlias(folder);
  EffectiveCameraFile = FollowAlias(folder);
  // The set shown may have come to link on since the dialog listed it. Its alias is refused as at a load, but
  // the cameras shown stay until the next load, so that confirming a dialog as it stands changes nothing.
  const bool shownSetRefused = !folder.empty() && platform::IsSamePath(EffectiveCameraFile, OwnCameraFile) &&
                               platform::IsSamePath(CameraFilePathForFolder(folder), peekedFrom);
  if (shownSetRefused) EffectiveCameraFile = peekedFrom;
  if (platform::IsSamePath(EffectiveCameraFile, peekedFrom)) {
    ResumeAircraftFile(peekedFrom, cameras);
  } else {
    JoinAircraftFile(EffectiveCameraFile, peekedFrom, cameras);
  }
  AircraftCameraFileChanged = true;
}

void RebuildCameraSet(bool keepList) {
  if (!IsLoaded()) return;
  const int32_t remembered = CurrentCameraIndex();
  RemoveCameraInputMappings();
  AircraftEyepoint = ReadAircraftEyepoint(EffectiveCameraFile);
  LoadCameraCommonSettings();

  // While the system is disabled nothing is mapped, so an editor's camera may still be current here.
  if (!keepList || !CameraSystemDisabled) DeactivateCameras();
  if (!keepList) LoadCameraFiles(EffectiveCameraFile);
  if (CameraSystemDisabled) return;

  AddDefaultCameras(CameraList);
  MapCameraInputs();
  if (keepList && remembered >= 0) ActivateCamera(CameraList[remembered]);
}

void ActivateStartUpCamera() {
  if (!core::SimRunning || !StartUpPending) return;
  StartUpPending = false;
  const auto camera = std::ranges::find_if(CameraList, &Camera::startUp);
  if (camera != CameraList.end()) ActivateCamera(*camera);
}

void UnloadCameraSet() {
  DeactivateCameras();
  ForgetCameraInputMappings();
  CloseCameraFiles();
  CloseCameraCommonSettings();
  OwnCameraFile.clear();
  EffectiveCameraFile.clear();
}

}
