// Keeps CameraList and its two files, the aircraft's and the global one, in step.
#pragma once

#include "module/camera/files/camera_file.h"

namespace camera {

// Empty without a settings folder.
extern std::string GlobalCameraFile;

// That file has changes to be saved. A flag is cleared only once they are.
extern bool GlobalCameraFileChanged;
extern bool AircraftCameraFileChanged;

void MarkFileChanged(const Camera& camera);
void MarkBothFilesChanged();

// Writes the files that have changes. Does nothing before the first load, or after CloseCameraFiles.
void SaveCameraFiles();

// Saves, and then fills CameraList anew from that aircraft file and the global file. Cameras that could not
// be saved are not given up: every save tries again, and they come back whenever their file is loaded. No
// camera may be current.
void LoadCameraFiles(const std::string& aircraftFile);

// Empties CameraList without saving. No camera may be current.
void CloseCameraFiles();

// The aircraft cameras of that file as the store has them now: the list's for the file in use, those set
// aside with it, with their unsaved edits, or else those that it holds, read anew. They keep the serials by
// which the store knows them when they come back.
Cameras PeekAircraftCameras(const std::string& path);

// These two save, and then give the aircraft cameras of the list the file at that path. The first is for
// cameras that were peeked from it and are to replace what it had. With the second, the aircraft cameras of
// `cameras`, the list to be, join what it has; those that the file that they were peeked from keeps become
// copies.
void ResumeAircraftFile(const std::string& path);
void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras);

}
