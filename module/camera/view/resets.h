// The commands that give a camera a whole new target at once.
#pragma once

#include "shared/camera_records.h"

namespace camera {

enum class Reset { Angles, Position };

// Goes to the saved pose or its angles and, from there, back again. The angles of an airframe or a roaming
// camera face the aircraft instead, and the position of a roaming camera is beside the aircraft.
void ResetCameraToggle(Camera& current, Reset what);

// These two do nothing without a current camera.
void ResetCameraToForward();

// Moves the cockpit cameras near the current one, or near its mirror image, to exactly that place.
void SyncCockpitCameras();

}
