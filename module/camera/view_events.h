// Takes over the simulator's view events: we get each of them first, and pass it on unless a camera of ours
// is shown.
#pragma once

#include <cstdint>

namespace camera {

// Registers those events, the private ones that the cameras' inputs raise, and the menu.
void RegisterCameraEvents();

// Ignores any event that is not the cameras', and all while the simulation is stopped.
void OnCameraEvent(int32_t id, int32_t data);

}
