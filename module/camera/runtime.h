// Starting and stopping the free cameras.
#pragma once

namespace camera {

// Finds what the cameras need of the simulator. A module that it loads later is not found.
void InitCameraRuntime();

// Saves every edit that has not been saved, and empties the list. Nothing is written after this.
void StopCameraRuntime();

}
