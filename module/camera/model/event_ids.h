// The client events of the free cameras, within the range that module/core/ids.h gives them.
#pragma once

#include <cstdint>

#include "module/core/ids.h"

namespace camera::event {

enum : int32_t {
  // These never pass through SimConnect: the diagonals of a POV hat that moves the camera.
  EyepointBackLeft = -1000,
  EyepointForwardLeft,
  EyepointBackRight,
  EyepointForwardRight,

  None = -1,

  FirstShortcut = core::event::FirstCameraShortcut,
  LastShortcut = core::event::LastCameraShortcut,

  // The simulator's view events.
  ViewCameraSelect0 = core::event::FirstCameraEvent,
  ViewCameraSelect9 = ViewCameraSelect0 + 9,
  ViewMode,
  ViewModeRev,
  NextSubView,
  PrevSubView,
  ViewPreviousToggle,
  ViewCockpitForward,
  ViewVirtualCockpitForward,
  MouseLookToggle,
  PanReset,
  EyepointReset,
  ZoomIn,
  ZoomOut,
  ZoomInFine,
  ZoomOutFine,
  ViewLeft,
  ViewRearLeft,
  ViewForwardLeft,
  ViewRight,
  ViewRearRight,
  ViewForwardRight,
  ViewForward,
  ViewRear,
  PanTiltLeft,
  PanTiltRight,
  EyepointBack,
  EyepointDown,
  EyepointForward,
  EyepointLeft,
  EyepointRight,
  EyepointUp,
  PanView,  // only sent

  // The modifier buttons.
  MovePovMode,
  ZoomPovMode,
  Accelerate,

  // The add-on menu.
  Menu,
  MenuSavePosition,
  MenuResetToForward,
  MenuSyncCockpitCameras,
  MenuCameraSettings,
  MenuPreferences,

  // What a POV hat can be given to do.
  PovRotate,
  PovMove,
  PovUpDownAndZoom,

  // What an axis can be given to do.
  NoAxis,
  LeftRightAxis,
  DownUpAxis,
  ForeBackAxis,
  PitchAxis,
  BankAxis,
  HeadingAxis,
  ZoomAxis,
};
static_assert(PanReset == 2034 && PanView == 2056 && Menu == 2060 && NoAxis == 2069 && ZoomAxis == 2076);

}
