// The one numbering of SimConnect events, groups, definitions and requests that all of Ventrix shares.
#pragma once

#include <windows.h>

namespace core {

// Client events.
namespace event {
enum : DWORD {
  // Wisptap's commands are numbered from 0 and stay below this.
  WisptapLimit = 1000,

  // One for each of the first hundred cameras.
  FirstCameraShortcut = 1100,
  LastCameraShortcut = 1199,

  SimStart = 2001,
  SimStop,
  Pause,
  FlightLoaded,
  AircraftLoaded,
  Frame = 2007,

  AxisThrottleSet = 2009,
  ThrottleSet,
  AxisElevatorSet,
  AxisAileronsSet,
  AxisRudderSet,
  KneeboardView,

  // 2016 to 2076 are the camera's view, input and menu events.
  FirstCameraEvent = 2016,
};
}

// Notification groups.
namespace group {
enum : DWORD { Axes, Kneeboard, Wisptap, Camera };
}

namespace input_group {
enum : DWORD { Wisptap = 2, Camera = 4 };
}

// Data definitions. Each client-data area has the number of its definition.
namespace definition {
enum : DWORD { AircraftData = 0, FuelLevels = 1, LvarRequest = 3, LvarReply = 4, OnGround = 5 };
}

namespace request {
enum : DWORD { DialogMode = 0, AircraftData = 1, FuelLevels = 2, AircraftLoaded = 3, Lvar = 5, OnGround = 6 };
}

}
