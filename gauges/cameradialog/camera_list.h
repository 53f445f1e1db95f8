// The list of Ventrix's cameras, and the controls that show the selected one.
#pragma once

#include <optional>

#include "shared/camera_interface.h"

namespace cameradialog {

// Good until the next operation of the interface.
struct Selection {
  camera::Gyrovane& gyrovane;
  camera::Camera& camera;
  int32_t row;
};

// The camera that the pilot sees selected, provided that it is also the one on which Ventrix would act.
std::optional<Selection> SelectedCamera();

// Binds Ventrix anew, lists its cameras, selects the one that is shown and tells of a link.
void RefreshCameraList();

// Shows the camera of that row, in the controls and in the simulator. Row -1 empties the controls.
void SelectCamera(int32_t index, uint32_t flags = 0);

// Keeps up with what has happened in Ventrix: another camera shown, a camera moved, the list rebuilt.
void FollowVentrix();

// The shortcut box shows either the prompt of a capture or the shortcut of the selected camera.
void ShowShortcutPrompt(bool show);

}
