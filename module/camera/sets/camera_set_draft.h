// A working copy of the cameras, for an editor that changes nothing until it is confirmed.
#pragma once

#include <string>
#include <string_view>

#include "shared/camera_records.h"

namespace camera {

// It names the file that its aircraft cameras come from, and the camera store knows them by the sections of
// that file when they come back. Loading the set again and overwriting the list would not do: a roaming
// camera that has come into range meanwhile would be taken for one that the pilot deleted.
class CameraSetDraft {
 public:
  // A copy of CameraList.
  CameraSetDraft();
  // The camera store may forget the sets that it showed.
  ~CameraSetDraft();
  CameraSetDraft(const CameraSetDraft&) = delete;
  CameraSetDraft& operator=(const CameraSetDraft&) = delete;

  // Replaces the aircraft cameras with those of that folder's set, or with the aircraft's own for "".
  void ShowSetOf(std::string_view folder);

  // All that confirming does: writes the alias ("" for none), makes these the loaded cameras, saves both
  // files and rebuilds. The view takes the pose of the selected camera (-1 for none) and goes back to the
  // simulator. With no alias and another aircraft's set shown, its cameras become this aircraft's own.
  void ApplyCameraListEdits(std::string_view alias, int32_t selected) const;

  Cameras EditCameraList;

 private:
  std::string shownFile_;  // where the aircraft cameras of the list come from
};

}
