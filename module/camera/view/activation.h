// Showing a camera, and giving the view back to the simulator.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// Makes a record of CameraList the current camera. The view glides there from a smooth camera of the same
// type if this one is smooth too, and jumps otherwise. A switch closes panel windows, so ours are opened
// again.
void ActivateCamera(Camera& camera, bool reopenDialogPanel = false);

// Leaves no camera current. The view stays as it is until the simulator changes it.
void DeactivateCameras();

}
