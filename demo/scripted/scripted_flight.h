// A short flight through all that the add-on does.
#pragma once

#include "demo/sample_flight.h"

namespace demo {

// Tells each step on the standard output. Throws at the first that does not have its effect.
void FlyScript(SampleFlight& flight);

}
