/*
 * Holds an editor's copy of the camera list, swaps its aircraft cameras for another set's, and on
 * confirming puts the copy in place of CameraList. Records are matched by serial, which survives
 * copying and sorting.
 */
#include "module/camera/sets/camera_set_draft.h"

#include <algorithm>

#include "module/camera/files/aliases.h"
#include "module/camera/files/camera_store.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/sets/camera_sets.h"
#include "module/camera/view/activation.h"

namespace camera {
namespace {

Camera* FindIn(Cameras& list, const Camera& camera) {
  const auto found = std::ranges::find(list, camera.serial, &Camera::serial);
  return found == list.end() ? nullptr : &*found;
}

}

CameraSetDraft::CameraSetDraft() : EditCameraList(CameraList), shownFile_(EffectiveCameraFile) {}

CameraSetDraft::~CameraSetDraft() { LetGoOfShownFiles(); }

void CameraSetDraft::ShowSetOf(std::string_view folder) {
  // The edits of the set that goes are dropped. A camera that was moved into it goes back to the global ones.
  for (Camera& camera : EditCameraList) {
    const Camera* loaded = FindIn(CameraList, camera);
    if (loaded && loaded->global) camera.global = true;
  }
  std::erase_if(EditCameraList, [](const Camera& camera) { return !camera.global; });

  shownFile_ = CameraFilePathForFolder(folder);
  for (Camera& camera : PeekAircraftCameras(shownFile_)) {
    // A camera of this set that is already in the draft keeps its edited record and is not listed
    // twice.
    if (!FindIn(EditCameraList, camera)) EditCameraList.push_back(std::move(camera));
  }
  PutAircraftCamerasFirst(EditCameraList);
}

void CameraSetDraft::ApplyCameraListEdits(std::string_view alias, int32_t selected) const {
  if (EffectiveCameraFile.empty()) return;
  Cameras edited = EditCameraList;
  if (selected >= 0 && selected < std::ssize(edited)) {
    // Flagged before the sort below, which may move the selected camera to another index.
    for (Camera& camera : edited) camera.active = &camera == &edited[selected];
  }
  PutAircraftCamerasFirst(edited);

  // CurrentCamera points into CameraList, whose records are about to be replaced.
  DeactivateCameras();
  RelinkLoadedCameras(alias, shownFile_, edited);
  CameraList = std::move(edited);
  MarkBothFilesChanged();
  StartUpPending = true;

  const auto active = std::ranges::find_if(CameraList, &Camera::active);
  // No camera is current here, so the view jumps to the pose instead of gliding.
  if (active != CameraList.end()) ActivateCamera(*active);
  DeactivateCameras();
  SaveCameraFiles();
  RebuildCameraSet(/*keepList*/ true);
}

}
