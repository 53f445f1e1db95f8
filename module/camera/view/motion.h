// One step of input, as a change of the current camera's target.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// A value from this up is the deflection of an axis, out of kFullDeflection. A smaller one is a key or a POV
// hat, whose rate is the current multiplier.
inline constexpr int32_t kLeastAxisMagnitude = 3;

// Events that move no camera are ignored. A camera must be current.
void OnCameraMoveEvent(int32_t id, int32_t value);

// How many times faster a roaming camera moves for its height.
float AltitudeFactor(const Camera& roaming);

}
