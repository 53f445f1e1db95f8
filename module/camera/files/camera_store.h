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

// The paths given here name their files as the file system does (platform::ResolvedPath), so that one file
// has one record whatever spelling led to it.

// Writes the files that have changes. Does nothing before the first load, or after CloseCameraFiles.
void SaveCameraFiles();

// Saves, and then fills CameraList anew from that aircraft file and the global file. Cameras that could not
// be saved are not given up: every save tries again, and they come back whenever their file is loaded. No
// camera may be current.
void LoadCameraFiles(const std::string& aircraftFile);

// Empties CameraList without saving. No camera may be current.
void CloseCameraFiles();

// For an editor: the aircraft cameras of that file as the store has them now, the list's for the file in use,
// or those that wait with it, with their unsaved edits, or else those that it holds. They keep the serials
// by which the store knows them when they come back, until LetGoOfShownFiles.
Cameras PeekAircraftCameras(const std::string& path);

// The editor has closed. A file that it showed is kept no longer than it has cameras that wait.
void LetGoOfShownFiles();

// These two save, and then list `cameras`, the list to be, with the aircraft file at that path. With the
// first they were peeked from that file and replace what it had. With the second its aircraft cameras join
// what the file has; those that wait with the file that they were peeked from become copies.
void ResumeAircraftFile(const std::string& path, const Cameras& cameras);
void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras);

}
