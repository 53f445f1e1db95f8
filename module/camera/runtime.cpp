/*
 * Prepares the timer, the view entry points, the file path and the aircraft variables, and at the
 * stop saves before it unloads.
 */
#include "module/camera/runtime.h"

#include "module/camera/files/camera_section.h"
#include "module/camera/files/camera_store.h"
#include "module/camera/files/preferences_file.h"
#include "module/camera/model/aircraft_geometry.h"
#include "module/camera/sets/camera_sets.h"
#include "module/camera/view/simulator_bridge.h"
#include "module/camera/view/smoothing.h"
#include "platform/guard.h"
#include "platform/paths.h"

namespace camera {

void InitCameraRuntime() {
  InitFrameTimerFrequency();
  FindViewEntryPoints();
  GlobalCameraFile = platform::ResolvedPath(platform::SettingsPath(kCameraFileName));
  FindAircraftVariables();
}

void StopCameraRuntime() {
  // Saving needs memory and so can fail; the stop has to go on.
  platform::Guarded([] {
    SaveCameraFiles();
    // Skipped if the save before it throws, since both share one lambda.
    if (HasUnsavedCommonSettings()) SaveCameraCommonSettings();
  });
  // Empties the list without saving, so it comes last.
  UnloadCameraSet();
}

}
