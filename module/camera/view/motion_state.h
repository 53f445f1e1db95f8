// What is moving the current camera just now.
#pragma once

#include "module/camera/model/camera_types.h"
#include "module/camera/model/event_ids.h"
#include "module/camera/model/preferences.h"

namespace camera {

// The view has yet to reach the camera's target.
inline bool TargetChanged = false;

// A roaming camera flies to the aircraft and then follows it, and keeps it in view while it does.
inline bool FlyToAircraft = false;
inline bool LookAtAircraft = false;
inline uint32_t FlyStart = 0;  // milliseconds; 0 until the first frame of the flight

enum PovChannel { kRotateChannel, kMoveChannel, kUpDownAndZoomChannel, kPovChannelCount };

// The event that each channel repeats in every frame, or event::None. While no camera is current, the rotate
// channel holds the hat's direction in degrees instead.
inline std::array<int32_t, kPovChannelCount> PovChannels = {event::None, event::None, event::None};

// The deflection of each axis function beyond the null zone, either way up to kFullDeflection.
inline std::array<int32_t, kAxisFunctionCount> AxisValues{};
inline constexpr int32_t kFullDeflection = 32768;

enum ModifierBit { kMovePovMode = 1, kZoomPovMode = 2 };
inline int32_t ModifierBits = 0;
inline bool AccelerateHeld = false;

// Lets the next held input start slowly again.
inline void ResetMultipliers(CameraType& type) { type.rates.multiplier = RotationMultiplier = 1; }

}
