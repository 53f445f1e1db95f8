// The flight in a window, for the user's mouse and keyboard.
#pragma once

#include "demo/sample_flight.h"

namespace demo {

// Returns when the user closes the window.
void FlyLive(SampleFlight& flight);

}
