// The cameras of the aircraft: loading them, linking them to another aircraft's, and rebuilding the list.
#pragma once

#include <string>
#include <string_view>

#include "module/camera/files/camera_file.h"

namespace camera {

// The aircraft camera file in use. Empty while no camera set is loaded, and then only LoadAircraftCameraSet
// does anything here.
extern std::string EffectiveCameraFile;

// A camera set has been loaded, and its start-up camera waits for the simulation to start.
extern bool StartUpPending;

// For the aircraft in the folder of that file. Unsaved edits go to their files first; no camera is current
// afterwards.
void LoadAircraftCameraSet(std::string_view path);

// The folder whose camera set is in use, or "" for the aircraft's own. A link holds until the aircraft is
// loaded again, also when the aircraft's own file could not take its alias.
std::string LinkedCameraSet();

// Writes the alias, or deletes it for an empty name, and loads the set again.
void SetCameraSetAlias(std::string_view folder);

// Writes the alias likewise, but keeps the aircraft cameras of `cameras`, the list to be, which were peeked
// from the file at `peekedFrom` (a copy, since it may be EffectiveCameraFile itself). They replace what the
// file in use from now on had if it is that one; otherwise they join it.
void RelinkLoadedCameras(std::string_view folder, std::string peekedFrom, Cameras& cameras);

// Reads the eyepoint and the preferences again, adds default cameras and maps the inputs anew. With keepList
// the records and their unsaved edits stay and the current camera is shown again, though perhaps at another
// address. Without, they are saved and then loaded again.
void RebuildCameraSet(bool keepList);

void ActivateStartUpCamera();

// Empties the list without saving.
void UnloadCameraSet();

}
