// The cameras that are loaded, and the rules that hold among the cameras of a list.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// As loaded, the aircraft's cameras come before the global ones.
extern Cameras CameraList;

// The record in CameraList that is active; null while the simulator has its own view. Whoever moves the
// records makes it follow, or deactivates the cameras first.
extern Camera* CurrentCamera;

// -1 for none.
int32_t CurrentCameraIndex();

// The aircraft's cameras have one start-up camera at most, and so have the global ones.
void SetStartUpExclusive(Camera& camera, Cameras& list, bool startUp);

// Whether the list holds the camera of that serial.
bool HasCamera(const Cameras& list, uint32_t serial);

// Keeps the order within each of the two groups.
void PutAircraftCamerasFirst(Cameras& list);

// Appends a global camera for each type that has none.
void AddDefaultCameras(Cameras& list);

// Moves the global cameras around the aircraft to the distance that suits its size.
void ScaleGlobalCamerasToAircraft(Cameras& list);

}
