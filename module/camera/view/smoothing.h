// Lets the view approach the current camera's target over real time.
#pragma once

#include "shared/camera_records.h"

namespace camera {

void InitFrameTimerFrequency();

// For every picture that the simulator draws. At rest it only reads the clock.
void CameraFrameUpdate(Camera& current);

}
