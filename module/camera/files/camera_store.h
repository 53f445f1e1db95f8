// Keeps CameraList and the camera files that it comes from and goes to: the aircraft's and the global one in
// use, the files whose cameras an editor shows, and those that wait: whose disk lags, or holds a camera of
// another file, or whose camera another's disk holds.
#pragma once

#include "module/camera/files/camera_file.h"

namespace camera {

// Empty without a settings folder.
extern std::string GlobalCameraFile;

// The list has changes for that file that the file has not taken yet. Every save clears both.
extern bool GlobalCameraFileChanged;
extern bool AircraftCameraFileChanged;

void MarkFileChanged(const Camera& camera);
void MarkBothFilesChanged();

// The paths given here name their files as the file system does (platform::ResolvedPath), so that one file
// has one record whatever spelling led to it.

// Each file takes the changes of the list for it, as if its disk always could; then every save writes the
// disks that lag behind their files. So what a file holds once its disk can be written does not depend on
// when that was. Does nothing before the first load, or after CloseCameraFiles.
void SaveCameraFiles();

// Saves, and then fills CameraList anew from what that aircraft file and the global file hold. A file whose
// disk could not be written is not given up: it is kept until its disk has what it holds. No camera may be
// current.
void LoadCameraFiles(const std::string& aircraftFile);

// The name of the first camera of that file, as it is numbered once the file is written: for a file whose
// disk lags, as the store has it, and for any other, as the disk given has it.
std::string FirstCameraName(const std::string& path, const IniDocument& disk);

// Empties CameraList without saving. No camera may be current.
void CloseCameraFiles();

// For an editor: the aircraft cameras of that file, the list's for the file in use with their unsaved edits,
// or else those set aside with it: what the file holds, and a camera of it that another disk keeps while the
// file does not hold it yet. They keep the serials by which the store knows them when they come back, until
// LetGoOfShownFiles.
Cameras PeekAircraftCameras(const std::string& path);

// The editor has closed. A file that it showed is kept no longer than it waits.
void LetGoOfShownFiles();

// Both list `cameras`, the list to be, with the aircraft file at that path. The first was peeked from that
// file, and they replace what it holds; unless that is the file in use already, the file in use is saved
// first. With the second, which always saves first, its aircraft cameras join what the file holds; those
// peeked from another file that it still holds become copies.
void ResumeAircraftFile(const std::string& path, const Cameras& cameras);
void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras);

}
