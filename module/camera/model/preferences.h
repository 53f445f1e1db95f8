// The pilot's camera preferences, apart from the motion settings, which the camera types hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace camera {

inline constexpr int kModifierCount = 3;
inline constexpr int kJoystickCount = 16;
inline constexpr int kAxisFunctionCount = 7;

// The inputs of the buttons for the move mode, the zoom mode and acceleration; empty for none.
using ModifierTexts = std::array<std::string, kModifierCount>;

// No default cameras and no input mappings.
inline bool CameraSystemDisabled = false;

// The capture of a key chord waits for a second key.
inline bool AllowTwoKeys = false;

inline ModifierTexts ModifierShortcuts;

// For each joystick, from the lowest bit: the functions of its four POVs and then of its eight axes. They
// count from 1, in the order of their events; 0 is none.
inline std::array<uint32_t, kJoystickCount> JoystickAssignments{};

// A negative one reverses its axis function.
inline std::array<int32_t, kAxisFunctionCount> AxisSigns = {1, 1, 1, 1, 1, 1, 1};

// Out of 32768, on each side of the centre.
inline int32_t AxisNullZone = 0;

inline float AxisResponseExponent = 4;

// How many radii of the aircraft away the cameras around it stand.
inline float DistanceFactor = 3.1415925f;

}
