// The only place where the free cameras touch the simulator's own view. Where the simulator lacks an entry
// point or the camera object, nothing here does anything.
#pragma once

#include "shared/camera_records.h"

namespace camera {

struct Attitude {
  float pitch, bank, heading;  // radians
};

// The orientation that the view was last given. A camera moves along its axes.
extern Attitude MoveAttitude;

void FindViewEntryPoints();

// False while an undocked view has the focus.
bool IsMainViewActive();

// A camera is current, and the active view shows one of our camera definitions.
bool IsProgramCameraShown();

// Has the main view show the definition of the camera's type, under the camera's name.
bool SelectSimCameraDefinition(Camera& camera);

// These write the applied pose of the camera's type. For a camera without smooth transition that pose first
// becomes the target; a roaming camera's displacement becomes part of its place.
void ApplyCameraToSimulator(Camera& camera, bool positionChanged, bool rotationChanged);
void ApplyCameraZoom(const Camera& camera);

// Has the simulator itself perform a view event.
void PassOn(int32_t event, int32_t data);

}
