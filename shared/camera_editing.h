// What the two camera editors show alike: the colours of the types, and settings as slider positions.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "shared/camera_records.h"

namespace camera {

// ARGB: chocolate, royal blue, sea green and grey.
inline constexpr uint32_t CameraTypeColours[kTypeCount] = {0xFFD2691E, 0xFF4169E1, 0xFF2E8B57, 0xFF808080};

constexpr uint32_t CameraTypeColour(TypeId type) { return CameraTypeColours[static_cast<int>(type)]; }

// A slider for one of the MotionSettings runs from -kSliderLimit to kSliderLimit.
inline constexpr int kSliderLimit = 30;

constexpr float SettingAt(int position) { return static_cast<float>(position) / kSliderLimit; }

// A setting between two positions shows as the one nearer to the middle, unless it falls short of the other
// only by the three decimals with which it was stored.
inline int SliderPositionOf(float setting) {
  constexpr double kStoredRounding = 0.0005;
  const double stretched = setting + std::copysign(kStoredRounding, setting);
  return std::clamp(platform::Truncate(stretched * kSliderLimit), -kSliderLimit, kSliderLimit);
}

}
