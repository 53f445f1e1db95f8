// The scripted flight's cameras: flown, edited in the gauge, and shown in the dialogs.
#pragma once

#include "demo/sample_flight.h"

namespace demo {

// As FlyCameras leaves the start-up camera.
inline constexpr char kSavedCaptainView[] = "\"Captain\" at 0.00 0.10 0.01 m, pitch 6, heading 0, zoom 0.70";

void FlyCameras(SampleFlight& flight);
void EditCameras(SampleFlight& flight);
void OpenCameraDialogs(SampleFlight& flight);

}
