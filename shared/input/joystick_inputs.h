// What SimConnect calls the inputs of a joystick. Joysticks, buttons, POVs and axes all count from 0.
#pragma once

#include <cstdint>
#include <string>

namespace shared {

inline constexpr int32_t kJoystickPovCount = 4;
inline constexpr int32_t kJoystickAxisCount = 8;

// Axes are in DirectInput's order. Empty for an index beyond them.
const char* JoystickAxisName(int32_t axis);

std::string JoystickButtonText(unsigned joystick, unsigned button);
std::string JoystickPovText(unsigned joystick, unsigned pov);
std::string JoystickAxisText(unsigned joystick, int32_t axis);

}
