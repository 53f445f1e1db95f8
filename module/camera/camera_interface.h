// Ventrix's side of the interface through which Dialmark edits the cameras.
#pragma once

#include "shared/camera_interface.h"

namespace camera {

// The one instance. It lasts until Ventrix is unloaded.
Gyrovane& CameraInterface();

}
