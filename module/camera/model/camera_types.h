// The four types of camera, and the speeds that follow from the pilot's settings.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// In the order of their ids.
extern std::array<CameraType, kTypeCount> CameraTypes;

// "COCKPIT camera" and so on.
const char* DisplayName(TypeId type);

// For the rotation and the zoom of every type. Its inertia is stored but has no effect.
extern MotionSettings RotationSettings;

// As the fields of MotionRates, for rotation.
extern float RotationMultiplier;
extern float RotationMaxMultiplier;
extern float RotationAcceleration;
extern float RotationAccelerateFactor;

// Works out all rates from the defaults and the settings.
void DeriveCameraSpeedTables();

}
